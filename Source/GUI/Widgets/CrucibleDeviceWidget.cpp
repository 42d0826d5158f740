/*
 * Keeps four slots, the furnace glow and a coins figure on screen in step with the crucible handed
 * to each call, and reports drags upwards. RegisterChildren stores the child pointers, and the
 * later methods use them without checks, so it has to run first. A drag goes from a slot's event
 * to OnDragItem, which records the slot and its item and then fires the device's own event.
 */
#include "GUI/Widgets/CrucibleDeviceWidget.h"

#include <string>

#include "Audio/AudioSystem.h"
#include "GUI/Widgets/CrucibleDeviceSlot.h"
#include "GUI/Widgets/CurrencyWidget.h"
#include "GUI/Widgets/ItemSlotGlow.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Game/Crucible.h"
#include "Game/Item.h"

const char* const CCrucibleDeviceWidget::FURNACE_GLOW_FILE = "Widgets/CrucibleWidget/FurnaceGlow.csb";

CCrucibleDeviceWidget::CCrucibleDeviceWidget()
    : CWidget(std::string(), false)
    , _crucibleWidget(nullptr)
    , _slots{}
    , _furnaceGlow(nullptr)
    , _currentSlot(-1)
    , _currentItem(nullptr)
    , _currencyAdded(nullptr)
{
}

void CCrucibleDeviceWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    for (unsigned int index = 0; index < SLOT_COUNT; ++index)
    {
        // The child names run from Slot0 to Slot3. The same number is the array index here and the
        // item index in the crucible, as SetItem and ClearItem pass it to both.
        CCrucibleDeviceSlot* slot = RegisterChild<CCrucibleDeviceSlot>("Slot" + std::to_string(index));
        slot->SetTooltip(false);
        slot->_dragEvent += new CWidgetCallback<CCrucibleDeviceWidget, &CCrucibleDeviceWidget::OnDragItem>(this);
        _slots[index] = slot;
    }
    _furnaceGlow = RegisterChild<CItemSlotGlow>("FurnaceGlow");
    _furnaceGlow->InitFileName(FURNACE_GLOW_FILE);
    _currencyAdded = RegisterChild<CCurrencyWidget>("CurrencyAdded");
}

void CCrucibleDeviceWidget::OnInitFinished()
{
    // The furnace restarts with ForceHide, which never tells a parent that a counted animation was
    // cut short; the device must not wait for it.
    _furnaceGlow->SetParent(nullptr);
}

void CCrucibleDeviceWidget::OnHide()
{
    CWidget::OnHide();
    ForceHide();
}

// The item must not be null, since its price is read here; emptying a slot goes through ClearItem.
// The index is not checked and must be below SLOT_COUNT.
void CCrucibleDeviceWidget::SetItem(unsigned int index, CItem* item, CCrucible* crucible)
{
    crucible->SetItem(item, index);
    _slots[index]->Set(item, item->GetPrice());
    CAudioSystem::PlayEffect("slot_in.ogg");
}

void CCrucibleDeviceWidget::ClearItem(unsigned int index, CCrucible* crucible)
{
    crucible->ClearItemSlot(index);
    _slots[index]->Clear();
}

void CCrucibleDeviceWidget::ClearAllItemSlots()
{
    for (CCrucibleDeviceSlot* slot : _slots)
    {
        slot->Clear();
    }
}

// Finds the slot by comparing pointers. A widget that is not one of the slots fires nothing and
// leaves the previous selection as it was.
void CCrucibleDeviceWidget::OnDragItem(CWidget* slot)
{
    for (unsigned int index = 0; index < SLOT_COUNT; ++index)
    {
        if (_slots[index] == slot)
        {
            _currentSlot = static_cast<int>(index);
            _currentItem = _slots[index]->GetCurrentItem();
            // Fired only after index and item are stored, because the listener reads both back
            // through the getters.
            _dragEvent.Trigger(this);
            return;
        }
    }
}

// The coins figure is not redrawn here; a caller that wants it current calls RefreshCurrency
// afterwards.
void CCrucibleDeviceWidget::Clear(CCrucible* crucible)
{
    ClearAllItemSlots();
    crucible->ClearItems();
    crucible->ClearCurrency();
}

void CCrucibleDeviceWidget::Refresh(CCrucible* crucible)
{
    for (unsigned int index = 0; index < SLOT_COUNT; ++index)
    {
        if (CItem* item = crucible->GetItem(index))
        {
            _slots[index]->Set(item, item->GetPrice());
        }
        else
        {
            _slots[index]->Clear();
        }
    }
    RefreshCurrency(crucible);
}

// Skipped while the device is hidden, so a caller about to hide it has to refresh first.
void CCrucibleDeviceWidget::RefreshCurrency(CCrucible* crucible)
{
    if (IsVisible())
    {
        _currencyAdded->SetValue(*crucible->GetCurrencyPtr());
    }
}

CItem* CCrucibleDeviceWidget::GetItem(unsigned int index) const
{
    return _slots[index]->GetCurrentItem();
}

int CCrucibleDeviceWidget::GetSlotForPosition(const cocos2d::Vec2& position) const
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

void CCrucibleDeviceWidget::SetSlotsGlowColor(EGlowColor color)
{
    for (CCrucibleDeviceSlot* slot : _slots)
    {
        // The colour goes in before RefreshGlow, which compares the visible glow with the stored
        // colour. A slot with no visible glow just remembers it.
        slot->SetColor(color);
        slot->RefreshGlow();
    }
}

void CCrucibleDeviceWidget::StartFurnace()
{
    if (_furnaceGlow->IsVisible())
    {
        _furnaceGlow->ForceHide();
    }
    _furnaceGlow->Show();
}

void CCrucibleDeviceWidget::StopFurnace()
{
    _furnaceGlow->Hide();
}
