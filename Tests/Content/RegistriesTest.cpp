#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "ContentLua.h"
#include "Scripting/LuaDataSource.h"

namespace
{
struct SRegistryCase
{
    const char* name;
    const LuaData::ScriptRegistry* registry;
    size_t count;
};

// In the order the game loads them after the base scripts.
const SRegistryCase Registries[] = {
    { "baseClasses", &LuaData::_baseClasses, 20 },
    { "places", &LuaData::_places, 14 },
    { "locations", &LuaData::_locations, 69 },
    { "enemies", &LuaData::_enemies, 123 },
    { "items", &LuaData::_items, 195 },
    { "combatSkills", &LuaData::_combatSkills, 32 },
    { "effects", &LuaData::_effects, 102 },
    { "dialogues", &LuaData::_dialogues, 157 },
    { "characters", &LuaData::_characters, 63 },
    { "achievements", &LuaData::_achievements, 155 },
    { "quests", &LuaData::_quests, 64 },
    { "scriptedEvents", &LuaData::_scriptedEvents, 42 },
    { "merchants", &LuaData::_merchants, 11 },
};

// Every script loaded into one bare state, as the game loads them.
class CAllScriptsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        _lua = new CContentLua();
        for (const SRegistryCase& entry : Registries)
        {
            bool loaded = entry.registry == &LuaData::_baseClasses ? _lua->LoadBaseScripts()
                                                                     : _lua->LoadRegistry(*entry.registry);
            if (!loaded)
                _failure += _lua->GetLastError() + "\n";
        }
    }
    static void TearDownTestSuite()
    {
        delete _lua;
        _lua = nullptr;
    }

    // The key of the script table that `key`'s table was made from by New.
    static std::string ParentOf(const std::string& key, const LuaData::ScriptRegistry& parents)
    {
        for (const auto& entry : parents)
        {
            if (_lua->EvalOne("getmetatable(" + key + ") == " + entry.first) == "true")
                return entry.first;
        }
        return "";
    }

    static CContentLua* _lua;
    static std::string _failure;
};

CContentLua* CAllScriptsTest::_lua = nullptr;
std::string CAllScriptsTest::_failure;
} // namespace

TEST(RegistriesTest, EachRegistryHoldsItsScriptsAndNoKeyTwice)
{
    std::set<std::string> keys;
    size_t total = 0;
    for (const SRegistryCase& entry : Registries)
    {
        EXPECT_EQ(entry.registry->size(), entry.count) << entry.name;
        total += entry.registry->size();
        for (const auto& [key, text] : *entry.registry)
        {
            EXPECT_TRUE(keys.insert(key).second) << key << " is in two registries";
            EXPECT_NE(text, nullptr) << key;
        }
    }
    EXPECT_EQ(total, 1047u);
}

TEST(RegistriesTest, KeysRunInByteOrder)
{
    EXPECT_EQ(LuaData::_enemies.begin()->first, "AAAman"); // upper case sorts before lower case
    EXPECT_EQ(LuaData::_dialogues.begin()->first, "C101Brawl"); // digits sort before letters
    EXPECT_EQ(LuaData::_baseClasses.begin()->first, "Achievement");
    EXPECT_LT(std::distance(LuaData::_enemies.begin(), LuaData::_enemies.find("ElderstaveWitch")),
              std::distance(LuaData::_enemies.begin(), LuaData::_enemies.find("Witch")));
}

// The map pairs each key with its own text, not with a neighbour's.
TEST(RegistriesTest, EachTextAssignsTheTableOfItsKey)
{
    for (const SRegistryCase& entry : Registries)
    {
        for (const auto& [key, text] : *entry.registry)
        {
            const std::string source = "\n" + std::string(text);
            EXPECT_NE(source.find("\n" + key + " = "), std::string::npos) << key;
        }
    }
}

TEST_F(CAllScriptsTest, EveryScriptRunsAndDefinesTheTableOfItsKey)
{
    ASSERT_EQ(_failure, "");
    for (const SRegistryCase& entry : Registries)
    {
        for (const auto& item : *entry.registry)
            EXPECT_EQ(_lua->EvalOne("type(" + item.first + ")"), "table") << item.first;
    }
}

