/*
 * Holds the items and money laid on one side of a trade and keeps a running value of the items for
 * display. PutItem and TakeItem are the shared steps, while SetItem and ClearItem are virtual so
 * that a subclass can supply prices. A drag stores the current slot and item, then triggers
 * _dragEvent so the owner can read them. RegisterChildren must run before a slot is touched, as
 * the slots are used without a null check.
 */
#include "GUI/Widgets/Merchant/TradeWidget.h"

#include "Audio/AudioSystem.h"
#include "GUI/Widgets/CurrencyWidget.h"
#include "GUI/Widgets/DraggableItemSlot.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Game/Item.h"
#include "Localization/LocalizationSystem.h"
#include "UI/Text.h"
#include "Utils/Utils.h"
#include "cocos2d.h"

CTradeWidget::CTradeWidget()
    : CWidget(std::string(), false)
    , _merchantWidget(nullptr)
    , _slots{}
    , _items{}
    , _labels{}
    , _valueOfItems(0)
    , _additionalMoney(0)
    , _currentSlot(-1)
    , _currentItem(nullptr)
    , _moneyDisplay(nullptr)
    , _totalDisplay(nullptr)
    , _totalLabel(nullptr)
{
}

void CTradeWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        _slots[i] = RegisterChild<CDraggableItemSlot>("ItemSlot" + std::to_string(i));
        _slots[i]->_dragEvent += new CWidgetCallback<CTradeWidget, &CTradeWidget::OnDragItem>(this);
    }
    _moneyDisplay = RegisterChild<CCurrencyWidget>("Currency");
    _totalDisplay = RegisterChild<CCurrencyWidget>("CurrencyTotal");
}

void CTradeWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _totalLabel = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("TotalLabel"));
    if (_totalLabel != nullptr)
    {
        _totalLabel->setString(CLocalizationSystem::GetInstance()->Get("MERCHANT_TRADE_LABEL_TOTAL"));
    }
}

void CTradeWidget::InitMerchantWidget(CMerchantWidget* merchantWidget)
{
    _merchantWidget = merchantWidget;
}

// Slot 0's label gives the base size for all labels. It is read before the first SetLabelText,
// which already sizes the text by it.
void CTradeWidget::InitLabels()
{
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        auto* text = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("TextLabel" + std::to_string(i)));
        _labels[i] = text != nullptr ? TextTools::CreateWithTextWidget(text, true) : nullptr;
        if (_labels[i] != nullptr && i == 0)
        {
            _labelBaseSize = TextTools::GetBaseSize(_labels[i]);
        }
        SetLabelText(i, std::string());
    }
}

void CTradeWidget::Show()
{
    CWidget::Show();
    RefreshText();
}

// Looks the texts up again on each Show, so they follow a change of language. Empty slots are
// skipped, as TakeItem blanked their labels.
void CTradeWidget::RefreshText()
{
    if (_totalLabel != nullptr)
    {
        _totalLabel->setString(CLocalizationSystem::GetInstance()->Get("MERCHANT_TRADE_LABEL_TOTAL"));
    }
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        if (_items[i] != nullptr)
        {
            SetLabelText(i, CLocalizationSystem::GetInstance()->Get(_items[i]->GetName().c_str()));
        }
    }
}

// An unpriced table: the merchant screen uses the two variants, which price what they hold.
void CTradeWidget::SetItem(int index, CItem* item)
{
    PutItem(index, item, 0);
}

void CTradeWidget::ClearItem(int index)
{
    TakeItem(index, 0);
}

// Replacing an item worth 30 by one worth 50 subtracts 30 and adds 50. The virtual ClearItem is
// called rather than TakeItem, so that a subclass can price the old item while it still lies
// there. A null item or an index out of range changes nothing.
void CTradeWidget::PutItem(int index, CItem* item, int price)
{
    if (index < 0 || index >= SLOT_COUNT || item == nullptr)
    {
        return;
    }
    // Whatever lay there leaves first, so a replaced item is never counted.
    ClearItem(index);
    _valueOfItems += price;
    _items[index] = item;
    _slots[index]->Set(item, price);
    CAudioSystem::PlayEffect("slot_in.ogg");
    SetLabelText(index, CLocalizationSystem::GetInstance()->Get(item->GetName().c_str()));
    RefreshCurrency();
}

