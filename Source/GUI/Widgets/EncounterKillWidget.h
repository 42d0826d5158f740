#pragma once

#include "GUI/Widgets/KillWidget.h"

class CButtonWidget;

// The kill button of the combat screen: pressing its button raises the kill event, which the
// combat screen turns into the enemy's death. Showing it fades the music out.
class CEncounterKillWidget : public CKillWidget
{
public:
    CEncounterKillWidget();
    ~CEncounterKillWidget() override;

    void OnShow() override;
    void RegisterChildren() override;

    void OnKillButton();

    CButtonWidget* GetButton() const { return _button; }

    static const char* const LAYOUT_FILE;
    static const char* const BUTTON_LAYOUT_FILE;

    CWidgetEvent _killEvent;

private:
    CButtonWidget* _button;
};
