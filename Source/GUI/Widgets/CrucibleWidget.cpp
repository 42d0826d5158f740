/*
 * Turns drags and button presses into changes of the crucible and then redraws what depends on
 * them. Show does nothing until InitCrucible has supplied a crucible; after that it empties the
 * crucible and resets the view. A drag handler records where the drag began, and OnTouchEnded
 * finds the target slot and passes the drop to DropFromList or DropFromCrucible. Sulfur takes its
 * own path through LoadSulfur and UnloadSulfur, whichever action started it. A burn locks the burn
 * and coin buttons until Show enables them again.
 */
#include "GUI/Widgets/CrucibleWidget.h"

#include "Audio/AudioSystem.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CraftingScreenTools.h"
#include "GUI/Widgets/CrucibleDeviceWidget.h"
#include "GUI/Widgets/CurrencyInputWidget.h"
#include "GUI/Widgets/CurrencyWidget.h"
#include "GUI/Widgets/InfoWidget.h"
#include "GUI/Widgets/ItemListWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Game/Crucible.h"
#include "Game/Item.h"
#include "Game/ItemsManager.h"
#include "Game/Player/Player.h"
#include "Game/Plot/Plot.h"
#include "Localization/LocalizationSystem.h"
#include "cocos2d.h"

namespace {

// Used both to look the item up in the inventory and the items manager and to recognise it in a
// drop, so it must match the item's own name.
const char* const SULFUR = "Sulfur";

// The crucible's slots as the shared drops see them: the device widget and the crucible change
// together.
struct SCrucibleSlots
{
    // Neither pointer is owned; the struct is built on the stack for a single drop.
    CCrucibleDeviceWidget* device;
    CCrucible* crucible;

    // Reading from the device alone is enough, because the two writers below change device and
    // crucible together.
    CItem* GetItem(int index) const { return device->GetItem(index); }
    void SetItem(int index, CItem* item) { device->SetItem(index, item, crucible); }
    void ClearItem(int index) { device->ClearItem(index, crucible); }
};

} // namespace

const char* const CCrucibleWidget::LAYOUT_FILE = "Widgets/CrucibleWidget/CrucibleWidget.csb";

CCrucibleWidget::CCrucibleWidget()
    : CDraggableItemScreenWidget(LAYOUT_FILE, true)
    , _burnButton(nullptr)
    , _cancelButton(nullptr)
    , _currencyButton(nullptr)
    , _sulfurButton(nullptr)
    , _sulfurIcon(nullptr)
    , _deviceWidget(nullptr)
    , _infoPanel(nullptr)
    , _crucible(nullptr)
    , _mainScene(nullptr)
    , _playerCurrency(nullptr)
    , _playerCharacterSlot(nullptr)
{
}

void CCrucibleWidget::RegisterChildren()
{
    CDraggableItemScreenWidget::RegisterChildren();

    _playerCurrency = RegisterChild<CCurrencyWidget>("PlayerCurrency");
    _playerCharacterSlot = RegisterChild<CCharacterSlot>("PlayerCharacterSlot");

    _burnButton = RegisterChild<CButtonWidget>("BurnButton", std::string());
    _burnButton->_touchedEvent += new CWidgetDefaultCallback<CCrucibleWidget, &CCrucibleWidget::OnBurn>(this);
    _cancelButton = RegisterChild<CButtonWidget>("CancelButton", std::string());
    _cancelButton->_touchedEvent += new CWidgetDefaultCallback<CCrucibleWidget, &CCrucibleWidget::OnCancel>(this);
    _currencyButton = RegisterChild<CButtonWidget>("CurrencyButton", std::string());
    _currencyButton->_touchedEvent +=
        new CWidgetDefaultCallback<CCrucibleWidget, &CCrucibleWidget::OnCurrency>(this);
    _sulfurButton = RegisterChild<CButtonWidget>("SulfurButton", std::string());
    _sulfurButton->_touchedEvent += new CWidgetDefaultCallback<CCrucibleWidget, &CCrucibleWidget::OnSulfur>(this);

    _deviceWidget = RegisterChild<CCrucibleDeviceWidget>("DeviceWidget");
    _deviceWidget->InitCrucibleWidget(this);
    _deviceWidget->_dragEvent +=
        new CWidgetDefaultCallback<CCrucibleWidget, &CCrucibleWidget::OnDragCrucibleItem>(this);

    _infoPanel = RegisterChild<CInfoWidget>("InfoPanel");
    _infoPanel->SetType(DECORATION_CRUCIBLE);
}

