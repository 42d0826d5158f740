/*
 * Turns the place of a touch along the bar into a whole-number percent and reports it to a
 * listener. The touch handlers let Widget do its part first; began and moved then convert the
 * recorded world point to node space, set the percent and fire, while ended and cancelled only
 * fire. draw works out the bar, fill and thumb afresh from the percent, the maximum and the
 * content size.
 */
#include "UI/Slider.h"

#include "Input/Touch.h"
#include "UI/PlainFace.h"

#include <algorithm>
#include <cmath>

namespace cocos2d {
namespace ui {

Slider::Slider() : _percent(0), _maxPercent(100) {}

bool Slider::init()
{
    if (!Widget::init())
    {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

void Slider::setPercent(int percent)
{
    // The inner limit treats a negative maximum as 0, so with a maximum of -5 every percent
    // becomes 0.
    Redraw::set(_percent, std::min(std::max(percent, 0), std::max(_maxPercent, 0)));
}

void Slider::setMaxPercent(int percent)
{
    Redraw::set(_maxPercent, percent);
    // Runs after the new maximum is stored, because setPercent clamps against it.
    setPercent(_percent);
}

int Slider::getPercentWithBallPos(const Vec2& nodePoint) const
{
    float width = _contentSize.width;
    // Stops a zero, negative or NaN width before the division.
    if (!(width > 0.0f))
    {
        return 0;
    }
    // On a bar 200 wide with a maximum of 100, x = 50 gives 0.25 and so 25; points beyond either
    // end count as the end itself.
    float fraction = std::min(1.0f, std::max(0.0f, nodePoint.x / width));
    return static_cast<int>(std::lround(fraction * static_cast<float>(std::max(_maxPercent, 0))));
}

void Slider::draw(Renderer* renderer, const AffineTransform& transform, uint32_t)
{
    const Color3B tint = getDisplayedColor();
    const GLubyte opacity = getDisplayedOpacity();
    const float width = _contentSize.width;
    const float height = _contentSize.height;
    const float barHeight = std::max(6.0f, height * 0.3f);
    const float barBottom = (height - barHeight) / 2.0f;
    const float fraction =
        _maxPercent > 0 ? static_cast<float>(_percent) / static_cast<float>(_maxPercent) : 0.0f;
    // The thumb stays inside the content rectangle: at 0 its left edge is the bar's, at the maximum its right edge.
    const float thumbWidth = std::min(width, std::max(10.0f, height * 0.5f));
    // At 200 by 40 the thumb is 20 wide; at half the maximum it starts at 90 and its centre is at
    // 100.
    const float thumbLeft = fraction * (width - thumbWidth);
    drawPlainRect(renderer, transform, Rect(0.0f, barBottom, width, barHeight), Color3B(80, 80, 95), tint, opacity,
                  _glProgramState);
    // Ends at the thumb's centre; the thumb is drawn afterwards and covers that edge.
    drawPlainRect(renderer, transform, Rect(0.0f, barBottom, thumbLeft + thumbWidth / 2.0f, barHeight),
                  Color3B(200, 165, 90), tint, opacity, _glProgramState);
    drawPlainRect(renderer, transform, Rect(thumbLeft, 0.0f, thumbWidth, height), Color3B(235, 235, 240), tint,
                  opacity, _glProgramState);
}

void Slider::fireEvent(EventType type)
{
    // Calling a copy lets the listener replace itself, and the retain keeps the slider alive if
    // the listener drops it.
    ccSliderCallback callback = _eventCallback;
    if (callback)
    {
        retain();
        callback(this, type);
        release();
    }
}

bool Slider::onTouchBegan(Touch* touch, Event* event)
{
    if (!Widget::onTouchBegan(touch, event))
    {
        return false;
    }
    setPercent(getPercentWithBallPos(convertToNodeSpace(_touchBeganPosition)));
    // The percent is already set, so a listener reads the new value on the down event too. The
    // change event follows even when the value stayed the same.
    fireEvent(EventType::ON_SLIDEBALL_DOWN);
    fireEvent(EventType::ON_PERCENTAGE_CHANGED);
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event)
{
    Widget::onTouchMoved(touch, event);
    setPercent(getPercentWithBallPos(convertToNodeSpace(_touchMovePosition)));
    fireEvent(EventType::ON_PERCENTAGE_CHANGED);
}

void Slider::onTouchEnded(Touch* touch, Event* event)
{
    // Widget's own retain ends before the slider's event fires, so this one spans both.
    retain();
    Widget::onTouchEnded(touch, event);
    fireEvent(EventType::ON_SLIDEBALL_UP);
    release();
}

void Slider::onTouchCancelled(Touch* touch, Event* event)
{
    retain();
    Widget::onTouchCancelled(touch, event);
    fireEvent(EventType::ON_SLIDEBALL_CANCEL);
    release();
}

Widget* Slider::createCloneInstance()
{
    return Slider::create();
}

void Slider::copySpecialProperties(Widget* model)
{
    Widget::copySpecialProperties(model);
    if (Slider* slider = dynamic_cast<Slider*>(model))
    {
        // Copied directly, since setPercent would clamp against the clone's own maximum if the
        // percent came first.
        _maxPercent = slider->_maxPercent;
        _percent = slider->_percent;
        _eventCallback = slider->_eventCallback;
    }
}

} // namespace ui
} // namespace cocos2d
