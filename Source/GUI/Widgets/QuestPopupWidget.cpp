/*
 * Announces a new or completed quest and holds the game, encounter and dialogue queues meanwhile.
 * Show puts away an earlier popup, sets the texts and icon and starts the show; OnShow locks the
 * three queues and OnHideAnimEnd unlocks them, so each lock must meet one unlock. The same widget
 * serves one quest after another, which is why Show sets the texts and the icon's shader again
 * each time.
 */
#include "GUI/Widgets/QuestPopupWidget.h"

#include "Audio/AudioSystem.h"
#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Localization/LocalizationSystem.h"
#include "UI/Text.h"

const char* const CQuestPopupWidget::LAYOUT_FILE = "Widgets/QuestPopupNode.csb";

namespace {

// The queues the popup holds, in the order it takes and releases them.
CEventSystemBase* (*const HELD_QUEUES[])() = {
    &CEventSystem<CGameEventSystem>::GetInstance,
    &CEventSystem<CEncounterEventSystem>::GetInstance,
    &CEventSystem<CDialogueEventSystem>::GetInstance,
};

std::string Localized(const std::string& key)
{
    return CLocalizationSystem::GetInstance()->Get(key.c_str());
}

void SetString(cocos2d::ui::Text* text, const std::string& string)
{
    // A node that is missing from the layout, or is not a text, is null after Init's casts and is
    // skipped.
    if (text != nullptr)
        text->setString(string);
}

} // namespace

CQuestPopupWidget::CQuestPopupWidget()
    : CWidget(LAYOUT_FILE, true)
    , _mainScene(nullptr)
    , _panel(nullptr)
    , _icon(nullptr)
    , _header(nullptr)
    , _name(nullptr)
    , _description(nullptr)
    , _status(nullptr)
{
    _touchedEvent += new CWidgetDefaultCallback<CWidget, &CWidget::Hide>(this);
}

CQuestPopupWidget::~CQuestPopupWidget() = default;

void CQuestPopupWidget::InitMainScene(CMainScene* scene)
{
    _mainScene = scene;
}

void CQuestPopupWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _panel = GetChildByName("Panel");
    _icon = GetChildByName("Icon");
    _header = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Header"));
    _name = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Name"));
    _description = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Description"));
    _status = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Status"));
    RegisterOnTouchEvent("Panel");
}

void CQuestPopupWidget::Show(const std::string& nameKey, const std::string& descriptionKey, bool completed)
{
    // A popup still on screen is put away at once.
    ForceHide();
    SetName(Localized(nameKey));
    SetDescription(Localized(descriptionKey));
    if (completed)
    {
        SetHeader(Localized("QUEST_COMPLETE"));
        SetStatusText(Localized("QUEST_STATUS_COMPLETED"));
        // The icon may still be grey from a new quest shown before, so the default shader has to
        // be put back.
        ApplyDefaultShader(_icon);
    }
    else
    {
        SetHeader(Localized("QUEST_NEW"));
        SetStatusText(Localized("QUEST_STATUS_IN_PROGRESS"));
        ApplyGrayscaleShader(_icon);
    }
    CWidget::Show();
}

void CQuestPopupWidget::OnShow()
{
    // Whichever queue the quest came from (game, fight or dialogue), all three wait for the
    // popup; they go on when its hide animation has ended.
    for (auto queue : HELD_QUEUES)
        queue()->Lock();
    CAudioSystem::GetInstance(false);
    CAudioSystem::PlayEffect("quest_sound.ogg");
}

// The queues stay locked when hiding starts; OnHideAnimEnd releases them once the animation is
// over.
void CQuestPopupWidget::OnHide()
{
}

void CQuestPopupWidget::OnHideAnimEnd()
{
    for (auto queue : HELD_QUEUES)
        queue()->Unlock();
    // Tested after the unlocking: if a released queue has shown the popup again by then, the state
    // is no longer hiding and the new quest must stay up.
    if (_state == STATE_HIDING)
        ForceHide();
}

void CQuestPopupWidget::SetHeader(const std::string& text)
{
    SetString(_header, text);
}

void CQuestPopupWidget::SetName(const std::string& text)
{
    SetString(_name, text);
}

void CQuestPopupWidget::SetDescription(const std::string& text)
{
    SetString(_description, text);
}

void CQuestPopupWidget::SetStatusText(const std::string& text)
{
    SetString(_status, text);
}
