/*
 * Plays an item's own sounds when its picture is shown and hidden, reading them from the item kept
 * by Set; an item with no sound name stays silent.
 */
#include "GUI/Widgets/CursorItemSlot.h"

#include "Audio/AudioSystem.h"
#include "Game/Item.h"

CCursorItemSlot::CCursorItemSlot()
    : _item(nullptr)
{
}

void CCursorItemSlot::OnShow()
{
    CItemSlot::OnShow();
    if (_item == nullptr)
    {
        return;
    }
    const std::string sound = _item->GetPickUpSound();
    if (!sound.empty())
    {
        CAudioSystem::PlayEffect(sound);
    }
}

void CCursorItemSlot::OnHide()
{
    CItemSlot::OnHide();
    // Owners hide without clearing when an item is dropped, so the dropped item is heard.
    if (_item == nullptr)
    {
        return;
    }
    const std::string sound = _item->GetPutDownSound();
    if (!sound.empty())
    {
        CAudioSystem::PlayEffect(sound);
    }
}

void CCursorItemSlot::Clear()
{
    CItemSlot::Clear();
    _item = nullptr;
}

void CCursorItemSlot::Set(CItem* item)
{
    // A null item empties the slot, so the type and node are read only from an item that exists.
    if (item == nullptr)
    {
        Clear();
        return;
    }
    CItemSlot::Set(item->GetType(), item->GetGUINode(), std::string());
    _item = item;
}
