#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "ContentLint/ContentLint.h"
#include "Events/EventSystem.h"
#include "Support/LuaProbe.h"

// The rules a finished achievement is held to. The game takes an achievement's fields as they
// stand: a goal of 0 unlocks on the first happening, an award naming nothing grants nothing, an
// icon the art does not hold shows an empty frame, and a tier that no earlier tier opens never
// counts at all. None of these shows as an error while playing.
namespace
{
std::string ReadBesideTests(const std::string& path)
{
    const std::string here = __FILE__;
    std::ifstream file(here.substr(0, here.rfind("/Tests/")) + "/" + path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The resource names the art manifest makes, without the resolution folder.
const std::set<std::string>& ArtResources()
{
    static const std::set<std::string> names = [] {
        std::set<std::string> found;
        static const std::regex line("^Assets/1920x1080/([^\t]+)\t");
        std::istringstream manifest(ReadBesideTests("Content/Assets.manifest"));
        std::string text;
        while (std::getline(manifest, text))
        {
            std::smatch match;
            if (std::regex_search(text, match, line))
                found.insert(match[1]);
        }
        return found;
    }();
    return names;
}

// The platform's own achievements: each must be a real, listed achievement of the same name.
const std::vector<std::string>& PlatformNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (int item = 1; item <= 30; ++item)
            list.push_back("AchievementItem" + std::to_string(item));
        for (const char* name :
             {"AchievementQuests13", "AchievementLuck3", "AchievementLuck6", "AchievementFortitude3",
              "AchievementFortitude6", "AchievementWillpower3", "AchievementWillpower6", "AchievementSorcery3",
              "AchievementBackstab", "AchievementItems", "AchievementCrossRing1", "AchievementCrossRing2",
              "AchievementLocations", "AchievementPotions", "AchievementSacrificeItems1", "AchievementSacrificeItems5",
              "AchievementKill2", "AchievementKill3", "AchievementCraft", "AchievementSkillsCombat",
              "AchievementSkillsPassive", "AchievementEndingAlternate"})
            list.push_back(name);
        return list;
    }();
    return names;
}

class ContentLintAchievements : public testing::Test
{
protected:
    void SetUp() override { world.Load(); }
    void TearDown() override { CEventSystem<CGameEventSystem>::GetInstance()->ClearQueue(); }

    std::string Field(const std::string& table, const char* field)
    {
        return LuaProbe::Eval(world.vm, "tostring(" + table + "." + field + ")");
    }
    bool IsInteger(const std::string& expression)
    {
        return LuaProbe::Eval(world.vm, "tostring(math.type(" + expression + ") == 'integer')") == "true";
    }
    // Every fault of one achievement, joined; empty when it keeps every rule.
    std::string Faults(const std::string& key, const std::set<std::string>& opened);
    // The achievements some tier opens when it is earned.
    std::set<std::string> OpenedTiers();
    std::string Run(const std::string& text)
    {
        LuaProbe::Run(world.vm, text);
        return std::string();
    }

