/*
 * Turns queued game events into calls on the main scene's widgets, the plot, the player, the
 * achievements and the audio system. Widgets are looked up on every event and checked before use,
 * so a handler whose screen is absent skips that part and still returns true. Handlers act at
 * once, with two exceptions: achievement rewards go back onto the game queue as new events, and
 * blocked tutorial bubbles go onto the GUI queue between a block and an unblock event. Hiding the
 * interface and opening a service screen lock the right panel, and the handler that brings back
 * the bottom panel unlocks it.
 */
#include "Audio/AudioSystem.h"
#include "Events/EventSystem.h"
#include "Events/GUIEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/AchievementPopupWidget.h"
#include "GUI/Widgets/AmaDeviceWidget.h"
#include "GUI/Widgets/BlackoutWidget.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CaptionWidget.h"
#include "GUI/Widgets/ChapterWidget.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CreditsWidget.h"
#include "GUI/Widgets/CrucibleWidget.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/EquipmentWidget.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/LogFrameWidget.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/RestartReplayWidget.h"
#include "GUI/Widgets/SkillSlotsWidget.h"
#include "GUI/Widgets/SkillsWidget.h"
#include "GUI/Widgets/StoryWidget.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/TextPopupWidget.h"
#include "Game/GameManager.h"
#include "Platform/Steam/SteamIntegrationSystem.h"
#include "Scene/Node.h"
#include "Utils/Utils.h"

// The game events that drive the interface, the story, the tutorial, achievements and quests,
// the service screens and the music. Most hand their payload to one operation; the tutorial
// steps place their bubble beside the part of the interface they explain.

namespace {

// The width used both to measure a bubble and to draw it. The two must agree: a spot computed for
// one width does not fit a bubble wrapped at another.
const float BubbleLineWidth = 900.0f;
const char* const AchievementJingle = "JingleAchivementUnlocked.ogg";

// A tutorial bubble that stands over a bottom-panel button, pointing down at its top: beside it, the
// bubble would lie over the other buttons of the bars.
SBubbleSpot BesideButton(CButtonWidget* button, const std::string& text)
{
    // Without a button both the bubble and its arrow target fall back to the default screen
    // position, so callers need no check of their own.
    if (button == nullptr)
        return {GetDefaultScreenPosition(), GetDefaultScreenPosition()};
    // The spot depends on the size of the wrapped text, so the caller passes the localized text
    // rather than its key, and must then show that same text at BubbleLineWidth.
    return button->BubbleAbove(GetDynamicBubbleSize(text, BubbleLineWidth));
}

// Takes an event made with new. Fill its fields before the call, since callers here keep no hold
// on it once it is queued.
void QueueGUIEvent(CGUIEvent* event)
{
    CEventSystem<CGUIEventSystem>::GetInstance()->Enqueue(event);
}

// A tutorial bubble that goes through the GUI queue with the interface blocked around it.
void QueueBlockedBubble(const std::string& text, ARROW arrow, const cocos2d::Vec2& position,
                        const cocos2d::Vec2& target, float lineWidth = BubbleLineWidth)
{
    // The order of the three events matters: the block goes in ahead of the bubble and the release
    // behind it. Without the last one, nothing in this function would give the interface back.
    QueueGUIEvent(new CBlockInterfaceEvent());
    auto* bubble = new CShowBubbleEvent();
    bubble->Position = position;
    bubble->FirstArrowTarget = target;
    // The second arrow is unused, so its target only gets a neutral value.
    bubble->SecondArrowTarget = GetDefaultScreenPosition();
    bubble->Text = text;
    bubble->FirstArrow = arrow;
    bubble->SecondArrow = ARROW_NONE;
    bubble->Modal = false;
    // Must be the width that `position` was computed from. The inventory step, for one, measures
    // with WEAPON_SLOT_LINE_WIDTH and passes the same value here instead of the default.
    bubble->LineWidth = lineWidth;
    QueueGUIEvent(bubble);
    QueueGUIEvent(new CUnblockInterfaceEvent());
}

void Disable(CButtonWidget* button)
{
    if (button)
        button->Disable();
}

// Accepts null, so the highlight event and the tutorial steps can pass on whatever widget they
// were given or found.
void Glow(CWidget* widget)
{
    if (widget)
        widget->ShowGlow();
}

} // namespace

