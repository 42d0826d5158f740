/*
 * Turns story beats, small records of a kind with a text, a number and a flag, into events on the
 * game's event queue, and picks which row of a story table applies. RunRows ties the two together:
 * FindRow selects a row by chapter and step, RowHolds checks its remaining conditions, and
 * QueueBeats then sends the row's beats in the order they are written. Queued beats do nothing by
 * themselves here; their effects belong to whoever handles the events. HideTextBubble and
 * ShowTextBubbleNow bypass the queue and act on the main scene directly.
 */
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "Base/Director.h"
#include "Events/EventSystem.h"
#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "Game/GameManager.h"
#include "Game/Plot/Plot.h"
#include "Localization/LocalizationSystem.h"
#include "Utils/Utils.h"

// The beats that the scenes of the story's hooks are written in, and the few helpers the hook
// files share.

namespace
{

// The event is allocated with new and nothing here deletes it, so each one made has to be handed
// to Enqueue.
template <class TEvent>
TEvent* Make()
{
    return new TEvent();
}

void Enqueue(CGameEvent* event)
{
    CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(event);
}

// The lookup happens when a beat is queued, so the event carries the finished text rather than the
// key.
std::string Text(const char* key)
{
    return CLocalizationSystem::GetInstance()->Get(key);
}

// The bottom-panel bubbles stand above the panel, in the middle of the screen.
cocos2d::Vec2 LowBubblePosition()
{
    // Fractions of the visible size keep the place right at any resolution: 1920 by 1080 gives
    // (960, 216).
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    return cocos2d::Vec2(0.5f * visible.width, 0.2f * visible.height);
}

CGameEvent* Bubble(const char* key, const cocos2d::Vec2& position)
{
    auto* event = Make<CShowTextBubbleEvent>();
    event->Position = position;
    event->Text = Text(key);
    event->Modal = true;
    return event;
}

// TEvent must have LocationName and Ring fields; adding and removing an extra location share this
// one builder.
template <class TEvent>
CGameEvent* RingLocation(const char* location, int ring)
{
    auto* event = Make<TEvent>();
    event->LocationName = location;
    event->Ring = ring;
    return event;
}

template <class TEvent>
CGameEvent* Location(const char* location)
{
    auto* event = Make<TEvent>();
    event->LocationName = location;
    return event;
}

template <class TEvent>
CGameEvent* Quest(const char* quest)
{
    auto* event = Make<TEvent>();
    event->QuestName = quest;
    return event;
}

template <class TEvent>
CGameEvent* Chapter(int chapter)
{
    auto* event = Make<TEvent>();
    event->Chapter = chapter;
    return event;
}

} // namespace

void CPlot::QueueBeats(std::initializer_list<SStoryBeat> beats)
{
    for (const SStoryBeat& beat : beats)
        QueueBeat(beat);
}

void CPlot::QueueBeats(const std::vector<SStoryBeat>& beats)
{
    for (const SStoryBeat& beat : beats)
        QueueBeat(beat);
}