// price must equal what PutItem added for this item, or _valueOfItems drifts. Clearing an empty
// slot subtracts nothing.
void CTradeWidget::TakeItem(int index, int price)
{
    if (index < 0 || index >= SLOT_COUNT)
    {
        return;
    }
    if (_items[index] != nullptr)
    {
        _valueOfItems -= price;
    }
    _items[index] = nullptr;
    _slots[index]->Clear();
    SetLabelText(index, std::string());
    RefreshCurrency();
}

void CTradeWidget::Clear()
{
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        ClearItem(i);
    }
    // Needed when the merchant changed after the items were placed: ClearItem then subtracts the
    // new merchant's prices, which can leave a remainder.
    _valueOfItems = 0;
    _additionalMoney = 0;
    RefreshCurrency();
}

CItem* CTradeWidget::GetItem(int index) const
{
    return index >= 0 && index < SLOT_COUNT ? _items[index] : nullptr;
}

void CTradeWidget::GetItems(std::vector<CItem*>& items) const
{
    // Replaces what the vector held with one entry per slot, null where the slot is empty.
    items.assign(_items, _items + SLOT_COUNT);
}

int CTradeWidget::GetItemCount() const
{
    return SLOT_COUNT - CountItem(nullptr);
}

// Compares pointers, so the same CItem in two slots counts as 2, and a null argument counts the
// empty slots.
int CTradeWidget::CountItem(CItem* item) const
{
    int count = 0;
    for (CItem* held : _items)
    {
        count += held == item ? 1 : 0;
    }
    return count;
}

int CTradeWidget::GetSlotForPosition(const cocos2d::Vec2& position) const
{
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        if (_slots[i]->Contains(position))
        {
            return i;
        }
    }
    // The merchant screen takes a negative index as a release outside this table.
    return -1;
}

CDraggableItemSlot* CTradeWidget::GetSlot(int index) const
{
    return index >= 0 && index < SLOT_COUNT ? _slots[index] : nullptr;
}

cocos2d::Label* CTradeWidget::GetLabel(int index) const
{
    return index >= 0 && index < SLOT_COUNT ? _labels[index] : nullptr;
}

void CTradeWidget::OnDragItem(CWidget* slot)
{
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        if (_slots[i] == slot)
        {
            OnDragItem(i);
            return;
        }
    }
}

void CTradeWidget::OnDragItem(int index)
{
    if (index < 0 || index >= SLOT_COUNT)
    {
        return;
    }
    // Both are set before the trigger because the handler reads them back. The item is null for an
    // empty slot.
    _currentItem = _items[index];
    _currentSlot = index;
    _dragEvent.Trigger(this);
}

void CTradeWidget::SetCurrencyAdditional(int amount)
{
    _additionalMoney = amount;
    RefreshCurrency();
}

void CTradeWidget::RefreshCurrency()
{
    if (_moneyDisplay != nullptr)
    {
        _moneyDisplay->SetValue(_additionalMoney);
    }
    if (_totalDisplay != nullptr)
    {
        _totalDisplay->SetValue(GetCurrencyTotal());
    }
}

void CTradeWidget::SetLabelText(int index, const std::string& text)
{
    if (_labels[index] != nullptr)
    {
        _labels[index]->setString(text);
        // A long name shrinks to its box, from the layout's size each time.
        cocos2d::TTFConfig config = _labels[index]->getTTFConfig();
        // Without this reset a short name would keep the reduced size of a long one shown before
        // it.
        config.fontSize = _labelBaseSize;
        _labels[index]->setTTFConfig(config);
        ShrinkToBox(_labels[index], _labelBaseSize * SMALLEST_LABEL_SIZE);
    }
}
