/*
 * Keeps a merchant's five wares on display by writing the slot widget, the item pointer and the
 * name label of an index together. RegisterChildren binds the slots and listens to their drag
 * events, Init builds the labels and measures the first one, and InitMerchantWidget supplies the
 * source of prices that SetItem asks. A touch travels the other way: the slot fires, OnTouchItem
 * records which slot and item it was, and the grid fires its own event for whoever listens to it.
 */
#include "GUI/Widgets/Merchant/WaresWidget.h"

#include "Audio/AudioSystem.h"
#include "GUI/Widgets/DraggableItemSlot.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Game/Item.h"
#include "Game/Merchants/Merchant.h"
#include "Localization/LocalizationSystem.h"
#include "UI/Text.h"
#include "Utils/Utils.h"
#include "cocos2d.h"

const char* const CWaresWidget::LAYOUT_FILE = "Widgets/MerchantWidget/WaresWidget.csb";

CWaresWidget::CWaresWidget()
    : CWidget(LAYOUT_FILE, false)
    , _labelBaseSize(0.0f)
    , _labelBaseLineCount(0)
    , _currentSlot(-1)
    , _currentItem(nullptr)
    , _slots{}
    , _labels{}
    , _items{}
    , _merchantWidget(nullptr)
{
}

void CWaresWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        _slots[i] = RegisterChild<CDraggableItemSlot>("ItemSlot" + std::to_string(i));
        _slots[i]->_dragEvent += new CWidgetCallback<CWaresWidget, &CWaresWidget::OnTouchItem>(this);
    }
}

void CWaresWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        auto* text = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("TextLabel" + std::to_string(i)));
        _labels[i] = text != nullptr ? TextTools::CreateWithTextWidget(text, true) : nullptr;
    }
    // Long ware names shrink to the lines the first label was laid out for.
    if (_labels[0] != nullptr)
    {
        // One measurement serves all five labels, so the name labels are expected to share the
        // first one's size and line count.
        _labelBaseSize = TextTools::GetBaseSize(_labels[0]);
        _labelBaseLineCount = TextTools::GetBaseLineCount(_labels[0]);
    }
}

void CWaresWidget::InitMerchantWidget(CMerchantWidget* merchantWidget)
{
    _merchantWidget = merchantWidget;
}

// A null item is ignored and does not empty the slot; ClearItem does that. An item already on the
// slot is simply replaced.
void CWaresWidget::SetItem(int index, CItem* item, bool playSound)
{
    if (index < 0 || index >= SLOT_COUNT || item == nullptr)
    {
        return;
    }
    // The price is worked out once, here, and is 0 while no merchant is known, so the merchant
    // widget has to be set before the wares are.
    CMerchant* merchant = _merchantWidget != nullptr ? _merchantWidget->GetMerchant() : nullptr;
    const int price = merchant != nullptr ? merchant->ComputeSellPrice(item) : 0;
    _slots[index]->Set(item, price);
    _items[index] = item;
    if (playSound)
    {
        CAudioSystem::PlayEffect("slot_in.ogg");
    }
    SetLabelText(index, CLocalizationSystem::GetInstance()->Get(item->GetName().c_str()));
    if (_labels[index] != nullptr)
    {
        SetDynamicTextSize(_labels[index], _labelBaseSize, _labelBaseLineCount, 0.0f);
        // The floor is 0.7 of the laid-out size: a label laid out at 20 goes no lower than 14.
        ShrinkToBox(_labels[index], _labelBaseSize * SMALLEST_LABEL_SIZE);
    }
}

void CWaresWidget::ClearItem(int index)
{
    if (index < 0 || index >= SLOT_COUNT)
    {
        return;
    }
    _slots[index]->Clear();
    SetLabelText(index, std::string());
    _items[index] = nullptr;
}

void CWaresWidget::Clear()
{
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        _slots[i]->Clear();
        _items[i] = nullptr;
    }
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        SetLabelText(i, std::string());
    }
}

// Goes by the item pointers, lowest index first: with slots 0 and 2 filled it gives 1. The -1 of a
// full grid is an index SetItem ignores.
int CWaresWidget::GetEmptySlot() const
{
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        if (_items[i] == nullptr)
        {
            return i;
        }
    }
    return -1;
}

CItem* CWaresWidget::GetItem(int index) const
{
    return index >= 0 && index < SLOT_COUNT ? _items[index] : nullptr;
}

CDraggableItemSlot* CWaresWidget::GetSlot(int index) const
{
    return index >= 0 && index < SLOT_COUNT ? _slots[index] : nullptr;
}

cocos2d::Label* CWaresWidget::GetLabel(int index) const
{
    return index >= 0 && index < SLOT_COUNT ? _labels[index] : nullptr;
}

void CWaresWidget::OnTouchItem(CWidget* slot)
{
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        if (_slots[i] == slot)
        {
            // Item and index are stored before the event fires, because listeners are handed only
            // the grid and must ask it for both.
            _currentItem = _slots[i]->GetCurrentItem();
            _currentSlot = i;
            _dragEvent.Trigger(this);
            return;
        }
    }
}

void CWaresWidget::SetLabelText(int index, const std::string& text)
{
    if (_labels[index] != nullptr)
    {
        _labels[index]->setString(text);
    }
}