TEST_F(CAllScriptsTest, ParentEnemiesLoadFirstThroughLoadGameObject)
{
    const std::vector<std::string>& order = _lua->GetLoadOrder();
    auto position = [&](const std::string& name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    EXPECT_LT(position("Witch"), position("ElderstaveWitch"));

    int derived = 0;
    for (const auto& [key, text] : LuaData::_enemies)
    {
        const std::string parent = ParentOf(key, LuaData::_enemies);
        if (parent.empty())
        {
            EXPECT_EQ(_lua->EvalOne("getmetatable(" + key + ") == Enemy"), "true") << key;
            continue;
        }
        ++derived;
        EXPECT_EQ(std::string(text).rfind("LoadGameObject(\"" + parent + "\")", 0), 0u) << key;
        EXPECT_LT(position(parent), position(key)) << key;
    }
    EXPECT_EQ(derived, 77);
    EXPECT_EQ(ParentOf("ElderstaveWitch", LuaData::_enemies), "Witch");
}

// A tier derives from its family: the family's template (AchievementFortitude for
// AchievementFortitude3) or an earlier member of the same family (AchievementCloud1 for
// AchievementCloud3, AchievementEmberguard2 for AchievementInsight2 aside, which shares its per-fight
// counting); either way the parent loads first, as no achievement names a LoadGameObject.
TEST_F(CAllScriptsTest, NumberedAchievementsDeriveFromTheirEarlierParent)
{
    const auto family = [](const std::string& name) { return name.substr(0, name.find_last_not_of("0123456789") + 1); };
    int derived = 0;
    for (const auto& entry : LuaData::_achievements)
    {
        const std::string parent = ParentOf(entry.first, LuaData::_achievements);
        if (parent.empty())
        {
            EXPECT_EQ(_lua->EvalOne("getmetatable(" + entry.first + ") == Achievement"), "true") << entry.first;
            continue;
        }
        ++derived;
        EXPECT_LT(parent, entry.first); // loaded before the tier without any LoadGameObject
        if (entry.first != "AchievementInsight2")
            EXPECT_EQ(family(parent), family(entry.first)) << entry.first << " derives from " << parent;
    }
    EXPECT_GE(derived, 29);
}

// Every placeholder enemy must be fightable: alive at the start and with an attack whose function
// exists. A finished enemy names attacks of its own, may have no mind (Willpower 0) and reads its
// pools through the program, so the content lint fights it with the real program instead; so does a
// placeholder that chooses its attacks with a finished parent's chooser.
TEST_F(CAllScriptsTest, EveryEnemyCanBeFought)
{
    ASSERT_TRUE(_lua->Run(R"(
        Dealt = { }
        -- Stand-ins for the program's natives, as a family's attacks read and change the pools.
        for _, stat in ipairs({ "Fortitude", "Defense", "Willpower" }) do
            Actor["Deal" .. stat .. "RandomDamage"] = function(self, low, high) table.insert(Dealt, high) return high end
            Actor["Deal" .. stat .. "Damage"] = function(self, amount) table.insert(Dealt, amount) return amount end
            Actor["Get" .. stat] = function(self) return self[stat] end
            Actor["GetBase" .. stat] = function(self) return self[stat] end
            Actor["Add" .. stat] = function(self) end
        end
        function Fight(enemy)
            Dealt = { }
            local skill, chance = enemy:AttackAction()
            enemy[skill](enemy)
            return skill, math.type(chance), #Dealt
        end)"));
    for (const auto& entry : LuaData::_enemies)
    {
        const std::string& key = entry.first;
        std::string chooser = key;
        while (!chooser.empty() && _lua->EvalOne("rawget(" + chooser + ", 'AttackAction') ~= nil") != "true")
            chooser = ParentOf(chooser, LuaData::_enemies);
        const char* chooserText = LuaData::_enemies.at(chooser.empty() ? key : chooser);
        if (std::string(chooserText).find("-- Placeholder") == std::string::npos)
            continue;
        for (const char* pool : { "Fortitude", "Defense", "Willpower" })
            EXPECT_EQ(_lua->EvalOne("math.type(" + key + "." + pool + ") == 'integer' and " + key + "." + pool + " > 0"),
                      "true")
                << key << "." << pool;
        std::vector<std::string> attack = _lua->Eval("Fight(" + key + ")");
        ASSERT_EQ(attack.size(), 3u) << key << ": " << attack.front();
        EXPECT_EQ(_lua->EvalOne("type(" + key + "['" + attack[0] + "'])"), "function") << key << " attacks with " << attack[0];
        EXPECT_EQ(attack[1], "integer") << key;
        EXPECT_EQ(attack[2], "1") << key << " deals no damage";
    }
}
