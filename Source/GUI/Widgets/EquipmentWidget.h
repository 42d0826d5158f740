#pragma once

#include "Base/Vec2.h"
#include "GUI/ScrollingScreen.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/Widget.h"

#include <string>

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

class CAchievementsManager;
class CButtonWidget;
class CCursorItemSlot;
class CEquipmentSlot;
class CFilterHighlightWidget;
class CItem;
class CItemDescriptionWidget;
class CItemListWidget;
class CItemsManager;
class CMainScene;
class CPlayer;
class CPlot;
class CStatAdjustmentWidget;

// The equipment screen: the player's weapons, garb and accessories in a list,
// the touched item's description and stat preview, and the weapon, armour and
// accessory slots that items are dragged onto and out of. The equipment rules
// are applied when a dragged item is dropped.
class CEquipmentWidget : public CWidget, public IScrollingScreen
{
public:
    // A bubble of this size between the item list and the weapon slot, pointing right at the slot:
    // the one free place beside it (the other slots lie right of it and under it).
    SBubbleSpot WeaponSlotBubbleSpot(const cocos2d::Size& bubble) const;
    static constexpr float WEAPON_SLOT_LINE_WIDTH = 280.0f;

    CEquipmentWidget();

    void Init(cocos2d::Node* node) override;
    void Show() override;
    void OnHide() override;
    void OnShow() override;
    void RegisterChildren() override;
    void OnShowAnimEnd() override;
    void OnHideAnimEnd() override;
    virtual void InitMainScene(CMainScene* scene);

    bool IsActive() override;
    void OnMouseScrolled(EScrollDirection direction) override;

    // Wiring by the main scene.
    void InitItemsManager(CItemsManager* manager);
    void InitAchievementsManager(CAchievementsManager* manager) { _achievementsManager = manager; }
    void SetPlayer(CPlayer* player);
    void SetPlot(CPlot* plot) { _plot = plot; }
    CItemListWidget* GetListWidget() const { return _itemList; }
    CPlayer* GetPlayer() const { return _player; }

    // Touches routed by the main scene while the screen is visible (world coordinates).
    void OnTouchMoved(const cocos2d::Vec2& location);
    void OnTouchEnded(const cocos2d::Vec2& location);
    void OnTouchCancelled(const cocos2d::Vec2& location);

    // Handlers of the list, the slots and the filter buttons.
    void OnSetItem();
    void OnDragItem();
    void OnUseItem();
    void OnDragWeapon();
    void OnDragArmor();
    void OnDragAccessory();
    void OnUsefulItemsButton();
    void OnWeaponsButton();
    void OnArmorButton();
    void OnAccessoryButton();

    void DragItem(CItem* item);
    void UpdateStatsModifires();
    // The change the selected item makes to one stat, named and in the stat's colour: figures alone
    // beside the slots say nothing of which stat they change.
    void SetStatModifier(int value, cocos2d::ui::Text* text, const char* stat, const cocos2d::Color4B& colour);
    void RefreshFilterHighlight();
    void RefreshFilterLabel();

    CItem* GetDraggedItem() const { return _draggedItem; }
    CCursorItemSlot* GetCursorSlot() const { return _cursorSlot; }
    CEquipmentSlot* GetWeaponSlot() const { return _weaponSlot; }
    CEquipmentSlot* GetArmorSlot() const { return _armorSlot; }
    CEquipmentSlot* GetAccessorySlot() const { return _accessorySlot; }

    static const char* const LAYOUT_FILE;
    static constexpr int FILTER_COUNT = 4;

protected:
    // The story's equipment hooks; virtual so that a test can see them called.
    virtual void PlotOnInventoryOpened();
    virtual void PlotOnInventoryClosed();
    virtual void PlotOnWeaponEquipped(const std::string& weaponName);
    virtual void PlotOnArmorEquipFailed();

private:
    // How the player fills one of the three equipment slots.
    using SlotSetter = void (CPlayer::*)(const std::string&);
    using SlotGetter = CItem* (CPlayer::*)() const;

    void OnFilterButton(int index);
    // Picks up the item of a slot: it is unequipped until dropped on a slot again.
    void DragFromSlot(CEquipmentSlot* slot, SlotGetter getter, SlotSetter setter);
    // Shows the item in the slot widget and equips it; returns the item it replaced.
    CItem* EquipInto(CEquipmentSlot* slot, SlotGetter getter, SlotSetter setter, CItem* item);
    // The drop rules in order; returns the replaced item, or null.
    CItem* ApplyDropRules(CItem* item, const cocos2d::Vec2& location);
    // Equips a garb or an accessory when its rank allows, else tells the story.
    CItem* EquipWearable(CEquipmentSlot* slot, SlotGetter getter, SlotSetter setter, CItem* item);
    void OnEquipped(CItem* item);
    void ShowEquipped(CEquipmentSlot* slot, CItem* item);

    CAchievementsManager* _achievementsManager;
    CItemsManager* _itemsManager;
    CItemListWidget* _itemList;
    CItemDescriptionWidget* _description;
    CStatAdjustmentWidget* _statAdjustment;
    CButtonWidget* _filterButtons[FILTER_COUNT];
    CFilterHighlightWidget* _filterHighlights[FILTER_COUNT];
    cocos2d::ui::Text* _filterMainLabel;
    cocos2d::ui::Text* _filterLabel;
    cocos2d::ui::Text* _fortitudeText;
    cocos2d::ui::Text* _defenseText;
    cocos2d::ui::Text* _willpowerText;
    CEquipmentSlot* _weaponSlot;
    CEquipmentSlot* _armorSlot;
    CEquipmentSlot* _accessorySlot;
    CPlayer* _player;
    CPlot* _plot;
    CCursorItemSlot* _cursorSlot;
    CItem* _draggedItem;
    CMainScene* _mainScene;
};
