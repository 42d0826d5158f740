#pragma once

#include "GUI/Widgets/Widget.h"
#include "GUI/Widgets/WidgetEvent.h"

#include <string>
#include <vector>

class CCurrencyWidget;
class CDraggableItemSlot;
class CItem;
class CMerchantWidget;

namespace cocos2d {
class Label;
class Vec2;
namespace ui {
class Text;
}
} // namespace cocos2d

// One trade table of the merchant screen: five item slots valued at a price the variant puts on
// each item, plus money laid on the table. Fires its drag event when a touch begins on a filled
// slot, so that the merchant screen can start a drag. It has no layout file of its own.
class CTradeWidget : public CWidget
{
public:
    static constexpr int SLOT_COUNT = 5;

    CTradeWidget();

    void Init(cocos2d::Node* node) override;
    void Show() override;
    void RegisterChildren() override;

    // Added virtual operations, in this order.
    virtual void InitMerchantWidget(CMerchantWidget* merchantWidget);
    // Puts an item on a slot (replacing what lay there) and plays "slot_in.ogg".
    virtual void SetItem(int index, CItem* item);
    virtual void ClearItem(int index);
    virtual void RefreshText();
    virtual void OnDragItem(CWidget* slot);
    virtual void OnDragItem(int index);

    void InitFileName(const std::string& fileName) { SetFileName(fileName); }
    // Turns the slots' "TextLabel<i>" text nodes into labels; once, after the scene is bound.
    void InitLabels();
    // Empties the slots and zeroes both sums; money on the table is not given back.
    void Clear();

    CItem* GetItem(int index) const;
    // Exactly five entries in slot order, null for an empty slot.
    void GetItems(std::vector<CItem*>& items) const;
    int GetItemCount() const;
    // How many slots hold that very item.
    int CountItem(CItem* item) const;
    int GetSlotCount() const { return SLOT_COUNT; }
    // The first slot whose panel holds the world point, or -1.
    int GetSlotForPosition(const cocos2d::Vec2& position) const;
    CItem* GetCurrentItem() const { return _currentItem; }
    int GetCurrentSlot() const { return _currentSlot; }
    CDraggableItemSlot* GetSlot(int index) const;
    cocos2d::Label* GetLabel(int index) const;

    int GetCurrencyInItems() const { return _valueOfItems; }
    int GetCurrencyAdditional() const { return _additionalMoney; }
    int GetCurrencyTotal() const { return _additionalMoney + _valueOfItems; }
    void SetCurrencyAdditional(int amount);
    void RefreshCurrency();
    CCurrencyWidget* GetCurrencyWidget() const { return _moneyDisplay; }
    CCurrencyWidget* GetCurrencyTotalWidget() const { return _totalDisplay; }

    // Fired with the table when a drag starts on one of its slots.
    CWidgetEvent _dragEvent;

protected:
    // The body both variants share; they differ only in the price they put on an item.
    void PutItem(int index, CItem* item, int price);
    void TakeItem(int index, int price);
    void SetLabelText(int index, const std::string& text);

    CMerchantWidget* _merchantWidget;
    CDraggableItemSlot* _slots[SLOT_COUNT];
    CItem* _items[SLOT_COUNT];
    cocos2d::Label* _labels[SLOT_COUNT];
    // The names' size as laid out, and the smallest they shrink to, of that size.
    float _labelBaseSize = 20.0f;
    static constexpr float SMALLEST_LABEL_SIZE = 0.7f;
    int _valueOfItems;
    int _additionalMoney;
    int _currentSlot;
    CItem* _currentItem;
    CCurrencyWidget* _moneyDisplay;
    CCurrencyWidget* _totalDisplay;
    cocos2d::ui::Text* _totalLabel;
};