void CCrucibleWidget::Init(cocos2d::Node* node)
{
    CDraggableItemScreenWidget::Init(node);
    // Looked up after the base Init has taken the node. The icon may be missing from the layout,
    // which is why each use of it is checked for null.
    _sulfurIcon = GetChildByName("SulfurAddedIcon");
    if (_sulfurIcon != nullptr)
    {
        _sulfurIcon->setVisible(false);
    }
    RefreshFilterLabel();
}

void CCrucibleWidget::Show()
{
    // Nothing to fill before the game manager has handed over the crucible.
    if (_crucible == nullptr)
    {
        return;
    }
    // Emptied before the displays are filled, so that coins left from an earlier opening are not
    // subtracted from the player's money below.
    _deviceWidget->Clear(_crucible);
    // The device's Clear covers items and coins but not sulfur. Unloading it also turns the slots
    // back to blue and stops the furnace.
    if (_crucible->HasSulfur())
    {
        UnloadSulfur();
    }
    CWidget::Show();
    ShowPortrait();
    UpdateMessage();
    RefreshPlayerCurrency();
    // The crucible's message is kept for after the burn; an opening always starts with the prompt.
    _infoPanel->Clear();
    _infoPanel->PushInfo("CRUCIBLE_INFO_PRE_BURN");
    RefreshSulfurButton();
    ShowPlayerItems();
    // Both were disabled if the previous opening ended in a burn.
    _currencyButton->Enable();
    _burnButton->Enable();
}

void CCrucibleWidget::ShowPortrait()
{
    CraftingScreenTools::ShowPlayerPortrait(_playerCharacterSlot, _charactersManager);
}

void CCrucibleWidget::OnShow()
{
    CDraggableItemScreenWidget::OnShow();
    PlotOnCrucibleScreenOpened();
}

void CCrucibleWidget::OnShowAnimEnd()
{
    CWidget::OnShowAnimEnd();
    CraftingScreenTools::FinishShow(this);
}

void CCrucibleWidget::OnHideAnimEnd()
{
    CWidget::OnHideAnimEnd();
    ForceHide();
}

void CCrucibleWidget::ShowPlayerItems()
{
    CraftingScreenTools::ShowPlayerItems(_itemList, _player, _filter);
}

// With 250 in the purse and 40 in the crucible the display shows 210, though the purse itself
// still holds 250. A missing player or crucible counts as zero.
void CCrucibleWidget::RefreshPlayerCurrency()
{
    const int money = _player != nullptr ? _player->GetCurrency() : 0;
    const int inCrucible = _crucible != nullptr ? *_crucible->GetCurrencyPtr() : 0;
    _playerCurrency->SetValue(money - inCrucible);
}

void CCrucibleWidget::UpdateMessage()
{
    if (_crucible == nullptr)
    {
        return;
    }
    _infoPanel->Clear();
    _infoPanel->PushInfo(_crucible->GetMessage());
}

void CCrucibleWidget::RefreshSulfurButton()
{
    cocos2d::Node* root = _sulfurButton->GetRootNode();
    cocos2d::Node* background = root != nullptr ? root->getChildByName("Background") : nullptr;
    cocos2d::Node* subtract = root != nullptr ? root->getChildByName("Subtract") : nullptr;
    const bool loaded = _crucible != nullptr && _crucible->HasSulfur();
    if (background != nullptr && subtract != nullptr)
    {
        background->setVisible(!loaded);
        subtract->setVisible(loaded);
    }
    // The button says which way it turns: in, or back out.
    if (auto* caption = dynamic_cast<cocos2d::ui::Text*>(root != nullptr ? root->getChildByName("Caption") : nullptr))
        caption->setString(CLocalizationSystem::GetInstance()->Get(loaded ? "LAYOUT_SULFUR_REMOVE" : "LAYOUT_SULFUR_ADD"));
    // Loaded sulfur still counts as owned, since nothing leaves the inventory before the burn. The
    // button therefore stays enabled while sulfur is loaded and can take it out again.
    if (_player != nullptr && _player->HasItem(SULFUR))
    {
        _sulfurButton->Enable();
    }
    else
    {
        _sulfurButton->Disable();
    }
}

