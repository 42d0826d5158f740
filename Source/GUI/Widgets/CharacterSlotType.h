#pragma once

#include "Events/InterfaceEnumerations.h"

// Completes the slot kind the dialogue events carry. Dialogue screen: the two sides and their
// zoomed variants; the even kinds are the left side, the odd ones the right side.
enum ECharacterSlot : int
{
    CHARACTER_SLOT_LEFT = 0,
    CHARACTER_SLOT_RIGHT = 1,
    CHARACTER_SLOT_LEFT_ZOOMED = 2,
    CHARACTER_SLOT_RIGHT_ZOOMED = 3,
    CHARACTER_SLOT_COUNT = 4
};