// ---- Presentation ----

bool CGameManager::ProcessEvent(const CShowDialogEvent* event)
{
    // The exploration screen, the log and the player's slot are cleared before the dialogue opens,
    // and they are cleared even when there is no dialogue widget. CReturnToExplorationEvent later
    // shows the exploration screen and the slot again.
    HideSceneWidget(&CMainScene::GetExplorationWidget);
    HideSceneWidget(&CMainScene::GetLogFrameWidget);
    HideSceneWidget(&CMainScene::GetPlayerSlot);
    if (CDialogueWidget* dialogue = SceneWidget(&CMainScene::GetDialogueWidget))
        dialogue->Show(_dialoguesManager.Get(event->DialogueName));
    return true;
}

bool CGameManager::ProcessEvent(const CShowTextPromptEvent* event)
{
    if (CTextPopupWidget* popup = SceneWidget(&CMainScene::GetTextPopupWidget))
        popup->Show(event->Text, event->CloseOnTouch);
    return true;
}

bool CGameManager::ProcessEvent(const CShowMultiTextPopupEvent* event)
{
    if (CTextPopupWidget* popup = SceneWidget(&CMainScene::GetTextPopupWidget))
        popup->ShowWithExtra(event->Text, event->NextTexts);
    return true;
}

bool CGameManager::ProcessEvent(const CShowTextBubbleEvent* event)
{
    if (CTextBubbleWidget* bubble = SceneWidget(&CMainScene::GetTextBubbleWidget))
    {
        // The centre doubles as the mark for "no place chosen". QueueTextBubble sends exactly this
        // position, so its bubbles may be moved below, while a bubble sent with another position
        // stays where the sender put it, at a line width of 900.
        const cocos2d::Vec2 centre = GetDefaultScreenPosition();
        // A screen open in front (the skills screen opened by itself when an item took its skill
        // away, the bag the player opened before moving on) leaves no room in the middle: a line
        // of the story told over it stands in that screen's free place, not over its list and slots.
        cocos2d::Vec2 place = event->Position;
        float lineWidth = BubbleLineWidth;
        if (event->Position == centre && _mainScene != nullptr)
            _mainScene->BubblePlaceFor(EOverlay::STORY_LINE, place, lineWidth);
        // No arrows are drawn for a plain line of text, so the centre merely fills both target
        // arguments.
        bubble->Show(event->Text, place, event->Modal, ARROW_NONE, centre, ARROW_NONE, centre, lineWidth);
    }
    return true;
}

bool CGameManager::ProcessEvent(const CShowArrowBubbleEvent* event)
{
    if (CTextBubbleWidget* bubble = SceneWidget(&CMainScene::GetTextBubbleWidget))
    {
        cocos2d::Vec2 place = event->Position;
        float lineWidth = event->LineWidth;
        // Only a bubble marked as a lesson may be given another place and width. Any other keeps
        // the sender's values, which were worked out together with its arrow targets; those
        // targets are passed on unchanged in both cases.
        if (event->Lesson && _mainScene != nullptr)
            _mainScene->BubblePlaceFor(EOverlay::LESSON, place, lineWidth);
        // Drops a bubble that is still up, so the new text, place and arrows replace it. The plain
        // text bubble handler above does not do this.
        bubble->ForceHide();
        bubble->Show(event->Text, place, event->Modal, event->FirstArrow, event->FirstArrowTarget,
                     event->SecondArrow, event->SecondArrowTarget, lineWidth);
    }
    return true;
}

bool CGameManager::ProcessEvent(const CShowChapterScreenEvent* event)
{
    if (CChapterWidget* chapter = SceneWidget(&CMainScene::GetChapterWidget))
        chapter->Show(event->Title, event->Subtitle);
    return true;
}

