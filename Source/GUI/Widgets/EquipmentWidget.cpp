/*
 * Runs the equipment screen around one drag cycle: a pick from the list or from a slot sets the
 * dragged item and fills the cursor slot, moves carry the cursor along, and a release puts the
 * item through the drop rules. The player holds what is worn, and the slot widgets mirror it.
 * Pairs of player getters and setters let one routine serve the three slots. Selecting a list item
 * separately drives the description and the stat differences. The children must be registered
 * before the item manager or the player is handed over, since both are passed straight on to the
 * list.
 */
#include "GUI/Widgets/EquipmentWidget.h"

#include "Audio/AudioSystem.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CursorItemSlot.h"
#include "GUI/Widgets/EquipmentSlot.h"
#include "GUI/Widgets/FilterHighlightWidget.h"
#include "GUI/Widgets/ItemDescriptionWidget.h"
#include "GUI/Widgets/ItemListWidget.h"
#include "GUI/Widgets/StatAdjustmentWidget.h"
#include "GUI/Widgets/StatNumberWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "Game/Achievements/AchievementsManager.h"
#include "Game/Item.h"
#include "Game/Player/Player.h"
#include "Game/Plot/Plot.h"
#include "Localization/LocalizationSystem.h"
#include "cocos2d.h"

#include <string>

using namespace cocos2d;

const char* const CEquipmentWidget::LAYOUT_FILE = "Widgets/EquipmentWidget/EquipmentWidget.csb";

namespace
{
// The four filter buttons, in the order of the screen's button and highlight arrays.
struct SFilterEntry
{
    const char* button;
    const char* highlight;
    EItemType filter;
    const char* labelKey;
};

// The row order matters beyond the layout names: the four button handlers pass fixed indices 0 to
// 3, so moving a row without changing them would make a button set another row's filter.
const SFilterEntry FilterEntries[CEquipmentWidget::FILTER_COUNT] = {
    {"UsefulItemsButton", "UsefulItemsHighlight", ITEM_TYPE_USABLE, "EQUIPMENT_WIDGET_FILTER_EVERYTHING"},
    {"WeaponButton", "WeaponsHighlight", ITEM_TYPE_WEAPON, "EQUIPMENT_WIDGET_FILTER_WEAPONS"},
    {"ArmorButton", "ArmorHighlight", ITEM_TYPE_GARB, "EQUIPMENT_WIDGET_FILTER_ARMOR"},
    {"AccessoryButton", "AccessoryHighlight", ITEM_TYPE_ACCESSORY, "EQUIPMENT_WIDGET_FILTER_ACCESSORIES"},
};

const char* const SlotInSound = "slot_in.ogg";
const char* const Ambidexterity = "Ambidexterity";

// A text that the layout lacks arrives here as null, from the failed lookup or cast, and is
// skipped.
void SetLocalized(ui::Text* text, const char* key)
{
    if (text)
        text->setString(CLocalizationSystem::GetInstance()->Get(key));
}

void PlaySound(const std::string& fileName)
{
    CAudioSystem::GetInstance(false);
    CAudioSystem::PlayEffect(fileName);
}
} // namespace

// Every pointer starts null and is filled later by RegisterChildren, Init and the wiring calls;
// the empty braces null both arrays.
CEquipmentWidget::CEquipmentWidget()
    : CWidget(LAYOUT_FILE, false)
    , _achievementsManager(nullptr)
    , _itemsManager(nullptr)
    , _itemList(nullptr)
    , _description(nullptr)
    , _statAdjustment(nullptr)
    , _filterButtons{}
    , _filterHighlights{}
    , _filterMainLabel(nullptr)
    , _filterLabel(nullptr)
    , _fortitudeText(nullptr)
    , _defenseText(nullptr)
    , _willpowerText(nullptr)
    , _weaponSlot(nullptr)
    , _armorSlot(nullptr)
    , _accessorySlot(nullptr)
    , _player(nullptr)
    , _plot(nullptr)
    , _cursorSlot(nullptr)
    , _draggedItem(nullptr)
    , _mainScene(nullptr)
{
}

// ---- Building ---------------------------------------------------------------