    CScriptWorld world{SScriptRegistries::Compiled()};
};

std::set<std::string> ContentLintAchievements::OpenedTiers()
{
    std::set<std::string> opened;
    for (const auto& entry : LuaData::_achievements)
    {
        const std::string next = Field(entry.first, "NextTier");
        if (!next.empty())
            opened.insert(next);
    }
    return opened;
}

namespace
{
std::string JoinFaults(const std::vector<std::string>& faults)
{
    std::string text;
    for (const std::string& fault : faults)
        text += (text.empty() ? "" : "; ") + fault;
    return text;
}
} // namespace

std::string ContentLintAchievements::Faults(const std::string& key, const std::set<std::string>& opened)
{
    std::vector<std::string> faults;
    const bool internal = Field(key, "Internal") == "true";
    const bool active = Field(key, "Active") == "true";
    const bool secret = Field(key, "Secret") == "true";
    if (internal)
    {
        // A template lends its hooks to its tiers and must never count or show itself.
        if (active || !secret)
            faults.push_back("a template must start inactive and secret");
        return JoinFaults(faults);
    }
    const std::string title = Field(key, "Title");
    const std::string description = Field(key, "Description");
    if (title == "ACH_Title" || description == "ACH_Desc")
        faults.push_back("still the base title or description");
    for (const std::string& text : {title, description})
        if (ContentLint::EnglishKeys().count(text) == 0)
            faults.push_back("no English row for " + text);
    // The screen fills the first placeholder with the goal and the second with the counter.
    static const std::regex placeholder("\\{([0-9])\\}");
    const std::string english = ContentLint::EnglishText(description);
    for (std::sregex_iterator it(english.begin(), english.end(), placeholder), end; it != end; ++it)
        if ((*it)[1] != "0" && (*it)[1] != "1")
            faults.push_back(description + " uses {" + (*it)[1].str() + "}, which nothing fills");
    if (!IsInteger(key + ".ProgressGoal") || LuaProbe::Eval(world.vm, "tostring(" + key + ".ProgressGoal > 0)") != "true")
        faults.push_back("the goal is not a whole number above 0");
    if (!active && opened.count(key) == 0)
        faults.push_back("starts inactive, but no tier opens it");
    const std::string next = Field(key, "NextTier");
    if (!next.empty() && (LuaData::_achievements.count(next) == 0 || Field(next, "Active") == "true"))
        faults.push_back("opens " + next + ", which is no tier waiting to be opened");

    // The award: its value names what the game grants, its icon what the art holds in the folder
    // the screen reads for that kind.
    const std::string type = Field(key, "AwardType");
    const std::string value = Field(key, "AwardValue");
    const std::string icon = Field(key, "AwardIcon");
    std::string folder;
    std::string ownIcon;
    if (type == "Currency")
    {
        if (!std::regex_match(value, std::regex("[1-9][0-9]*")))
            faults.push_back("a coin award of " + value);
    }
    else if (type == "Item" || type == "CombatSkill" || type == "PassiveSkill")
    {
        const LuaData::ScriptRegistry& registry = type == "Item"          ? LuaData::_items
                                                  : type == "CombatSkill" ? LuaData::_combatSkills
                                                                          : LuaData::_effects;
        folder = type == "Item" ? "Items/Gfx/" : "Skills/Icons/";
        if (registry.count(value) == 0)
            faults.push_back("awards " + type + " " + value + ", which the game does not hold");
        else
        {
            ownIcon = Field(value, "Icon");
            if (type == "PassiveSkill" && Field(value, "Hidden") == "true")
                faults.push_back("awards the hidden effect " + value);
        }
    }
    else if (type != "Undefined")
        faults.push_back("an award type the game does not know: " + type);
    else if (!value.empty())
        faults.push_back("an award value without an award type");
    // An item's or a skill's own icon is mapped with that item's or skill's art; the others here.
    if (ownIcon.empty() && ArtResources().count(folder + icon) == 0)
        faults.push_back("the award icon " + folder + icon + " is not in the art manifest");
    if (!ownIcon.empty() && icon != ownIcon)
        faults.push_back("shows " + icon + " for an award whose own icon is " + ownIcon);

    // What a script counts by name must exist under that name.
    const auto names = [&](const char* field, const LuaData::ScriptRegistry& registry) {
        const std::string name = Field(key, field);
        if (name != "nil" && !name.empty() && registry.count(name) == 0)
            faults.push_back(std::string(field) + " names " + name + ", which the game does not hold");
    };
    names("CountsUses", LuaData::_combatSkills);
    names("LearnsSkill", LuaData::_effects);
    names("Item", LuaData::_items);
    const std::string foes = LuaProbe::Eval(
        world.vm, "(function(a) local s = '' for _, f in ipairs(a.Foes or {}) do s = s .. f .. ' ' end return s end)(" + key + ")");
    std::istringstream foeNames(foes);
    for (std::string foe; foeNames >> foe;)
        if (LuaData::_enemies.count(foe) == 0)
            faults.push_back("counts the enemy " + foe + ", which the game does not hold");
    return JoinFaults(faults);
}
} // namespace