bool CGameManager::ProcessEvent(const CHideChapterScreenEvent*)
{
    HideSceneWidget(&CMainScene::GetChapterWidget);
    return true;
}

bool CGameManager::ProcessEvent(const CShowCaptionEvent* event)
{
    if (CCaptionWidget* caption = SceneWidget(&CMainScene::GetCaptionWidget))
        caption->Show(event->Text);
    return true;
}

bool CGameManager::ProcessEvent(const CHideCaptionEvent*)
{
    HideSceneWidget(&CMainScene::GetCaptionWidget);
    return true;
}

bool CGameManager::ProcessEvent(const CShowStoryTextEvent* event)
{
    if (CStoryWidget* story = SceneWidget(&CMainScene::GetStoryWidget))
        story->Show(event->Text);
    return true;
}

bool CGameManager::ProcessEvent(const CShowBlackoutEvent*)
{
    ShowSceneWidget(&CMainScene::GetBlackoutWidget);
    return true;
}

bool CGameManager::ProcessEvent(const CHideBlackoutEvent*)
{
    HideSceneWidget(&CMainScene::GetBlackoutWidget);
    return true;
}

bool CGameManager::ProcessEvent(const CShowRestartPopupEvent*)
{
    ShowSceneWidget(&CMainScene::GetRestartReplayWidget);
    return true;
}

bool CGameManager::ProcessEvent(const CPlayCreditsEvent*)
{
    ShowSceneWidget(&CMainScene::GetCreditsWidget);
    return true;
}

bool CGameManager::ProcessEvent(const CChangeCharacterEvent* event)
{
    if (CCharacterSlot* slot = SceneWidget(&CMainScene::GetPlayerSlot))
        slot->Set("PlayerCharacter", event->CharacterNode, true);
    return true;
}

bool CGameManager::ProcessEvent(const CShowFirstEnemyEvent*)
{
    ShowSceneWidget(&CMainScene::GetPlayerSlot);
    if (CCharacterSlot* slot = SceneWidget(&CMainScene::GetEnemySlot))
        slot->Set("enemy", "WraithNode", false);
    return true;
}

bool CGameManager::ProcessEvent(const CHideInterfaceEvent*)
{
    // Fetched once because it is needed on both sides of the hiding: its buttons are reset first,
    // while the locks come after the interface is gone.
    CBottomPanelWidget* panel = SceneWidget(&CMainScene::GetBottomPanelWidget);
    if (panel)
        panel->ResetAllButtons();
    if (_mainScene)
    {
        _mainScene->HideAllInterface();
        _mainScene->LockRightPanel();
    }
    if (panel)
    {
        // These four locks are lifted one at a time: the equipment and skills tutorial steps open
        // their own sections, and CUnlockAchievementsEvent and CUnlockValuablesEvent open the
        // other two. Showing the bottom panel again does not lift them.
        panel->LockEquipment();
        panel->LockAchievements();
        panel->LockSkills();
        panel->LockValuables();
    }
    return true;
}

bool CGameManager::ProcessEvent(const CShowBottomPanelEvent*)
{
    if (_mainScene == nullptr)
        return true;
    // Unlocked even when the panels are already on screen, since a service screen locks the right
    // panel without hiding the bottom ones. Only the showing depends on their being hidden.
    _mainScene->UnlockRightPanel();
    if (_mainScene->IsPanelsHidden())
        _mainScene->ShowBottomPanels(true);
    return true;
}

bool CGameManager::ProcessEvent(const CHighlightWidgetEvent* event)
{
    Glow(event->Widget);
    return true;
}

