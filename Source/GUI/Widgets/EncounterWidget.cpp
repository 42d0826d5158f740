/*
 * Runs the combat screen: it shows the log, skill buttons, prompt, kill button and result popups,
 * and turns the player's presses into events on the encounter queue. For a skill,
 * SetSkillAnimNumbers queues both sides' numbers behind a lock, ShowSkillAnim starts the
 * animation, and its impact releases them. The encounter queue is likewise held while the kill
 * button waits, and is unlocked at the end of the skill bar's animations. InitMainScene has to
 * precede Init, which takes the animation slot from the scene. A result popup that finishes stops
 * the encounter.
 */
#include "GUI/Widgets/EncounterWidget.h"

#include "Events/EncounterEvents.h"
#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "Events/FloatingTextEvents.h"
#include "Game/Encounter/Encounter.h"
#include "Game/Plot/Plot.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/AmbushDefeatAnim.h"
#include "GUI/Widgets/BloodyVictoryAnim.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CombatSkillButton.h"
#include "GUI/Widgets/DefeatAnim.h"
#include "GUI/Widgets/EmptyPanelWidget.h"
#include "GUI/Widgets/EncounterKillWidget.h"
#include "GUI/Widgets/EncounterSpeechWidget.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/LogFrameWidget.h"
#include "GUI/Widgets/SkillAnimSlot.h"
#include "GUI/Widgets/SkillPromptWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/TriggerPopupWidget.h"
#include "GUI/Widgets/VictoryAnim.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Localization/LocalizationSystem.h"
#include "Scene/Label.h"
#include "Studio/ActionTimeline.h"
#include "UI/ListView.h"
#include "UI/Text.h"
#include "Utils/Utils.h"

const char* const CEncounterWidget::LAYOUT_FILE = "Widgets/EncounterWidget.csb";

namespace {

const char* const kShowCombatSkills = "ShowCombatSkills";
const char* const kHideCombatSkills = "HideCombatSkills";
const char* const kPlayer = "Player";
const char* const kStats[] = {"Fortitude", "Defense", "Willpower"};
const char* const kSkillButtonNodes[] = {"CombatSkill0", "CombatSkill1", "CombatSkill2"};
const float LOG_SCROLL_TIME = 0.2f;

CEventSystemBase* EncounterQueue()
{
    return CEventSystem<CEncounterEventSystem>::GetInstance();
}

template <class TEvent>
void QueueNumber(CEventSystemBase* queue, int value, const char* stat)
{
    auto* event = new TEvent();
    event->Value = value;
    event->Stat = stat;
    queue->Enqueue(event);
}

// Six numbers of one side: each stat's loss (as a negative value), then each stat's gain.
template <class TEvent>
void QueueSideNumbers(CEventSystemBase* queue, CEncounterLog* log, const std::string& turnOwner,
                      const std::string& target)
{
    // Stats without a change are queued too, as zeros. If the log reports only 3 Fortitude lost,
    // the queue receives -3, 0, 0 and then 0, 0, 0.
    for (const char* stat : kStats)
        QueueNumber<TEvent>(queue, -log->GetLastTurnStatLost(turnOwner, target, stat, 0), stat);
    for (const char* stat : kStats)
        QueueNumber<TEvent>(queue, log->GetLastTurnStatGained(turnOwner, target, stat, 0), stat);
}

// One stat with damage above zero is enough; the amount does not matter, since the answer only
// decides on a knockback.
bool TookDamage(CEncounterLog* log, const std::string& turnOwner, const std::string& target)
{
    for (const char* stat : kStats)
        if (log->GetLastTurnDamageTaken(turnOwner, target, stat, 0) > 0)
            return true;
    return false;
}

} // namespace

CEncounterWidget::CEncounterWidget()
    : CWidget(LAYOUT_FILE, false)
    , _mainScene(nullptr)
    , _speechWidget(nullptr)
    , _logFrame(nullptr)
    , _skillButtonBackground(nullptr)
    , _skillButtons{nullptr, nullptr, nullptr}
    , _killWidget(nullptr)
    , _triggerPopup(nullptr)
    , _logList(nullptr)
    , _logEntryTemplate(nullptr)
    , _victoryAnim(nullptr)
    , _defeatAnim(nullptr)
    , _bloodyVictoryAnim(nullptr)
    , _ambushDefeatAnim(nullptr)
    , _skillAnimSlot(nullptr)
    , _skillPrompt(nullptr)
    , _selectedSkill(-1)
    , _encounter(nullptr)
    , _plot(nullptr)
    , _extraTurnAnim(false)
    , _knockbackPlayer(false)
    , _knockbackEnemy(false)
    , _skillsLocked(false)
    , _numbersHeld(false)
{
}

