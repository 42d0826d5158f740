/*
 * Runs the screen on which items are dragged from the player's list into the device's slots and
 * combined. The device holds the contents and the slots mirror them by index: SetItem, ClearItem
 * and Clear change both sides, and UpdateItems copies the device back to the slots. A drag starts
 * in OnDragPlayerItem or OnDragDeviceItem, which record its source, and ends in OnTouchEnded,
 * which finds the target slot and picks the drop by that source. Until the device is handed over,
 * Show does nothing.
 */
#include "GUI/Widgets/AmaDeviceWidget.h"

#include <string>

#include "Audio/AudioSystem.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CraftingScreenTools.h"
#include "GUI/Widgets/CurrencyWidget.h"
#include "GUI/Widgets/DraggableItemSlot.h"
#include "GUI/Widgets/InfoWidget.h"
#include "GUI/Widgets/ItemListWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Game/AmalgamationDevice.h"
#include "Game/Item.h"
#include "Game/Player/Player.h"
#include "Game/Plot/Plot.h"

const char* const CAmaDeviceWidget::LAYOUT_FILE = "Widgets/AmaDeviceWidget/AmaDeviceWidget.csb";
const char* const CAmaDeviceWidget::SLOT_GLOW_FILE = "Widgets/EquipmentWidget/EquipmentSlotGlow.csb";

CAmaDeviceWidget::CAmaDeviceWidget()
    : CDraggableItemScreenWidget(LAYOUT_FILE, true)
    , _amalgamateButton(nullptr)
    , _cancelButton(nullptr)
    , _infoPanel(nullptr)
    , _slots{}
    , _playerCharacterSlot(nullptr)
    , _device(nullptr)
    , _playerCurrency(nullptr)
{
}

void CAmaDeviceWidget::RegisterChildren()
{
    CDraggableItemScreenWidget::RegisterChildren();

    for (unsigned int index = 0; index < SLOT_COUNT; ++index)
    {
        // The layout names its slots Slot0 to Slot2; the same index addresses the item in the
        // device, so the two must stay in step.
        CDraggableItemSlot* slot = RegisterChild<CDraggableItemSlot>("Slot" + std::to_string(index));
        slot->SetTooltip(false);
        slot->_dragEvent += new CWidgetCallback<CAmaDeviceWidget, &CAmaDeviceWidget::OnDragDeviceItem>(this);
        slot->SetGlowFile(SLOT_GLOW_FILE);
        _slots[index] = slot;
    }
    _playerCharacterSlot = RegisterChild<CCharacterSlot>("PlayerCharacterSlot");
    _amalgamateButton = RegisterChild<CButtonWidget>("AmalgamateButton", std::string());
    _amalgamateButton->_touchedEvent +=
        new CWidgetDefaultCallback<CAmaDeviceWidget, &CAmaDeviceWidget::OnAmalgamate>(this);
    _cancelButton = RegisterChild<CButtonWidget>("CancelButton", std::string());
    _cancelButton->_touchedEvent += new CWidgetDefaultCallback<CAmaDeviceWidget, &CAmaDeviceWidget::OnCancel>(this);
    _infoPanel = RegisterChild<CInfoWidget>("InfoPanel");
    _infoPanel->SetType(DECORATION_AMALGAMATION);
    _playerCurrency = RegisterChild<CCurrencyWidget>("PlayerCurrency");
}

void CAmaDeviceWidget::Show()
{
    // Nothing to fill before the game manager has handed over the device.
    if (_device == nullptr)
    {
        return;
    }
    // This empties the device as well as the slots, so nothing placed during an earlier opening is
    // still there.
    Clear();
    CWidget::Show();
    ShowPortrait();
    // The message of the last amalgamation stays until the next one.
    UpdateMessage();
    ShowPlayerItems();
    // Without a player the panel shows 0.
    _playerCurrency->SetValue(_player != nullptr ? _player->GetCurrency() : 0);
    // OnAmalgamate leaves the button disabled after a successful run; this makes it usable again
    // for the new opening.
    _amalgamateButton->Enable();
}

void CAmaDeviceWidget::ShowPortrait()
{
    CraftingScreenTools::ShowPlayerPortrait(_playerCharacterSlot, _charactersManager);
}

void CAmaDeviceWidget::OnShow()
{
    CDraggableItemScreenWidget::OnShow();
    PlotOnAmalgamationScreenOpened();
}

void CAmaDeviceWidget::OnHide()
{
    CWidget::OnHide();
    ForceHide();
}

void CAmaDeviceWidget::OnShowAnimEnd()
{
    CWidget::OnShowAnimEnd();
    CraftingScreenTools::FinishShow(this);
}

void CAmaDeviceWidget::OnHideAnimEnd()
{
    CWidget::OnHideAnimEnd();
    ForceHide();
}

void CAmaDeviceWidget::ShowPlayerItems()
{
    CraftingScreenTools::ShowPlayerItems(_itemList, _player, _filter);
}

