#pragma once

#include "GUI/Widgets/Widget.h"

// The full-screen dark overlay of fights and dialogues; the base show and hide.
class CDarkScreenWidget : public CWidget
{
public:
    CDarkScreenWidget();

    static const char* const LAYOUT_FILE;
};
