#pragma once

#include "Base/Color4B.h"
#include "Base/Vec2.h"

namespace cocos2d {

// One vertex as the renderer draws it: a position in design coordinates,
// a colour that tints the texture, and a texture coordinate (0..1, v = 0 at
// the first row of the texture's pixels).
struct V2F_C4B_T2F
{
    Vec2 vertices;
    Color4B colors;
    float u;
    float v;
};

// A textured rectangle: the corners in the order bottom left, bottom right,
// top left, top right.
struct V2F_C4B_T2F_Quad
{
    V2F_C4B_T2F bl;
    V2F_C4B_T2F br;
    V2F_C4B_T2F tl;
    V2F_C4B_T2F tr;
};

} // namespace cocos2d