bool CGameManager::ProcessEvent(const COpenSkillScreenEvent*)
{
    CSkillsWidget* skills = SceneWidget(&CMainScene::GetSkillsWidget);
    if (skills == nullptr)
        return true;
    // Opening goes through the button's own touch handler, so it is called only for a closed
    // screen; on an open one it would count as a second press.
    if (!skills->IsVisible())
        _mainScene->OnSkillsButtonTouched();
    // Set after the opening, so the passive skills are selected whether the screen was just opened
    // or was already up.
    skills->SetSkillMode(SKILL_TYPE_PASSIVE);
    return true;
}

// ---- Service screens ----

bool CGameManager::ProcessEvent(const CShowMerchantEvent* event)
{
    if (_mainScene)
        _mainScene->LockRightPanel();
    ShowMerchant(event->MerchantName);
    return true;
}

// Opens the screen only if both the merchant and the widget are found; an unknown name shows
// nothing. Locking the right panel is left to the callers.
void CGameManager::ShowMerchant(const std::string& merchantName)
{
    CMerchant* merchant = _merchantsManager.Get(merchantName);
    CMerchantWidget* screen = SceneWidget(&CMainScene::GetMerchantWidget);
    if (merchant && screen)
        screen->Show(merchant);
}

bool CGameManager::ProcessEvent(const CShowSpecialMerchantEvent* event)
{
    // Looked up before the panel is locked, so an unknown merchant does not leave the right panel
    // locked with no screen to show for it.
    if (_merchantsManager.Get(event->MerchantName))
    {
        if (_mainScene)
            _mainScene->LockRightPanel();
        ShowMerchant(event->MerchantName);
    }
    // Releases a lock on the game queue that this handler did not take itself. It stands outside
    // the check so that an unknown merchant name does not leave the queue held.
    CEventSystem<CGameEventSystem>::GetInstance()->Unlock();
    return true;
}

bool CGameManager::ProcessEvent(const CShowCrucibleEvent*)
{
    if (_mainScene)
        _mainScene->LockRightPanel();
    ShowSceneWidget(&CMainScene::GetCrucibleWidget);
    return true;
}

bool CGameManager::ProcessEvent(const CShowAmalgamationEvent*)
{
    if (_mainScene)
        _mainScene->LockRightPanel();
    ShowSceneWidget(&CMainScene::GetAmalgamationWidget);
    return true;
}

// ---- Story ----

bool CGameManager::ProcessEvent(const CFinishTutorialEvent*)
{
    // The order counts: the main game is set up first, chapter 1 starts on top of it, and the save
    // comes last so that it records the chapter just started.
    _plot.InitializeMainGame();
    _plot.StartChapter(1);
    _plot.SaveChapter();
    return true;
}

bool CGameManager::ProcessEvent(const CStartChapterEvent* event)
{
    // Unlike the end of the tutorial, this handler makes no SaveChapter call after starting the
    // chapter.
    _plot.StartChapter(event->Chapter);
    return true;
}

bool CGameManager::ProcessEvent(const CAdvancePlotStepEvent*)
{
    _plot.AdvanceStep();
    return true;
}

bool CGameManager::ProcessEvent(const CAdvancePlotChapterEvent*)
{
    _plot.AdvanceChapter();
    return true;
}

bool CGameManager::ProcessEvent(const CSetPlotChapterEvent* event)
{
    _plot.SetChapter(event->Chapter);
    return true;
}

bool CGameManager::ProcessEvent(const CSetPlotStepEvent* event)
{
    _plot.SetStep(event->Step);
    return true;
}

bool CGameManager::ProcessEvent(const CResetLocationsEvent*)
{
    // This is the counter that entering a location raises while locations can be rolled, and that
    // a failed visit lowers again. CNextLocationEvent saves it when the player moves on.
    _plot.ResetLocationCounter();
    return true;
}

bool CGameManager::ProcessEvent(const CSetSpecialOutcomeEvent* event)
{
    _plot.SetSpecialOutcome(event->SpecialOutcome);
    return true;
}

bool CGameManager::ProcessEvent(const CMoodCheckEvent*)
{
    return true;
}

// ---- The player's destinations ----

bool CGameManager::ProcessEvent(const CBlockLocationEvent* event)
{
    _player.BlockLocation(event->LocationName);
    return true;
}