// The callbacks hung on the scene's skill animation slot stay with it: the screen and the slot
// both live until the process ends.
CEncounterWidget::~CEncounterWidget() = default;

void CEncounterWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _speechWidget = RegisterChild<CEncounterSpeechWidget>("SpeechBubbles");

    _victoryAnim = RegisterChild<CVictoryAnim>("Victory");
    _defeatAnim = RegisterChild<CDefeatAnim>("Defeat");
    _bloodyVictoryAnim = RegisterChild<CBloodyVictoryAnim>("VictoryBloody");
    _ambushDefeatAnim = RegisterChild<CAmbushDefeatAnim>("DefeatAmbush");
    // The casts give the four popups one common pointer type, which the braced list needs.
    // Whichever of them is played, its end leads to the same method.
    for (CEncounterResultAnim* popup : {static_cast<CEncounterResultAnim*>(_victoryAnim),
                                        static_cast<CEncounterResultAnim*>(_defeatAnim),
                                        static_cast<CEncounterResultAnim*>(_bloodyVictoryAnim),
                                        static_cast<CEncounterResultAnim*>(_ambushDefeatAnim)})
        popup->_finishedEvent +=
            new CWidgetDefaultCallback<CEncounterWidget, &CEncounterWidget::OnEncounterEndAnimationDone>(this);

    _skillPrompt = RegisterChild<CSkillPromptWidget>("SkillPrompt");
    _skillPrompt->_hiddenEvent +=
        new CWidgetDefaultCallback<CEncounterWidget, &CEncounterWidget::OnHideSkillPrompt>(this);

    _skillButtonBackground = RegisterChild<CEmptyPanelWidget>("SkillButtonBackground");
    for (int i = 0; i < SKILL_BUTTON_COUNT; ++i)
    {
        // This callback passes the sender on, unlike the default ones used for the other children,
        // so that one method can serve the whole row and find the index itself.
        _skillButtons[i] = RegisterChild<CCombatSkillButton>(kSkillButtonNodes[i]);
        _skillButtons[i]->_touchedEvent +=
            new CWidgetCallback<CEncounterWidget, &CEncounterWidget::OnCombatSkillButton>(this);
    }

    _killWidget = RegisterChild<CEncounterKillWidget>("KillWidget");
    _killWidget->_killEvent += new CWidgetDefaultCallback<CEncounterWidget, &CEncounterWidget::OnKillButton>(this);

    _triggerPopup = RegisterChild<CTriggerPopupWidget>("TriggerPopup");
}

void CEncounterWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);

    _logList = dynamic_cast<cocos2d::ui::ListView*>(GetChildByName("Log"));
    if (_logList != nullptr)
    {
        _logList->setScrollBarEnabled(false);
        _logList->setClippingEnabled(true);
    }
    _logEntryTemplate = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("DefaultLogEntry"));
    // The template stays hidden in the layout and serves only as the source PushLog clones its
    // lines from.
    if (_logEntryTemplate != nullptr)
        _logEntryTemplate->setVisible(false);

    // The slot is fetched once, here. With no scene set by now it stays null, and ShowSkillAnim
    // then releases the numbers at once instead of waiting for an impact.
    _skillAnimSlot = _mainScene != nullptr ? _mainScene->GetSkillAnimSlot() : nullptr;
    if (_skillAnimSlot != nullptr)
    {
        _skillAnimSlot->_startedEvent +=
            new CWidgetDefaultCallback<CEncounterWidget, &CEncounterWidget::OnSkillAnimStarted>(this);
        _skillAnimSlot->_impactEvent +=
            new CWidgetDefaultCallback<CEncounterWidget, &CEncounterWidget::OnSkillAnimImpact>(this);
        _skillAnimSlot->_endedEvent +=
            new CWidgetDefaultCallback<CEncounterWidget, &CEncounterWidget::OnSkillAnimEnded>(this);
    }

    if (_speechWidget != nullptr && _speechWidget->IsVisible())
        _speechWidget->Hide();

    if (_timeline == nullptr)
        return;
    // The callback sits on the animation's last frame, and it is what unlocks the encounter queue.
    // The existence check comes first because the end frame is read from the animation's own
    // entry.
    if (_timeline->IsAnimationInfoExists(kShowCombatSkills))
        _timeline->addFrameEndCallFunc(_timeline->getAnimationInfo(kShowCombatSkills).endIndex,
                                       "OnShowCombatSkillsEnd", [this]() { OnShowCombatSkillsEnd(); });
    if (_timeline->IsAnimationInfoExists(kHideCombatSkills))
        _timeline->addFrameEndCallFunc(_timeline->getAnimationInfo(kHideCombatSkills).endIndex,
                                       "OnHideCombatSkillsEnd", [this]() { OnHideCombatSkillsEnd(); });
}

