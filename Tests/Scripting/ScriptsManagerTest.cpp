/*
 * Feeds small Lua texts from in-memory registries to script managers and checks how often each
 * text ran, in what order, what was printed and which objects ended loaded. The texts report
 * through two Lua globals, Runs and Order, which the tests read back over the VM's stack. The
 * fixture's own manager registers LoadGameObject, and the managers made inside the tests work on
 * the same VM.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "Scripting/GameObjectsManager.h"

namespace
{
struct SLoadCase
{
    const char* title;
    LuaData::ScriptRegistry registry;
    std::map<std::string, int> runs; // how often each text ran; all of them end loaded unless listed
    // Names whose objects must still report not loaded at the end. Bad is missing from runs
    // because its text does not compile, so not even the counter at its front executes.
    std::vector<std::string> unloaded;
    int errorLines;
};

// Every text counts its runs, so a double load or a skipped one shows.
#define RUN(name) "Runs." name " = (Runs." name " or 0) + 1 "

// The cycle case, step by step: A runs and asks for B, B asks for A, which is still loading and is
// not started again, so the assert fails and prints one line. A then finishes, the loop comes to
// B, and its second run finds A set: A 1 run, B 2 runs, 1 error line.
const SLoadCase loadCases[] = {
    {"a parent that sorts later loads first, once",
     {{"ElderstaveWitch", RUN("ElderstaveWitch") "LoadGameObject('Witch') ElderstaveWitch = Witch:New{ } Order = Order .. 'E'"},
      {"Witch", RUN("Witch") "Witch = { New = function(self, o) return setmetatable(o, { __index = self }) end } Order = Order .. 'W'"}},
     {{"ElderstaveWitch", 1}, {"Witch", 1}},
     {},
     0},
    {"a failing script stays unloaded while the rest load",
     {{"Bad", RUN("Bad") "Bad = {"}, {"Good1", RUN("Good1") "Good1 = { }"}, {"Good2", RUN("Good2") "Good2 = { }"}},
     {{"Good1", 1}, {"Good2", 1}},
     {"Bad"},
     1},
    {"a script asking for itself runs once",
     {{"Self", RUN("Self") "LoadGameObject('Self') Self = { }"}},
     {{"Self", 1}},
     {},
     0},
    {"a cycle stops at the first repeat and the loop retries the failed member",
     {{"A", RUN("A") "LoadGameObject('B') A = { }"}, {"B", RUN("B") "LoadGameObject('A') assert(A, 'A is not there yet') B = { }"}},
     {{"A", 1}, {"B", 2}},
     {},
     1},
    {"requests nested inside a request stop at a script that is still loading",
     {{"A", RUN("A") "LoadGameObject('B') A = { }"},
      {"B", RUN("B") "LoadGameObject('B') LoadGameObject('C') B = { }"},
      {"C", RUN("C") "LoadGameObject('B') C = { }"}},
     {{"A", 1}, {"B", 1}, {"C", 1}},
     {},
     0},
    {"names already loaded, of another kind or not texts change nothing",
     {{"A", RUN("A") "A = { }"}, {"B", RUN("B") "LoadGameObject('A') LoadGameObject('Player') LoadGameObject(42) LoadGameObject() B = { }"}},
     {{"A", 1}, {"B", 1}},
     {},
     0},
};

class ScriptsManagerTest : public ::testing::Test
{
protected:
    // The VM is initialised before the manager gets its address, and Runs must be a table before
    // any RUN text executes, since indexing a nil Runs raises a Lua error.
    void SetUp() override
    {
        _vm.Init();
        _base.Init("Res/Scripts", &_vm);
        _base.RegisterLuaLoadGameObjectMethod();
        ASSERT_TRUE(_vm.LoadText("Runs = { } Order = ''"));
    }

    // Pushes the table and then the field, so two values have to come off the stack again. A
    // result of -1 is turned into 0, which lets a text that never ran compare as zero.
    int ReadRuns(const std::string& name)
    {
        _vm.GetGlobal("Runs");
        _vm.GetField(name);
        int runs = 0;
        _vm.GetValue(runs, -1);
        _vm.Pop(2);
        return runs == -1 ? 0 : runs;
    }

    CLuaVM _vm;
    CScriptsManager _base;
};

TEST_F(ScriptsManagerTest, LoadAllScriptsLoadsEveryEntryOnceInDependencyOrder)
{
    for (const SLoadCase& c : loadCases)
    {
        SCOPED_TRACE(c.title);
        // Counts of the previous case must go, as A and B occur in several cases. The Lua globals
        // A and B themselves stay, so the cycle case has to precede the other cases that set A, or
        // its assert would pass at the first run.
        ASSERT_TRUE(_vm.LoadText("Runs = { } Order = ''"));
        CGameObjectsManager<CLuaObject> manager;
        manager.Init("Res/Scripts/Test", &_vm);
        manager.InitResourcesMap(&c.registry);

        testing::internal::CaptureStdout();
        manager.LoadAllScripts();
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), c.errorLines) << output;
        if (c.errorLines > 0)
        {
            EXPECT_EQ(output.rfind("LuaVM error: ", 0), 0u) << output;
        }
        EXPECT_EQ(CScriptsManager::GetCurrentScriptManager(), nullptr);

        // A fatal check, because the loop below advances entry once for each object and would run
        // past the end of a shorter registry.
        ASSERT_EQ(manager.GetObjects().size(), c.registry.size());
        auto entry = c.registry.begin();
        for (CLuaObject& object : manager.GetObjects())
        {
            // Objects stand in registry order and are found by name.
            EXPECT_EQ(object.GetName(), entry->first);
            EXPECT_EQ(manager.Get(entry->first), &object);
            const bool unloaded =
                std::find(c.unloaded.begin(), c.unloaded.end(), object.GetName()) != c.unloaded.end();
            EXPECT_EQ(object.IsLoaded(), !unloaded) << object.GetName();
            EXPECT_EQ(object.GetFileName(), "");
            ++entry;
        }
        for (const auto& runs : c.runs)
            EXPECT_EQ(ReadRuns(runs.first), runs.second) << runs.first;
        EXPECT_EQ(manager.Get("Nobody"), nullptr);
    }

    _vm.GetGlobal("Order");
    std::string order;
    _vm.GetValue(order, -1);
    _vm.Pop(1);
    EXPECT_EQ(order, "");
}

TEST_F(ScriptsManagerTest, WitchIsLoadedBeforeElderstaveWitch)
{
    const SLoadCase& c = loadCases[0];
    CGameObjectsManager<CLuaObject> manager;
    manager.Init("Res/Scripts/Enemies", &_vm);
    manager.InitResourcesMap(&c.registry);
    manager.LoadAllScripts();
    _vm.GetGlobal("Order");
    std::string order;
    _vm.GetValue(order, -1);
    _vm.Pop(1);
    EXPECT_EQ(order, "WE");
}

TEST_F(ScriptsManagerTest, LoadGameObjectOutsideAManagersLoadIsIgnored)
{
    const LuaData::ScriptRegistry registry = {{"Late", RUN("Late") "Late = { }"}};
    CGameObjectsManager<CLuaObject> manager;
    manager.Init("Res/Scripts/Test", &_vm);
    manager.InitResourcesMap(&registry);
    // No LoadAllScripts is in progress here, so the call gives nil without raising an error and
    // the text itself still succeeds.
    ASSERT_TRUE(_vm.LoadText("Result = LoadGameObject('Late')"));
    EXPECT_EQ(ReadRuns("Late"), 0);
    EXPECT_EQ(_vm.LoadText("assert(Result == nil)"), true);

    // An empty registry gives an empty list.
    const LuaData::ScriptRegistry empty;
    CGameObjectsManager<CLuaObject> none;
    none.Init("Res/Scripts/None", &_vm);
    none.InitResourcesMap(&empty);
    none.LoadAllScripts();
    EXPECT_TRUE(none.GetObjects().empty());
    EXPECT_EQ(none.Get("Late"), nullptr);
}

// Only the table named other sets Player.Other, so the Lua assert at the end tells which of the
// two texts ran.
TEST_F(ScriptsManagerTest, LoadLuaObjectKeepsWhatAnEarlierCallerSet)
{
    const LuaData::ScriptRegistry base = {{"Player", "Player = { }"}};
    const LuaData::ScriptRegistry other = {{"Player", "Player = { Other = true }"}};
    _base.InitResourcesMap(&base);
    EXPECT_EQ(_base.GetSciptFileName("Player"), "Res/Scripts/Player.lua");

    CLuaObject player;
    player.Init("Player", "Elsewhere/Player.lua", &_vm);
    player.InitResourcesTable(&other);
    _base.LoadLuaObject("Player", &player);
    EXPECT_EQ(player.GetFileName(), "Elsewhere/Player.lua");
    EXPECT_TRUE(player.IsLoaded());
    EXPECT_EQ(_vm.LoadText("assert(Player.Other)"), true);
}
} // namespace
