#include "Game/Encounter/FightDraws.h"

#include <lua.hpp>

namespace
{
// The scripts run on the main thread only, so one source is handed at a time.
CFightDraws* handed = nullptr;

const char* const InstalledKey = "Galdmere.FightDraws";

// math.random as Lua 5.3 defines it, on the handed source; the generator it replaced otherwise.
int Random(lua_State* state)
{
    if (handed == nullptr)
    {
        const int arguments = lua_gettop(state);
        lua_pushvalue(state, lua_upvalueindex(1));
        lua_insert(state, 1);
        lua_call(state, arguments, LUA_MULTRET);
        return lua_gettop(state);
    }
    double draw = handed->Unit();
    lua_Integer low = 1;
    lua_Integer up = 0;
    switch (lua_gettop(state))
    {
    case 0:
        lua_pushnumber(state, static_cast<lua_Number>(draw));
        return 1;
    case 1:
        up = luaL_checkinteger(state, 1);
        break;
    case 2:
        low = luaL_checkinteger(state, 1);
        up = luaL_checkinteger(state, 2);
        break;
    default:
        return luaL_error(state, "wrong number of arguments");
    }
    luaL_argcheck(state, low <= up, 1, "interval is empty");
    luaL_argcheck(state, low >= 0 || up <= LUA_MAXINTEGER + low, 1, "interval too large");
    draw *= (static_cast<double>(up) - static_cast<double>(low)) + 1.0;
    lua_pushinteger(state, static_cast<lua_Integer>(draw) + low);
    return 1;
}
} // namespace

void CFightDraws::Seed(uint32_t seed)
{
    // Spread the seed over the whole state, so that near seeds start far apart.
    uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    _state = (z ^ (z >> 31)) | 1u;
}

int CFightDraws::Next()
{
    // xorshift64*: the high bits are the good ones.
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    return static_cast<int>((_state * 0x2545F4914F6CDD1Dull) >> 33);
}

double CFightDraws::Unit()
{
    return static_cast<double>(Next()) / 2147483648.0;
}

CFightDraws::CHanded::CHanded(CFightDraws& draws) : _previous(handed)
{
    handed = &draws;
}

CFightDraws::CHanded::~CHanded()
{
    handed = _previous;
}

void CFightDraws::InstallIn(lua_State* state)
{
    if (state == nullptr)
        return;
    if (lua_getfield(state, LUA_REGISTRYINDEX, InstalledKey) != LUA_TNIL)
    {
        lua_pop(state, 1);
        return;
    }
    lua_pop(state, 1);
    if (lua_getglobal(state, "math") != LUA_TTABLE)
    {
        lua_pop(state, 1);
        return;
    }
    lua_getfield(state, -1, "random");
    lua_pushcclosure(state, Random, 1);
    lua_setfield(state, -2, "random");
    lua_pop(state, 1);
    lua_pushboolean(state, 1);
    lua_setfield(state, LUA_REGISTRYINDEX, InstalledKey);
}
