/*
 * Turns raw touches into button clicks. A touch starts "PushIn" or "PushOut", and the frame
 * callback at the end of "PushOut" leads to FinishPush, which fires the touched event. Disable
 * swaps the event's callbacks for a single one that plays a sound and Enable puts them back, so at
 * any time one of the two lists is held by the event and the other by the button.
 */
#include "GUI/Widgets/ButtonWidget.h"

#include "Base/Director.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "Utils/Utils.h"

#include "Studio/ActionTimeline.h"
#include "Studio/CSLoader.h"

#include <algorithm>

using TouchEventType = cocos2d::ui::Widget::TouchEventType;

const char* const CButtonWidget::DEFAULT_BUTTON_FILE = "Widgets/DefaultButton.csb";

namespace {

// Redraws the node at once after a shader change; the node stays visible.
void Refresh(cocos2d::Node* node)
{
    if (node == nullptr)
        return;
    node->setVisible(false);
    node->setVisible(true);
}

} // namespace

CButtonWidget::CButtonWidget(const std::string& fileName)
    : CWidget(fileName, false)
    , _disabled(false)
    , _pushed(false)
    , _cancelled(false)
    , _icon(nullptr)
    , _background(nullptr)
    , _panel(nullptr)
    , _disabledClickCallback(nullptr)
{
}

CButtonWidget::~CButtonWidget()
{
    // Whichever list the touched event does not hold is owned by nobody else:
    // disabled, the event holds the disabled-click callback and the saved ones are ours;
    // enabled, the event holds the real callbacks and the disabled-click one is ours.
    if (_disabled)
    {
        // The same callback may be in the list more than once; sorting brings equal pointers
        // together so that unique leaves one of each to delete.
        std::sort(_savedCallbacks.begin(), _savedCallbacks.end());
        _savedCallbacks.erase(std::unique(_savedCallbacks.begin(), _savedCallbacks.end()), _savedCallbacks.end());
        for (IWidgetCallback* callback : _savedCallbacks)
            delete callback;
    }
    else
    {
        delete _disabledClickCallback;
    }
}

void CButtonWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _panel = dynamic_cast<cocos2d::ui::Widget*>(GetChildByName("Panel"));
    _background = GetChildByName("Background");
    _icon = GetChildByName("Icon");
    _disabledClickCallbacks.clear();
    _savedCallbacks.clear();
    // Null on the first Init, where delete does nothing; a later Init replaces the earlier
    // callback here.
    delete _disabledClickCallback;
    _disabledClickCallback = new CWidgetDefaultCallback<CButtonWidget, &CButtonWidget::PlayDisabledClick>(this);
    _disabledClickCallbacks.push_back(_disabledClickCallback);
    InitGlow();
    RegisterOnTouchEvent("Panel");
}

void CButtonWidget::InitTimeline()
{
    cocostudio::timeline::ActionTimeline* timeline = cocos2d::CSLoader::createTimeline(DEFAULT_BUTTON_FILE);
    if (timeline == nullptr)
        return;
    RunTimeline(timeline);
    AddPushOutEnd(timeline, [this]() { OnPushOutAnimEnd(); });
}

void CButtonWidget::AddPushOutEnd(cocostudio::timeline::ActionTimeline* timeline, const std::function<void()>& call)
{
    if (timeline != nullptr && timeline->IsAnimationInfoExists("PushOut"))
        timeline->addFrameEndCallFunc(timeline->getAnimationInfo("PushOut").endIndex, "OnPushOutAnimEnd", call);
}

