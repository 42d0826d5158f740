/*
 * Fills the item list and hero portrait of the crafting screens from the player's data, and cuts
 * short a show still running. Without a player or inventory no item is marked disabled; without a
 * hero the portrait stays as it was.
 */
#include "GUI/Widgets/CraftingScreenTools.h"

#include <vector>

#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/Widget.h"
#include "Game/Character.h"
#include "Game/CharactersManager.h"
#include "Game/Item.h"
#include "Game/Player/Inventory.h"
#include "Game/Player/Player.h"

namespace CraftingScreenTools
{
void ShowPlayerItems(CItemListWidget* list, CPlayer* player, EItemType filter)
{
    // Marks from an earlier fill go first, or items since gone would stay marked.
    list->ClearDisabled();
    list->InitItems();
    CInventory* inventory = player != nullptr ? player->GetInventory() : nullptr;
    if (inventory != nullptr)
    {
        std::vector<CItem*> items;
        inventory->GetAllItems(items);
        for (CItem* item : items)
        {
            // Indestructible items are the ones marked disabled.
            if (!item->GetDestructible())
            {
                list->AddDisabled(item);
            }
        }
    }
    list->SetFilter(filter);
}

void ShowPlayerPortrait(CCharacterSlot* portrait, CCharactersManager* charactersManager)
{
    CCharacter* hero = charactersManager != nullptr ? charactersManager->Get("PlayerCharacter") : nullptr;
    if (hero != nullptr)
    {
        portrait->Set(hero->GetCharacterName(), hero->GetNode(), false);
    }
}

void FinishShow(CWidget* screen)
{
    if (screen->GetState() == CWidget::STATE_SHOWING)
    {
        screen->ForceShow();
    }
}
} // namespace CraftingScreenTools
