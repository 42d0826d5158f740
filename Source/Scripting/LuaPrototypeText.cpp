/*
 * Builds Lua source by appending to one string. Method and setter wrappers forward to a field with
 * the suffix Native and pass self.ObjPtr first, while getters read the table directly.
 */
#include "Scripting/LuaPrototypeText.h"

CLuaPrototypeText::CLuaPrototypeText(const char* scriptClass)
    : _scriptClass(scriptClass)
{
    // Setting __index to the class lets an instance find there the fields it lacks itself.
    _text = "function " + _scriptClass + ":New(o) o = o or { } setmetatable(o, self) self.__index = self return o end ";
}

void CLuaPrototypeText::AddMethod(const char* name, const char* parameters, bool hasResult)
{
    // A list of blanks alone becomes empty, so no comma is left dangling after self.ObjPtr.
    const std::string list = CountParameters(parameters) > 0 ? parameters : "";
    _text += "function " + _scriptClass + ":" + name + "(" + list + ") ";
    _text += hasResult ? "return " : "";
    _text += std::string("self:") + name + "Native(self.ObjPtr" + (list.empty() ? "" : ", ") + list + ") end ";
}

void CLuaPrototypeText::AddGetter(const char* property)
{
    _text += "function " + _scriptClass + ":Get" + property + "() return self." + property + " end ";
}

void CLuaPrototypeText::AddSetter(const char* property)
{
    _text += "function " + _scriptClass + ":Set" + property + "(value) self:Set" + property +
             "Native(self.ObjPtr, value) end ";
}
