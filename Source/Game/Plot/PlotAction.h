#pragma once

// One step of a scripted story scene, and the factories the scene tables are written with. Most
// steps append one event to the game queue; the few marked "direct" act at once, so they take
// effect before any event of the same scene is handled.

#include <string>
#include <utility>
#include <vector>

#include "Events/EventSystem.h"
#include "Events/GameEvents.h"
#include "Game/Plot/Plot.h"

struct CPlot::SAction
{
    using Run = void (*)(CPlot& plot, const SAction& action);

    Run run = nullptr;
    std::vector<std::string> texts;
    int number = 0;
    bool flag = false;
    // A bubble's place as fractions of the visible size; negative for the default screen position.
    float x = -1.0f;
    float y = -1.0f;

    // Payload-less game events.
    template <typename TEvent>
    static SAction Queue()
    {
        return Make(&QueueEvent<TEvent>);
    }

    // Events and their payloads.
    static SAction Dialogue(const char* name) { return Text<CShowDialogEvent, &CShowDialogEvent::DialogueName>(name); }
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
    static SAction ChangeLocation(const char* location)
    {
        return Text<CChangeLocationEvent, &CChangeLocationEvent::LocationName>(location);
    }
    static SAction ForceLocation(const char* location)
    {
        return Text<CForceLocationEvent, &CForceLocationEvent::LocationName>(location);
    }
    static SAction BlockLocationEvent(const char* location)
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
    static SAction ItemFound(const char* item, bool modal) { return Make(&RunItemFound, {item}, 0, modal); }
    static SAction Fight(const char* enemy, bool keepEnemyNode, bool restartOnLoss)
    {
        return Make(&RunFight, {enemy}, keepEnemyNode ? 1 : 0, restartOnLoss);
    }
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
    // The popup resolves its keys itself.
    static SAction MultiTextPopup(std::vector<std::string> keys) { return Make(&RunMultiTextPopup, std::move(keys)); }
    static SAction ChapterScreen(const char* titleKey, const char* subtitleKey)
    {
        return Make(&RunChapterScreen, {titleKey, subtitleKey});
    }
    // The localised caption, then its hide.
    static SAction Caption(const char* key) { return Make(&RunCaption, {key}); }
    // The next step with the counter cleared, then the travel flow again.
    static SAction MoveOn() { return Make(&RunMoveOn); }
    static SAction StoryDialogue(const char* name) { return Make(&RunStoryDialogue, {name}); }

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
    static void QueueTrack(CPlot&, const SAction& action)
    {
        TEvent* event = new TEvent();
        event->TrackName = action.texts[0];
        event->Loop = action.flag;
        Enqueue(event);
    }

    static void RunChangeRing(CPlot& plot, const SAction& action);
    static void RunItemFound(CPlot& plot, const SAction& action);
    static void RunFight(CPlot& plot, const SAction& action);
    static void RunMultiFight(CPlot& plot, const SAction& action);
    static void RunBubble(CPlot& plot, const SAction& action);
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