bool CGameManager::ProcessEvent(const CUnblockLocationEvent* event)
{
    _player.UnblockLocation(event->LocationName);
    return true;
}

bool CGameManager::ProcessEvent(const CAddExtraLocationEvent* event)
{
    _player.AddExtraLocation(event->LocationName, event->Ring);
    return true;
}

bool CGameManager::ProcessEvent(const CRemoveExtraLocationEvent* event)
{
    _player.RemoveExtraLocation(event->LocationName, event->Ring);
    return true;
}

bool CGameManager::ProcessEvent(const CChangeLocationEvent* event)
{
    // Sets the place directly: unlike CTravelToEvent, this handler opens no new visit and puts no
    // barrier on the game queue.
    _player.SetCurrentLocation(event->LocationName);
    return true;
}

// ---- Achievements and quests ----

bool CGameManager::ProcessEvent(const CAchievementProgressedEvent* event)
{
    ProgressAchievement(event->AchievementName);
    return true;
}

// Reports progress that has already been made: it reads the counter but does not advance it.
// Advancing is the work of CProgressAchievementEvent, whose handler in turn shows nothing itself.
void CGameManager::ProgressAchievement(const std::string& achievementName)
{
    CAchievement* achievement = _achievementsManager.Get(achievementName);
    if (achievement == nullptr)
        return;
    const int counter = achievement->GetProgressCounter();
    const int goal = achievement->GetProgressGoal();
    const EAwardType awardType = achievement->GetAwardType();
    if (CAchievementPopupWidget* popup = SceneWidget(&CMainScene::GetAchievementPopupWidget))
    {
        // A popup from an earlier report is cut short, so when two reports come close together the
        // later one is shown.
        popup->ForceHide();
        // The goal goes before the counter here. The last argument is true only when the
        // achievement has a defined award.
        popup->Show(achievement->GetDescription(), goal, counter, achievement->GetAwardIcon(), awardType,
                    awardType != AWARD_TYPE_UNDEFINED);
    }
    // The jingle and the Steam unlock belong to the report that finds the counter exactly at the
    // goal. With a goal of 10, a report at 3 ends here after its popup, and one at 10 goes on.
    if (counter != goal)
        return;
    CAudioSystem::PlayEffect(AchievementJingle);
    // Steam is optional, and an achievement it does not know stays within the game. The game's own
    // achievement name is used as the Steam name, so the two must match.
    if (_steamIntegration && _steamIntegration->AchievementExists(achievementName.c_str()))
        _steamIntegration->SetAchievement(achievementName.c_str(), false);
}

bool CGameManager::ProcessEvent(const CProgressAchievementEvent* event)
{
    if (CAchievement* achievement = _achievementsManager.Get(event->AchievementName))
        achievement->AdvanceProgress();
    return true;
}

bool CGameManager::ProcessEvent(const CAchievementUnlockedEvent* event)
{
    CAchievement* achievement = _achievementsManager.Get(event->AchievementName);
    if (achievement == nullptr)
        return true;
    const EAwardType type = achievement->GetAwardType();
    // Both kinds of skill award become a skill learned at level 1, and an item award becomes a
    // modal find, the same events that skill and item outcomes of a location queue. Other award
    // types, the undefined one included, give nothing here.
    if (type == AWARD_TYPE_COMBAT_SKILL || type == AWARD_TYPE_PASSIVE_SKILL)
    {
        auto* learned = new CSkillLearnedEvent();
        learned->SkillName = achievement->GetAwardValue();
        learned->Level = 1;
        QueueGameEvent(learned);
    }
    else if (type == AWARD_TYPE_ITEM)
    {
        auto* found = new CItemFoundEvent();
        found->ItemName = achievement->GetAwardValue();
        found->Modal = true;
        QueueGameEvent(found);
    }
    return true;
}

bool CGameManager::ProcessEvent(const CQuestReceivedEvent* event)
{
    _player.ReceiveQuest(event->QuestName);
    return true;
}