// Leaves the item list and the button to the caller: a drag has already taken its copy from the
// list, while the button press still has to take one.
void CCrucibleWidget::LoadSulfur()
{
    _crucible->AddSulfur();
    if (_sulfurIcon != nullptr)
    {
        _sulfurIcon->setVisible(true);
    }
    _deviceWidget->SetSlotsGlowColor(GLOW_COLOR_ORANGE);
    _deviceWidget->StartFurnace();
}

// Puts no copy back into the list. OnSulfur does that itself, whereas after a burn the sulfur is
// not returned.
void CCrucibleWidget::UnloadSulfur()
{
    _crucible->RemoveSulfur();
    if (_sulfurIcon != nullptr)
    {
        _sulfurIcon->setVisible(false);
    }
    _deviceWidget->SetSlotsGlowColor(GLOW_COLOR_BLUE);
    _deviceWidget->StopFurnace();
}

void CCrucibleWidget::OnSulfur()
{
    if (_crucible == nullptr || _player == nullptr)
    {
        return;
    }
    // If the manager does not supply the item, the crucible is still switched and only the list
    // update is skipped.
    CItem* sulfur = _itemsManager != nullptr ? _itemsManager->Get(SULFUR) : nullptr;
    // HasItem stays true while sulfur is loaded, so HasSulfur decides the direction. With 3 in the
    // list, the first press loads one and leaves 2, and the second unloads it and brings the list
    // back to 3.
    if (_player->HasItem(SULFUR) && !_crucible->HasSulfur())
    {
        LoadSulfur();
        if (sulfur != nullptr)
        {
            _itemList->DecreaseItemCount(sulfur);
            RemoveEmptyListEntry(sulfur);
        }
    }
    else if (_crucible->HasSulfur())
    {
        UnloadSulfur();
        if (sulfur != nullptr)
        {
            _itemList->IncreaseItemCount(sulfur);
        }
    }
    else
    {
        return;
    }
    _itemList->SetFilter(_filter);
    RefreshSulfurButton();
}

void CCrucibleWidget::OnCurrency()
{
    CAudioSystem::PlayEffect("coins.ogg");
    CCurrencyInputWidget* input = _mainScene != nullptr ? _mainScene->GetCurrencyInputWidget() : nullptr;
    if (input == nullptr || _crucible == nullptr || _player == nullptr)
    {
        return;
    }
    input->SetHeader(CLocalizationSystem::GetInstance()->Get("CURRENCY_ADD_PROMPT"));
    // The popup gets the address of the crucible's own coin count, so accepting writes straight
    // into the crucible. The limit is the whole purse, because the new amount replaces the old
    // one: with 100 owned and 30 already in, the slider starts at 30 and may go up to 100.
    int* coins = _crucible->GetCurrencyPtr();
    input->Show(coins, *coins, _player->GetCurrency());
}

void CCrucibleWidget::OnBurn()
{
    // A total cost below 1 means there is nothing to burn; the buttons stay enabled, so the player
    // can still fill the crucible.
    if (_crucible == nullptr || _crucible->GetTotalCost() < 1)
    {
        return;
    }
    _crucible->Burn();
    // Unloaded only after Burn, so that the burn still finds the sulfur in the crucible.
    if (_crucible->HasSulfur())
    {
        UnloadSulfur();
        RefreshSulfurButton();
    }
    // Slots, coins, message and money are all read again, since the burn works on the crucible and
    // not on the widgets.
    _deviceWidget->Refresh(_crucible);
    UpdateMessage();
    RefreshPlayerCurrency();
    // One burn per opening.
    _currencyButton->Disable();
    _burnButton->Disable();
}

