#pragma once

#include <lua.hpp>

#include <string>
#include <type_traits>
#include <vector>

#include "Utils/MiscTools.h"

// The typed transfer between the Lua stack and C++. Reading never converts beyond what each
// reader allows and never fails: a value of the wrong type yields the type's default, so the
// content can be sloppy without taking the program down. One specialisation per type; CLuaVM's
// GetValue / PushValue / GetDefaultValue forward here.
template <typename T, typename Enable = void>
struct SLuaValue;

template <>
struct SLuaValue<bool>
{
    static bool Default() { return false; }
    static bool Read(lua_State* state, int index, bool& out)
    {
        if (lua_type(state, index) != LUA_TBOOLEAN)
            return false;
        out = lua_toboolean(state, index) != 0;
        return true;
    }
    static void Push(lua_State* state, bool value) { lua_pushboolean(state, value ? 1 : 0); }
};

template <>
struct SLuaValue<int>
{
    static int Default() { return -1; }
    static bool Read(lua_State* state, int index, int& out)
    {
        // Only a true integer: 3.0 or "3" is a content mistake and reads as the default.
        if (!lua_isinteger(state, index))
            return false;
        out = static_cast<int>(static_cast<unsigned int>(lua_tointeger(state, index)));
        return true;
    }
    static void Push(lua_State* state, int value) { lua_pushinteger(state, value); }
};

template <>
struct SLuaValue<float>
{
    static float Default() { return 0.0f; }
    static bool Read(lua_State* state, int index, float& out)
    {
        if (!lua_isnumber(state, index))
            return false;
        out = static_cast<float>(lua_tonumber(state, index));
        return true;
    }
    static void Push(lua_State* state, float value) { lua_pushnumber(state, static_cast<double>(value)); }
};

template <>
struct SLuaValue<std::string>
{
    static std::string Default() { return std::string(); }
    static bool Read(lua_State* state, int index, std::string& out)
    {
        // lua_isstring would accept numbers and lua_tostring would turn them into text in place.
        if (lua_type(state, index) != LUA_TSTRING)
            return false;
        out = lua_tostring(state, index);
        return true;
    }
    static void Push(lua_State* state, const std::string& value) { lua_pushstring(state, value.c_str()); }
};

template <>
struct SLuaValue<void*>
{
    static void* Default() { return nullptr; }
    static bool Read(lua_State* state, int index, void*& out)
    {
        if (!lua_islightuserdata(state, index))
            return false;
        out = lua_touserdata(state, index);
        return true;
    }
    static void Push(lua_State* state, void* value) { lua_pushlightuserdata(state, value); }
};

// Enumerations travel as their texts; an unknown text, or no text at all, is value 0.
template <typename TEnum>
struct SLuaValue<TEnum, std::enable_if_t<std::is_enum<TEnum>::value>>
{
    static TEnum Default() { return static_cast<TEnum>(0); }
    static bool Read(lua_State* state, int index, TEnum& out)
    {
        std::string text;
        SLuaValue<std::string>::Read(state, index, text);
        TypeConverter::FromString(out, text);
        return true;
    }
    static void Push(lua_State* state, TEnum value)
    {
        std::string text;
        TypeConverter::ToString(value, text);
        SLuaValue<std::string>::Push(state, text);
    }
};

// Lists are read only (scripts hand the program lists, never the other way round). An entry of
// the wrong type becomes that type's default, so the list keeps the script's length.
template <typename TElement>
struct SLuaValue<std::vector<TElement>>
{
    static std::vector<TElement> Default() { return std::vector<TElement>(); }
    static bool Read(lua_State* state, int index, std::vector<TElement>& out)
    {
        out.clear();
        if (lua_type(state, index) != LUA_TTABLE)
            return true;
        // An absolute index keeps naming the table while the walk pushes keys and values.
        const int table = lua_absindex(state, index);
        lua_pushnil(state);
        while (lua_next(state, table) != 0)
        {
            TElement element = SLuaValue<TElement>::Default();
            SLuaValue<TElement>::Read(state, -1, element);
            out.push_back(element);
            lua_pop(state, 1);
        }
        return true;
    }
};