void CEquipmentWidget::RegisterChildren()
{
    CWidget::RegisterChildren();

    // This list has no use buttons and shows equip indicators.
    _itemList = RegisterChild<CItemListWidget>("ItemList");
    // These callbacks pass no arguments, so OnSetItem and OnDragItem ask the list for its current
    // item.
    _itemList->_itemSelectedEvent += new CWidgetDefaultCallback<CEquipmentWidget, &CEquipmentWidget::OnSetItem>(this);
    _itemList->_itemPickedEvent += new CWidgetDefaultCallback<CEquipmentWidget, &CEquipmentWidget::OnDragItem>(this);
    _itemList->_itemUsedEvent += new CWidgetDefaultCallback<CEquipmentWidget, &CEquipmentWidget::OnUseItem>(this);
    _itemList->SetButtonPosition(SCROLL_BUTTON_POSITION_CENTER);

    for (int i = 0; i < FILTER_COUNT; ++i)
        _filterButtons[i] = RegisterChild<CButtonWidget>(FilterEntries[i].button, std::string());
    _filterButtons[0]->_touchedEvent += new CWidgetDefaultCallback<CEquipmentWidget, &CEquipmentWidget::OnUsefulItemsButton>(this);
    _filterButtons[1]->_touchedEvent += new CWidgetDefaultCallback<CEquipmentWidget, &CEquipmentWidget::OnWeaponsButton>(this);
    _filterButtons[2]->_touchedEvent += new CWidgetDefaultCallback<CEquipmentWidget, &CEquipmentWidget::OnArmorButton>(this);
    _filterButtons[3]->_touchedEvent += new CWidgetDefaultCallback<CEquipmentWidget, &CEquipmentWidget::OnAccessoryButton>(this);

    for (int i = 0; i < FILTER_COUNT; ++i)
        _filterHighlights[i] = RegisterChild<CFilterHighlightWidget>(FilterEntries[i].highlight);

    _description = RegisterChild<CItemDescriptionWidget>("ItemDescription");

    _weaponSlot = RegisterChild<CEquipmentSlot>("WeaponSlot");
    // Each slot needs a handler of its own: the slot sent with the event does not reach the
    // handler, which must know the getter and setter to use.
    _weaponSlot->_dragEvent += new CWidgetDefaultCallback<CEquipmentWidget, &CEquipmentWidget::OnDragWeapon>(this);
    _armorSlot = RegisterChild<CEquipmentSlot>("ArmorSlot");
    _armorSlot->_dragEvent += new CWidgetDefaultCallback<CEquipmentWidget, &CEquipmentWidget::OnDragArmor>(this);
    _accessorySlot = RegisterChild<CEquipmentSlot>("AccessorySlot");
    _accessorySlot->_dragEvent += new CWidgetDefaultCallback<CEquipmentWidget, &CEquipmentWidget::OnDragAccessory>(this);

    _cursorSlot = RegisterChild<CCursorItemSlot>("DragItemSlot");
}

void CEquipmentWidget::Init(Node* node)
{
    CWidget::Init(node);
    _filterMainLabel = dynamic_cast<ui::Text*>(GetChildByName("FilterMainLabel"));
    _filterLabel = dynamic_cast<ui::Text*>(GetChildByName("FilterLabel"));
    SetLocalized(_filterMainLabel, "EQUIPMENT_WIDGET_FILTER");
    // Only a starting text: OnShow sets it again from the filter the list really has.
    SetLocalized(_filterLabel, "EQUIPMENT_WIDGET_FILTER_EVERYTHING");
}

void CEquipmentWidget::InitMainScene(CMainScene* scene)
{
    _mainScene = scene;
    // The three stat texts live in the main scene's stat widget, not in this screen's layout.
    // Without that widget they are not looked up, and the preview skips any text that is null.
    _statAdjustment = scene ? scene->GetStatAdjustmentWidget() : nullptr;
    if (!_statAdjustment)
        return;
    _fortitudeText = dynamic_cast<ui::Text*>(_statAdjustment->GetChildByName("Fortitude"));
    _defenseText = dynamic_cast<ui::Text*>(_statAdjustment->GetChildByName("Defense"));
    _willpowerText = dynamic_cast<ui::Text*>(_statAdjustment->GetChildByName("Willpower"));
}

