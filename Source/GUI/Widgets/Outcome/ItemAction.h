#pragma once

#include "Events/InterfaceEnumerations.h"
#include "Utils/MiscTools.h"

// What happened to the item an item popup shows; it picks the popup's header.
enum EItemAction : int
{
    ITEM_ACTION_FOUND = 0,
    ITEM_ACTION_GAIN = 1,
    ITEM_ACTION_LOSS = 2,
    ITEM_ACTION_REPLACEMENT = 3,
    // The caller names the header key itself.
    ITEM_ACTION_CUSTOM = 4,
};

// The header key of the fixed actions (found, gain, loss, replacement); null for any other
// action, whose header the popup leaves as it was.
const char* GetItemActionHeaderKey(EItemAction action, EItemType type);