void CEncounterWidget::InitLogFrame(CLogFrameWidget* logFrame)
{
    _logFrame = logFrame;
}

void CEncounterWidget::InitMainScene(CMainScene* mainScene)
{
    _mainScene = mainScene;
}

void CEncounterWidget::SetPlot(CPlot* plot)
{
    _plot = plot;
}

// Only the pointer is kept. Null is allowed, and the methods that read the fight check for it
// before they use it.
void CEncounterWidget::InitEncounter(CEncounter* encounter)
{
    _encounter = encounter;
}

bool CEncounterWidget::IsActive()
{
    return IsVisible();
}

void CEncounterWidget::OnMouseScrolled(EScrollDirection direction)
{
    // The wheel reads back over the fight, a few lines a turn of it.
    if (_logList == nullptr || _logEntryTemplate == nullptr)
        return;
    // One notch moves three template heights: with a template 20 high the step is 60.
    const float step = 3.0f * _logEntryTemplate->getContentSize().height;
    // A scroll still under way is stopped before the new target is worked out, so that quick
    // notches do not compete with each other.
    _logList->stopOverallScroll();
    _logList->scrollToPercentVertical(CalculateScrollPercent(_logList, step, direction == SCROLL_UP), LOG_SCROLL_TIME, true);
}

// Clears what the previous fight left (log lines, waiting numbers, the list of shown animations)
// before the screen comes up, and closes a speech bubble that is still open afterwards.
void CEncounterWidget::Show()
{
    ClearLog();
    DropWaitingNumbers();
    _shownSkillAnims.clear();
    // A fight that starts while the last one's screen is still closing (its result popup fading)
    // would be ignored by the base Show and played on a screen that then disappears.
    if (GetState() == STATE_HIDING)
        ForceHide();
    CWidget::Show();
    if (_logFrame != nullptr)
        _logFrame->ShowAsCombat();
    if (_speechWidget != nullptr && _speechWidget->IsVisible())
        _speechWidget->Hide();
}

// The argument is ignored; going through the plain Show gives this form the same clean-up.
void CEncounterWidget::Show(const std::string&)
{
    Show();
}

void CEncounterWidget::Hide()
{
    // The frame takes the exploration screen's header when that screen is there to fill it; after
    // a fight that leads elsewhere (a popup, a dialogue) an empty band would stand at the top.
    CExplorationWidget* exploration = _mainScene != nullptr ? _mainScene->GetExplorationWidget() : nullptr;
    // The choice rests on whether the exploration screen is visible at this moment, so it has to
    // be shown before this screen is hidden if the frame is to take its header.
    if (_logFrame != nullptr && exploration != nullptr && exploration->IsVisible())
        _logFrame->ShowAsExploration();
    else if (_logFrame != nullptr)
        _logFrame->Hide();
    ClearLog();
    CWidget::Hide();
}

// Only plays the animation. The queue is unlocked at its end but not locked here, so the caller
// takes care of the lock.
void CEncounterWidget::ShowCombatSkills()
{
    PlayAnim(kShowCombatSkills, false);
}

void CEncounterWidget::HideCombatSkills()
{
    PlayAnim(kHideCombatSkills, false);
}

void CEncounterWidget::OnShowCombatSkillsEnd()
{
    EncounterQueue()->Unlock();
}

