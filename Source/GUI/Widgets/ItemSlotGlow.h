#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

// The glow overlay of an item slot, bound to the slot's node "Glow". Its timeline ("Show",
// "Hide") comes from the file the slot was given.
class CItemSlotGlow : public CWidget
{
public:
    CItemSlotGlow();

    void InitFileName(const std::string& fileName) { SetFileName(fileName); }
};
