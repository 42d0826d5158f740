/*
 * Binds a small C++ class to a Lua table and checks the traffic both ways: scripts calling native
 * methods, and C++ reading, writing and calling the script. The fixture starts a Lua VM, loads the
 * class table "Scripted" and an unrelated "Other" through the manager, then loads "Child", whose
 * text derives from Scripted. A loaded table carries an ObjPtr field, which the generated Lua
 * functions hand to the natives so that they reach the right C++ object. The C++ getters read the
 * Lua field and keep a copy, so the tests compare the live value with the cached one.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Scripting/LuaBinding.h"
#include "Scripting/ScriptsManager.h"

namespace
{
// A class bound the way game classes are: one table, every member kind once.
#define TEST_SCRIPTED_BINDING(METHOD, PROPERTY, HOOK) \
    METHOD(Add, "a, b")                               \
    METHOD(Remember, "text")                          \
    PROPERTY(Count, int, ReadOnly, Plain)             \
    PROPERTY(Level, int, Settable, Hooked)            \
    PROPERTY(Title, std::string, Settable, Plain)     \
    PROPERTY(Kind, EItemType, ReadOnly, Plain)        \
    PROPERTY(Weights, std::vector<float>, ReadOnly, Plain) \
    HOOK(Describe, std::string(int))                  \
    HOOK(Pair, std::tuple<std::string, int>())        \
    HOOK(Missing, int())

class CScripted : public CLuaObject
{
    // Marking Level as Hooked makes this macro declare OnSetLevel, so the class must define it, as
    // it does below; the Plain properties need no such function. The macro also supplies the
    // _generated members that the Cached accessors return.
    GALDMERE_LUA_BINDING(CScripted, CLuaObject, "Scripted", TEST_SCRIPTED_BINDING)

public:
    int Add(int a, int b) { return a + b; }
    void Remember(std::string text) { remembered = text; }
    void OnLoad() override { ++loadCalls; }

    // Returns the stored copy without asking Lua, so a test can tell a stale copy from the
    // script's current value.
    int CachedCount() const { return _generatedCount; }
    int CachedLevel() const { return _generatedLevel; }

    std::string remembered;
    // Counts OnLoad calls. OnLoad also runs after a failed load, so 1 here does not mean that the
    // table is loaded; IsLoaded tells that.
    int loadCalls = 0;
};

GALDMERE_LUA_BINDING_DEFINITIONS(CScripted, TEST_SCRIPTED_BINDING)

// Levels are clamped to 10 and negative ones refused.
bool CScripted::OnSetLevel(int& value)
{
    // Returning false drops the assignment: the script field and the cached copy both keep their
    // old value.
    if (value < 0)
        return false;
    // The value is taken by reference, so the clamped number is the one stored: SetLevel(20) puts
    // 10 in the table.
    value = std::min(value, 10);
    return true;
}

#define TEST_OTHER_BINDING(METHOD, PROPERTY, HOOK)

// Exists so that a test can hand a Scripted native a live pointer to an object of another class.
class COther : public CLuaObject
{
    GALDMERE_LUA_BINDING(COther, CLuaObject, "Other", TEST_OTHER_BINDING)
};

GALDMERE_LUA_BINDING_DEFINITIONS(COther, TEST_OTHER_BINDING)

const LuaData::ScriptRegistry registry = {
    {"Scripted", "Scripted = { Count = 3, Level = 1, Title = 'base', Kind = 'weapon', Weights = { 1, 2.5 } } "
                 "function Scripted:Describe(n) return self.Title .. '=' .. n end "
                 "function Scripted:Pair() return 'pair', 2 end"},
    {"Child", "Child = Scripted:New{ Count = 4, Title = 'child' }"},
    {"Broken", "Broken = { Count = 5 } error('broken on purpose')"},
    {"Other", "Other = { }"},
};

class LuaObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _vm.Init();
        _manager.Init("Res/Scripts", &_vm);
        _manager.InitResourcesMap(&registry);
        // Scripted has to be loaded before Child, because Child's text calls Scripted:New while it
        // runs.
        _manager.LoadLuaObject("Scripted", &_base);
        _manager.LoadLuaObject("Other", &_other);
        Load(_child, "Child");
    }

    // Goes round the manager, so the object gets a name but no file path. The registry must be set
    // before the load, which does nothing without one.
    void Load(CLuaObject& object, const std::string& name)
    {
        object.Init(name, &_vm);
        object.InitResourcesTable(&registry);
        object.LoadFromResourcesTable();
    }

    // Runs the expression as a returning chunk, which leaves its results on the Lua stack, and
    // reads the top one as T. Restoring the saved top drops however many results there were, so
    // the checks for an empty stack stay valid.
    template <typename T>
    T Eval(const std::string& expression)
    {
        const int top = lua_gettop(_vm.GetState());
        EXPECT_TRUE(_vm.LoadText(("return " + expression).c_str())) << expression;
        T value;
        _vm.GetValue(value, -1);
        lua_settop(_vm.GetState(), top);
        return value;
    }

    // Declared first and so destroyed last: the VM outlives the manager and the objects that were
    // given its address.
    CLuaVM _vm;
    CScriptsManager _manager;
    CScripted _base;
    COther _other;
    CScripted _child;
};

TEST_F(LuaObjectTest, BaseObjectsGetTheirFileNameTableAndObjectPointer)
{
    EXPECT_EQ(_manager.GetSciptFileName("Player"), "Res/Scripts/Player.lua");
    EXPECT_EQ(_base.GetFileName(), "Res/Scripts/Scripted.lua");
    EXPECT_TRUE(_base.IsLoaded());
    EXPECT_EQ(Eval<void*>("Scripted.ObjPtr"), static_cast<void*>(&_base));
    EXPECT_EQ(Eval<void*>("Child.ObjPtr"), static_cast<void*>(&_child));
    EXPECT_EQ(_child.GetFileName(), "");
    EXPECT_EQ(_child.loadCalls, 1);

    // Loading twice runs the text once.
    _child.LoadFromResourcesTable();
    EXPECT_EQ(_child.loadCalls, 1);
    // Without a registry nothing happens, not even OnLoad.
    CScripted unbound;
    unbound.Init("Child", &_vm);
    unbound.LoadFromResourcesTable();
    EXPECT_EQ(unbound.loadCalls, 0);
    EXPECT_FALSE(unbound.IsLoaded());
}

TEST_F(LuaObjectTest, NativesReachTheObjectBoundByObjPtr)
{
    // Add is found in Scripted through the metatable, but self is still Child, so self.ObjPtr
    // leads to _child.
    EXPECT_EQ(Eval<int>("Child:Add(2, 3)"), 5);
    ASSERT_TRUE(_vm.LoadText("Child:Remember('from the child') Scripted:Remember('from the base')"));
    EXPECT_EQ(_child.remembered, "from the child");
    EXPECT_EQ(_base.remembered, "from the base");
    // A float where an int is declared arrives as the int default.
    EXPECT_EQ(Eval<int>("Child:Add(2.0, 3)"), 2);
}

TEST_F(LuaObjectTest, NativesWithoutAValidObjectReturnTheDefault)
{
    const char* const calls[] = {
        "Scripted.AddNative(Scripted, nil, 2, 3)",          // nil ObjPtr
        "Scripted.AddNative(Scripted, Other.ObjPtr, 2, 3)", // an object of another class
        "Scripted.AddNative()",                             // nothing at all
        "Scripted:Add(2, 3, 4, 5)",                         // extra arguments shift nothing
    };
    // The -1 is the default for an int result; had Add run on some object, the answer would be 5.
    EXPECT_EQ(Eval<int>(calls[0]), -1);
    EXPECT_EQ(Eval<int>(calls[1]), -1);
    EXPECT_EQ(Eval<int>(calls[2]), -1);
    // The Lua wrapper declares only a and b, so 4 and 5 are dropped before the native is called.
    EXPECT_EQ(Eval<int>(calls[3]), 5);
    ASSERT_TRUE(_vm.LoadText("Scripted.RememberNative(Scripted, nil, 'lost')"));
    // Passing the Scripted table as self is not enough: the native goes by the ObjPtr argument,
    // and nil does not fall back to _base.
    EXPECT_EQ(_base.remembered, "");
    EXPECT_EQ(lua_gettop(_vm.GetState()), 0);
}

TEST_F(LuaObjectTest, GettersReadTheCurrentScriptValueAndKeepIt)
{
    EXPECT_EQ(_child.GetCount(), 4);
    EXPECT_EQ(_child.GetTitle(), "child");
    EXPECT_EQ(_child.GetLevel(), 1); // inherited from the class table
    // The table holds the text 'weapon', which the enumeration reader turns into 1.
    EXPECT_EQ(_child.GetKind(), 1);
    EXPECT_EQ(_child.GetWeights(), (std::vector<float>{1.0f, 2.5f}));

    ASSERT_TRUE(_vm.LoadText("Child.Count = 9"));
    EXPECT_EQ(_child.CachedCount(), 4); // filled by the last read, not by the script
    EXPECT_EQ(_child.GetCount(), 9);
    EXPECT_EQ(_child.CachedCount(), 9);
    EXPECT_EQ(Eval<int>("Child:GetCount()"), 9);
    EXPECT_EQ(lua_gettop(_vm.GetState()), 0);
}

TEST_F(LuaObjectTest, SettersPassThroughTheirOnSetHook)
{
    struct SCase
    {
        int value;
        int expected;
    };
    // The order matters, as each case starts from the level the previous one left. 20 is clamped
    // to 10, then -1 is refused, so the expected 10 is the surviving value and not a new one.
    const SCase cases[] = {{5, 5}, {20, 10}, {-1, 10}, {0, 0}};
    for (const SCase& c : cases)
    {
        _child.SetLevel(c.value);
        EXPECT_EQ(Eval<int>("Child.Level"), c.expected) << c.value;
        EXPECT_EQ(_child.CachedLevel(), c.expected) << c.value;
    }
    // The script's setter reaches the same hook through its native.
    ASSERT_TRUE(_vm.LoadText("Child:SetLevel(42)"));
    EXPECT_EQ(_child.GetLevel(), 10);
    ASSERT_TRUE(_vm.LoadText("Child:SetTitle('renamed')"));
    EXPECT_EQ(_child.GetTitle(), "renamed");
    // The setter writes to Child's own table, so the title in the class table it inherits from is
    // untouched.
    EXPECT_EQ(Eval<std::string>("Scripted.Title"), "base");
}

TEST_F(LuaObjectTest, ScriptFunctionsCalledByTheProgramGetSelfAndArguments)
{
    // Describe is defined on Scripted but gets Child as self, so it joins Child's title with the
    // argument.
    EXPECT_EQ(_child.Describe(7), "child=7");
    EXPECT_EQ(_child.Pair(), std::make_tuple(std::string("pair"), 2));
    testing::internal::CaptureStdout();
    // Missing is declared in the binding but no script defines it. The call prints an error, and
    // its nil result reads as the int default.
    EXPECT_EQ(_child.Missing(), -1);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.rfind("LuaVM error: ", 0), 0u) << output;
    EXPECT_EQ(lua_gettop(_vm.GetState()), 0);
}

TEST_F(LuaObjectTest, AFailingTextLeavesTheObjectUnloadedWithDefaults)
{
    CScripted broken;
    testing::internal::CaptureStdout();
    Load(broken, "Broken");
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.rfind("LuaVM error: ", 0), 0u);
    EXPECT_NE(output.find("broken on purpose"), std::string::npos);
    EXPECT_FALSE(broken.IsLoaded());
    EXPECT_EQ(broken.loadCalls, 1);
    // The text fails after creating its table, so the global Broken exists with Count = 5 but was
    // never bound to the object.
    EXPECT_EQ(Eval<void*>("Broken.ObjPtr"), nullptr);
    // An unloaded object gives the default of the type, even though the leftover table still holds
    // 5.
    EXPECT_EQ(broken.GetCount(), -1);
    EXPECT_EQ(broken.GetTitle(), "");
    EXPECT_EQ(broken.GetKind(), 0);
    EXPECT_TRUE(broken.GetWeights().empty());
    broken.SetLevel(3); // only the cache changes
    EXPECT_EQ(broken.CachedLevel(), 3);
    EXPECT_EQ(Eval<int>("Broken.Level"), -1);

    // A name the registry lacks is a failed load too, silently.
    CScripted absent;
    testing::internal::CaptureStdout();
    Load(absent, "Absent");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(absent.IsLoaded());
    EXPECT_EQ(absent.loadCalls, 1);
}

TEST_F(LuaObjectTest, DestroyReloadAndInstantiate)
{
    _child.Destroy();
    EXPECT_FALSE(_child.IsLoaded());
    // Destroy removes the global table as well, so scripts can no longer reach the object by name.
    EXPECT_EQ(_vm.LoadText("assert(Child == nil)"), true);
    EXPECT_EQ(_child.GetCount(), -1);

    // Runs Child's text again, which works because Scripted is still loaded. The new table is
    // bound to the same C++ object and Count is back at 4.
    _child.Reload();
    EXPECT_TRUE(_child.IsLoaded());
    EXPECT_EQ(Eval<void*>("Child.ObjPtr"), static_cast<void*>(&_child));
    EXPECT_EQ(_child.GetCount(), 4);

    CScripted current;
    current.Init("CurrentScripted", &_vm);
    // The template is a table already in the VM, not a registry entry: this object has no
    // registry, and Child exists here only because of the Reload above.
    current.Instantiate("Child");
    EXPECT_TRUE(current.IsInstantiated());
    EXPECT_EQ(current.GetInstanceOfName(), "Child");
    EXPECT_EQ(Eval<void*>("CurrentScripted.ObjPtr"), static_cast<void*>(&current));
    EXPECT_EQ(current.GetTitle(), "child");
    // The instance has its own ObjPtr, so inherited functions act on current and not on _child.
    EXPECT_EQ(Eval<int>("CurrentScripted:Add(1, 1)"), 2);

    current.Destroy();
    EXPECT_FALSE(current.IsInstantiated());
    EXPECT_EQ(current.GetInstanceOfName(), "");

    // A template that does not exist changes nothing.
    testing::internal::CaptureStdout();
    current.Instantiate("NoSuchTemplate");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("LuaVM error: "), std::string::npos);
    EXPECT_FALSE(current.IsLoaded());
}

TEST_F(LuaObjectTest, RegisterInstallsTheGeneratedTextAndNatives)
{
    // The text follows the binding list in order. Methods with a result get a return, ReadOnly
    // properties get only a getter, Settable ones also get a setter that goes through a native,
    // and hooks add nothing because the script supplies them.
    EXPECT_EQ(CScripted::GeneratedPrototypeText(),
              "function Scripted:New(o) o = o or { } setmetatable(o, self) self.__index = self return o end "
              "function Scripted:Add(a, b) return self:AddNative(self.ObjPtr, a, b) end "
              "function Scripted:Remember(text) self:RememberNative(self.ObjPtr, text) end "
              "function Scripted:GetCount() return self.Count end "
              "function Scripted:GetLevel() return self.Level end "
              "function Scripted:SetLevel(value) self:SetLevelNative(self.ObjPtr, value) end "
              "function Scripted:GetTitle() return self.Title end "
              "function Scripted:SetTitle(value) self:SetTitleNative(self.ObjPtr, value) end "
              "function Scripted:GetKind() return self.Kind end "
              "function Scripted:GetWeights() return self.Weights end ");
    const char* const natives[] = {"AddNative", "RememberNative", "SetLevelNative", "SetTitleNative"};
    for (const char* native : natives)
        EXPECT_TRUE(Eval<bool>(std::string("type(Scripted.") + native + ") == 'function'")) << native;
    EXPECT_TRUE(Eval<bool>("Scripted.SetCountNative == nil"));
    EXPECT_TRUE(Eval<bool>("rawget(Child, 'AddNative') == nil")); // found through the metatable
}
} // namespace
