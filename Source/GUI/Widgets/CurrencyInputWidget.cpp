/*
 * Lets the player choose an amount and copies it to the caller's integer on accept. Show remembers
 * the target and sets the starting amount; from then on the slider changes _value directly, and
 * OnSliderMoved only redraws the coin slots. The target is written no earlier than OnAccept, so it
 * must stay valid for as long as the popup is open.
 */
#include "GUI/Widgets/CurrencyInputWidget.h"

#include <algorithm>

#include "Audio/AudioSystem.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CoinSlotWidget.h"
#include "GUI/Widgets/CurrencyWidget.h"
#include "GUI/Widgets/SliderWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "UI/Text.h"
#include "cocos2d.h"

const char* const CCurrencyInputWidget::LAYOUT_FILE = "Widgets/CurrencyInputWidget/AddCurrencyWidget.csb";

CCurrencyInputWidget::CCurrencyInputWidget()
    : CWidget(LAYOUT_FILE, false)
    , _target(nullptr)
    , _value(0)
    , _copperSlot(nullptr)
    , _silverSlot(nullptr)
    , _goldSlot(nullptr)
    , _slider(nullptr)
    , _acceptButton(nullptr)
    , _cancelButton(nullptr)
    , _header(nullptr)
{
}

void CCurrencyInputWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _copperSlot = RegisterChild<CCoinSlotWidget>("CopperSlotWidget");
    _copperSlot->SetType(COIN_TYPE_COPPER);
    _silverSlot = RegisterChild<CCoinSlotWidget>("SilverSlotWidget");
    _silverSlot->SetType(COIN_TYPE_SILVER);
    _goldSlot = RegisterChild<CCoinSlotWidget>("GoldSlotWidget");
    _goldSlot->SetType(COIN_TYPE_GOLD);
    _slider = RegisterChild<CSliderWidget>("SliderWidget");
    // The slider works on the address of this member, which is why OnSliderMoved receives no
    // amount.
    _slider->BindValue(&_value);
    _acceptButton = RegisterChild<CButtonWidget>("AcceptButton", std::string());
    _acceptButton->_touchedEvent += new CWidgetDefaultCallback<CCurrencyInputWidget, &CCurrencyInputWidget::OnAccept>(this);
    _cancelButton = RegisterChild<CButtonWidget>("CancelButton", std::string());
    _cancelButton->_touchedEvent += new CWidgetDefaultCallback<CCurrencyInputWidget, &CCurrencyInputWidget::OnCancel>(this);
}

void CCurrencyInputWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    // Null when the node is missing or is not a text; SetHeader then does nothing.
    _header = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Text"));
}

// The start is held between 0 and the maximum: 80 with a maximum of 50 starts at 50, and a
// negative maximum gives 0.
void CCurrencyInputWidget::Show(int* target, int value, int maximum)
{
    _target = target;
    // The slider cannot go past the maximum, so neither may the amount it starts from: accepting
    // untouched would otherwise write more than the caller allows.
    _value = std::max(0, std::min(value, maximum));
    _slider->SetMaxValue(maximum);
    _slider->SetCurrentValue(_value);
    // Called by hand so that the coin slots show the starting amount before the slider has moved.
    RefreshValue();
    CWidget::Show();
}

void CCurrencyInputWidget::SetHeader(const std::string& text)
{
    if (_header != nullptr)
    {
        _header->setString(text);
    }
}

void CCurrencyInputWidget::RefreshValue()
{
    // The split of the money displays.
    _copperSlot->SetAmount(CCurrencyWidget::GetBronze(_value));
    _silverSlot->SetAmount(CCurrencyWidget::GetSilver(_value));
    _goldSlot->SetAmount(CCurrencyWidget::GetGold(_value));
}

void CCurrencyInputWidget::OnSliderMoved(CWidget* slider)
{
    // Moves of any other slider are ignored.
    if (slider == _slider)
    {
        RefreshValue();
    }
}

void CCurrencyInputWidget::OnAccept()
{
    // Still null if the popup was opened only through the inherited Show, which sets no target.
    if (_target != nullptr)
    {
        *_target = _value;
    }
    if (_value > 1)
    {
        CAudioSystem::PlayEffect("coins.ogg");
    }
    Hide();
}

void CCurrencyInputWidget::OnCancel()
{
    Hide();
}
