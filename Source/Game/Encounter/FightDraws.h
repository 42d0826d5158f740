#pragma once

#include <cstdint>

struct lua_State;

// The fight's own random source: its blows draw from it, and the scripts' math.random draws from
// it while a skill runs. It is a plain value, so a skill's preview copies it in and out, and the
// use that follows draws what the preview drew: the damage shown is the damage dealt. The rest of
// the game keeps drawing from the runtime's generator.
class CFightDraws
{
public:
    void Seed(uint32_t seed);
    // A draw in [0, 2^31 - 1], as rand() gives one.
    int Next();
    // A draw in [0, 1).
    double Unit();

    // While one lives, math.random draws from the given source; before and after it, from the
    // generator it had.
    class CHanded
    {
    public:
        explicit CHanded(CFightDraws& draws);
        ~CHanded();
        CHanded(const CHanded&) = delete;
        CHanded& operator=(const CHanded&) = delete;

    private:
        CFightDraws* _previous;
    };

    // Makes the state's math.random follow the handed source; a state already set up is left as it is.
    static void InstallIn(lua_State* state);

private:
    uint64_t _state = 0x9E3779B97F4A7C15ull;
};