void CEncounterWidget::OnHideCombatSkillsEnd()
{
    EncounterQueue()->Unlock();
}

void CEncounterWidget::UnlockCombatSkills()
{
    for (CCombatSkillButton* button : _skillButtons)
        button->Enable();
    _skillsLocked = false;
}

// Blocks the whole row: the buttons are disabled, and _skillsLocked makes OnCombatSkillButton drop
// a press that still arrives. LockSkill is different, as it marks a single card, which still
// answers a press with a sound and a warning.
void CEncounterWidget::LockCombatSkills()
{
    for (CCombatSkillButton* button : _skillButtons)
        button->Disable();
    _skillsLocked = true;
}

void CEncounterWidget::SetCombatSkill(const std::string& iconFileName, unsigned int index)
{
    // An index outside the row is ignored. A huge unsigned value such as 0xFFFFFFFF turns into -1
    // in the cast and is refused by the same range check.
    if (CCombatSkillButton* button = GetCombatSkillButton(static_cast<int>(index)))
        button->Set(iconFileName);
}

void CEncounterWidget::LockSkill(unsigned int index)
{
    if (CCombatSkillButton* button = GetCombatSkillButton(static_cast<int>(index)))
        button->Lock();
}

void CEncounterWidget::UnlockSkill(unsigned int index)
{
    if (CCombatSkillButton* button = GetCombatSkillButton(static_cast<int>(index)))
        button->Unlock();
}

// Returns null for an index outside the row. OnHideSkillPrompt relies on this, since
// _selectedSkill is -1 while no skill is selected.
CCombatSkillButton* CEncounterWidget::GetCombatSkillButton(int index) const
{
    return index >= 0 && index < SKILL_BUTTON_COUNT ? _skillButtons[index] : nullptr;
}

void CEncounterWidget::SetSkillAnim(const std::string& animName, const std::string& soundFileName)
{
    // An empty name leaves the previous animation and its sound in place, so the next
    // ShowSkillAnim plays that one again.
    if (animName.empty())
        return;
    _skillAnimName = animName;
    if (_skillAnimSlot != nullptr)
        _skillAnimSlot->SetAnim(animName, soundFileName);
}

void CEncounterWidget::SetExtraTurnAnim(bool extraTurn)
{
    _extraTurnAnim = extraTurn;
}

// Reads the last turn from the log, so the turn's effects must be logged before this is called.
// The left queue gets what the acting side did to the player and the right queue what it did to
// the enemy, which also covers a skill that changes its own user's stats.
void CEncounterWidget::SetSkillAnimNumbers(bool enemySkill)
{
    if (_encounter == nullptr)
        return;
    const std::string enemy = _encounter->GetCurrentEnemy()->GetActorName();
    const std::string actingSide = enemySkill ? enemy : std::string(kPlayer);
    CEncounterLog* log = _encounter->GetLog();

    CEventSystemBase* left = CEventSystem<CLeftTextEventSystem>::GetInstance();
    CEventSystemBase* right = CEventSystem<CRightTextEventSystem>::GetInstance();
    // The numbers wait for the animation's impact.
    if (!_numbersHeld)
    {
        left->Lock();
        right->Lock();
        _numbersHeld = true;
    }
    QueueSideNumbers<PushLeftNumberEvent>(left, log, actingSide, kPlayer);
    QueueSideNumbers<PushRightNumberEvent>(right, log, actingSide, enemy);

    // Only the side facing the acting one can be knocked back. An enemy skill that takes 2 Defense
    // from the player sets _knockbackPlayer and leaves _knockbackEnemy false, even if the enemy
    // also hurt itself.
    _knockbackPlayer = false;
    _knockbackEnemy = false;
    if (enemySkill)
        _knockbackPlayer = TookDamage(log, enemy, kPlayer);
    else
        _knockbackEnemy = TookDamage(log, kPlayer, enemy);
}

void CEncounterWidget::ShowSkillAnim()
{
    // The name is recorded even if nothing can be played; the list starts afresh with the next
    // Show.
    _shownSkillAnims.push_back(_skillAnimName);
    // Without an animation (its file is missing) no impact would ever release the numbers.
    if (_skillAnimSlot == nullptr || _skillAnimSlot->IsEmpty())
    {
        ReleaseNumbers();
        return;
    }
    _skillAnimSlot->ShowAnim();
}

