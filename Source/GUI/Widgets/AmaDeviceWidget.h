#pragma once

#include "GUI/Widgets/DraggableItemScreenWidget.h"

class CAmalgamationDevice;
class CButtonWidget;
class CCharacterSlot;
class CCurrencyWidget;
class CDraggableItemSlot;
class CInfoWidget;

// The amalgamation screen: the player drags two or three items from his list into the device's
// three slots and combines them once per opening. The recipes are the device's; slot i of the
// screen shows item i of the device, except while it is being dragged out.
class CAmaDeviceWidget : public CDraggableItemScreenWidget
{
public:
    // Where a bubble over this screen stands: under the filter buttons, left of the info panel and
    // above the device's slots, which a bubble in the middle of the screen covered.
    static cocos2d::Vec2 BubblePlace() { return cocos2d::Vec2(780.0f, 730.0f); }
    static constexpr float BUBBLE_LINE_WIDTH = 460.0f;

    // Where the current drag started.
    enum EDragSource
    {
        DRAG_SOURCE_NONE = 0,
        DRAG_SOURCE_PLAYER_LIST = 1,
        DRAG_SOURCE_DEVICE = 2,
    };

    static constexpr unsigned int SLOT_COUNT = 3;
    static const char* const LAYOUT_FILE;
    static const char* const SLOT_GLOW_FILE;

    CAmaDeviceWidget();

    void Show() override;
    void OnHide() override;
    void OnShow() override;
    void RegisterChildren() override;
    void OnShowAnimEnd() override;
    void OnHideAnimEnd() override;
    void OnTouchMoved(const cocos2d::Vec2& position) override;
    void OnTouchEnded(const cocos2d::Vec2& position) override;
    void OnTouchCancelled(const cocos2d::Vec2& position) override;
    void DragItem(CItem* item) override;
    void OnDragPlayerItem() override;
    void ShowPlayerItems() override;

    // Added virtual operations, in this order.
    virtual void InitAmalgamationDevice(CAmalgamationDevice* device) { _device = device; }
    virtual void SetItem(unsigned int index, CItem* item);
    virtual void ClearItem(unsigned int index);
    // Empties the slots only; the device keeps what it holds.
    virtual void ClearAllItemSlots();
    virtual void Clear();

    CAmalgamationDevice* GetAmalgamationDevice() const { return _device; }
    CItem* GetItem(unsigned int index) const;
    // The first slot whose panel holds the point (world coordinates), or -1.
    int GetSlotForPosition(const cocos2d::Vec2& position) const;
    // Each slot shows the device's item of its index.
    void UpdateItems();
    void UpdateMessage();

    void OnAmalgamate();
    void OnCancel();
    void OnDragDeviceItem(CWidget* slot);

    CDraggableItemSlot* GetSlot(unsigned int index) const { return _slots[index]; }
    CButtonWidget* GetAmalgamateButton() const { return _amalgamateButton; }
    CButtonWidget* GetCancelButton() const { return _cancelButton; }
    CInfoWidget* GetInfoPanel() const { return _infoPanel; }
    CCurrencyWidget* GetPlayerCurrency() const { return _playerCurrency; }
    CCharacterSlot* GetPlayerCharacterSlot() const { return _playerCharacterSlot; }

private:
    void DropFromList(int target);
    void DropFromDevice(int target);
    void ShowPortrait();

    // The story hears the screen open.
    void PlotOnAmalgamationScreenOpened();

    CButtonWidget* _amalgamateButton;
    CButtonWidget* _cancelButton;
    CInfoWidget* _infoPanel;
    CDraggableItemSlot* _slots[SLOT_COUNT];
    CCharacterSlot* _playerCharacterSlot;
    CAmalgamationDevice* _device;
    CCurrencyWidget* _playerCurrency;
};
