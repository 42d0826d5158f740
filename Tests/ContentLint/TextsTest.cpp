#include <cstdio>
#include <regex>

#include "ContentLint/ContentLint.h"
#include "Support/LuaProbe.h"

// Every text a finished script makes the game show has an English row: a missing row shows the
// player the bare key, and a row still marked as a placeholder shows a stand-in text.
namespace
{
std::string MissingRows(const std::vector<std::string>& keys)
{
    std::string missing;
    std::string placeholders;
    for (const std::string& key : keys)
    {
        if (ContentLint::EnglishKeys().count(key) == 0)
            missing += (missing.empty() ? "no English row for " : ", ") + key;
        else if (ContentLint::PlaceholderKeys().count(key) != 0)
            placeholders += (placeholders.empty() ? "placeholder row for " : ", ") + key;
    }
    return missing.empty() || placeholders.empty() ? missing + placeholders : missing + "; " + placeholders;
}

// Learnable powers with no number to show beside their description.
const std::set<std::string>& Valueless()
{
    static const std::set<std::string> names = {"Ambidexterity"};
    return names;
}

class ContentLintTexts : public testing::Test
{
protected:
    void SetUp() override { world.Load(); }
    // The levels at which a learnable effect shows no value beside its description.
    std::string EmptyValues(const std::string& effect)
    {
        const std::string empty = LuaProbe::Eval(
            world.vm, "(function(e) local s = '' for level = 1, e.MaxLevel do if e:GetPassiveEffectValue(level) == '' "
                      "then s = s .. ' ' .. level end end return s end)(" + effect + ")");
        return empty.empty() ? empty : "; no passive value at level" + empty;
    }
    std::string Field(const std::string& table, const char* field)
    {
        return LuaProbe::Eval(world.vm, "tostring(" + table + "." + field + ")");
    }
    CScriptWorld world{SScriptRegistries::Compiled()};
};
} // namespace

