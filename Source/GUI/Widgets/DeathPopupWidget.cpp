/*
 * Opens with a localised death message and holds the dialogue queue while it is up. OnShow takes
 * the queue's lock and OnHide gives it back, so the two have to stay paired; the music returns
 * later, once the hide animation has ended.
 */
#include "GUI/Widgets/DeathPopupWidget.h"

#include "Audio/AudioSystem.h"
#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Localization/LocalizationSystem.h"
#include "UI/Text.h"

const char* const CDeathPopupWidget::LAYOUT_FILE = "Widgets/DeathPopupNode.csb";

CDeathPopupWidget::CDeathPopupWidget()
    : CWidget(LAYOUT_FILE, true)
    , _text(nullptr)
{
    _touchedEvent += new CWidgetDefaultCallback<CWidget, &CWidget::Hide>(this);
}

CDeathPopupWidget::~CDeathPopupWidget() = default;

void CDeathPopupWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    // The cast gives null when the layout's "Text" is absent or of another type, and SetText then
    // does nothing.
    _text = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Text"));
    RegisterOnTouchEvent("Panel");
}

void CDeathPopupWidget::RegisterChildren()
{
}

void CDeathPopupWidget::Show(const std::string& name)
{
    CWidget::Show();
    SetText(CLocalizationSystem::GetInstance()->Get("CHARACTER_DEATH", name));
}

void CDeathPopupWidget::SetText(const std::string& text)
{
    if (_text != nullptr)
        _text->setString(text);
}

void CDeathPopupWidget::OnShow()
{
    CWidget::OnShow();
    // A death told in a dialogue must stop the dialogue too.
    CEventSystem<CDialogueEventSystem>::GetInstance()->Lock();
    // Fetching the instance creates the audio system on first use, so the static call after it has
    // one to work on.
    CAudioSystem::GetInstance(false);
    CAudioSystem::PlayEffect("JingleDeath.ogg");
}

void CDeathPopupWidget::OnHide()
{
    CWidget::OnHide();
    CEventSystem<CDialogueEventSystem>::GetInstance()->Unlock();
}

void CDeathPopupWidget::OnHideAnimEnd()
{
    CWidget::OnHideAnimEnd();
    // The killing blow faded the music out and paused it; it comes back once the popup has gone.
    CAudioSystem::FadePausedMusicIn();
}