// Which of text, value and flag is read depends on the kind of beat, and the others are ignored.
// There is no default case, so a kind without a case here queues nothing.
void CPlot::QueueBeat(const SStoryBeat& beat)
{
    switch (beat.beat)
    {
    case BEAT_BUBBLE:
        Enqueue(Bubble(beat.text, GetDefaultScreenPosition()));
        return;
    case BEAT_LOW_BUBBLE:
        Enqueue(Bubble(beat.text, LowBubblePosition()));
        return;
    case BEAT_CAPTION:
    {
        auto* event = Make<CShowCaptionEvent>();
        event->Text = Text(beat.text);
        Enqueue(event);
        return;
    }
    case BEAT_DIALOG:
    {
        auto* event = Make<CShowDialogEvent>();
        event->DialogueName = beat.text;
        Enqueue(event);
        return;
    }
    case BEAT_QUEST_RECEIVED:
        Enqueue(Quest<CQuestReceivedEvent>(beat.text));
        return;
    case BEAT_QUEST_COMPLETED:
        Enqueue(Quest<CQuestCompletedEvent>(beat.text));
        return;
    case BEAT_START_CHAPTER:
        Enqueue(Chapter<CStartChapterEvent>(beat.value));
        return;
    case BEAT_SET_CHAPTER:
        Enqueue(Chapter<CSetPlotChapterEvent>(beat.value));
        return;
    case BEAT_MOVE_ON:
        // One beat stands for three, and their order counts: the step advances first, so the reset
        // and the next choice of location are queued behind it. The nested call queues them in
        // place, before the beat that follows in the outer list.
        QueueBeats({{BEAT_AdvanceStep}, {BEAT_ResetLocations}, {BEAT_NextLocation}});
        return;
    case BEAT_CROSS_FADE_MUSIC:
    {
        auto* event = Make<CCrossFadeMusicEvent>();
        event->TrackName = beat.text;
        event->Loop = beat.flag;
        Enqueue(event);
        return;
    }
    case BEAT_CHANGE_LOCATION:
        Enqueue(Location<CChangeLocationEvent>(beat.text));
        return;
    case BEAT_CHANGE_RING:
    {
        auto* event = Make<CChangeRingEvent>();
        event->Ring = beat.value;
        Enqueue(event);
        return;
    }
    case BEAT_ADD_EXTRA_LOCATION:
        Enqueue(RingLocation<CAddExtraLocationEvent>(beat.text, beat.value));
        return;
    case BEAT_REMOVE_EXTRA_LOCATION:
        Enqueue(RingLocation<CRemoveExtraLocationEvent>(beat.text, beat.value));
        return;
    case BEAT_BLOCK_LOCATION:
        Enqueue(Location<CBlockLocationEvent>(beat.text));
        return;
    case BEAT_UNBLOCK_LOCATION:
        Enqueue(Location<CUnblockLocationEvent>(beat.text));
        return;
    case BEAT_FORCE_LOCATION:
        Enqueue(Location<CForceLocationEvent>(beat.text));
        return;
    case BEAT_ITEM_FOUND:
    {
        auto* event = Make<CItemFoundEvent>();
        event->ItemName = beat.text;
        event->Modal = beat.flag;
        Enqueue(event);
        return;
    }
    case BEAT_SPECIAL_OUTCOME:
    {
        auto* event = Make<CSetSpecialOutcomeEvent>();
        event->SpecialOutcome = beat.flag;
        Enqueue(event);
        return;
    }
    case BEAT_ENCOUNTER:
    {
        auto* event = Make<CStartEncounterEvent>();
        event->EnemyName = beat.text;
        event->KeepEnemyNode = false;
        event->RestartOnLoss = beat.flag;
        Enqueue(event);
        return;
    }
    case BEAT_MULTI_ENCOUNTER:
    {
        auto* event = Make<CStartMultiEncounterEvent>();
        // The enemies come as one text split at whitespace, so "Wraith LesserWraith" gives two
        // fighters and a name cannot contain a space. The text must not be null, as the stream is
        // built from it.
        std::istringstream names(beat.text);
        for (std::string name; names >> name;)
            event->EnemyNames.push_back(name);
        event->RestartOnLoss = beat.flag;
        Enqueue(event);
        return;
    }
    case BEAT_SPECIAL_EXPLORATION:
    {
        auto* event = Make<CShowSpecialExplorationEvent>();
        event->PlaceName = beat.text;
        Enqueue(event);
        return;
    }
    case BEAT_SHOW_MERCHANT:
    {
        auto* event = Make<CShowMerchantEvent>();
        event->MerchantName = beat.text;
        Enqueue(event);
        return;
    }
    case BEAT_PROGRESS_ACHIEVEMENT:
    {
        auto* event = Make<CProgressAchievementEvent>();
        event->AchievementName = beat.text;
        Enqueue(event);
        return;
    }
    case BEAT_SKILL_LEARNED:
    {
        auto* event = Make<CSkillLearnedEvent>();
        event->SkillName = beat.text;
        event->Level = beat.value;
        Enqueue(event);
        return;
    }
// Beats that carry no data differ only in their event type, so the list macro expands to one case
// for each pair of beat name and event. A new signal beat needs an entry in that list, not a case
// here.
#define GALDMERE_PLOT_SIGNAL_CASE(Name, Event)                                                                         \
    case BEAT_##Name:                                                                                                  \
        Enqueue(Make<Event>());                                                                                        \
        return;
        GALDMERE_PLOT_SIGNAL_BEATS(GALDMERE_PLOT_SIGNAL_CASE)
#undef GALDMERE_PLOT_SIGNAL_CASE
    }
}