void CEquipmentWidget::InitItemsManager(CItemsManager* manager)
{
    _itemsManager = manager;
    // The list is used unchecked here and in SetPlayer, so both calls must come after
    // RegisterChildren.
    _itemList->InitItemsManager(manager);
}

void CEquipmentWidget::SetPlayer(CPlayer* player)
{
    _player = player;
    _itemList->SetPlayer(player);
}

// ---- Showing and hiding -----------------------------------------------------

void CEquipmentWidget::Show()
{
    // The list is rebuilt before the preview is computed, because the preview reads the list's
    // current item.
    _itemList->InitItems();
    _itemList->Refresh();
    UpdateStatsModifires();

    CWidget::Show();

    // The slots are filled from the player on each showing, so equipment changed while the screen
    // was closed appears correctly.
    ShowEquipped(_weaponSlot, _player ? _player->GetWeaponItem() : nullptr);
    ShowEquipped(_armorSlot, _player ? _player->GetGarbItem() : nullptr);
    ShowEquipped(_accessorySlot, _player ? _player->GetAccessoryItem() : nullptr);

    // Cleared first, so hiding it makes no put-down sound. A drag never survives a reopening:
    // the end of the show forces every child shown, the cursor too, and a drag left over from a
    // cancelled touch would then be dropped by the next release.
    _cursorSlot->Clear();
    _cursorSlot->Hide();
    _draggedItem = nullptr;
}

void CEquipmentWidget::ShowEquipped(CEquipmentSlot* slot, CItem* item)
{
    // Cleared even when there is no item, so that a place emptied since the last showing does not
    // keep its old picture.
    slot->Clear();
    if (item)
        slot->Set(item->GetType(), item->GetGUINode(), std::string());
}

void CEquipmentWidget::OnShow()
{
    CWidget::OnShow();
    if (_statAdjustment)
    {
        // Its show animation always plays from the start.
        _statAdjustment->ForceHide();
        _statAdjustment->Show();
    }
    // The highlights are put at the end of their hide animation first, so the refresh below starts
    // from the same state on each opening.
    for (CFilterHighlightWidget* highlight : _filterHighlights)
        highlight->OnHideAnimEnd();
    RefreshFilterHighlight();
    RefreshFilterLabel();
    // The story hears of the opening last, when the filter highlight and label are already set.
    PlotOnInventoryOpened();
}

void CEquipmentWidget::OnHide()
{
    CWidget::OnHide();
    if (_statAdjustment)
    {
        // The mirror of OnShow: forced to the shown state, so the hide animation starts from there
        // even if the screen closes while the show animation is still running.
        _statAdjustment->ForceShow();
        _statAdjustment->Hide();
    }
    PlotOnInventoryClosed();
}

void CEquipmentWidget::OnShowAnimEnd()
{
    CWidget::OnShowAnimEnd();
    // Every child ends in the final state too.
    ForceShow();
}

void CEquipmentWidget::OnHideAnimEnd()
{
    CWidget::OnHideAnimEnd();
    // The counterpart of OnShowAnimEnd, forcing the hidden state once the animation is over.
    ForceHide();
}

// ---- Input ------------------------------------------------------------------

bool CEquipmentWidget::IsActive()
{
    return IsVisible();
}

void CEquipmentWidget::OnMouseScrolled(EScrollDirection direction)
{
    if (direction == SCROLL_UP)
        _itemList->ScrollUp();
    else if (direction == SCROLL_DOWN)
        _itemList->ScrollDown();
}

void CEquipmentWidget::OnTouchMoved(const Vec2& location)
{
    // There is no check for a drag: a hidden cursor slot is moved along as well.
    Node* cursor = _cursorSlot->GetRootNode();
    if (!cursor || !_rootNode)
        return;
    // A node's position is relative to its parent, so the world location is first converted into
    // the root node's space.
    cursor->setPosition(_rootNode->convertToNodeSpace(location));
}

void CEquipmentWidget::OnTouchCancelled(const Vec2&)
{
    // The dragged item stays set; the next drop finds the cursor hidden and does nothing.
    _cursorSlot->Hide();
}

