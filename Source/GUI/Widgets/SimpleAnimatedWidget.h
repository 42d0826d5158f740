#pragma once

#include "GUI/Widgets/Widget.h"

// A layout and its animations, nothing else.
class CSimpleAnimatedWidget : public CWidget
{
public:
    CSimpleAnimatedWidget();

    // Sets the layout file before Init.
    void InitFileName(const std::string& fileName) { SetFileName(fileName); }
};
