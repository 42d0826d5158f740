#pragma once

#include "GUI/Widgets/ItemListWidget.h"

class CCharacterSlot;
class CCharactersManager;
class CItem;
class CPlayer;
class CWidget;

// What the crucible and amalgamation screens do alike. The drops work on any slot holder that
// offers GetItem, SetItem and ClearItem by index, so each screen keeps its own device in step.
namespace CraftingScreenTools
{

// The list of the player's items, with what the devices cannot take marked disabled.
void ShowPlayerItems(CItemListWidget* list, CPlayer* player, EItemType filter);

// The portrait of the hero shown on both screens.
void ShowPlayerPortrait(CCharacterSlot* portrait, CCharactersManager* charactersManager);

// Ends a show once the screen's own animation has run out, without waiting for children still
// coming in. A screen whose show has already completed is left as it is: a ForceShow there would
// only mark its hidden children shown with their nodes invisible, and the cursor slot would then
// never appear on the next drag.
void FinishShow(CWidget* screen);

// A list item dropped on slot `target` (-1: beside the device). What the slot held goes back to
// the list; the dragged item leaves the list when its last copy went in.
template <class TSlots>
void DropFromList(TSlots& slots, CItemListWidget* list, CItem* item, int target)
{
    if (target < 0)
    {
        list->IncreaseItemCount(item);
        return;
    }
    if (CItem* displaced = slots.GetItem(target))
    {
        list->IncreaseItemCount(displaced);
        slots.ClearItem(target);
    }
    slots.SetItem(target, item);
    if (list->GetItemListCount(item) == 0)
    {
        list->RemoveItem(item);
    }
}

// A slot's item dropped on slot `target` (-1: beside the device, back to the list). Onto a filled
// slot the two swap; onto its own slot nothing changes.
template <class TSlots>
void DropFromSlot(TSlots& slots, CItemListWidget* list, CItem* item, int source, int target)
{
    if (target < 0)
    {
        slots.ClearItem(source);
        list->IncreaseItemCount(item);
        return;
    }
    CItem* displaced = slots.GetItem(target);
    slots.ClearItem(source);
    if (displaced != nullptr)
    {
        slots.SetItem(source, displaced);
    }
    slots.ClearItem(target);
    slots.SetItem(target, item);
}
} // namespace CraftingScreenTools
