#pragma once

#include "UI/Widget.h"

#include <functional>

namespace cocos2d {
namespace ui {

// A box that a completed click selects or unselects. It draws a plain face of
// its own over its content rectangle: a light frame around a dark box, and a
// bright mark inside it while selected.
class CheckBox : public Widget
{
public:
    enum class EventType
    {
        SELECTED,
        UNSELECTED
    };
    typedef std::function<void(Ref*, CheckBox::EventType)> ccCheckBoxCallback;

    CREATE_FUNC(CheckBox)
    bool init() override;

    // Fires no event (only clicks do).
    void setSelected(bool selected) { Redraw::set(_isSelected, selected); }
    bool isSelected() const { return _isSelected; }
    void addEventListener(const ccCheckBoxCallback& callback) { _eventCallback = callback; }

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

    CheckBox();

protected:
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void onTouchEndedInside() override;

    bool _isSelected;
    ccCheckBoxCallback _eventCallback;
};

} // namespace ui
} // namespace cocos2d
