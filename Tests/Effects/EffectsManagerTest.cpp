/*
 * Checks how effect definitions written as Lua scripts are seen from C++: a text with an optional
 * roman level suffix is resolved to a definition, names are built back from a level, and script
 * fields are read, written and used to select definitions. The fixture loads a small registry of
 * scripts into a script world, and the tests reach the definitions through its effects manager.
 * Expected values mirror those scripts, so changing a fixture script means changing the tables
 * here as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectsWorld.h"

namespace
{
// GoogleTest builds a new fixture object for each test, so lifetimes written by one test do not
// reach the next.
class EffectsManagerTest : public ::testing::Test
{
protected:
    // The registry is a function-local static, which meets the world's rule that registries
    // outlive it.
    EffectsManagerTest()
        : _world(EffectFixtureEffects())
    {
    }

    CEffectsManager& Manager() { return _world.world->effectsManager; }

    CEffectsWorld _world;
};

struct SResolveCase
{
    const char* text;
    const char* effect; // null: no definition
    // Checked even when no definition is found: "Unknown(II)" still reports 2.
    unsigned int level;
};

TEST_F(EffectsManagerTest, ResolveNameSplitsTheRomanLevelSuffix)
{
    // The name ends at the first "(", closed or not: "Stupor(IV" finds Stupor but keeps level 1,
    // while "Stupor)(II)" gives level 2 and looks up "Stupor)", which does not exist.
    const SResolveCase cases[] = {
        {"Stupor(IV)", "Stupor", 4},
        {"Stupor", "Stupor", 1},
        {"Stupor()", "Stupor", 1},
        {"Vengeance(XV)", "Vengeance", 15},
        // Above the effect's maximum: the level is reported as written; the instance clamps it.
        {"Stupor(IX)", "Stupor", 9},
        // Above the numerals, or not a numeral: level 0, which the instance raises to 1.
        {"Stupor(XVI)", "Stupor", 0},
        {"Stupor(iv)", "Stupor", 0},
        {"Stupor(IV", "Stupor", 1},
        // A ")" without a "(" forms no suffix: the whole text is the name.
        {"Stupor)", nullptr, 1},
        {")", nullptr, 1},
        {"Stu)por", nullptr, 1},
        {"Stupor)(II)", nullptr, 2},
        {"Unknown(II)", nullptr, 2},
        {"stupor", nullptr, 1},
        {"", nullptr, 1},
    };
    for (const SResolveCase& entry : cases)
    {
        // No case expects 77, so a level left unwritten fails the check, also when the lookup
        // finds nothing.
        unsigned int level = 77;
        CEffect* effect = Manager().ResolveName(entry.text, level);
        EXPECT_EQ(effect, entry.effect ? Manager().Get(entry.effect) : nullptr) << entry.text;
        EXPECT_EQ(level, entry.level) << entry.text;
    }
}

TEST_F(EffectsManagerTest, GetNameAppendsTheLevelFromTwoOn)
{
    // The function is static and gets just a name and a number, so 15 becomes "(XV)" although
    // Vengeance stops at level 3.
    const struct
    {
        int level;
        const char* name;
    } cases[] = {{1, "Vengeance"}, {2, "Vengeance(II)"}, {15, "Vengeance(XV)"}, {0, "Vengeance"}, {-1, "Vengeance"}};
    for (const auto& entry : cases)
    {
        // Old text shows that the result replaces the string instead of being appended to it.
        std::string name = "left over";
        CEffectsManager::GetName("Vengeance", entry.level, name);
        EXPECT_EQ(name, entry.name) << entry.level;
    }
}

struct SFieldsCase
{
    const char* effect;
    bool hidden;
    int maxLevel;
    // Stupor gives these four different values (2, 3, 1, 4), so a getter that reads a neighbour's
    // field is caught.
    int turns, opponentTurns, encounters, locations;
    bool silent;
    const char* icon;
    bool free;
};

TEST_F(EffectsManagerTest, DefinitionsReadTheirScriptFieldsWithoutConverting)
{
    // A missing field differs from a wrongly typed one: Plain reads maximum level 1 and the
    // placeholder icon, Sloppy reads -1 and an empty icon.
    const SFieldsCase cases[] = {
        {"Stupor", false, 5, 2, 3, 1, 4, true, "stupor.png", false},
        {"Plain", false, 1, -1, -1, -1, -1, false, "skill_placeholder.png", false},
        {"Mark", true, 2, -1, -1, -1, -1, false, "skill_placeholder.png", true},
        // 3.0 is not an integer, "2" not a number, 1 not a boolean, 7 not a text: each reads as
        // its type's default.
        {"Sloppy", false, -1, -1, -1, -1, -1, false, "", false},
        // A script that failed is not loaded (its table exists all the same): every field reads
        // as its default.
        {"Broken", false, -1, -1, -1, -1, -1, false, "", false},
    };
    // The whole output is compared, so a second failing script would break this too. Lua takes the
    // quoted part from the script's own text, so editing that script changes the message.
    EXPECT_EQ(_world.loadOutput,
              "LuaVM error: [string \"Broken = Effect:New({ MaxLevel = 4 }) error('...\"]:1: broken on purpose\n");
    // The manager still returns the failed definition. Its table got MaxLevel = 4 before the error
    // was raised, yet the getter gives -1.
    EXPECT_FALSE(Manager().Get("Broken")->IsLoaded());
    for (const SFieldsCase& entry : cases)
    {
        CEffect* effect = Manager().Get(entry.effect);
        ASSERT_NE(effect, nullptr) << entry.effect;
        EXPECT_EQ(effect->GetHidden(), entry.hidden) << entry.effect;
        EXPECT_EQ(effect->GetMaxLevel(), entry.maxLevel) << entry.effect;
        EXPECT_EQ(effect->GetTurnsLifetime(), entry.turns) << entry.effect;
        EXPECT_EQ(effect->GetOpponentTurnsLifetime(), entry.opponentTurns) << entry.effect;
        EXPECT_EQ(effect->GetEncountersLifetime(), entry.encounters) << entry.effect;
        EXPECT_EQ(effect->GetLocationsLifetime(), entry.locations) << entry.effect;
        EXPECT_EQ(effect->GetSilent(), entry.silent) << entry.effect;
        EXPECT_EQ(effect->GetIcon(), entry.icon) << entry.effect;
        EXPECT_EQ(effect->GetFree(), entry.free) << entry.effect;
    }
}

TEST_F(EffectsManagerTest, LifetimeSettersWriteTheScriptFieldOnlyWhileLoaded)
{
    CEffect* stupor = Manager().Get("Stupor");
    stupor->SetTurnsLifetime(6);
    stupor->SetLocationsLifetime(-1);
    // Evaluated in Lua, so this proves the value reached the script's table.
    EXPECT_EQ(_world.Eval("Stupor.TurnsLifetime"), "6");
    EXPECT_EQ(_world.Eval("Stupor.LocationsLifetime"), "-1");
    EXPECT_EQ(stupor->GetTurnsLifetime(), 6);

    // From a script, through the native that the "Effect" class carries.
    _world.Run("Stupor:SetOpponentTurnsLifetime(9) Stupor:SetEncountersLifetime(2.5)");
    EXPECT_EQ(stupor->GetOpponentTurnsLifetime(), 9);
    // 2.5 is not an integer, so the getter gives -1 and not the script's earlier 1.
    EXPECT_EQ(stupor->GetEncountersLifetime(), -1);
    EXPECT_EQ(_world.Eval("Stupor:GetOpponentTurnsLifetime()"), "9");

    CEffect* broken = Manager().Get("Broken");
    broken->SetTurnsLifetime(3);
    // rawget bypasses metatables, so an inherited value cannot hide whether the setter wrote to
    // the table itself.
    EXPECT_EQ(_world.Eval("rawget(Broken, 'TurnsLifetime')"), "nil");
    EXPECT_EQ(broken->GetTurnsLifetime(), -1);
}

TEST(EffectBindingTest, ThePrototypeDefinesTheGettersAndLifetimeSettersInOrder)
{
    // Order counts in this comparison: a function added to the prototype must be added here at the
    // same position.
    EXPECT_EQ(DefinedFunctions(CEffect::GeneratedPrototypeText(), "Effect"),
              (std::vector<std::string>{"New", "GetHidden", "GetMaxLevel", "GetTurnsLifetime", "SetTurnsLifetime",
                                        "GetOpponentTurnsLifetime", "SetOpponentTurnsLifetime",
                                        "GetEncountersLifetime", "SetEncountersLifetime", "GetLocationsLifetime",
                                        "SetLocationsLifetime", "GetSilent", "GetIcon", "GetFree"}));
}

TEST_F(EffectsManagerTest, GetEffectsSelectsByTheHiddenFlag)
{
    // Three null entries show that earlier contents are dropped; a leftover would change the size
    // checked below.
    std::vector<CEffect*> effects(3, nullptr);
    Manager().GetEffects(effects, true);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->GetName(), "Mark");

    // The vector still holds Mark from the first call, and its absence from the names proves the
    // replacement.
    Manager().GetEffects(effects, false);
    std::vector<std::string> names;
    for (CEffect* effect : effects)
        names.push_back(effect->GetName());
    // Registry order; failed and sloppy scripts read as not hidden.
    EXPECT_EQ(names, (std::vector<std::string>{"Broken", "Null", "Plain", "Sloppy", "Stupor", "Vengeance"}));
}

TEST_F(EffectsManagerTest, GetEffectNamesListsEveryLevelOfTheSelectedDefinitions)
{
    std::vector<std::string> names = {"left over"};
    // The first flag selects by Hidden, the second by Free. Vengeance alone is visible and free,
    // and its maximum of 3 yields three names.
    Manager().GetEffectNames(names, false, true);
    EXPECT_EQ(names, (std::vector<std::string>{"Vengeance", "Vengeance(II)", "Vengeance(III)"}));

    Manager().GetEffectNames(names, true, true);
    EXPECT_EQ(names, (std::vector<std::string>{"Mark", "Mark(II)"}));

    // A maximum level below 1 (0, or -1 when unreadable) contributes no name.
    Manager().GetEffectNames(names);
    // Without flags nothing is filtered by Hidden or Free: 2 + 1 + 5 + 3 names from four
    // definitions.
    EXPECT_EQ(names, (std::vector<std::string>{"Mark", "Mark(II)", "Plain", "Stupor", "Stupor(II)", "Stupor(III)",
                                               "Stupor(IV)", "Stupor(V)", "Vengeance", "Vengeance(II)",
                                               "Vengeance(III)"}));
}
} // namespace
