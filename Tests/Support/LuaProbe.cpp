/*
 * Runs Lua text in the test's VM, reports text that fails to load as a test failure, and returns
 * results as C++ strings.
 */
#include "Support/LuaProbe.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include "Scripting/LuaVM.h"

namespace LuaProbe
{
void Run(CLuaVM& vm, const std::string& text)
{
    EXPECT_TRUE(vm.LoadText(text.c_str())) << text;
}

std::string Eval(CLuaVM& vm, const std::string& expression)
{
    lua_State* state = vm.GetState();
    const std::string chunk = "return tostring(" + expression + ")";
    if (luaL_dostring(state, chunk.c_str()) != LUA_OK)
    {
        const char* message = lua_tostring(state, -1);
        const std::string error = std::string("error: ") + (message ? message : "");
        lua_pop(state, 1);
        return error;
    }
    // Copied before the pop, after which Lua may free the string.
    const std::string value = lua_tostring(state, -1);
    lua_pop(state, 1);
    return value;
}

std::string TakeCalls(CLuaVM& vm)
{
    const std::string calls = Eval(vm, "table.concat(Calls, '; ')");
    // Must follow the read, since it replaces the list.
    Run(vm, "Calls = { }");
    return calls;
}
} // namespace LuaProbe
