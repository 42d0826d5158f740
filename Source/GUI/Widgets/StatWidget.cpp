/*
 * Shows one stat as a number and counts its protection stacks, of which the shield shows only that
 * there are some. SetValue stores the value and UpdateValue writes it; without a text node the
 * value is kept but not drawn. The stack methods use the shield unchecked, so RegisterChildren
 * must run first.
 */
#include "GUI/Widgets/StatWidget.h"

#include "GUI/Widgets/SimpleAnimatedWidget.h"
#include "UI/Text.h"

#include <cstdio>

CStatWidget::CStatWidget()
    : CWidget(std::string(), false)
    , _valueText(nullptr)
    , _value(0)
    , _protectionCount(0)
    , _shield(nullptr)
{
}

void CStatWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _valueText = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Value"));
}

void CStatWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _shield = RegisterChild<CSimpleAnimatedWidget>("ProtShield");
    _shield->InitFileName("Widgets/ProtShieldNode.csb");
}

void CStatWidget::SetValue(unsigned int value)
{
    _value = value;
    UpdateValue();
}

void CStatWidget::UpdateValue()
{
    if (_valueText == nullptr)
        return;
    char text[16];
    std::snprintf(text, sizeof(text), "%u", _value);
    _valueText->setString(text);
}

void CStatWidget::AddProtectionStack()
{
    // Only the step from 0 to 1 shows the shield; a second stack just raises the count to 2.
    if (++_protectionCount == 1)
        _shield->Show();
}

void CStatWidget::RemoveProtectionStack()
{
    // A removal without a stack still hides the shield and never leaves a negative count.
    if (--_protectionCount <= 0)
    {
        _protectionCount = 0;
        _shield->Hide();
    }
}

void CStatWidget::ClearAllProtection()
{
    _protectionCount = 0;
    if (_shield->IsVisible())
        _shield->Hide();
}
