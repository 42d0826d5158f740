#pragma once

namespace cocos2d {

// Where lines sit across a label's width.
enum class TextHAlignment
{
    LEFT,
    CENTER,
    RIGHT
};

// Where the block of lines sits within a label's height.
enum class TextVAlignment
{
    TOP,
    CENTER,
    BOTTOM
};

} // namespace cocos2d
