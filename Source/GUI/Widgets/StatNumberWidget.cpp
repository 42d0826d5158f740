/*
 * Runs one floating stat number from its show to the end of its fade. OnShow marks it in use, the
 * end of the show calls Hide, and the end of the hide clears the text and frees the number. During
 * the show, frame hooks trigger the nearing-end event once. Set writes only text and colour, so a
 * caller sets the value and then calls Show.
 */
#include "GUI/Widgets/StatNumberWidget.h"

#include "Studio/ActionTimeline.h"
#include "UI/Text.h"

#include <cstdio>
#include <string>

const cocos2d::Color4B CStatNumberWidget::_colorFort(255, 87, 100, 255);
const cocos2d::Color4B CStatNumberWidget::_colorDef(66, 168, 20, 255);
const cocos2d::Color4B CStatNumberWidget::_colorWp(129, 157, 255, 255);
const cocos2d::Color4B CStatNumberWidget::_colorNone(255, 255, 255, 255);

namespace {

std::string LayoutFor(EWidgetOrientation orientation)
{
    switch (orientation)
    {
    case WIDGET_ORIENTATION_LEFT:
        return "Combat/Stats/StatNumberLeft.csb";
    case WIDGET_ORIENTATION_RIGHT:
        return "Combat/Stats/StatNumberRight.csb";
    default:
        std::printf("ERROR: Invalid Stat Number Widget Orientation");
        return std::string();
    }
}

const cocos2d::Color4B& ColorOf(const std::string& stat)
{
    if (stat == "Fortitude")
        return CStatNumberWidget::_colorFort;
    if (stat == "Defense")
        return CStatNumberWidget::_colorDef;
    if (stat == "Willpower")
        return CStatNumberWidget::_colorWp;
    return CStatNumberWidget::_colorNone;
}

} // namespace

CStatNumberWidget::CStatNumberWidget(EWidgetOrientation orientation)
    : CWidget(LayoutFor(orientation), false)
    , _orientation(orientation)
    , _text(nullptr)
    , _inUse(false)
    , _nearingEndFired(false)
{
}

void CStatNumberWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _text = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Text"));
}

void CStatNumberWidget::InitTimeline()
{
    CWidget::InitTimeline();
    if (_timeline == nullptr || !_timeline->IsAnimationInfoExists("Show"))
        return;
    // Every frame from the threshold on, so that a long frame stepping past one of them still
    // reaches the call; OnShowNearingEnd fires once per showing.
    const int end = _timeline->getAnimationInfo("Show").endIndex;
    // With an end frame of 30, frames 26 to 30 each get a hook; the first one reached triggers the
    // event and the flag swallows the rest.
    for (int frame = NEARING_END_FRAME; frame <= end; ++frame)
        _timeline->addFrameEndCallFunc(frame, "OnShowNearingEnd", [this]() { OnShowNearingEnd(); });
}

void CStatNumberWidget::OnShowNearingEnd()
{
    if (_nearingEndFired)
        return;
    // Set before the trigger, so a callback that leads back here finds this showing already
    // reported.
    _nearingEndFired = true;
    _nearingEndEvent.Trigger(this);
}

void CStatNumberWidget::Set(int value, const std::string& stat)
{
    if (_text == nullptr)
        return;
    _text->setTextColor(ColorOf(stat));
    // The minus comes with the converted number, so only gains need a sign added: 2 gives "+2", -5
    // gives "-5" and 0 gives "0".
    _text->setString(value > 0 ? "+" + std::to_string(value) : std::to_string(value));
}

void CStatNumberWidget::Clear()
{
    if (_text == nullptr)
        return;
    _text->setTextColor(_colorNone);
    _text->setString("0");
}

void CStatNumberWidget::GiveWay()
{
    // Ended as its own animations end it, so the column hears of each end it waits for.
    StopAnim();
    if (GetState() == STATE_SHOWING)
        OnShowAnimEnd();
    // OnShowAnimEnd has called Hide, so a number caught rising may now be in its fade; that is
    // stopped and ended too, within the same call.
    StopAnim();
    if (GetState() == STATE_HIDING)
        OnHideAnimEnd();
}

void CStatNumberWidget::OnShow()
{
    CWidget::OnShow();
    _inUse = true;
    _nearingEndFired = false;
}

void CStatNumberWidget::OnShowAnimEnd()
{
    CWidget::OnShowAnimEnd();
    Hide();
}

void CStatNumberWidget::OnHideAnimEnd()
{
    CWidget::OnHideAnimEnd();
    Clear();
    // Freed last, once the text is back to a white 0.
    _inUse = false;
}