// Needs a device, an index below SLOT_COUNT and a real item, because the price is read from it
// without a check.
void CAmaDeviceWidget::SetItem(unsigned int index, CItem* item)
{
    _device->SetItem(item, index);
    _slots[index]->Set(item, item->GetPrice());
    CAudioSystem::PlayEffect("slot_in.ogg");
}

void CAmaDeviceWidget::ClearItem(unsigned int index)
{
    _device->ClearItemSlot(index);
    _slots[index]->Clear();
}

void CAmaDeviceWidget::ClearAllItemSlots()
{
    for (CDraggableItemSlot* slot : _slots)
    {
        slot->Clear();
    }
}

void CAmaDeviceWidget::Clear()
{
    ClearAllItemSlots();
    _device->ClearItems();
}

CItem* CAmaDeviceWidget::GetItem(unsigned int index) const
{
    return _slots[index]->GetCurrentItem();
}

int CAmaDeviceWidget::GetSlotForPosition(const cocos2d::Vec2& position) const
{
    for (unsigned int index = 0; index < SLOT_COUNT; ++index)
    {
        if (_slots[index]->Contains(position))
        {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// Amalgamating can change what the device holds, so each slot is either filled or cleared from it.
// If only item 0 is left, slot 0 shows it and slots 1 and 2 are emptied.
void CAmaDeviceWidget::UpdateItems()
{
    for (unsigned int index = 0; index < SLOT_COUNT; ++index)
    {
        if (CItem* item = _device->GetItem(index))
        {
            _slots[index]->Set(item, item->GetPrice());
        }
        else
        {
            _slots[index]->Clear();
        }
    }
}

void CAmaDeviceWidget::UpdateMessage()
{
    // Clearing first keeps an earlier message from standing beside the current one.
    _infoPanel->Clear();
    _infoPanel->PushInfo(_device->GetMessage());
}

void CAmaDeviceWidget::OnAmalgamate()
{
    // With no item or a single one nothing happens and the button stays enabled, so the player can
    // add more and try again; two or three items go on.
    if (_device == nullptr || _device->GetItemCount() < 2)
    {
        return;
    }
    _device->Amalgamate();
    UpdateItems();
    UpdateMessage();
    // One amalgamation per opening.
    _amalgamateButton->Disable();
}

void CAmaDeviceWidget::OnCancel()
{
    Hide();
}

void CAmaDeviceWidget::OnDragPlayerItem()
{
    // The source must be set before DragItem, which reads it to decide whether the list gives up a
    // copy.
    _dragSource = DRAG_SOURCE_PLAYER_LIST;
    DragItem(_itemList->GetCurrentItem());
}

void CAmaDeviceWidget::OnDragDeviceItem(CWidget* slot)
{
    // The event hands over only the widget, so its index is found by comparing pointers; a widget
    // that is none of the slots starts no drag.
    for (unsigned int index = 0; index < SLOT_COUNT; ++index)
    {
        if (_slots[index] == slot)
        {
            _sourceSlot = static_cast<int>(index);
            _dragSource = DRAG_SOURCE_DEVICE;
            DragItem(_slots[index]->GetCurrentItem());
            return;
        }
    }
}

void CAmaDeviceWidget::DragItem(CItem* item)
{
    // A device item stays in its slot until the drop; only the list gives up a copy.
    BeginDrag(item, _dragSource == DRAG_SOURCE_PLAYER_LIST);
}

void CAmaDeviceWidget::OnTouchMoved(const cocos2d::Vec2& position)
{
    MoveCursorSlot(position);
}

void CAmaDeviceWidget::OnTouchCancelled(const cocos2d::Vec2&)
{
}

void CAmaDeviceWidget::OnTouchEnded(const cocos2d::Vec2& position)
{
    if (IsDropPending() && _device != nullptr)
    {
        // A release outside the slots gives -1, which is still passed on, so the drop helpers also
        // handle items let go elsewhere.
        const int target = GetSlotForPosition(position);
        if (_dragSource == DRAG_SOURCE_PLAYER_LIST)
        {
            DropFromList(target);
        }
        else if (_dragSource == DRAG_SOURCE_DEVICE)
        {
            DropFromDevice(target);
        }
    }
    // Runs even when no drop was pending, so the drag state is closed on every release.
    EndDrag();
}

void CAmaDeviceWidget::DropFromList(int target)
{
    CraftingScreenTools::DropFromList(*this, _itemList, _draggedItem, target);
}

void CAmaDeviceWidget::DropFromDevice(int target)
{
    // A negative index means that no source slot is recorded, so there is nothing to move.
    if (_sourceSlot < 0)
    {
        return;
    }
    CraftingScreenTools::DropFromSlot(*this, _itemList, _draggedItem, _sourceSlot, target);
}

// The amalgamation device's one-time lesson starts here.
void CAmaDeviceWidget::PlotOnAmalgamationScreenOpened()
{
    // The plot is optional; without one the screen opens with no lesson.
    if (_plot != nullptr)
        _plot->OnAmalgamationScreenOpened();
}
