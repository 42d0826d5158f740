#pragma once

#include "UI/Widget.h"

#include <functional>

namespace cocos2d {
namespace ui {

// A horizontal bar whose percent follows the touch along its width. It draws a
// plain face of its own: a bar across the middle of its content rectangle,
// filled up to the percent, and a thumb standing at the percent.
class Slider : public Widget
{
public:
    enum class EventType
    {
        ON_PERCENTAGE_CHANGED,
        ON_SLIDEBALL_DOWN,
        ON_SLIDEBALL_UP,
        ON_SLIDEBALL_CANCEL
    };
    typedef std::function<void(Ref*, EventType)> ccSliderCallback;

    CREATE_FUNC(Slider)
    bool init() override;

    // Clamped to 0..maximum; fires no event (only touches do).
    void setPercent(int percent);
    int getPercent() const { return _percent; }
    // The percent is clamped again when the maximum drops below it.
    void setMaxPercent(int percent);
    int getMaxPercent() const { return _maxPercent; }
    void addEventListener(const ccSliderCallback& callback) { _eventCallback = callback; }

    // The percent a point of the node's space stands for.
    int getPercentWithBallPos(const Vec2& nodePoint) const;

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    Slider();

protected:
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void fireEvent(EventType type);

    int _percent;
    int _maxPercent;
    ccSliderCallback _eventCallback;
};

} // namespace ui
} // namespace cocos2d