void CEquipmentWidget::OnTouchEnded(const Vec2& location)
{
    // The item alone does not prove a running drag, since a cancelled touch leaves it set; the
    // cursor must be visible too.
    if (!_cursorSlot->IsVisible() || !_draggedItem || !_player)
        return;
    CItem* item = _draggedItem;
    // A drop that fits no slot equips nothing but still ends the drag. An item pulled out of a
    // slot and released elsewhere therefore stays unequipped, which is how equipment is taken off.
    CItem* replaced = ApplyDropRules(item, location);
    if (replaced)
        _itemList->RefreshEquipStatus(replaced);
    _itemList->RefreshEquipStatus(item);
    _draggedItem = nullptr;
    // Hidden without clearing, so the dropped item's put-down sound plays.
    _cursorSlot->Hide();
}

// ---- Equipping --------------------------------------------------------------

CItem* CEquipmentWidget::ApplyDropRules(CItem* item, const Vec2& location)
{
    // An item held in a single copy that is already equipped cannot be equipped again.
    if (_player->IsOnlyCopyEquipped(item))
        return nullptr;
    // The rules below are tried from the top and the first match returns. Type and place must
    // agree: a garb dropped on the weapon slot matches none of them.
    const EItemType type = item->GetType();
    if (type == ITEM_TYPE_WEAPON && _weaponSlot->Contains(location))
    {
        // CanWearItem is not asked for a weapon, unlike for a garb or an accessory.
        CItem* replaced = EquipInto(_weaponSlot, &CPlayer::GetWeaponItem, &CPlayer::SetWeapon, item);
        PlotOnWeaponEquipped(item->GetName());
        OnEquipped(item);
        return replaced;
    }
    // A second weapon needs both hands free of a staff; its rank is not checked.
    if (type == ITEM_TYPE_WEAPON && item->GetSubtype() != ITEM_SUBTYPE_STAFF && _accessorySlot->Contains(location) &&
        _player->HasEffect(Ambidexterity))
    {
        // The second weapon takes the accessory place, so it replaces whatever was there, and
        // GetAccessoryItem can return a weapon from then on. The story's weapon hook is not called
        // for it.
        CItem* replaced = EquipInto(_accessorySlot, &CPlayer::GetAccessoryItem, &CPlayer::SetAccessory, item);
        OnEquipped(item);
        return replaced;
    }
    if (type == ITEM_TYPE_GARB && _armorSlot->Contains(location))
        return EquipWearable(_armorSlot, &CPlayer::GetGarbItem, &CPlayer::SetGarb, item);
    if (type == ITEM_TYPE_ACCESSORY && _accessorySlot->Contains(location))
        return EquipWearable(_accessorySlot, &CPlayer::GetAccessoryItem, &CPlayer::SetAccessory, item);
    // The caller gets null here just as it does after a drop on an empty slot. It need not tell
    // them apart, because it refreshes the dropped item's row in both cases.
    return nullptr;
}

CItem* CEquipmentWidget::EquipWearable(CEquipmentSlot* slot, SlotGetter getter, SlotSetter setter, CItem* item)
{
    // Asked before anything is changed, so a refusal leaves the slot and the player as they are.
    // The same story hook serves a refused garb and a refused accessory.
    if (!_player->CanWearItem(item))
    {
        PlotOnArmorEquipFailed();
        return nullptr;
    }
    CItem* replaced = EquipInto(slot, getter, setter, item);
    OnEquipped(item);
    return replaced;
}

CItem* CEquipmentWidget::EquipInto(CEquipmentSlot* slot, SlotGetter getter, SlotSetter setter, CItem* item)
{
    // Read before the setter runs; afterwards the getter would give the new item and the replaced
    // one could not have its row refreshed.
    CItem* previous = (_player->*getter)();
    // The widget is filled from the item itself, while the player is given only its name.
    slot->Set(item->GetType(), item->GetGUINode(), std::string());
    (_player->*setter)(item->GetName());
    return previous;
}

void CEquipmentWidget::OnEquipped(CItem* item)
{
    // Reached only after EquipInto, so a refused drop plays no sound and counts towards no
    // achievement.
    PlaySound(SlotInSound);
    if (_achievementsManager)
        _achievementsManager->OnItemEquipped(item->GetName());
}

// ---- Dragging ---------------------------------------------------------------

