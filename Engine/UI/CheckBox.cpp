/*
 * A widget that flips between two states on a completed click and paints itself from plain
 * rectangles, without textures. Touch is switched on in init, the click handler changes the state
 * and then tells the listener, and draw reads the state to decide on the mark.
 */
#include "UI/CheckBox.h"

#include "UI/PlainFace.h"

#include <algorithm>

namespace cocos2d {
namespace ui {

CheckBox::CheckBox() : _isSelected(false) {}

bool CheckBox::init()
{
    if (!Widget::init())
    {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

void CheckBox::draw(Renderer* renderer, const AffineTransform& transform, uint32_t)
{
    const Color3B tint = getDisplayedColor();
    const GLubyte opacity = getDisplayedOpacity();
    const float side = std::min(_contentSize.width, _contentSize.height);
    // A side of 40 gives a frame of 3.2; a side of 20 would give 1.6 and is raised to 2.
    const float frame = std::max(2.0f, side * 0.08f);
    Rect box(Vec2::ZERO, _contentSize);
    drawPlainRect(renderer, transform, box, Color3B(215, 215, 220), tint, opacity, _glProgramState);
    drawPlainRect(renderer, transform,
                  Rect(frame, frame, _contentSize.width - 2.0f * frame, _contentSize.height - 2.0f * frame),
                  Color3B(35, 35, 45), tint, opacity, _glProgramState);
    if (_isSelected)
    {
        const float inset = side * 0.25f;
        drawPlainRect(renderer, transform,
                      Rect(inset, inset, _contentSize.width - 2.0f * inset, _contentSize.height - 2.0f * inset),
                      Color3B(240, 200, 80), tint, opacity, _glProgramState);
    }
}

void CheckBox::onTouchEndedInside()
{
    setSelected(!_isSelected);
    // The call goes through a copy, so a listener may replace or clear itself while it runs. The
    // state has already changed by then.
    ccCheckBoxCallback callback = _eventCallback;
    if (callback)
    {
        callback(this, _isSelected ? EventType::SELECTED : EventType::UNSELECTED);
    }
}

Widget* CheckBox::createCloneInstance()
{
    return CheckBox::create();
}

void CheckBox::copySpecialProperties(Widget* model)
{
    Widget::copySpecialProperties(model);
    if (CheckBox* box = dynamic_cast<CheckBox*>(model))
    {
        _isSelected = box->_isSelected;
        _eventCallback = box->_eventCallback;
    }
}

} // namespace ui
} // namespace cocos2d
