#pragma once

// The one vocabulary of the story's scenes: a scene is a list of steps run in order by
// CPlot::Play, and a hook chooses its scene from a table of rows (chapter, steps, condition,
// scene, answer). Most steps append one event to the game queue; the few under "Direct calls" act
// at once, so they take effect before any event of the same scene is handled.

#include <string>
#include <utility>
#include <vector>

#include "Events/EventSystem.h"
#include "Events/GameEvents.h"
#include "Game/Plot/Plot.h"

// The payload-less events of the scenes: SIGNAL(factory, event class).
#define GALDMERE_PLOT_SIGNALS(SIGNAL)                                                                                  \
    SIGNAL(AdvanceStep, CAdvancePlotStepEvent)                                                                         \
    SIGNAL(AdvanceChapter, CAdvancePlotChapterEvent)                                                                   \
    SIGNAL(ResetLocations, CResetLocationsEvent)                                                                       \
    SIGNAL(NextLocation, CNextLocationEvent)                                                                           \
    SIGNAL(ReturnToExploration, CReturnToExplorationEvent)                                                             \
    SIGNAL(ResolveOutcome, CResolveCurrentLocationOutcomeEvent)                                                        \
    SIGNAL(BlockRoll, CBlockLocationRollEvent)                                                                         \
    SIGNAL(UnblockRoll, CUnblockLocationRollEvent)                                                                     \
    SIGNAL(FadeOutMusic, CFadeOutMusicEvent)                                                                           \
    SIGNAL(LockLocationMusic, CLockLocationMusicEvent)                                                                 \
    SIGNAL(UnlockLocationMusic, CUnlockLocationMusicEvent)                                                             \
    SIGNAL(LockLoopingMusic, CLockLoopingMusicEvent)                                                                   \
    SIGNAL(ClearMusicOverride, CClearMusicOverrideEvent)                                                               \
    SIGNAL(ShowBlackout, CShowBlackoutEvent)                                                                           \
    SIGNAL(HideBlackout, CHideBlackoutEvent)                                                                           \
    SIGNAL(HideChapterScreen, CHideChapterScreenEvent)                                                                 \
    SIGNAL(HideInterface, CHideInterfaceEvent)                                                                         \
    SIGNAL(ShowBottomPanel, CShowBottomPanelEvent)                                                                     \
    SIGNAL(ShowFirstEnemy, CShowFirstEnemyEvent)                                                                       \
    SIGNAL(PlayCredits, CPlayCreditsEvent)                                                                             \
    SIGNAL(UnlockValuables, CUnlockValuablesEvent)                                                                     \
    SIGNAL(UnlockAchievements, CUnlockAchievementsEvent)                                                               \
    SIGNAL(TutorialEquipment, CTutorialEquipmentEvent)                                                                 \
    SIGNAL(TutorialInventory, CTutorialInventoryEvent)                                                                 \
    SIGNAL(TutorialSkills, CTutorialSkillsEvent)                                                                       \
    SIGNAL(TutorialSkillScreen, CTutorialSkillScreenEvent)                                                             \
    SIGNAL(OpenSkillScreen, COpenSkillScreenEvent)                                                                     \
    SIGNAL(RestartPopup, CShowRestartPopupEvent)                                                                       \
    SIGNAL(FinishTutorial, CFinishTutorialEvent)

struct CPlot::SAction
{
    using Run = void (*)(CPlot& plot, const SAction& action);

    Run run = nullptr;
    std::vector<std::string> texts;
    int number = 0;
    bool flag = false;
    // A bubble's place as fractions of the visible size, negative for the default screen position;
    // a narrow bubble's in points.
    float x = -1.0f;
    float y = -1.0f;

#define GALDMERE_PLOT_SIGNAL_FACTORY(Name, Event)                                                                      \
    static SAction Name()                                                                                              \
    {                                                                                                                  \
        return Make(&QueueEvent<Event>);                                                                               \
    }
    GALDMERE_PLOT_SIGNALS(GALDMERE_PLOT_SIGNAL_FACTORY)
#undef GALDMERE_PLOT_SIGNAL_FACTORY