void CEquipmentWidget::DragItem(CItem* item)
{
    if (!item)
        return;
    // The previous item is put down first, with its sound.
    if (_cursorSlot->IsVisible())
        _cursorSlot->Hide();
    // OnTouchEnded takes the item from this field and asks the cursor slot only whether it is
    // visible, so both must be set together.
    _draggedItem = item;
    _cursorSlot->Set(item);
    _cursorSlot->Show();
}

void CEquipmentWidget::OnDragItem()
{
    if (CItem* item = _itemList->GetCurrentItem())
        DragItem(item);
}

void CEquipmentWidget::DragFromSlot(CEquipmentSlot* slot, SlotGetter getter, SlotSetter setter)
{
    if (!_player)
        return;
    // Taken from the player, not from the widget, and before the setter empties the place, as the
    // item is still needed for the drag and the list.
    CItem* item = (_player->*getter)();
    if (!item)
        return;
    // Picked up from its slot, the item stays unequipped until it is dropped on one again.
    DragItem(item);
    (_player->*setter)(std::string());
    slot->Clear();
    // Comes after the setter, so that the list finds the item no longer equipped.
    _itemList->RefreshEquipStatus(item);
}

void CEquipmentWidget::OnDragWeapon()
{
    DragFromSlot(_weaponSlot, &CPlayer::GetWeaponItem, &CPlayer::SetWeapon);
}

void CEquipmentWidget::OnDragArmor()
{
    DragFromSlot(_armorSlot, &CPlayer::GetGarbItem, &CPlayer::SetGarb);
}

void CEquipmentWidget::OnDragAccessory()
{
    // This also picks up a second weapon held in the accessory place; dropped on the weapon slot,
    // it then goes through the ordinary weapon rule.
    DragFromSlot(_accessorySlot, &CPlayer::GetAccessoryItem, &CPlayer::SetAccessory);
}

void CEquipmentWidget::OnUseItem()
{
    // This list shows no use buttons.
}

// ---- Selection and stat preview ---------------------------------------------

void CEquipmentWidget::OnSetItem()
{
    // Cleared before the check, so that having no current item leaves the description blank.
    _description->Clear();
    CItem* item = _itemList->GetCurrentItem();
    if (!item)
        return;
    _description->Set(item);
    UpdateStatsModifires();
}

void CEquipmentWidget::UpdateStatsModifires()
{
    CItem* item = _itemList->GetCurrentItem();
    if (!item)
    {
        // Without a selection the texts are blanked, or the figures of an earlier item would stay.
        for (ui::Text* text : {_fortitudeText, _defenseText, _willpowerText})
        {
            if (text)
                text->setString(std::string());
        }
        return;
    }
    // Stays null for other item types, for an empty place and when there is no player; the item's
    // full values are then shown as the change.
    CItem* equipped = nullptr;
    if (_player)
    {
        switch (item->GetType())
        {
        case ITEM_TYPE_WEAPON:
            // A weapon is compared with the one in the weapon slot only, even when a second one
            // fills the accessory place.
            equipped = _player->GetWeaponItem();
            break;
        case ITEM_TYPE_GARB:
            equipped = _player->GetGarbItem();
            break;
        case ITEM_TYPE_ACCESSORY:
            equipped = _player->GetAccessoryItem();
            break;
        default:
            break;
        }
    }
    // Each figure is the selected item's value minus the worn one's. A garb with defense 5 against
    // a worn one with 7 gives -2; with nothing worn it gives 5. Selecting the worn item itself
    // gives 0 for all three.
    const int fortitude = item->GetFortitude() - (equipped ? equipped->GetFortitude() : 0);
    const int defense = item->GetDefense() - (equipped ? equipped->GetDefense() : 0);
    const int willpower = item->GetWillpower() - (equipped ? equipped->GetWillpower() : 0);
    SetStatModifier(fortitude, _fortitudeText, "Fortitude", CStatNumberWidget::_colorFort);
    SetStatModifier(defense, _defenseText, "Defense", CStatNumberWidget::_colorDef);
    SetStatModifier(willpower, _willpowerText, "Willpower", CStatNumberWidget::_colorWp);
}

