#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripting/LuaVM.h"
#include "Scripting/LuaVMManager.h"
#include "Scripting/ScriptPrecompiler.h"

namespace
{
class LuaVMTest : public ::testing::Test
{
protected:
    void SetUp() override { _vm.Init(); }

    // Evaluates a Lua expression onto the stack, reads it as T and restores the stack.
    template <typename T>
    T Read(const std::string& expression)
    {
        const int top = lua_gettop(_vm.GetState());
        EXPECT_TRUE(_vm.LoadText(("return " + expression).c_str())) << expression;
        T value;
        _vm.GetValue(value, -1);
        _vm.Pop(lua_gettop(_vm.GetState()) - top);
        return value;
    }

    CLuaVM _vm;
};

struct SReadCase
{
    const char* expression;
    int asInt;
    float asFloat;
    const char* asText;
    bool asBool;
};

// Reading never converts between kinds: each column is what one reader makes of the value.
const SReadCase readCases[] = {
    {"7", 7, 7.0f, "", false},
    {"7.0", -1, 7.0f, "", false},
    {"6 / 2", -1, 3.0f, "", false},
    {"'7'", -1, 7.0f, "7", false},
    {"2.5", -1, 2.5f, "", false},
    {"'4.5'", -1, 4.5f, "4.5", false},
    {"'x'", -1, 0.0f, "x", false},
    {"true", -1, 0.0f, "", true},
    {"false", -1, 0.0f, "", false},
    {"'true'", -1, 0.0f, "true", false},
    {"0", 0, 0.0f, "", false},
    {"nil", -1, 0.0f, "", false},
    {"{ 1 }", -1, 0.0f, "", false},
    {"0x100000005", 5, 4294967301.0f, "", false}, // an integer wider than 32 bits keeps its low bits
    {"'ab\\0cd'", -1, 0.0f, "ab", false},          // a text ends at its first NUL
};

TEST_F(LuaVMTest, ReadersFollowTheTypeRules)
{
    for (const SReadCase& c : readCases)
    {
        EXPECT_EQ(Read<int>(c.expression), c.asInt) << c.expression;
        EXPECT_FLOAT_EQ(Read<float>(c.expression), c.asFloat) << c.expression;
        EXPECT_EQ(Read<std::string>(c.expression), c.asText) << c.expression;
        EXPECT_EQ(Read<bool>(c.expression), c.asBool) << c.expression;
        EXPECT_EQ(Read<void*>(c.expression), nullptr) << c.expression;
    }
    EXPECT_EQ(Read<void*>("ObjPtrForTest"), nullptr);
}

TEST_F(LuaVMTest, EnumerationsReadTheirExactTexts)
{
    EXPECT_EQ(Read<EItemType>("'weapon'"), 1);
    EXPECT_EQ(Read<EItemType>("'Weapon'"), 0);
    EXPECT_EQ(Read<EItemType>("1"), 0);
    EXPECT_EQ(Read<EItemSubtype>("'openable'"), 10);
    EXPECT_EQ(Read<EEnemyType>("'Witch'"), 10);
    EXPECT_EQ(Read<EAwardType>("'Currency'"), 4);
}

TEST_F(LuaVMTest, ListsKeepTheScriptLengthWithDefaultsForWrongEntries)
{
    EXPECT_EQ(Read<std::vector<int>>("{ 1, 2.5, '3' }"), (std::vector<int>{1, -1, -1}));
    EXPECT_EQ(Read<std::vector<float>>("{ 1, 2.5, '3', true }"), (std::vector<float>{1.0f, 2.5f, 3.0f, 0.0f}));
    EXPECT_EQ(Read<std::vector<std::string>>("{ 'a', 2, 'c' }"), (std::vector<std::string>{"a", "", "c"}));
    EXPECT_TRUE(Read<std::vector<int>>("5").empty());
    EXPECT_TRUE(Read<std::vector<int>>("{ }").empty());

    // A table below the top is walked as well, not whatever lies on top.
    ASSERT_TRUE(_vm.LoadText("return { 4, 5 }, 'top'"));
    std::vector<int> list;
    _vm.GetValue(list, -2);
    EXPECT_EQ(list, (std::vector<int>{4, 5}));
    _vm.Pop(2);
    EXPECT_EQ(lua_gettop(_vm.GetState()), 0);
}

TEST_F(LuaVMTest, PushedValuesKeepTheirKind)
{
    lua_State* state = _vm.GetState();
    _vm.PushValue(7);
    EXPECT_TRUE(lua_isinteger(state, -1));
    _vm.PushValue(2.5f);
    EXPECT_FALSE(lua_isinteger(state, -1));
    EXPECT_DOUBLE_EQ(lua_tonumber(state, -1), 2.5);
    _vm.PushValue(std::string("ab\0cd", 5));
    EXPECT_STREQ(lua_tostring(state, -1), "ab");
    EXPECT_EQ(lua_rawlen(state, -1), 2u);
    _vm.PushValue(EItemType(1));
    EXPECT_STREQ(lua_tostring(state, -1), "weapon");
    _vm.PushValue(static_cast<EItemType>(7)); // past the table, still a value of the type
    EXPECT_STREQ(lua_tostring(state, -1), "undefined");
    _vm.PushValue(true);
    EXPECT_EQ(lua_type(state, -1), LUA_TBOOLEAN);
    int marker = 0;
    _vm.PushValue(static_cast<void*>(&marker));
    EXPECT_EQ(lua_touserdata(state, -1), &marker);
    _vm.Pop(7);
    EXPECT_EQ(lua_gettop(state), 0);
}

TEST_F(LuaVMTest, FailedTextsAndCallsPrintOneLineAndKeepTheStackBalanced)
{
    CLuaVM uninitialised;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(uninitialised.LoadText("x = 1"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    testing::internal::CaptureStdout();
    EXPECT_FALSE(_vm.LoadText("this is not lua"));
    const std::string syntax = testing::internal::GetCapturedStdout();
    EXPECT_EQ(syntax.rfind("LuaVM error: ", 0), 0u) << syntax;
    EXPECT_EQ(std::count(syntax.begin(), syntax.end(), '\n'), 1);
    EXPECT_EQ(lua_gettop(_vm.GetState()), 0);

    // Definitions made before the failing statement stay.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(_vm.LoadText("Before = 1 error('stop') After = 2"));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("stop"), std::string::npos);
    EXPECT_EQ(Read<int>("Before"), 1);
    EXPECT_EQ(Read<int>("After"), -1);

    // Calling a missing function with one argument and one result: one line, a nil result.
    ASSERT_TRUE(_vm.LoadText("Object = { }"));
    const int top = lua_gettop(_vm.GetState());
    _vm.GetGlobal("Object");
    _vm.GetField("Missing");
    _vm.PushStackValue(-2);
    testing::internal::CaptureStdout();
    _vm.Call(1, 1);
    const std::string call = testing::internal::GetCapturedStdout();
    EXPECT_EQ(call.rfind("LuaVM error: ", 0), 0u) << call;
    int result = 0;
    _vm.GetValue(result, -1);
    EXPECT_EQ(result, -1);
    _vm.Pop(2);
    EXPECT_EQ(lua_gettop(_vm.GetState()), top);

    // An error raised with a non-text value still prints one line instead of crashing.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(_vm.LoadText("error({ })"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "LuaVM error: (error object is a table value)\n");
}

TEST_F(LuaVMTest, FieldAccessOnAMissingTableReadsNilInsteadOfAborting)
{
    _vm.GetGlobal("NoSuchTable");
    _vm.GetField("Field");
    EXPECT_EQ(_vm.GetType(-1), LUA_TNIL);
    _vm.PushValue(3);
    _vm.SetField("Field");
    _vm.Pop(2);
    EXPECT_EQ(lua_gettop(_vm.GetState()), 0);
}

TEST(LuaVMManagerTest, RegistrationMapsStatesAndReusesClearedEntries)
{
    CLuaVMManager* manager = CLuaVMManager::GetInstance();
    CLuaVM first;
    first.Init();
    const size_t entries = manager->GetEntryCount();
    manager->Register(&first);
    EXPECT_EQ(manager->GetEntryCount(), entries);
    EXPECT_EQ(manager->Get(first.GetState()), &first);

    first.Destroy();
    EXPECT_FALSE(first.IsInitialized());
    EXPECT_EQ(first.GetState(), nullptr);
    CLuaVM second;
    second.Init();
    EXPECT_EQ(manager->GetEntryCount(), entries);
    EXPECT_EQ(manager->Get(second.GetState()), &second);
    EXPECT_EQ(manager->Get(nullptr), nullptr);

    // A second Init keeps the first state.
    lua_State* state = second.GetState();
    second.Init();
    EXPECT_EQ(second.GetState(), state);
}
} // namespace

namespace
{
// What a script leaves behind when loaded into a fresh state: its output, then the value of
// "Result", then the line a call of its function "Later" prints.
std::string LoadAndRun(const char* text)
{
    CLuaVM vm;
    vm.Init();
    testing::internal::CaptureStdout();
    vm.LoadText(text);
    vm.LoadText("Result = tostring(Result)");
    vm.GetGlobal("Result");
    std::string result;
    vm.GetValue(result, -1);
    vm.Pop(1);
    vm.GetGlobal("Later");
    if (vm.GetType(-1) == LUA_TFUNCTION)
        vm.Call(0, 0);
    else
        vm.Pop(1);
    return testing::internal::GetCapturedStdout() + "|" + result;
}
} // namespace

TEST(ScriptPrecompilerTest, CompiledScriptsRunAndFailExactlyAsTheirTexts)
{
    // Kept at fixed addresses, as the embedded scripts are: the compiled forms are found by them.
    static const char good[] = "Result = 6 * 7\nfunction Later()\n  error('late')\nend";
    static const char broken[] = "Result = = 1";
    static const char failing[] = "Result = 1\nlocal missing = nil\nmissing.field = 2";
    static const LuaData::ScriptRegistry registry = {{"Good", good}, {"Broken", broken}, {"Failing", failing}};

    std::vector<std::string> fromTexts;
    for (const char* text : {good, broken, failing})
        fromTexts.push_back(LoadAndRun(text));
    EXPECT_EQ(fromTexts[0].substr(fromTexts[0].find('|')), "|42");
    EXPECT_NE(fromTexts[0].find(":3: late"), std::string::npos) << fromTexts[0];

    CScriptPrecompiler::Start({&registry});
    EXPECT_NE(CScriptPrecompiler::Find(good), nullptr);
    EXPECT_NE(CScriptPrecompiler::Find(failing), nullptr);
    // A text that does not compile is left to the load of its text, which reports it.
    EXPECT_EQ(CScriptPrecompiler::Find(broken), nullptr);
    std::vector<std::string> compiled;
    for (const char* text : {good, broken, failing})
        compiled.push_back(LoadAndRun(text));
    // The same chunk names and line numbers in every message, the same values.
    EXPECT_EQ(compiled, fromTexts);

    CScriptPrecompiler::Release();
    EXPECT_EQ(CScriptPrecompiler::Find(good), nullptr);
}