TEST_F(ContentLintAchievements, EveryFinishedAchievementKeepsItsRules)
{
    const std::set<std::string> opened = OpenedTiers();
    const std::vector<std::string> failures = ContentLint::Collect(
        LuaData::_achievements, [&](const std::string& key, const char*) { return Faults(key, opened); });
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
    for (const std::string& name : PlatformNames())
        EXPECT_EQ(Field(name, "Internal"), "false") << name << " is a platform achievement and must be listed";
}

TEST_F(ContentLintAchievements, TheRulesCatchTheirFaults)
{
    const std::set<std::string> opened = {"LintOpened"};
    Run("LintGood = Achievement:New({ Title = 'ACH_FORTITUDE_1', Description = 'ACH_FORTITUDE_1_DESC', "
        "ProgressGoal = 3, AwardType = 'Item', AwardValue = 'LuckyBean', AwardIcon = 'LuckyBean.png' })");
    EXPECT_EQ(Faults("LintGood", opened), "");
    const struct
    {
        const char* fields;
        const char* fault;
    } cases[] = {
        {"ProgressGoal = 0", "the goal is not a whole number above 0"},
        {"ProgressGoal = 2.5", "the goal is not a whole number above 0"},
        {"AwardValue = 'Nothing'", "awards Item Nothing, which the game does not hold"},
        {"AwardIcon = 'Aurica.png'", "shows Aurica.png for an award whose own icon is LuckyBean.png"},
        {"AwardType = 'Currency', AwardValue = 'ten', AwardIcon = 'Gfx/Achievements/Coins.png'", "a coin award of ten"},
        {"AwardType = 'Currency', AwardValue = '10', AwardIcon = 'Coins.png'", "the award icon Coins.png is not in the art manifest"},
        {"AwardType = 'Gold'", "an award type the game does not know: Gold"},
        {"Active = false", "starts inactive, but no tier opens it"},
        {"NextTier = 'AchievementFortitude1'", "opens AchievementFortitude1, which is no tier waiting to be opened"},
        {"Description = 'ACH_Desc'", "still the base title or description"},
        {"Title = 'ACH_LINT_NONE'", "no English row for ACH_LINT_NONE"},
        {"Description = 'CHARACTER_DEATH', AwardType = 'Undefined', AwardValue = '', AwardIcon = 'Gfx/Achievements/Deed.png'", ""},
        {"Description = 'CLOG_STAT_CHANGED'", "CLOG_STAT_CHANGED uses {2}, which nothing fills"},
        {"CountsUses = 'Swing'", "CountsUses names Swing, which the game does not hold"},
        {"Foes = { 'Dragon', 'Snark' }", "counts the enemy Snark, which the game does not hold"},
    };
    for (const auto& c : cases)
    {
        Run(std::string("LintBad = LintGood:New({ ") + c.fields + " })");
        if (*c.fault == '\0')
            EXPECT_EQ(Faults("LintBad", opened), "") << c.fields;
        else
            EXPECT_NE(Faults("LintBad", opened).find(c.fault), std::string::npos) << c.fields << ": " << Faults("LintBad", opened);
    }
    Run("LintOpened = LintGood:New({ Active = false })");
    EXPECT_EQ(Faults("LintOpened", opened), "");
    Run("LintTemplate = Achievement:New({ Internal = true, Active = true, Secret = true })");
    EXPECT_EQ(Faults("LintTemplate", opened), "a template must start inactive and secret");
}

