#pragma once

// Helpers of the shared utility header that touch the clock, the file system, the window, a font
// or a widget: the cipher's byte step, the local timestamp, the wheel scroll step of a list, the
// screen size and default position, bubble and label measures, and the screenshot.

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

// ---- Text measuring: labels set in FreeType, so sizes are real without a window ----

namespace cocos2d
{
class Label;
class Size;
namespace ui
{
class Text;
} // namespace ui
} // namespace cocos2d

// The background size a speech bubble needs for `text` wrapped at `maxLineWidth`: the text set
// in the bubble's style (its font at size 42, a white outline of 6, centred) plus the margins.
cocos2d::Size GetDynamicBubbleSize(const std::string& text, float maxLineWidth);

namespace TextTools
{
// The font size of the label's TrueType configuration.
float GetBaseSize(cocos2d::Label* label);
// How many lines the label's box holds: its height over the line height, rounded.
int GetBaseLineCount(cocos2d::Label* label);
// A TrueType label that copies a layout's text node: its text, font, size, box, alignments,
// colours, outline, name, anchor and position. With `replace` the label takes the node's place
// in its parent. Null, with the node left alone, when no font can be found for it.
cocos2d::Label* CreateWithTextWidget(cocos2d::ui::Text* textNode, bool replace);
} // namespace TextTools

// ---- Screen and screenshot: the desktop's size, the default bubble position, Print Screen ----

#include "Base/Size.h"
#include "Base/Vec2.h"

namespace cocos2d
{
class RenderTexture;
} // namespace cocos2d

// The primary monitor's current video mode in pixels, (0, 0) without a monitor. The window
// library stays initialised for the window opened after it.
cocos2d::Size GetDeviceScreenSize();

// Half the engine's visible width and height (the visible origin is not added).
cocos2d::Vec2 GetDefaultScreenPosition();

// Draws the running scene into a picture of the window's size and writes it as
// "Screenshots/Screenshot_<timestamp>.png" in the writable folder, before returning.
void SaveScreenshot();

// The completion of SaveScreenshot, once the picture was written into the writable folder:
// moves it into "Screenshots" and prints "%s saved.\n".
void OnScreenshotSaved(cocos2d::RenderTexture* renderTexture, const std::string& fileName);