void CEquipmentWidget::SetStatModifier(int value, ui::Text* text, const char* stat, const cocos2d::Color4B& colour)
{
    if (!text)
        return;
    // No change is shown as an empty text, not as a zero.
    if (value == 0)
    {
        text->setString(std::string());
        return;
    }
    text->setTextColor(colour);
    // std::to_string writes the minus sign itself, so only gains need a sign added: 3 becomes "+3"
    // and -2 stays "-2", each followed by a space and the localised stat name.
    text->setString((value > 0 ? "+" : "") + std::to_string(value) + " " + CLocalizationSystem::GetInstance()->Get(stat));
}

// ---- Filters ----------------------------------------------------------------

void CEquipmentWidget::OnFilterButton(int index)
{
    // Also when the filter does not change: the list is rebuilt and the look refreshed.
    _itemList->SetFilter(FilterEntries[index].filter);
    // Both refreshes read the filter back from the list, so they must follow SetFilter.
    RefreshFilterHighlight();
    RefreshFilterLabel();
}

void CEquipmentWidget::OnUsefulItemsButton()
{
    OnFilterButton(0);
}

void CEquipmentWidget::OnWeaponsButton()
{
    OnFilterButton(1);
}

void CEquipmentWidget::OnArmorButton()
{
    OnFilterButton(2);
}

void CEquipmentWidget::OnAccessoryButton()
{
    OnFilterButton(3);
}

void CEquipmentWidget::RefreshFilterHighlight()
{
    const EItemType filter = _itemList->GetFilter();
    // All rows are visited, so the previous highlight is switched off without having to remember
    // which one it was.
    for (int i = 0; i < FILTER_COUNT; ++i)
    {
        if (FilterEntries[i].filter == filter)
            _filterHighlights[i]->Enable();
        else
            _filterHighlights[i]->Disable();
    }
}

void CEquipmentWidget::RefreshFilterLabel()
{
    const EItemType filter = _itemList->GetFilter();
    for (const SFilterEntry& entry : FilterEntries)
    {
        // A filter that is not in the table leaves the label as it was.
        if (entry.filter == filter)
            SetLocalized(_filterLabel, entry.labelKey);
    }
    // Placed again after the text has changed, since labels of different lengths need different
    // room.
    CentreOnOneLine(_filterMainLabel, _filterLabel);
}

// ---- Story hooks ------------------------------------------------------------

void CEquipmentWidget::PlotOnInventoryOpened()
{
    // The story is optional: without one, this hook and the three below do nothing.
    if (_plot != nullptr)
        _plot->OnInventoryOpened();
}

void CEquipmentWidget::PlotOnInventoryClosed()
{
    if (_plot != nullptr)
        _plot->OnInventoryClosed();
}

void CEquipmentWidget::PlotOnWeaponEquipped(const std::string& weaponName)
{
    if (_plot != nullptr)
        _plot->OnWeaponEquipped(weaponName);
}

void CEquipmentWidget::PlotOnArmorEquipFailed()
{
    if (_plot != nullptr)
        _plot->OnArmorEquipFailed();
}

SBubbleSpot CEquipmentWidget::WeaponSlotBubbleSpot(const cocos2d::Size& bubble) const
{
    // Both points start at the default position, which is also the answer when the slot or its
    // panel is missing.
    SBubbleSpot spot{GetDefaultScreenPosition(), GetDefaultScreenPosition()};
    cocos2d::Node* panel = _weaponSlot != nullptr ? _weaponSlot->GetPanel() : nullptr;
    if (panel == nullptr)
        return spot;
    const cocos2d::Size size = panel->getContentSize();
    // The middle of the panel's left edge, x 0 and half the height in the panel's own space,
    // converted to world coordinates.
    spot.target = panel->convertToWorldSpace(cocos2d::Vec2(0.0f, 0.5f * size.height));
    // Moves left from the target by the arrow's room, the margin and half the bubble's width, so a
    // bubble 200 wide has its centre 100 plus the two constants away. The height stays the same,
    // which keeps the bubble level with the slot.
    spot.position = spot.target - cocos2d::Vec2(CTextBubbleWidget::ARROW_ROOM + CTextBubbleWidget::EDGE_MARGIN +
                                                     0.5f * bubble.width,
                                                 0.0f);
    return spot;
}