// A chain's tiers come one after another, and a coin award is paid by the achievement itself, since
// the game grants only skills and items.
TEST_F(ContentLintAchievements, ATierOpensTheNextAndPaysItsCoins)
{
    world.player.SetCurrency(10);
    EXPECT_EQ(Field("AchievementFortitude2", "Active"), "false");
    Run("AchievementFortitude1:OnFortDamageTaken(60) AchievementFortitude1:OnFortDamageTaken(60)");
    EXPECT_EQ(LuaProbe::Eval(world.vm, "tostring(AchievementFortitude1:GetUnlocked())"), "true");
    EXPECT_EQ(world.player.GetCurrency(), 35);
    EXPECT_EQ(Field("AchievementFortitude2", "Active"), "true");
    EXPECT_EQ(Field("AchievementFortitude2", "Secret"), "false");
    EXPECT_EQ(LuaProbe::Eval(world.vm, "tostring(AchievementFortitude2:GetProgressCounter())"), "0")
        << "the damage that earned a tier does not count for the next";
    // A per-fight tier starts again with each fight.
    Run("AchievementFortitude4:OnFortDamageTaken(20) AchievementFortitude4:OnCombatStarted()");
    EXPECT_EQ(LuaProbe::Eval(world.vm, "tostring(AchievementFortitude4:GetProgressCounter())"), "0");
}

TEST_F(ContentLintAchievements, CountersCountWhatTheyPromise)
{
    const auto counter = [&](const std::string& name) {
        return LuaProbe::Eval(world.vm, "tostring(" + name + ":GetProgressCounter())");
    };
    // A great find counts once, however often the item comes again.
    Run("AchievementItems:OnItemGained('Aurica') AchievementItems:OnItemGained('Aurica') "
        "AchievementItems:OnItemGained('Dagger')");
    EXPECT_EQ(counter("AchievementItems"), "1");
    EXPECT_EQ(LuaProbe::Eval(world.vm, "tostring(AchievementItem1:GetUnlocked())"), "true");
    // Each of the great dead counts once.
    Run("AchievementKill2:OnEnemyKilled('LichAscendant') AchievementKill2:OnEnemyKilled('LichAscendant') "
        "AchievementKill2:OnEnemyKilled('Wraith')");
    EXPECT_EQ(counter("AchievementKill2"), "1");
    // Luck: a clean win counts, a fizzle breaks a run but not the total.
    Run("for _, a in ipairs({ AchievementLuck1, AchievementLuck4 }) do "
        "a:OnCombatStarted() a:OnCombatWon() a:OnCombatFinished(0) "
        "a:OnCombatStarted() a:OnCombatWon() a:OnCombatFinished(2) end");
    EXPECT_EQ(counter("AchievementLuck1"), "1");
    EXPECT_EQ(counter("AchievementLuck4"), "0");
    // A streak of Chip Shots breaks on any other skill.
    Run("AchievementChipShot1:OnCombatSkillUsed('ChipShot') AchievementChipShot1:OnCombatSkillUsed('ChipShot')");
    EXPECT_EQ(counter("AchievementChipShot1"), "2");
    Run("AchievementChipShot1:OnCombatSkillUsed('Bleed')");
    EXPECT_EQ(counter("AchievementChipShot1"), "0");
    // Backstab counts fights, not blows.
    Run("local a = AchievementBackstab a:OnCombatStarted() a:OnCombatSkillUsed('Backstab') "
        "a:OnCombatSkillUsed('Backstab') a:OnCombatFinished(0) a:OnCombatStarted() a:OnCombatFinished(0)");
    EXPECT_EQ(counter("AchievementBackstab"), "1");
    // The crucible counts every filled slot.
    Run("AchievementSacrificeItems2:SetActive(true) AchievementSacrificeItems2:OnSacrifice('', 'Dagger', '', 'Mace')");
    EXPECT_EQ(counter("AchievementSacrificeItems2"), "2");
    // A level achievement waits for its level.
    Run("AchievementSorcery3:OnPassiveSkillLearned('Sorcery')");
    EXPECT_EQ(LuaProbe::Eval(world.vm, "tostring(AchievementSorcery3:GetUnlocked())"), "false");
}