// Releasing comes before emptying, so the next fight starts with both queues unlocked and
// _numbersHeld false.
void CEncounterWidget::DropWaitingNumbers()
{
    // The numbers are taken only while a fight runs: those of a last blow that the fight's end
    // left waiting would otherwise float up in the next fight, beside a log that names none of them.
    ReleaseNumbers();
    for (CEventSystemBase* queue :
         {CEventSystem<CLeftTextEventSystem>::GetInstance(), CEventSystem<CRightTextEventSystem>::GetInstance()})
        while (queue->GetEventCount() > 0)
            queue->Dequeue();
}

// Reached from the impact, from a missing animation and from the clean-up before a fight. The flag
// makes a repeated call do nothing, so the queues are not unlocked without a matching lock.
void CEncounterWidget::ReleaseNumbers()
{
    if (!_numbersHeld)
        return;
    _numbersHeld = false;
    CEventSystem<CLeftTextEventSystem>::GetInstance()->Unlock();
    CEventSystem<CRightTextEventSystem>::GetInstance()->Unlock();
}

// The knockback is asked for here and again at the impact; an extra turn animation skips it both
// times.
void CEncounterWidget::OnSkillAnimStarted()
{
    if (!_extraTurnAnim)
        PlayKnockbackAnimation();
}

void CEncounterWidget::OnSkillAnimImpact()
{
    ReleaseNumbers();
    if (!_extraTurnAnim)
        PlayKnockbackAnimation();
}

void CEncounterWidget::OnSkillAnimEnded()
{
}

// Needs both the turn and the flag from SetSkillAnimNumbers to agree: on the player's turn only
// the enemy can recoil, on the enemy's turn only the player. A fighter who is no longer alive is
// left still, and with neither side's turn nothing plays.
void CEncounterWidget::PlayKnockbackAnimation()
{
    if (_encounter == nullptr || !_encounter->IsActive() || _mainScene == nullptr)
        return;
    CCharacterSlot* slot = nullptr;
    if (_encounter->IsPlayerTurn())
    {
        if (_encounter->IsEnemyAlive() && _knockbackEnemy)
            slot = _mainScene->GetEnemySlot();
    }
    else if (_encounter->IsEnemyTurn())
    {
        if (_encounter->IsPlayerAlive() && _knockbackPlayer)
            slot = _mainScene->GetPlayerSlot();
    }
    if (slot != nullptr)
        slot->PlayKnockbackAnimation();
}

std::string CEncounterWidget::GetEnemyDisplayName() const
{
    if (_encounter == nullptr)
        return std::string();
    // The name the enemy is an instance of serves as the localization key, not the actor name that
    // the log is searched by.
    return CLocalizationSystem::GetInstance()->Get(_encounter->GetCurrentEnemy()->GetInstanceOfName().c_str());
}

void CEncounterWidget::ShowKillButton()
{
    if (_killWidget != nullptr)
        _killWidget->SetText("LABEL_KILL_BUTTON", GetEnemyDisplayName());
    // Given back when the player presses the button.
    EncounterQueue()->Lock();
    for (CCombatSkillButton* button : _skillButtons)
        button->Hide();
    if (_killWidget != nullptr)
        _killWidget->Show();
}

// Runs with the encounter queue still locked by ShowKillButton, and restores the skill buttons
// that method hid.
void CEncounterWidget::OnKillButton()
{
    _killWidget->Hide();
    for (CCombatSkillButton* button : _skillButtons)
        button->Show();
    const std::string name = GetEnemyDisplayName();
    CEventSystemBase* queue = EncounterQueue();
    queue->Enqueue(new CHideEnemyEvent());
    auto* death = new CEncounterDeathEvent();
    death->Character = name;
    queue->Enqueue(death);
    auto* finish = new CFinishEncounterEvent();
    finish->Victory = true;
    finish->SkipAnimation = false;
    queue->Enqueue(finish);
    // Unlocked last, so that hiding the enemy, the death and the finish are queued in that order
    // before the queue can move on.
    queue->Unlock();
}

void CEncounterWidget::ShowVictoryAnim()
{
    _victoryAnim->Show();
}

void CEncounterWidget::ShowDefeatAnim()
{
    _defeatAnim->Show();
}

