#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "ContentLint/ContentLint.h"

// Every name a finished script hands to the program must name a script of the right kind: a name
// that matches nothing is silently skipped by the game, so a typo would only show as an outcome,
// an effect or an item that never happens.
namespace
{
using Registries = std::vector<const LuaData::ScriptRegistry*>;

bool Known(const std::string& name, const Registries& registries)
{
    for (const LuaData::ScriptRegistry* registry : registries)
        if (registry->count(name) != 0)
            return true;
    return false;
}

// A roman level in parentheses is part of how effects are named in passive-skill lists.
std::string WithoutLevel(const std::string& name)
{
    const size_t open = name.find('(');
    return open == std::string::npos ? name : name.substr(0, open);
}

// An outcome text: the kind, "_" and a script name; a text key such as "SE_DEFAULT_TEXT" (capitals
// only) is not one.
std::regex Outcome(const std::string& kind)
{
    return std::regex("\"" + kind + "_([A-Za-z0-9]*[a-z][A-Za-z0-9]*)\"");
}

struct SReference
{
    const char* what;     // how the failure names the kind
    std::regex pattern;   // group 1 is the name
    Registries registries;
};

const std::vector<SReference>& References()
{
    using namespace LuaData;
    static const Registries effects = {&_effects};
    static const Registries items = {&_items};
    static const Registries skills = {&_combatSkills};
    static const std::vector<SReference> references = {
        {"item outcome", Outcome("IT"), items},
        {"enemy outcome", Outcome("EN"), {&_enemies}},
        {"skill outcome", Outcome("SK"), {&_combatSkills, &_effects}},
        {"place outcome", Outcome("PL"), {&_places, &_merchants, &_locations}},
        {"scripted-event outcome", Outcome("SE"), {&_scriptedEvents}},
        {"effect",
         std::regex("(?:AddEffect|AddEffectWithLevel|PushEffect|HasEffect|RemoveEffect|RemoveAllEffectStacks|"
                    "GetEffect|GetEffectLevel|GetEffectStackCount|AddPassiveSkill|GetPassiveSkillLevel)"
                    "\\(\\s*\"(\\w+)\""),
         effects},
        {"combat skill",
         std::regex("(?:AddSkillFromItem|RemoveSkillFromItem|DisplaceWith|LockCombatSkillByName|"
                    "UnlockCombatSkillByName|IsPlayerSkillAvailable|GetSkillFizzleChance)\\(\\s*\"(\\w+)\""),
         skills},
        {"item",
         std::regex("(?:HasItem|RemoveItem|IsItemEquipped|DestroyItem|GetItemPrice|IsItemCursed|"
                    "GetItemTypeString|SetGarb|SetWeapon|SetAccessory)\\(\\s*\"(\\w+)\""),
         items},
        {"paired item", std::regex("PairedItem\\s*=\\s*\"(\\w+)\""), items},
        // An item names the power it gives while worn and the effect a draught lays.
        {"worn or laid effect", std::regex("(?:WornEffect|Boost)\\s*=\\s*\"(\\w+)\""), effects},
        {"worn skill", std::regex("WornSkill\\s*=\\s*\"(\\w+)\""), skills},
        {"merchant", std::regex("ShowMerchant\\(\\s*\"(\\w+)\""), {&_merchants}},
        {"dialogue", std::regex("TriggerStoryDialogue\\(\\s*\"(\\w+)\""), {&_dialogues}},
    };
    return references;
}

// The quoted names inside the braces that follow a field, such as the passive skills of an enemy.
std::vector<std::string> ListedNames(const std::string& text, const std::string& field)
{
    std::vector<std::string> names;
    static const std::regex quoted("\"([^\"]*)\"");
    const std::regex start(field + "\\s*=\\s*\\{");
    for (std::sregex_iterator it(text.begin(), text.end(), start), end; it != end; ++it)
    {
        const size_t from = static_cast<size_t>(it->position() + it->length());
        int depth = 1;
        size_t to = from;
        while (to < text.size() && depth > 0)
        {
            depth += text[to] == '{' ? 1 : text[to] == '}' ? -1 : 0;
            ++to;
        }
        const std::string list = text.substr(from, to - from);
        for (std::sregex_iterator q(list.begin(), list.end(), quoted), qend; q != qend; ++q)
            names.push_back((*q)[1]);
    }
    return names;
}

std::string UnknownNames(const std::string& text)
{
    std::vector<std::string> unknown;
    for (const SReference& reference : References())
    {
        for (std::sregex_iterator it(text.begin(), text.end(), reference.pattern), end; it != end; ++it)
        {
            const std::string name = (*it)[1];
            if (!Known(name, reference.registries))
                unknown.push_back(std::string(reference.what) + " " + name);
        }
    }
    for (const std::string& name : ListedNames(text, "PassiveSkills"))
        if (!Known(WithoutLevel(name), {&LuaData::_effects}))
            unknown.push_back("passive skill " + name);
    for (const char* field : {"Wares", "BuyList"})
        for (const std::string& name : ListedNames(text, field))
            if (!Known(name, {&LuaData::_items}))
                unknown.push_back(std::string(field) + " item " + name);
    static const std::regex taught("(?:LearnSkillFromItem\\(\\s*|Teaches\\s*=\\s*)\"(\\w+)\"");
    for (std::sregex_iterator it(text.begin(), text.end(), taught), end; it != end; ++it)
        if ((*it)[1] != "Fortitude" && (*it)[1] != "Willpower" && (*it)[1] != "Luck")
            unknown.push_back("taught stat " + std::string((*it)[1]));
    std::string message;
    for (const std::string& name : unknown)
        message += (message.empty() ? "" : ", ") + name;
    return message.empty() ? message : "unknown " + message;
}
} // namespace

