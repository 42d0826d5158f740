#pragma once

#include "GUI/FloatingTextEventDispatcher.h"

// The enemy's floating numbers, shown by the enemy's stats-change column.
class CRightFloatingTextEventDispatcher
    : public CFloatingTextEventDispatcher<CRightFloatingTextEvent, RightFloatingTextEventList, &EnemyNumberColumn>
{
};