    // Events and their payloads.
    static SAction Dialogue(const char* name) { return Text<CShowDialogEvent, &CShowDialogEvent::DialogueName>(name); }
    // The standard beat: the dialogue, then the next step with the counter cleared.
    static SAction StoryDialogue(const char* name)
    {
        return Make(&RunStoryDialogue, {name});
    }
    static SAction QuestReceived(const char* name)
    {
        return Text<CQuestReceivedEvent, &CQuestReceivedEvent::QuestName>(name);
    }
    static SAction QuestCompleted(const char* name)
    {
        return Text<CQuestCompletedEvent, &CQuestCompletedEvent::QuestName>(name);
    }
    static SAction SpecialExploration(const char* place)
    {
        return Text<CShowSpecialExplorationEvent, &CShowSpecialExplorationEvent::PlaceName>(place);
    }
    static SAction ShowMerchant(const char* merchant)
    {
        return Text<CShowMerchantEvent, &CShowMerchantEvent::MerchantName>(merchant);
    }
    static SAction ProgressAchievement(const char* achievement)
    {
        return Text<CProgressAchievementEvent, &CProgressAchievementEvent::AchievementName>(achievement);
    }
    static SAction ChangeLocation(const char* location)
    {
        return Text<CChangeLocationEvent, &CChangeLocationEvent::LocationName>(location);
    }
    static SAction ForceLocation(const char* location)
    {
        return Text<CForceLocationEvent, &CForceLocationEvent::LocationName>(location);
    }
    // The queued block of a location; BlockLocation below blocks it at once.
    static SAction Block(const char* location)
    {
        return Text<CBlockLocationEvent, &CBlockLocationEvent::LocationName>(location);
    }
    static SAction Unblock(const char* location)
    {
        return Text<CUnblockLocationEvent, &CUnblockLocationEvent::LocationName>(location);
    }
    static SAction ChangeCharacter(const char* node)
    {
        return Text<CChangeCharacterEvent, &CChangeCharacterEvent::CharacterNode>(node);
    }
    static SAction ExtraLocation(const char* location, int ring)
    {
        return Make(&QueueLocationRing<CAddExtraLocationEvent>, {location}, ring);
    }
    static SAction RemoveExtraLocation(const char* location, int ring)
    {
        return Make(&QueueLocationRing<CRemoveExtraLocationEvent>, {location}, ring);
    }
    static SAction ChangeRing(int ring) { return Make(&RunChangeRing, {}, ring); }
    static SAction StartChapter(int chapter)
    {
        return Make(&QueueChapter<CStartChapterEvent>, {}, chapter);
    }
    static SAction SetChapter(int chapter)
    {
        return Make(&QueueChapter<CSetPlotChapterEvent>, {}, chapter);
    }
    static SAction ItemFound(const char* item, bool modal) { return Make(&RunItemFound, {item}, 0, modal); }
    static SAction SkillLearned(const char* skill, int level)
    {
        return Make(&RunSkillLearned, {skill}, level);
    }
    // The fight that follows is a special outcome: its loss, too, lets the story go on.
    static SAction SpecialOutcome()
    {
        return Make(&RunSpecialOutcome);
    }
    // A story fight (restart-on-loss) offers the restart or the replay when lost and moves the
    // story on when won.
    static SAction Fight(const std::string& enemy, bool restartOnLoss)
    {
        return Make(&RunFight, {enemy}, 0, restartOnLoss);
    }
    // The first fight of the tutorial: the enemy figure its opening showed stays on.
    static SAction FightShownEnemy(const char* enemy)
    {
        return Make(&RunFight, {enemy}, 1, false);
    }
    // The enemies in fighting order.
    static SAction MultiFight(std::vector<std::string> enemies, bool restartOnLoss)
    {
        return Make(&RunMultiFight, std::move(enemies), 0, restartOnLoss);
    }
    static SAction Music(const char* track, bool loop) { return Make(&QueueTrack<CPlayMusicEvent>, {track}, 0, loop); }
    static SAction CrossFade(const char* track, bool loop)
    {
        return Make(&QueueTrack<CCrossFadeMusicEvent>, {track}, 0, loop);
    }
    // The localised text of the key, at the default screen position or at fractions of the visible
    // size.
    static SAction Bubble(const char* key, bool closeOnTouch = true) { return Make(&RunBubble, {key}, 0, closeOnTouch); }
    static SAction BubbleAt(const char* key, float x, float y, bool closeOnTouch)
    {
        SAction action = Bubble(key, closeOnTouch);
        action.x = x;
        action.y = y;
        return action;
    }
    // The tutorial's prompts about the bottom panel stand above it, right of the middle: lower, or
    // further left, they would lie over the bar's captions or the player's stats.
    static SAction LowBubble(const char* key)
    {
        return BubbleAt(key, 0.55f, 0.3f, true);
    }
    // A lesson closed by a click, in the room the screen in front leaves for lessons (the trade
    // table's, over the two portraits), else in the middle.
    static SAction LessonBubble(const char* key) { return Make(&RunLessonBubble, {key}, 0, true); }
    // The lesson of the Deeds button, beside it; pressing the button ends it.
    static SAction DeedsLesson() { return Make(&RunDeedsLesson); }
    // The popup resolves its keys itself.
    static SAction MultiTextPopup(std::vector<std::string> keys) { return Make(&RunMultiTextPopup, std::move(keys)); }
    static SAction ChapterScreen(const char* titleKey, const char* subtitleKey)
    {
        return Make(&RunChapterScreen, {titleKey, subtitleKey});
    }
    // The localised caption, then its hide.
    static SAction Caption(const char* key) { return Make(&RunCaption, {key}); }
    // The next step with the counter cleared, then the travel flow again.
    static SAction MoveOn()
    {
        return Make(&RunMoveOn);
    }

