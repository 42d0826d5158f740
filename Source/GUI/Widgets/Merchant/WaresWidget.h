#pragma once

#include "GUI/Widgets/Widget.h"
#include "GUI/Widgets/WidgetEvent.h"

class CDraggableItemSlot;
class CItem;
class CMerchantWidget;

namespace cocos2d {
class Label;
}

// The merchant's goods still on display: five slots priced at what the merchant asks. Fires its
// drag event when a touch begins on a filled slot.
class CWaresWidget : public CWidget
{
public:
    static constexpr int SLOT_COUNT = 5;
    static const char* const LAYOUT_FILE;

    CWaresWidget();

    void Init(cocos2d::Node* node) override;
    void RegisterChildren() override;

    // Added virtual operations, in this order.
    virtual void InitMerchantWidget(CMerchantWidget* merchantWidget);
    virtual void OnTouchItem(CWidget* slot);

    void SetItem(int index, CItem* item, bool playSound);
    void ClearItem(int index);
    void Clear();
    // The first empty slot, or -1.
    int GetEmptySlot() const;
    CItem* GetItem(int index) const;
    CItem* GetCurrentItem() const { return _currentItem; }
    int GetCurrentSlot() const { return _currentSlot; }
    CDraggableItemSlot* GetSlot(int index) const;
    cocos2d::Label* GetLabel(int index) const;

    // Fired with the grid when a drag starts on one of its slots.
    CWidgetEvent _dragEvent;

private:
    void SetLabelText(int index, const std::string& text);

    float _labelBaseSize;
    // The smallest a ware's name is set at, of the layout's size.
    static constexpr float SMALLEST_LABEL_SIZE = 0.7f;
    int _labelBaseLineCount;
    int _currentSlot;
    CItem* _currentItem;
    CDraggableItemSlot* _slots[SLOT_COUNT];
    cocos2d::Label* _labels[SLOT_COUNT];
    CItem* _items[SLOT_COUNT];
    CMerchantWidget* _merchantWidget;
};
