#pragma once

#include "GUI/Widgets/GlowColor.h"
#include "GUI/Widgets/Widget.h"
#include "GUI/Widgets/WidgetEvent.h"

class CCrucible;
class CCrucibleDeviceSlot;
class CCrucibleWidget;
class CCurrencyWidget;
class CItem;
class CItemSlotGlow;

namespace cocos2d {
class Vec2;
}

// The crucible as the crucible screen draws it: four slots, the furnace glow and the coins put in.
// Every operation that changes the crucible takes it as argument, so the slots and the crucible
// change together.
class CCrucibleDeviceWidget : public CWidget
{
public:
    static constexpr unsigned int SLOT_COUNT = 4;
    static const char* const FURNACE_GLOW_FILE;

    CCrucibleDeviceWidget();

    void OnHide() override;
    void RegisterChildren() override;
    void OnInitFinished() override;

    // Added virtual operations, in this order.
    virtual void SetItem(unsigned int index, CItem* item, CCrucible* crucible);
    virtual void ClearItem(unsigned int index, CCrucible* crucible);
    // Empties the slots only; the crucible keeps what it holds.
    virtual void ClearAllItemSlots();
    // A drag started on one of the slots.
    virtual void OnDragItem(CWidget* slot);

    void InitCrucibleWidget(CCrucibleWidget* crucibleWidget) { _crucibleWidget = crucibleWidget; }
    // Slots, items and coins of the crucible emptied.
    void Clear(CCrucible* crucible);
    // The slots and the coins display show what the crucible holds.
    void Refresh(CCrucible* crucible);
    void RefreshCurrency(CCrucible* crucible);

    CItem* GetItem(unsigned int index) const;
    // The first slot whose panel holds the point (world coordinates), or -1.
    int GetSlotForPosition(const cocos2d::Vec2& position) const;
    CItem* GetCurrentItem() const { return _currentItem; }
    int GetCurrentSlot() const { return _currentSlot; }

    void SetSlotsGlowColor(EGlowColor color);
    // Restarts the furnace glow's show from its start.
    void StartFurnace();
    void StopFurnace();

    CCrucibleDeviceSlot* GetSlot(unsigned int index) const { return _slots[index]; }
    CItemSlotGlow* GetFurnaceGlow() const { return _furnaceGlow; }
    CCurrencyWidget* GetCurrencyAdded() const { return _currencyAdded; }

    // Fired with the device when a drag starts on a slot; the screen reads the current slot and item.
    CWidgetEvent _dragEvent;

private:
    CCrucibleWidget* _crucibleWidget;
    CCrucibleDeviceSlot* _slots[SLOT_COUNT];
    CItemSlotGlow* _furnaceGlow;
    int _currentSlot;
    CItem* _currentItem;
    CCurrencyWidget* _currencyAdded;
};