    // Direct calls.
    static SAction StopAllAmbient() { return Make(&RunStopAllAmbient); }
    static SAction PlayLocationMusic() { return Make(&RunPlayLocationMusic); }
    // Both music slots stopped at once, then the track queued to loop.
    static SAction RestartMusic(const char* track) { return Make(&RunRestartMusic, {track}); }
    static SAction SetMusicOverride(const char* track) { return Make(&RunSetMusicOverride, {track}); }
    static SAction SetPlayerCharacterYoung() { return Make(&RunSetPlayerCharacterYoung); }
    static SAction RemoveItemIfHeld(const char* item) { return Make(&RunRemoveItemIfHeld, {item}); }
    static SAction AddItemUnlessHeld(const char* item) { return Make(&RunAddItemUnlessHeld, {item}); }
    static SAction BlockLocation(const char* location) { return Make(&RunBlockLocation, {location}); }
    static SAction SetNextLocation(const char* location, int slot) { return Make(&RunSetNextLocation, {location}, slot); }
    static SAction SaveLocations() { return Make(&RunSaveLocations); }
    static SAction SetCanRollLocations(bool canRoll) { return Make(&RunSetCanRollLocations, {}, 0, canRoll); }
    static SAction RemoveExhaustion() { return Make(&RunRemoveExhaustion); }
    static SAction FightImpossibleOdds() { return Make(&RunFightImpossibleOdds); }
    // The defeat and skill-placement lessons can be given again (memory only).
    static SAction ForgetDefeatLessons() { return Make(&RunForgetDefeatLessons); }

    // Whether the story's step moves on after this step: at once, or when the story fight it
    // starts is won.
    bool MovesStepOn() const;

private:
    static SAction Make(Run run, std::vector<std::string> texts = {}, int number = 0, bool flag = false)
    {
        SAction action;
        action.run = run;
        action.texts = std::move(texts);
        action.number = number;
        action.flag = flag;
        return action;
    }

    template <typename TEvent, std::string TEvent::*Field>
    static SAction Text(const char* text)
    {
        return Make(&QueueText<TEvent, Field>, {text});
    }

    template <typename TEvent>
    static void Enqueue(TEvent* event)
    {
        CEventSystem<typename TEvent::QueueTag>::GetInstance()->Enqueue(event);
    }

    template <typename TEvent>
    static void QueueEvent(CPlot&, const SAction&)
    {
        Enqueue(new TEvent());
    }

    template <typename TEvent, std::string TEvent::*Field>
    static void QueueText(CPlot&, const SAction& action)
    {
        TEvent* event = new TEvent();
        event->*Field = action.texts[0];
        Enqueue(event);
    }

    template <typename TEvent>
    static void QueueLocationRing(CPlot&, const SAction& action)
    {
        TEvent* event = new TEvent();
        event->LocationName = action.texts[0];
        event->Ring = action.number;
        Enqueue(event);
    }

    template <typename TEvent>
    static void QueueChapter(CPlot&, const SAction& action)
    {
        TEvent* event = new TEvent();
        event->Chapter = action.number;
        Enqueue(event);
    }

