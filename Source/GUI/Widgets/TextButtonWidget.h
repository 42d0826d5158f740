#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

// The labelled button of the main menu: the same press and release as
// CButtonWidget, but its own layout and timeline, no glow, and disabling
// only greys the label (the touched callbacks stay in place).
class CTextButtonWidget : public CWidget
{
public:
    CTextButtonWidget();
    ~CTextButtonWidget() override;

    void Init(cocos2d::Node* node) override;
    void OnTouchEvent(cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type) override;

    // Added virtual operations, in this order.
    virtual void Enable();
    virtual void Disable();
    virtual void SetText(const std::string& text);
    virtual void OnPushOutAnimEnd();

    cocos2d::ui::Text* GetText() const { return _text; }
    cocos2d::ui::Widget* GetPanel() const { return _panel; }
    bool IsDisabled() const { return _disabled; }
    bool IsPushed() const { return _pushed; }

    static const char* const LAYOUT_FILE;

protected:
    void SetDisabled(bool disabled);

    cocos2d::ui::Text* _text;
    cocos2d::ui::Widget* _panel;
    bool _disabled;
    bool _pushed;
    bool _cancelled;
};
