#pragma once

#include "GUI/Widgets/ButtonWidget.h"

#include <string>

// The one big button of the forced-location screen.
class CLocationButtonBig : public CButtonWidget
{
public:
    CLocationButtonBig();

    // Loads "Locations/Gfx/" + the file into the icon; a missing picture keeps the previous one.
    void SetLocationIcon(const std::string& iconFile);

    static const char* const LAYOUT_FILE;
};
