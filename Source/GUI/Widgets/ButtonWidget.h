#pragma once

#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/Widget.h"

#include <functional>
#include <vector>

// The push button of every screen. A click is a press ("PushIn") and a
// release ("PushOut"); the touched event fires when the release animation
// ends. While disabled its touched callbacks are set aside and a press plays
// the disabled sound. Every button plays the timeline of the default button
// layout, whatever its own layout file.
class CButtonWidget : public CWidget
{
public:
    explicit CButtonWidget(const std::string& fileName = std::string());
    ~CButtonWidget() override;

    void Init(cocos2d::Node* node) override;
    void InitTimeline() override;
    void OnTouchEvent(cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type) override;

    // Added virtual operations, in this order.
    virtual void Enable();
    virtual void Disable();
    virtual void OnPushOutAnimEnd();

    // The disabled sound when disabled, else the click sound.
    void PlayDisabledClick();

    void InitFileName(const std::string& fileName) { SetFileName(fileName); }
    cocos2d::ui::Widget* GetPanel() const { return _panel; }
    cocos2d::Node* GetBackground() const { return _background; }
    // A bubble of that size over the button, its arrow down at the middle of the button's top, and
    // a margin inside the window's sides (over a button at the edge it would touch the edge); the
    // default screen position for a button without its face.
    SBubbleSpot BubbleAbove(const cocos2d::Size& bubble) const;
    cocos2d::Node* GetIcon() const { return _icon; }
    bool IsDisabled() const { return _disabled; }
    bool IsPushed() const { return _pushed; }

    // The timeline every button plays.
    static const char* const DEFAULT_BUTTON_FILE;

    // The press-and-release both push buttons share (the text button is not a CButtonWidget).
    // A touch of an enabled, shown button with touched callbacks: press, release or cancel.
    static void HandlePushTouch(CWidget* button, cocos2d::ui::Widget::TouchEventType type, bool& pushed,
                                bool& cancelled);
    // The end of "PushOut": the touched event fires unless the touch was cancelled.
    static void FinishPush(CWidget* button, bool& pushed, bool& cancelled);
    // Keys "OnPushOutAnimEnd" at the end frame of "PushOut" when the timeline has it.
    static void AddPushOutEnd(cocostudio::timeline::ActionTimeline* timeline, const std::function<void()>& call);

protected:
    bool _disabled;
    bool _pushed;
    bool _cancelled;
    cocos2d::Node* _icon;
    cocos2d::Node* _background;
    cocos2d::ui::Widget* _panel;
    std::vector<IWidgetCallback*> _disabledClickCallbacks;
    std::vector<IWidgetCallback*> _savedCallbacks;
    IWidgetCallback* _disabledClickCallback;
};