void CEncounterWidget::ShowBloodyVictoryAnim()
{
    _bloodyVictoryAnim->Show();
}

void CEncounterWidget::ShowAmbushDefeatAnim()
{
    _ambushDefeatAnim->Show();
}

// Stops the fight only after the popup's animation, so the result is seen before the combat screen
// goes away.
void CEncounterWidget::OnEncounterEndAnimationDone()
{
    if (_encounter != nullptr)
        _encounter->Stop();
}

// A line pushed while the screen is not visible is dropped, not kept for later, so Show has to
// come before the fight's first line.
void CEncounterWidget::PushLog(const std::string& text)
{
    if (!IsVisible() || _logList == nullptr || _logEntryTemplate == nullptr)
        return;
    auto* line = dynamic_cast<cocos2d::ui::Text*>(_logEntryTemplate->clone());
    if (line == nullptr)
        return;
    SetTextWrapped(line, text);
    line->setVisible(true);
    // The newest line on top; the older ones stay below it, for the wheel to bring back.
    _logList->insertCustomItem(line, 0);
    // Brings the new line into view even when the player had scrolled back.
    _logList->jumpToTop();
    RefreshLogLines();
}

// Hides entries that the box would cut, comparing heights in world coordinates. Hidden entries
// stay in the list, so a later call can show them again once they lie inside.
void CEncounterWidget::RefreshLogLines()
{
    if (_logList == nullptr)
        return;
    const cocos2d::Size box = _logList->getContentSize();
    const float bottom = _logList->convertToWorldSpace(cocos2d::Vec2::ZERO).y;
    const float top = _logList->convertToWorldSpace(cocos2d::Vec2(0.0f, box.height)).y;
    // Half a pixel of slack: an entry laid exactly at the box's edge is whole.
    const float slack = 0.5f;
    for (cocos2d::ui::Widget* entry : _logList->getItems())
    {
        // What must lie whole in the box is the entry's lines, not the room left under them
        // before the next entry: a turn whose lines fit the box is never shown cut through a line.
        const cocos2d::Size size = entry->getContentSize();
        float textLow = 0.0f;
        float textHigh = size.height;
        auto* text = dynamic_cast<cocos2d::ui::Text*>(entry);
        if (cocos2d::Label* label = text != nullptr ? text->getLabel() : nullptr)
        {
            // The text block's height is the line height times the line count. Three lines of 12
            // make 36; in an entry 50 high they span 14 to 50 when aligned to the top, 7 to 43
            // when centred and 0 to 36 at the bottom. Without a label, or when the lines fill the
            // entry, the full height counts.
            const float lines = label->getLineHeight() * static_cast<float>(label->getStringNumLines());
            if (lines > 0.0f && lines < size.height)
            {
                if (text->getTextVerticalAlignment() == cocos2d::TextVAlignment::TOP)
                    textLow = size.height - lines;
                else if (text->getTextVerticalAlignment() == cocos2d::TextVAlignment::CENTER)
                    textLow = (size.height - lines) / 2.0f;
                textHigh = textLow + lines;
            }
        }
        const float low = entry->convertToWorldSpace(cocos2d::Vec2(0.0f, textLow)).y;
        const float high = entry->convertToWorldSpace(cocos2d::Vec2(0.0f, textHigh)).y;
        // For a box from 0 to 100, text from -0.3 to 20 counts as whole thanks to the slack, while
        // text from 90 to 110 is hidden.
        const bool whole = low >= bottom - slack && high <= top + slack;
        // A turn taller than the box can never lie whole in it: it shows as far as the box goes.
        const bool tallerThanTheBox = high - low > top - bottom && high > bottom && low < top;
        entry->setVisible(whole || tallerThanTheBox);
    }
}

void CEncounterWidget::ClearLog()
{
    if (_logList != nullptr)
        _logList->removeAllItems();
}

// Finds the pressed button's index by comparing pointers; a sender outside the row does nothing.
void CEncounterWidget::OnCombatSkillButton(CWidget* sender)
{
    for (int i = 0; i < SKILL_BUTTON_COUNT; ++i)
        if (sender == _skillButtons[i])
        {
            OnCombatSkillButton(i);
            return;
        }
}