void CCrucibleWidget::OnCancel()
{
    if (_crucible != nullptr)
    {
        _deviceWidget->Clear(_crucible);
        // Has to come before Hide, because the device ignores this call once it is not visible.
        // Sulfur is not handled here; Show unloads it at the next opening.
        _deviceWidget->RefreshCurrency(_crucible);
    }
    Hide();
}

void CCrucibleWidget::OnDragPlayerItem()
{
    // Set before DragItem, which reads it to decide whether the list gives up a copy.
    _dragSource = DRAG_SOURCE_PLAYER_LIST;
    DragItem(_itemList->GetCurrentItem());
}

void CCrucibleWidget::OnDragCrucibleItem()
{
    // Kept for the drop, where DropFromCrucible needs to know which slot the item came from.
    _sourceSlot = _deviceWidget->GetCurrentSlot();
    _dragSource = DRAG_SOURCE_CRUCIBLE;
    DragItem(_deviceWidget->GetCurrentItem());
}

void CCrucibleWidget::DragItem(CItem* item)
{
    // A crucible item stays in its slot until the drop; only the list gives up a copy.
    BeginDrag(item, _dragSource == DRAG_SOURCE_PLAYER_LIST);
}

void CCrucibleWidget::OnTouchMoved(const cocos2d::Vec2& position)
{
    MoveCursorSlot(position);
}

void CCrucibleWidget::OnTouchCancelled(const cocos2d::Vec2&)
{
}

void CCrucibleWidget::OnTouchEnded(const cocos2d::Vec2& position)
{
    if (IsDropPending() && _crucible != nullptr)
    {
        // The result is -1 when the point lies outside every slot, and it is passed on as it is,
        // so both drop methods must accept it.
        const int target = _deviceWidget->GetSlotForPosition(position);
        if (_dragSource == DRAG_SOURCE_PLAYER_LIST)
        {
            DropFromList(target);
        }
        else if (_dragSource == DRAG_SOURCE_CRUCIBLE)
        {
            DropFromCrucible(target);
        }
    }
    // Runs on every path, with or without a drop, and last, because the drop methods still read
    // the dragged item and the source slot.
    EndDrag();
}

void CCrucibleWidget::DropFromList(int target)
{
    // Sulfur dropped anywhere on the crucible loads it; it never takes a slot.
    if (target >= 0 && _draggedItem->GetName() == SULFUR)
    {
        if (_crucible->HasSulfur())
        {
            // Only one sulfur can be loaded, so the copy the drag took goes back to the list.
            _itemList->IncreaseItemCount(_draggedItem);
            return;
        }
        LoadSulfur();
        RefreshSulfurButton();
        // No decrease here, unlike in OnSulfur: the drag has already lowered the count, and only
        // an entry left at zero has to go.
        RemoveEmptyListEntry(_draggedItem);
        return;
    }
    SCrucibleSlots slots = {_deviceWidget, _crucible};
    CraftingScreenTools::DropFromList(slots, _itemList, _draggedItem, target);
}

void CCrucibleWidget::DropFromCrucible(int target)
{
    if (_sourceSlot < 0)
    {
        return;
    }
    SCrucibleSlots slots = {_deviceWidget, _crucible};
    CraftingScreenTools::DropFromSlot(slots, _itemList, _draggedItem, _sourceSlot, target);
}

// The count must be lowered before this call. Going from 3 to 2 keeps the entry, going from 1 to 0
// removes it.
void CCrucibleWidget::RemoveEmptyListEntry(CItem* item)
{
    if (_itemList->GetItemListCount(item) == 0)
    {
        _itemList->RemoveItem(item);
    }
}

// The crucible's one-time lesson starts here.
void CCrucibleWidget::PlotOnCrucibleScreenOpened()
{
    if (_plot != nullptr)
        _plot->OnCrucibleScreenOpened();
}
