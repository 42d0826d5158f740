#pragma once

// Helpers of the shared utility header that touch the clock, the file system or a widget:
// the cipher's byte step, the local timestamp and the wheel scroll step of a list.
// The helpers that need the window, a font or the scene live with the window code.

#include <string>

#include "Utils/MiscTools.h"

namespace TextTools
{
// One byte of the text cipher; enciphering and deciphering are the same exclusive or.
inline char EncryptCharacter(char character, char keyCharacter)
{
    return static_cast<char>(character ^ keyCharacter);
}

inline char DecryptCharacter(char character, char keyCharacter)
{
    return static_cast<char>(character ^ keyCharacter);
}
} // namespace TextTools

// The local date and time as "year-month-day-hour-minute-second", without leading zeros.
std::string GetTimestamp();

// The new vertical scroll percentage of `list` after a wheel step of `delta`, kept within 0..100.
// A template over the list type because this module sits below the widget layer; it is used
// with cocos2d::ui::ListView.
template <typename TListView>
float CalculateScrollPercent(TListView* list, float delta, bool inverted)
{
    float step = delta * 100.0f / list->getInnerContainerSize().height;
    if (inverted)
    {
        step = -step;
    }
    const float percent = list->getScrolledPercentVertical() + step;
    if (percent > 100.0f)
    {
        return 100.0f;
    }
    if (percent < 0.0f)
    {
        return 0.0f;
    }
    return percent;
}