// The remainder runs from 0 to 99, so 30 succeeds on 0 to 29, while 0 never succeeds and 100
// always does.
bool CPlot::DrawBelow(int percent)
{
    return std::rand() % 100 < percent;
}

CPlace* CPlot::FindLocation(const std::string& name) const
{
    if (_gameManager == nullptr)
        return nullptr;
    return _gameManager->GetLocationsManager()->Get(name);
}

void CPlot::HideTextBubble()
{
    if (_mainScene != nullptr)
        _mainScene->GetTextBubbleWidget()->Hide();
}

// The first match wins, so a narrow row must stand before a wider one that also covers its step.
// The result points into the given vector, which must outlive its use.
const CPlot::SStoryRow* CPlot::FindRow(const std::vector<SStoryRow>& rows) const
{
    for (const SStoryRow& row : rows)
    {
        const bool chapter = row.chapter == AnyValue || row.chapter == _chapter;
        // Both ends are inclusive: a row from 2 to 6 covers step 6 too. With AnyValue as the first
        // step, the last step is not looked at.
        const bool step = row.firstStep == AnyValue || (_step >= row.firstStep && _step <= row.lastStep);
        if (chapter && step)
            return &row;
    }
    return nullptr;
}

// Unset conditions pass: an empty place list, ring 0, a null item and a draw of 0 each mean no
// restriction.
bool CPlot::RowHolds(const SStoryRow& row, const std::string& place) const
{
    if (!row.places.empty() && std::find(row.places.begin(), row.places.end(), place) == row.places.end())
        return false;
    if (_locationCounter < row.minCounter)
        return false;
    if (row.ring != 0 && !IsOnRing(row.ring))
        return false;
    if (row.missingItem != nullptr && PlayerHolds(row.missingItem))
        return false;
    // The draw comes last so that a random number is used up only when all the other conditions
    // hold. Zero has to be tested apart, since DrawBelow(0) would always fail.
    return row.drawBelow == 0 || DrawBelow(row.drawBelow);
}

// Only the first row matching chapter and step is tried; if its conditions fail, later rows are
// not considered. False can mean that nothing was queued or that the row ran and its own result is
// false.
bool CPlot::RunRows(const std::vector<SStoryRow>& rows, const std::string& place)
{
    const SStoryRow* row = FindRow(rows);
    if (row == nullptr || !RowHolds(*row, place))
        return false;
    QueueBeats(row->beats);
    return row->result;
}

bool CPlot::IsOnRing(int ring) const
{
    return _player != nullptr && _player->GetCurrentRing() == ring;
}

// Without a player nothing counts as held, so a row's missing-item condition passes.
bool CPlot::PlayerHolds(const char* item) const
{
    return _player != nullptr && _player->HasItem(item);
}

void CPlot::ShowTextBubbleNow(const char* key)
{
    if (_mainScene == nullptr)
        return;
    // With both arrows off, the centre merely fills the arrow target arguments.
    const cocos2d::Vec2 centre = GetDefaultScreenPosition();
    _mainScene->GetTextBubbleWidget()->Show(Text(key), centre, true, ARROW_NONE, centre, ARROW_NONE, centre, 900.0f);
}
