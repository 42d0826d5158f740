#pragma once

// The glow of a crucible slot: blue while no sulfur is loaded, orange with sulfur.
enum EGlowColor : int
{
    GLOW_COLOR_BLUE = 0,
    GLOW_COLOR_ORANGE = 1
};
