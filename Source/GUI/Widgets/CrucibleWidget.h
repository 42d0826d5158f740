#pragma once

#include "GUI/Widgets/DraggableItemScreenWidget.h"

class CButtonWidget;
class CCharacterSlot;
class CCrucible;
class CCrucibleDeviceWidget;
class CCurrencyWidget;
class CInfoWidget;
class CMainScene;

namespace cocos2d {
class Node;
}

// The crucible screen: the player drags items from his list into the crucible's four slots, may
// add coins and sulfur, and burns them once per opening. The burn's rules are the crucible's;
// the screen fills it, starts the burn and keeps the list, slots, glows and money displays in
// step. Nothing leaves the inventory or the player's money before the burn.
class CCrucibleWidget : public CDraggableItemScreenWidget
{
public:
    // Where the current drag started.
    enum EDragSource
    {
        DRAG_SOURCE_NONE = 0,
        DRAG_SOURCE_PLAYER_LIST = 1,
        DRAG_SOURCE_CRUCIBLE = 2,
    };

    static const char* const LAYOUT_FILE;

    CCrucibleWidget();

    void Init(cocos2d::Node* node) override;
    void Show() override;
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
    virtual void InitCrucible(CCrucible* crucible) { _crucible = crucible; }
    virtual void InitMainScene(CMainScene* mainScene) { _mainScene = mainScene; }

    CCrucible* GetCrucible() const { return _crucible; }
    CCrucibleDeviceWidget* GetDeviceWidget() const { return _deviceWidget; }

    // The player's money less the coins lying in the crucible.
    void RefreshPlayerCurrency();
    void UpdateMessage();
    void RefreshSulfurButton();

    void OnBurn();
    void OnSulfur();
    void OnCurrency();
    void OnCancel();
    void OnDragCrucibleItem();

    CButtonWidget* GetBurnButton() const { return _burnButton; }
    CButtonWidget* GetCancelButton() const { return _cancelButton; }
    CButtonWidget* GetCurrencyButton() const { return _currencyButton; }
    CButtonWidget* GetSulfurButton() const { return _sulfurButton; }
    cocos2d::Node* GetSulfurIcon() const { return _sulfurIcon; }
    CInfoWidget* GetInfoPanel() const { return _infoPanel; }
    CCurrencyWidget* GetPlayerCurrency() const { return _playerCurrency; }
    CCharacterSlot* GetPlayerCharacterSlot() const { return _playerCharacterSlot; }

private:
    // Sulfur loaded or unloaded: the icon, the glows, the furnace and the button follow.
    void LoadSulfur();
    void UnloadSulfur();
    void DropFromList(int target);
    void DropFromCrucible(int target);
    // The dragged list item left the list with its last copy.
    void RemoveEmptyListEntry(CItem* item);
    void ShowPortrait();

    // The story hears the screen open.
    void PlotOnCrucibleScreenOpened();

    CButtonWidget* _burnButton;
    CButtonWidget* _cancelButton;
    CButtonWidget* _currencyButton;
    CButtonWidget* _sulfurButton;
    cocos2d::Node* _sulfurIcon;
    CCrucibleDeviceWidget* _deviceWidget;
    CInfoWidget* _infoPanel;
    CCrucible* _crucible;
    CMainScene* _mainScene;
    CCurrencyWidget* _playerCurrency;
    CCharacterSlot* _playerCharacterSlot;
};
