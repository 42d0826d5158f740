/*
 * Filters touches by state, then passes them to CButtonWidget's static push helpers together with
 * this button's own _pushed and _cancelled flags. A callback that Init adds to the timeline ends
 * the push through FinishPush.
 */
#include "GUI/Widgets/TextButtonWidget.h"

#include "GUI/Widgets/ButtonWidget.h"
#include "UI/Text.h"

using TouchEventType = cocos2d::ui::Widget::TouchEventType;

const char* const CTextButtonWidget::LAYOUT_FILE = "Widgets/TextButtonWidget.csb";

CTextButtonWidget::CTextButtonWidget()
    : CWidget(LAYOUT_FILE, false)
    , _text(nullptr)
    , _panel(nullptr)
    , _disabled(false)
    , _pushed(false)
    , _cancelled(false)
{
}

CTextButtonWidget::~CTextButtonWidget() = default;

void CTextButtonWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _panel = dynamic_cast<cocos2d::ui::Widget*>(GetChildByName("Panel"));
    _text = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Text"));
    CButtonWidget::AddPushOutEnd(_timeline, [this]() { OnPushOutAnimEnd(); });
    RegisterOnTouchEvent("Panel");
}

void CTextButtonWidget::OnTouchEvent(cocos2d::Ref*, TouchEventType type)
{
    // Without a touched callback the button ignores touches entirely, so even the disabled sound
    // stays silent.
    if (_state != STATE_SHOWN || _touchedEvent.IsEmpty())
        return;
    if (_disabled)
    {
        // Only the start of a touch plays the sound; its later move and end events would repeat
        // it.
        if (type == TouchEventType::BEGAN)
            PlayDisabledSound();
        return;
    }
    CButtonWidget::HandlePushTouch(this, type, _pushed, _cancelled);
}

void CTextButtonWidget::OnPushOutAnimEnd()
{
    CButtonWidget::FinishPush(this, _pushed, _cancelled);
}

void CTextButtonWidget::SetText(const std::string& text)
{
    if (_text != nullptr)
        _text->setString(text);
}

void CTextButtonWidget::Disable()
{
    // The shader is set first because SetDisabled then forces the redraw that shows it.
    ApplyGrayscaleShader(_text);
    SetDisabled(true);
}

void CTextButtonWidget::Enable()
{
    ApplyDefaultShader(_text);
    SetDisabled(false);
}

void CTextButtonWidget::SetDisabled(bool disabled)
{
    // Hiding and showing the node again redraws it with the new shader.
    if (_rootNode != nullptr)
    {
        _rootNode->setVisible(false);
        // The node ends up visible even if it was hidden before the call.
        _rootNode->setVisible(true);
    }
    _disabled = disabled;
}