bool CGameManager::ProcessEvent(const CQuestCompletedEvent* event)
{
    _player.CompleteQuest(event->QuestName);
    return true;
}

// ---- Interface unlocking ----

bool CGameManager::ProcessEvent(const CUnlockAchievementsEvent*)
{
    if (CBottomPanelWidget* panel = SceneWidget(&CMainScene::GetBottomPanelWidget))
        panel->UnlockAchievements();
    return true;
}

bool CGameManager::ProcessEvent(const CUnlockValuablesEvent*)
{
    if (CBottomPanelWidget* panel = SceneWidget(&CMainScene::GetBottomPanelWidget))
        panel->UnlockValuables();
    // Recorded in the plot even when there is no bottom panel to unlock.
    _plot.SetTaughtValuables();
    return true;
}

// ---- Tutorial steps ----

bool CGameManager::ProcessEvent(const CTutorialSkillsEvent*)
{
    const char* const headerKey = "TUTORIAL_SKILLS_4";
    if (CExplorationWidget* exploration = SceneWidget(&CMainScene::GetExplorationWidget))
    {
        // The header is shown as localized text, and the log gets the key it came from. The empty
        // string stands where GetExplorationLogMessage puts the place's name for a successful
        // visit; this text needs none.
        exploration->ShowHeader(Text(headerKey));
        exploration->SetLogTextKey(headerKey, std::string());
    }
    CBottomPanelWidget* panel = SceneWidget(&CMainScene::GetBottomPanelWidget);
    if (panel == nullptr)
        return true;
    panel->UnlockSkills();
    // With the skills section just unlocked, the neighbouring buttons are switched off to steer
    // the player to the one that glows. Disable skips a button the panel does not have.
    Disable(panel->GetArrowButton());
    Disable(panel->GetXButton());
    Disable(panel->GetEquipmentButton());
    Disable(panel->GetValuablesButton());
    panel->ForceHideX();
    const std::string text = Text("TUTORIAL_SKILLS_5");
    const SBubbleSpot placed = BesideButton(panel->GetSkillsButton(), text);
    if (CTextBubbleWidget* bubble = SceneWidget(&CMainScene::GetTextBubbleWidget))
    {
        // Shown directly and with no interface block around it, unlike the equipment step, which
        // sends its bubble through the GUI queue.
        bubble->ForceHide();
        bubble->Show(text, placed.position, false, ARROW_BELOW, placed.target, ARROW_NONE,
                     GetDefaultScreenPosition(), BubbleLineWidth);
    }
    Glow(panel->GetSkillsButton());
    return true;
}

bool CGameManager::ProcessEvent(const CTutorialSkillScreenEvent*)
{
    CSkillsWidget* skills = SceneWidget(&CMainScene::GetSkillsWidget);
    if (skills == nullptr)
        return true;
    // The lesson stands where the screen's warning stands, in its free place under the rows, while the
    // row to fill glows: over the tabs it would leave the window, and over the rows hide their slots.
    if (CTextBubbleWidget* bubble = SceneWidget(&CMainScene::GetTextBubbleWidget))
    {
        // The centre and the standard width are what remains if no scene is there to offer a
        // better place.
        cocos2d::Vec2 place = GetDefaultScreenPosition();
        float lineWidth = BubbleLineWidth;
        if (_mainScene != nullptr)
            _mainScene->BubblePlaceFor(EOverlay::LESSON, place, lineWidth);
        bubble->ForceHide();
        // Without arrows the targets have no use, so the bubble's own place is passed for both.
        bubble->Show(Text("TUTORIAL_SKILLS_6"), place, false, ARROW_NONE, place, ARROW_NONE, place, lineWidth);
    }
    Glow(skills->GetCombatSkillSlots());
    return true;
}

