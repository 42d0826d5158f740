/*
 * Fades the music out when the kill button appears and turns a press on that button into the kill
 * event. RegisterChildren gives the child button its own layout and hooks OnKillButton to its
 * touch; OnKillButton only passes the press on with this widget as sender, so hiding the widget is
 * left to the listener.
 */
#include "GUI/Widgets/EncounterKillWidget.h"

#include "Audio/AudioSystem.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/WidgetCallback.h"

const char* const CEncounterKillWidget::LAYOUT_FILE = "Widgets/KillWidgetEncounter.csb";
const char* const CEncounterKillWidget::BUTTON_LAYOUT_FILE = "Widgets/KillButtonSmall.csb";

CEncounterKillWidget::CEncounterKillWidget()
    : CKillWidget(LAYOUT_FILE)
    , _button(nullptr)
{
}

CEncounterKillWidget::~CEncounterKillWidget() = default;

void CEncounterKillWidget::OnShow()
{
    CWidget::OnShow();
    // The kill is played in silence; the death popup that follows brings the music back.
    CAudioSystem::GetInstance(false);
    CAudioSystem::FadeMusicOut(true);
}

void CEncounterKillWidget::RegisterChildren()
{
    CKillWidget::RegisterChildren();
    _button = RegisterChild<CButtonWidget>("Button", std::string());
    _button->InitFileName(BUTTON_LAYOUT_FILE);
    _button->_touchedEvent += new CWidgetDefaultCallback<CEncounterKillWidget, &CEncounterKillWidget::OnKillButton>(this);
}

void CEncounterKillWidget::OnKillButton()
{
    _killEvent.Trigger(this);
}