// The first press on a card opens its preview, a press on another card moves the preview there,
// and a second press on the previewed card uses it. Pressing 0, 1 and 1 again previews 0, then 1,
// and then queues a use of slot 1.
void CEncounterWidget::OnCombatSkillButton(int index)
{
    CCombatSkillButton* button = GetCombatSkillButton(index);
    // Once the fight is decided a press would queue a use that strikes a fallen fighter; once the
    // turn's move is made (its animation playing) a press would only open a prompt for nothing.
    if (button == nullptr || _encounter == nullptr || !_encounter->IsActive() || _encounter->IsDecided() ||
        _encounter->HasPlayerMoved() || _skillsLocked || button->IsPushing() || button->IsDisplacing() ||
        UnderALesson())
        return;

    if (button->IsLocked())
    {
        // An open preview belongs to another card, so it makes way for the warning.
        if (_skillPrompt->GetState() == STATE_SHOWN)
            _skillPrompt->Hide();
        // A dazed card says why it does nothing, where its preview would stand.
        PlayDisabledSound();
        if (_mainScene != nullptr && _skillPrompt->GetRootNode() != nullptr)
        {
            cocos2d::Node* prompt = _skillPrompt->GetRootNode();
            // A node's position is relative to its parent, so the parent converts it to world
            // coordinates; a prompt without a parent is taken as it stands.
            const cocos2d::Vec2 place = prompt->getParent() != nullptr
                                            ? prompt->getParent()->convertToWorldSpace(prompt->getPosition())
                                            : prompt->getPosition();
            _mainScene->ShowLockedSkillWarning(place);
        }
    }
    else if (!_skillPrompt->IsVisible())
    {
        _skillPrompt->Show();
        button->PlaySelectAnim();
        ShowPromptPreview(index);
    }
    else if (index != _selectedSkill)
    {
        // The highlight is cleared on the whole row first, so that only the newly selected card
        // carries it.
        for (CCombatSkillButton* other : _skillButtons)
            other->HideHighlight();
        button->PlaySelectAnim();
        ShowPromptPreview(index);
    }
    else if (_skillPrompt->GetState() == STATE_SHOWN)
    {
        _skillPrompt->Hide();
        button->PlayPushInAnim();
        auto* use = new CUseCombatSkillEvent();
        use->Slot = index;
        EncounterQueue()->Enqueue(use);
    }
    // The plot hears of a press that passed the checks at the top, even on a locked card, and only
    // after the screen has reacted to it.
    if (_plot != nullptr)
        _plot->OnCombatSkillButton(static_cast<unsigned int>(index));
}

bool CEncounterWidget::UnderALesson() const
{
    // A bubble closed by a tap takes every touch while it stands; a press begun just before it came
    // would open the prompt under it.
    CTextBubbleWidget* bubble = _mainScene != nullptr ? _mainScene->GetTextBubbleWidget() : nullptr;
    // A bubble whose panel does not take touches leaves the skill buttons usable.
    return bubble != nullptr && bubble->IsVisible() && bubble->GetPanel() != nullptr &&
           bubble->GetPanel()->isTouchEnabled();
}

void CEncounterWidget::CloseSkillPrompt()
{
    if (_skillPrompt == nullptr || !_skillPrompt->IsVisible())
        return;
    // At once: one still coming in cannot start its fade, and a fading one would show through what
    // comes in its place.
    _skillPrompt->ForceHide();
    // Clears the selection at once. If the hidden event also calls this method, the second run
    // finds _selectedSkill at -1 and changes nothing.
    OnHideSkillPrompt();
}

// Remembers the card, so the next press can tell a repeat from a change, and fills the prompt with
// the encounter's forecast for it. The caller must have checked that an encounter is set.
void CEncounterWidget::ShowPromptPreview(int index)
{
    _selectedSkill = index;
    SCombatSkillTest test;
    _encounter->TestCombatSkill(index, test);
    _skillPrompt->Set(test.SkillName, test.Description, test.FortitudeDamage, test.DefenseDamage,
                      test.WillpowerDamage, test.FizzleChance);
}

void CEncounterWidget::OnHideSkillPrompt()
{
    // The index is still needed to find the highlighted card, so it is reset only afterwards.
    if (CCombatSkillButton* button = GetCombatSkillButton(_selectedSkill))
        button->HideHighlight();
    _selectedSkill = -1;
}