bool CGameManager::ProcessEvent(const CTutorialEquipmentEvent*)
{
    const char* const headerKey = "TUTORIAL_EQUIPMENT_3";
    if (CExplorationWidget* exploration = SceneWidget(&CMainScene::GetExplorationWidget))
    {
        exploration->ShowHeader(Text(headerKey));
        exploration->SetLogTextKey(headerKey, std::string());
    }
    CBottomPanelWidget* panel = SceneWidget(&CMainScene::GetBottomPanelWidget);
    if (panel == nullptr)
        return true;
    panel->UnlockEquipment();
    Disable(panel->GetArrowButton());
    const std::string text = Text("TUTORIAL_EQUIPMENT_2");
    const SBubbleSpot placed = BesideButton(panel->GetEquipmentButton(), text);
    // The bubble waits its turn behind whatever the GUI queue already holds, while the glow below
    // is asked for at once.
    QueueBlockedBubble(text, ARROW_BELOW, placed.position, placed.target);
    Glow(panel->GetEquipmentButton());
    return true;
}

bool CGameManager::ProcessEvent(const CTutorialInventoryEvent*)
{
    CEquipmentWidget* equipment = SceneWidget(&CMainScene::GetEquipmentWidget);
    if (equipment == nullptr)
        return true;
    const std::string text = Text("TUTORIAL_EQUIPMENT_4");
    // One width serves both the measuring and the drawing, so the bubble keeps the size its spot
    // beside the weapon slot was computed for.
    const float lineWidth = CEquipmentWidget::WEAPON_SLOT_LINE_WIDTH;
    const SBubbleSpot spot = equipment->WeaponSlotBubbleSpot(GetDynamicBubbleSize(text, lineWidth));
    QueueBlockedBubble(text, ARROW_RIGHT, spot.position, spot.target, lineWidth);
    return true;
}

// ---- Music ----

bool CGameManager::ProcessEvent(const CPlayMusicEvent* event)
{
    CAudioSystem::PlayMusic(event->TrackName, event->Loop);
    // Asking for a looping track also lifts the lock set by CLockLoopingMusicEvent. A track played
    // once leaves that lock as it was.
    if (event->Loop)
        CAudioSystem::UnlockLoopingMusic();
    return true;
}

bool CGameManager::ProcessEvent(const CCrossFadeMusicEvent* event)
{
    CAudioSystem::CrossFadeMusic(event->TrackName, event->Loop);
    // The same rule as for a plain start: only a looping track lifts the looping lock.
    if (event->Loop)
        CAudioSystem::UnlockLoopingMusic();
    return true;
}

bool CGameManager::ProcessEvent(const CFadeOutMusicEvent*)
{
    CAudioSystem::FadeMusicOut(false);
    return true;
}

bool CGameManager::ProcessEvent(const CPlayLocationMusicEvent*)
{
    CAudioSystem::PlayLocationMusic();
    return true;
}

bool CGameManager::ProcessEvent(const CPlayLocationAmbientEvent*)
{
    CAudioSystem::PlayLocationAmbient();
    return true;
}

bool CGameManager::ProcessEvent(const CSetMusicOverrideEvent* event)
{
    CAudioSystem::SetMusicOverride(event->TrackName);
    return true;
}

bool CGameManager::ProcessEvent(const CClearMusicOverrideEvent*)
{
    CAudioSystem::ClearMusicOverride();
    return true;
}

bool CGameManager::ProcessEvent(const CLockLocationMusicEvent*)
{
    // A separate lock from the looping one below. Starting a looping track through the handlers
    // above makes no call to release this one; CUnlockLocationMusicEvent does that.
    CAudioSystem::LockLocationMusic();
    return true;
}

bool CGameManager::ProcessEvent(const CUnlockLocationMusicEvent*)
{
    CAudioSystem::UnlockLocationMusic();
    return true;
}

bool CGameManager::ProcessEvent(const CLockLoopingMusicEvent*)
{
    CAudioSystem::LockLoopingMusic();
    return true;
}

bool CGameManager::ProcessEvent(const CUnlockLoopingMusicEvent*)
{
    CAudioSystem::UnlockLoopingMusic();
    return true;
}