    template <typename TEvent>
    static void QueueTrack(CPlot&, const SAction& action)
    {
        TEvent* event = new TEvent();
        event->TrackName = action.texts[0];
        event->Loop = action.flag;
        Enqueue(event);
    }

    static void RunChangeRing(CPlot& plot, const SAction& action);
    static void RunLessonBubble(CPlot& plot, const SAction& action);
    static void RunItemFound(CPlot& plot, const SAction& action);
    static void RunSkillLearned(CPlot& plot, const SAction& action);
    static void RunSpecialOutcome(CPlot& plot, const SAction& action);
    static void RunFight(CPlot& plot, const SAction& action);
    static void RunMultiFight(CPlot& plot, const SAction& action);
    static void RunBubble(CPlot& plot, const SAction& action);
    static void RunDeedsLesson(CPlot& plot, const SAction& action);
    static void RunMultiTextPopup(CPlot& plot, const SAction& action);
    static void RunChapterScreen(CPlot& plot, const SAction& action);
    static void RunCaption(CPlot& plot, const SAction& action);
    static void RunMoveOn(CPlot& plot, const SAction& action);
    static void RunStoryDialogue(CPlot& plot, const SAction& action);
    static void RunStopAllAmbient(CPlot& plot, const SAction& action);
    static void RunPlayLocationMusic(CPlot& plot, const SAction& action);
    static void RunRestartMusic(CPlot& plot, const SAction& action);
    static void RunSetMusicOverride(CPlot& plot, const SAction& action);
    static void RunSetPlayerCharacterYoung(CPlot& plot, const SAction& action);
    static void RunRemoveItemIfHeld(CPlot& plot, const SAction& action);
    static void RunAddItemUnlessHeld(CPlot& plot, const SAction& action);
    static void RunBlockLocation(CPlot& plot, const SAction& action);
    static void RunSetNextLocation(CPlot& plot, const SAction& action);
    static void RunSaveLocations(CPlot& plot, const SAction& action);
    static void RunSetCanRollLocations(CPlot& plot, const SAction& action);
    static void RunRemoveExhaustion(CPlot& plot, const SAction& action);
    static void RunFightImpossibleOdds(CPlot& plot, const SAction& action);
    static void RunForgetDefeatLessons(CPlot& plot, const SAction& action);
};

// What a row tests besides the chapter and step, in this order: the place (one of the names; empty
// for any), the location counter (from the least to the most; AnyValue for no most), the ring the
// hero is on (0 for any), a good the story waits for now (CPlot::WaitsFor), that rolling
// destinations is switched off, and last a draw below a percentage (0 for none), made only when the other tests held.
struct CPlot::SCondition
{
    std::vector<std::string> places;
    int minCounter = 0;
    int maxCounter = AnyValue;
    int ring = 0;
    const char* wantedGood = nullptr;
    bool rollingBlocked = false;
    int drawBelow = 0;

    SCondition& Places(std::vector<std::string> names)
    {
        places = std::move(names);
        return *this;
    }
    SCondition& Counter(int atLeast)
    {
        minCounter = atLeast;
        return *this;
    }
    SCondition& CounterExactly(int count)
    {
        minCounter = count;
        maxCounter = count;
        return *this;
    }
    SCondition& Ring(int onRing)
    {
        ring = onRing;
        return *this;
    }
    SCondition& Wanted(const char* good)
    {
        wantedGood = good;
        return *this;
    }
    SCondition& RollingBlocked()
    {
        rollingBlocked = true;
        return *this;
    }
    SCondition& Draw(int percent)
    {
        drawBelow = percent;
        return *this;
    }
};

// One row of a hook's table: the chapter (AnyValue for any) and the range of steps it answers, its
// condition, the scene it plays and the hook's answer. The first row whose chapter, step and
// condition hold is the one played.
struct CPlot::SStoryRow
{
    int chapter;
    int firstStep;
    int lastStep;
    SCondition when;
    Scene scene;
    bool result;
};

// A good the story waits for the hero to bring: any one of the goods will do, looked for from the
// first step to the last, on the ring the story then stands on. At the last step the merchant who
// takes it sets the trade's flag (member and element), and the story waits for it no more; without
// a merchant the story takes the goods itself, and waits while the hero holds none.
struct CPlot::SStoryWant
{
    std::vector<std::string> goods;
    int chapter;
    int firstStep;
    int lastStep;
    int ring;
    const char* takenBy;
    bool CPlot::*traded;
    const char* element;
};
