#pragma once

#include "GUI/Widgets/Widget.h"

// The highlight under the selected filter button of the item and skill lists.
// It drives its node directly and never completes a show or hide of the state
// machine: its node is invisible in its layout, so a parent's show passes it by.
class CFilterHighlightWidget : public CWidget
{
public:
    CFilterHighlightWidget();

    void OnShowAnimEnd() override;
    void OnHideAnimEnd() override;

    // Brings the highlight in.
    void Enable();
    // Takes it out.
    void Disable();
    // Hides it at once.
    void Reset();

    static const char* const LAYOUT_FILE;
};