TEST(ContentLintNames, EveryNameAFinishedScriptUsesExists)
{
    std::vector<std::string> failures;
    for (const auto& named : ContentLint::NamedRegistries())
        for (const std::string& line : ContentLint::Collect(*named.second, [](const std::string&, const char* text) {
                 return UnknownNames(text);
             }))
            failures.push_back(named.first + "/" + line);
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

// The lint's own reading of references, on texts that pin each form.
TEST(ContentLintNames, TheReadingCatchesEachFormOfReference)
{
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Outcome = { \"IT_RubyRing\", \"EN_FeebleWraith\", \"SK_Doom\", \"SK_ArmorMaster\", \"PL_Inn\" }", ""},
        {"Outcome = \"IT_RubyRingg\"", "unknown item outcome RubyRingg"},
        {"Player:AddEffect(\"Stupr\")", "unknown effect Stupr"},
        {"PassiveSkills = { \"Formidable\", \"ArmorMaster(II)\", \"Formidible\" }", "unknown passive skill Formidible"},
        {"Player:AddSkillFromItem( \"Backstab\" ) Player:RemoveSkillFromItem(\"Backstabb\")",
         "unknown combat skill Backstabb"},
        {"Wares = { { 10, \"HealingPotion\" }, { 5, \"HealingPotoin\" } }", "unknown Wares item HealingPotoin"},
        {"return Player:LearnSkillFromItem(\"Might\")", "unknown taught stat Might"},
        {"PairedItem = \"ArcaneKey\"", ""},
        {"WornEffect = \"AllowArmor1\", WornSkill = \"Backstab\", Boost = \"Healing\", Teaches = \"Luck\"", ""},
        {"WornEffect = \"AllowArmour1\", Boost = \"Heal\"", "unknown worn or laid effect AllowArmour1, worn or laid effect Heal"},
        {"WornSkill = \"BackStab\" Teaches = \"Might\"", "unknown worn skill BackStab, taught stat Might"},
        {"Text = \"SE_DEFAULT_TEXT\", Outcome = \"SE_TrollsStew\"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnknownNames(c.text), c.expected) << c.text;
}

// The scripts kept for tests and the debug menu (a plain man, three test scenes, an empty event)
// show placeholder-like texts, so no script of the game and no step of the story may name them.
TEST(ContentLintNames, TheTestScriptsAreNeverReachedInPlay)
{
    static const std::regex testName("\\b(AAAman|DialogueTest\\d*|ScriptedEventTest0)\\b");
    auto own = [](const std::string& key) { return std::regex_match(key, testName); };
    std::vector<std::string> failures;
    for (const auto& named : ContentLint::NamedRegistries())
        for (const auto& entry : *named.second)
        {
            std::smatch found;
            const std::string text = entry.second;
            if (!own(entry.first) && std::regex_search(text, found, testName))
                failures.push_back(named.first + "/" + entry.first + " names " + found.str());
        }
    const std::string here = __FILE__;
    const std::filesystem::path plot =
        std::filesystem::path(here.substr(0, here.rfind("/Tests/"))) / "Source" / "Game" / "Plot";
    size_t read = 0;
    for (const auto& file : std::filesystem::directory_iterator(plot))
    {
        std::ifstream stream(file.path());
        const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        ++read;
        std::smatch found;
        if (std::regex_search(text, found, testName))
            failures.push_back("the story's " + file.path().filename().string() + " names " + found.str());
    }
    EXPECT_GT(read, 0u) << "the story's code was not found at " << plot;
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}
