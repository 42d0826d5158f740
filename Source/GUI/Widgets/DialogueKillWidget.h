#pragma once

#include "GUI/Widgets/KillWidget.h"

class CButtonWidget;

// The kill button of a dialogue: the story pauses the dialogue until the player presses it.
class CDialogueKillWidget : public CKillWidget
{
public:
    CDialogueKillWidget();
    ~CDialogueKillWidget() override;

    void RegisterChildren() override;

    // Fires the kill event with this widget.
    void OnKillButton();

    CWidgetEvent& GetKillEvent() { return _killEvent; }
    CButtonWidget* GetButton() const { return _button; }

    static const char* const LAYOUT_FILE;
    static const char* const BUTTON_LAYOUT_FILE;

    CWidgetEvent _killEvent;

private:
    CButtonWidget* _button;
};
