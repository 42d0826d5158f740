#pragma once

#include "GUI/FloatingTextEventDispatcher.h"

// The player's floating numbers, shown by the player's stats-change column.
class CLeftFloatingTextEventDispatcher
    : public CFloatingTextEventDispatcher<CLeftFloatingTextEvent, LeftFloatingTextEventList, &PlayerNumberColumn>
{
};
