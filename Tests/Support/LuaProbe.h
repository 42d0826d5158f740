#pragma once

#include <string>

class CLuaVM;

// Test helpers that run Lua text in a VM and read what it left behind.
namespace LuaProbe
{
// Runs a text; a failure is a test failure naming the text.
void Run(CLuaVM& vm, const std::string& text);
// The value of a Lua expression as text (tostring), or "error: " and Lua's message.
std::string Eval(CLuaVM& vm, const std::string& expression);
// What fixture scripts noted in the global list Calls, joined by "; "; the list starts empty again.
std::string TakeCalls(CLuaVM& vm);
} // namespace LuaProbe