// Handles the touch for any widget, with the press flags owned by the caller. ENDED only starts
// the release animation; the click itself waits for FinishPush.
void CButtonWidget::HandlePushTouch(CWidget* button, TouchEventType type, bool& pushed, bool& cancelled)
{
    switch (type)
    {
    case TouchEventType::BEGAN:
        // One press at a time: the flag clears only when "PushOut" ends.
        if (pushed)
            return;
        pushed = true;
        button->PlayClickSound();
        button->PlayAnim("PushIn", false);
        break;
    case TouchEventType::MOVED:
        break;
    case TouchEventType::ENDED:
        button->PlayAnim("PushOut", false);
        break;
    case TouchEventType::CANCELED:
        // Remembered until "PushOut" ends: a finger that slides off still gets the release
        // animation, but FinishPush then skips the event.
        cancelled = true;
        button->PlayAnim("PushOut", false);
        break;
    }
}

void CButtonWidget::FinishPush(CWidget* button, bool& pushed, bool& cancelled)
{
    const bool fire = !cancelled;
    // Both flags are reset before the event fires, so a handler finds the button ready for a new
    // press. Nothing is touched after Trigger.
    pushed = false;
    cancelled = false;
    if (fire)
        button->_touchedEvent.Trigger(button);
}

void CButtonWidget::OnTouchEvent(cocos2d::Ref*, TouchEventType type)
{
    if (_state != STATE_SHOWN || _touchedEvent.IsEmpty())
        return;
    if (_disabled)
    {
        // Only the start of the touch counts, so a press gives one sound and not another on
        // release.
        if (type == TouchEventType::BEGAN)
            PlayDisabledClick();
        return;
    }
    HandlePushTouch(this, type, _pushed, _cancelled);
}

void CButtonWidget::OnPushOutAnimEnd()
{
    FinishPush(this, _pushed, _cancelled);
}

void CButtonWidget::PlayDisabledClick()
{
    if (_disabled)
        PlayDisabledSound();
    else
        PlayClickSound();
}

void CButtonWidget::Disable()
{
    // A second pass would save the disabled-click list over the real callbacks and lose them.
    if (_disabled)
        return;
    _savedCallbacks = _touchedEvent.GetCallbacks();
    // A release still animating at this moment ends in Trigger as usual, but now reaches
    // PlayDisabledClick instead of the real callbacks.
    _touchedEvent.SetCallbacks(_disabledClickCallbacks);
    ApplyGrayscaleShader(_background);
    ApplyGrayscaleShader(_icon);
    _disabled = true;
    Refresh(_rootNode);
}

void CButtonWidget::Enable()
{
    if (!_disabled)
        return;
    _touchedEvent.SetCallbacks(_savedCallbacks);
    // The event holds these callbacks again, so the button must drop its copy.
    _savedCallbacks.clear();
    ApplyDefaultShader(_background);
    ApplyDefaultShader(_icon);
    _disabled = false;
    Refresh(_rootNode);
}

SBubbleSpot CButtonWidget::BubbleAbove(const cocos2d::Size& bubble) const
{
    if (_background == nullptr)
        return {GetDefaultScreenPosition(), GetDefaultScreenPosition()};
    // The button's lower left corner, whatever its anchor.
    const cocos2d::Vec2 corner = _background->convertToWorldSpace(cocos2d::Vec2::ZERO);
    const cocos2d::Size size = _background->getContentSize();
    SBubbleSpot spot;
    spot.target = cocos2d::Vec2(corner.x + 0.5f * size.width, corner.y + size.height);
    spot.position = cocos2d::Vec2(spot.target.x, spot.target.y + CTextBubbleWidget::ARROW_ROOM +
                                                     CTextBubbleWidget::EDGE_MARGIN + 0.5f * bubble.height);
    const float window = cocos2d::Director::getInstance()->getVisibleSize().width;
    const float side = CTextBubbleWidget::SIDE_MARGIN + 0.5f * bubble.width;
    // In a window 1000 wide with side 220, the centre is kept within 220 to 780: a button at 950
    // gets its bubble at 780 while the target stays at 950. At 440 or less the limits would cross,
    // so the bubble stays centred on the button.
    if (window > 2.0f * side)
        spot.position.x = std::max(side, std::min(window - side, spot.position.x));
    return spot;
}