TEST_F(ContentLintTexts, EveryShownTextHasAnEnglishRow)
{
    std::vector<std::string> failures;
    auto add = [&failures](const std::string& kind, const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            failures.push_back(kind + "/" + line);
    };
    add("Items", ContentLint::Collect(LuaData::_items, [&](const std::string& key, const char*) {
            const std::string description = Field(key, "Description");
            if (description == "ITEM_DESCRIPTION_STUB")
                return std::string("still the stub description");
            return MissingRows({key, description});
        }));
    add("CombatSkills", ContentLint::Collect(LuaData::_combatSkills, [&](const std::string& key, const char*) {
            return MissingRows({key, key + "_DESC"});
        }));
    add("Effects", ContentLint::Collect(LuaData::_effects, [&](const std::string& key, const char*) {
            std::vector<std::string> keys;
            // The combat log names an effect when it comes and goes; the skills screen names and
            // describes a learnable one and shows its value at every level.
            const bool learnable = Field(key, "Hidden") != "true";
            if (Field(key, "Silent") != "true" || learnable)
                keys.push_back(key);
            if (learnable)
                keys.push_back(key + "_DESC");
            std::string missing = MissingRows(keys);
            if (learnable && Valueless().count(key) == 0)
                missing += EmptyValues(key);
            return missing;
        }));
    add("Enemies", ContentLint::Collect(LuaData::_enemies, [](const std::string& key, const char*) {
            return MissingRows({key});
        }));
    // A speaker's name shows over every line; without a node the portrait slot stays empty.
    add("Characters", ContentLint::Collect(LuaData::_characters, [&](const std::string& key, const char*) {
            const std::string name = Field(key, "CharacterName");
            if (name.empty() || Field(key, "Node").empty())
                return std::string("no name key or no portrait node");
            return MissingRows({name});
        }));
    add("Quests", ContentLint::Collect(LuaData::_quests, [&](const std::string& key, const char*) {
            const std::string title = Field(key, "Title");
            const std::string description = Field(key, "Description");
            if (title == "QUEST_TITLE" || description == "QUEST_DESC")
                return std::string("still the base title or description");
            return MissingRows({title, description});
        }));
    // The world: names on the exploration and trade screens, the popups of a location's outcomes,
    // the prompts of scripted events (also those an event picks in its own script) and the oak's
    // messages.
    const auto textKeys = [](const char* text) {
        static const std::regex key("\"((?:LOCATION|SE)_[A-Z0-9_]+)\"");
        std::vector<std::string> keys;
        const std::string script = text;
        for (std::sregex_iterator it(script.begin(), script.end(), key), end; it != end; ++it)
            keys.push_back((*it)[1]);
        return keys;
    };
    add("Locations", ContentLint::Collect(LuaData::_locations, [&](const std::string& key, const char* text) {
            std::vector<std::string> keys = textKeys(text);
            keys.push_back(key);
            for (const char* field : {"PopupText", "PlacesTextPopup", "TreasureTextPopup", "NegativeEffectPopup"})
                keys.push_back(Field(key, field));
            return MissingRows(keys);
        }));
    add("Places", ContentLint::Collect(LuaData::_places, [](const std::string& key, const char*) {
            std::vector<std::string> keys = {key};
            if (key == "EtchedOak")
                for (int message = 1; message <= 135; ++message)
                    keys.push_back("ETCHED_OAK_TEXT_" + std::to_string(message));
            return MissingRows(keys);
        }));
    add("Merchants", ContentLint::Collect(LuaData::_merchants, [](const std::string& key, const char*) {
            return MissingRows({key});
        }));
    add("ScriptedEvents", ContentLint::Collect(LuaData::_scriptedEvents, [&](const std::string& key, const char* text) {
            std::vector<std::string> keys = textKeys(text);
            keys.push_back(Field(key, "Text"));
            return MissingRows(keys);
        }));
    // The combat log names the player in every record of its turns.
    const std::string player = MissingRows({"Player"});
    if (!player.empty())
        failures.push_back("BaseClasses/Player: " + player);
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

TEST_F(ContentLintTexts, ALevelWithoutAPassiveValueIsCaught)
{
    LuaProbe::Run(world.vm, "LintPassive = Effect:New({ MaxLevel = 3 }) "
                            "function LintPassive:GetPassiveEffectValue(level) return level == 2 and '' or '+1' end");
    EXPECT_EQ(EmptyValues("LintPassive"), "; no passive value at level 2");
    LuaProbe::Run(world.vm, "function LintPassive:GetPassiveEffectValue(level) return '+' .. level end");
    EXPECT_EQ(EmptyValues("LintPassive"), "");
}

// Several writers add rows to the table at once; a key in two rows lets only one of its texts
// reach the player, and which one depends on the order of the rows.
TEST(ContentLintTextTable, EveryKeyStandsInOneRow)
{
    EXPECT_TRUE(ContentLint::RepeatedKeys(ContentLint::TextTable()).empty())
        << ContentLint::Join(ContentLint::RepeatedKeys(ContentLint::TextTable()));
    const std::string doubled = "\"KEY\",\"NOTE\",\"ENG\"\r\n\"Doom\",\"skill\",\"Doom\"\r\n"
                                "\"Furor\",\"skill\",\"Furor, the rush\"\r\n\"Doom\",\"skill\",\"Curse\"\n"
                                "\"Doom\",\"skill\",\"\"\n\"Furor, the rush\",\"not a key\",\"\"\n";
    EXPECT_EQ(ContentLint::RepeatedKeys(doubled), (std::vector<std::string>{"Doom (3 rows)"}))
        << "a comma inside a quoted text is no key";
}

// What is left to write, printed for the content writers; placeholders are not a failure.
TEST(ContentLintReport, PrintsThePlaceholdersLeft)
{
    int left = 0;
    std::string report;
    for (const auto& named : ContentLint::NamedRegistries())
    {
        const size_t finished = ContentLint::FinishedKeys(*named.second).size();
        const size_t placeholders = named.second->size() - finished;
        left += static_cast<int>(placeholders);
        report += " " + named.first + " " + std::to_string(placeholders) + "/" + std::to_string(named.second->size());
    }
    std::printf("Content lint: %d placeholder scripts left:%s\n", left, report.c_str());
    EXPECT_TRUE(ContentLint::IsPlaceholder("LoadGameObject(\"Wraith\")\n\n-- Placeholder: later\nX = Wraith:New({ })"));
    EXPECT_FALSE(ContentLint::IsPlaceholder("-- A wraith of ring 1.\nX = Wraith:New({\n\tTier = 2,\n})\n-- Placeholder"));
}
