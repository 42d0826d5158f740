/*
 * Builds the button of the dialogue's kill prompt and turns a press into the kill event, which
 * carries this widget.
 */
#include "GUI/Widgets/DialogueKillWidget.h"

#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/WidgetCallback.h"

const char* const CDialogueKillWidget::LAYOUT_FILE = "Widgets/KillWidgetDialogue.csb";
const char* const CDialogueKillWidget::BUTTON_LAYOUT_FILE = "Widgets/KillButtonBig.csb";

CDialogueKillWidget::CDialogueKillWidget()
    : CKillWidget(LAYOUT_FILE)
    , _button(nullptr)
{
}

CDialogueKillWidget::~CDialogueKillWidget() = default;

void CDialogueKillWidget::RegisterChildren()
{
    CKillWidget::RegisterChildren();
    _button = RegisterChild<CButtonWidget>("Button", std::string());
    _button->InitFileName(BUTTON_LAYOUT_FILE);
    _button->_touchedEvent += new CWidgetDefaultCallback<CDialogueKillWidget, &CDialogueKillWidget::OnKillButton>(this);
}

void CDialogueKillWidget::OnKillButton()
{
    // The widget stays visible after the press; hiding it is up to whoever handles the event.
    _killEvent.Trigger(this);
}
