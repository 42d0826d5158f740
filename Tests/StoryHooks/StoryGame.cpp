/*
 * Places the story at a chosen point and turns its queued events into text that tests can compare.
 * Drain takes the events off a queue in order and hands each to Describe, which writes the fields
 * that matter or falls back to the bare class name. At empties the queues as its last act, so it
 * belongs before the hook under test. The expected lists repeat this wording exactly, so a changed
 * word or space here breaks them.
 */
#include "StoryHooks/StoryGame.h"

#include <cstdlib>
#include <sstream>

#include "Events/EncounterEvents.h"
#include "Events/GUIEvents.h"
#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "Game/Item.h"
#include "SaveData/SaveData.h"
#include "SaveData/SaveDataElement.h"
#include "SaveData/SaveDataManager.h"

namespace
{

// The initialiser runs before main, so the environment is registered before the tests start.
// GoogleTest owns the object and deletes it; nothing here may do so.
const ::testing::Environment* const FolderCleanup = ::testing::AddGlobalTestEnvironment(new CBootedGameCleanup());

// The class name without its "C" and "Event", for the events that carry nothing to compare.
std::string ClassName(EEvent type)
{
    std::string name;
    switch (type)
    {
// The list included next expands this macro once per event, into a case that stores the class name
// as text. An event added to one of the three lists therefore gets its name here without further
// work.
#define GALDMERE_EVENT_PAYLOAD(number, className, ...)                                                                 \
    case EEvent::className:                                                                                            \
        name = #className;                                                                                             \
        break;
#include "Events/GameEvents.def"
#define GALDMERE_EVENT_PAYLOAD(number, className, ...)                                                                 \
    case EEvent::className:                                                                                            \
        name = #className;                                                                                             \
        break;
#include "Events/EncounterEvents.def"
#define GALDMERE_EVENT_PAYLOAD(number, className, ...)                                                                 \
    case EEvent::className:                                                                                            \
        name = #className;                                                                                             \
        break;
#include "Events/GUIEvents.def"
    // Returned at once, because the trimming below would cut "Other" down to "ther".
    default:
        return "Other";
    }
    // CSwapCharacterEvent first loses its "C", then the five letters of "Event", and becomes
    // SwapCharacter. A name without that ending loses only its first letter.
    name = name.substr(1);
    if (name.size() > 5 && name.compare(name.size() - 5, 5, "Event") == 0)
        name.resize(name.size() - 5);
    return name;
}

// A localised text of the tests' empty table: the key in angle brackets, shown bare.
std::string Key(const std::string& text)
{
    // "<TUTORIAL_TRADE_2>" has 18 characters and gives the 16 between the brackets. A bare "<>"
    // holds no key and stays as it is, like any text without both brackets.
    if (text.size() > 2 && text.front() == '<' && text.back() == '>')
        return text.substr(1, text.size() - 2);
    return text;
}

// The event's type tag is compared before the static_cast, which makes the cast valid. Only the
// exact class matches, and the event must not be null.
template <class TEvent>
const TEvent* As(const CEventBase* event)
{
    return event->GetCurrentType() == TEvent::_type ? static_cast<const TEvent*>(event) : nullptr;
}

std::string Describe(const CEventBase* event)
{
    // An event has one type, so at most one branch matches and their order does not matter.
    // Optional words such as " keep" bring their own leading space; when a flag is off, no stray
    // space is left for the comparison to trip over.
    std::ostringstream out;
    if (auto* e = As<CShowTextBubbleEvent>(event))
        out << "Bubble " << Key(e->Text);
    else if (auto* e = As<CShowArrowBubbleEvent>(event))
        out << "ArrowBubble " << Key(e->Text);
    else if (auto* e = As<CShowBubbleEvent>(event))
        out << "GuiBubble " << Key(e->Text);
    else if (auto* e = As<CEncounterBubbleEvent>(event))
        out << "EncounterBubble " << Key(e->Text);
    else if (auto* e = As<CEncounterBubbleArrowEvent>(event))
        out << "EncounterArrowBubble " << Key(e->Text);
    else if (auto* e = As<CShowCaptionEvent>(event))
        out << "Caption " << Key(e->Text);
    else if (auto* e = As<CShowDialogEvent>(event))
        out << "Dialog " << e->DialogueName;
    else if (auto* e = As<CQuestReceivedEvent>(event))
        out << "Received " << e->QuestName;
    else if (auto* e = As<CQuestCompletedEvent>(event))
        out << "Completed " << e->QuestName;
    else if (auto* e = As<CStartEncounterEvent>(event))
        out << "Fight " << e->EnemyName << (e->KeepEnemyNode ? " keep" : "") << (e->RestartOnLoss ? " restart" : "");
    else if (auto* e = As<CStartMultiEncounterEvent>(event))
    {
        out << "MultiFight";
        for (const std::string& enemy : e->EnemyNames)
            out << " " << enemy;
        out << (e->RestartOnLoss ? " restart" : "");
    }
    else if (auto* e = As<CItemFoundEvent>(event))
        out << "Found " << e->ItemName << (e->Modal ? " modal" : "");
    else if (auto* e = As<CSetSpecialOutcomeEvent>(event))
        out << "SpecialOutcome " << (e->SpecialOutcome ? "on" : "off");
    else if (auto* e = As<CAddExtraLocationEvent>(event))
        out << "AddExtra " << e->LocationName << " " << e->Ring;
    else if (auto* e = As<CRemoveExtraLocationEvent>(event))
        out << "RemoveExtra " << e->LocationName << " " << e->Ring;
    else if (auto* e = As<CBlockLocationEvent>(event))
        out << "Block " << e->LocationName;
    else if (auto* e = As<CUnblockLocationEvent>(event))
        out << "Unblock " << e->LocationName;
    else if (auto* e = As<CChangeLocationEvent>(event))
        out << "ChangeLocation " << e->LocationName;
    else if (auto* e = As<CForceLocationEvent>(event))
        out << "ForceLocation " << e->LocationName;
    else if (auto* e = As<CChangeRingEvent>(event))
        out << "Ring " << e->Ring;
    else if (auto* e = As<CStartChapterEvent>(event))
        out << "StartChapter " << e->Chapter;
    else if (auto* e = As<CSetPlotChapterEvent>(event))
        out << "SetChapter " << e->Chapter;
    else if (auto* e = As<CCrossFadeMusicEvent>(event))
        out << "CrossFade " << e->TrackName << (e->Loop ? " loop" : "");
    else if (auto* e = As<CShowMerchantEvent>(event))
        out << "Merchant " << e->MerchantName;
    else if (auto* e = As<CShowSpecialExplorationEvent>(event))
        out << "SpecialExploration " << e->PlaceName;
    else if (auto* e = As<CProgressAchievementEvent>(event))
        out << "Progress " << e->AchievementName;
    else if (auto* e = As<CSkillLearnedEvent>(event))
        out << "Skill " << e->SkillName << " " << e->Level;
    else if (auto* e = As<CMultipleItemsFoundEvent>(event))
    {
        // A null entry is written as "none", so the list still shows how many entries the event
        // carried.
        out << "Items";
        for (const CItem* item : e->Items)
            out << " " << (item != nullptr ? item->GetName() : std::string("none"));
    }
    else if (auto* e = As<CFinishEncounterEvent>(event))
        out << "FinishEncounter " << (e->Victory ? "won" : "lost") << (e->SkipAnimation ? " at once" : "");
    else if (auto* e = As<CSwapCharacterEvent>(event))
        out << "Swap " << e->Character << " " << e->CharacterNode;
    else if (auto* e = As<CCharacterSpeakEvent>(event))
        out << "Speak " << e->TextKey;
    else if (auto* e = As<CSetSkillAnimEvent>(event))
        out << "SkillAnim " << e->AnimName;
    else
        out << ClassName(event->GetCurrentType());
    return out.str();
}

} // namespace

void StoryHooksTest::At(int chapter, int step, int counter)
{
    _plot.InitializePlotVariables();
    // Through another chapter, so that the step and the counter always start cleared.
    _plot.SetChapter(chapter == 1 ? 2 : 1);
    // At(4, 8) goes through chapter 1 to 4, and At(1, 5) through 2 to 1, so the chapter really
    // changes each time. The step is set afterwards, since the change of chapter clears it.
    _plot.SetChapter(chapter);
    _plot.SetStep(step);
    for (int entered = 0; entered < counter; ++entered)
        _plot.IncrementLocationCounter();
    // Last, so that whatever the calls above queued is not taken for the work of the hook under
    // test.
    ClearQueues();
}

std::vector<std::string> StoryHooksTest::Drain(CEventSystemBase* queue)
{
    // The locks are not put back, so the queue is left with a count of zero. A test that checks
    // the count has to do so before it drains.
    while (queue->GetLockCount() > 0)
        queue->Unlock();
    std::vector<std::string> events;
    while (CEventBase* head = queue->Peek())
    {
        // Described while still queued, because the event is not to be used once Dequeue has taken
        // it off.
        events.push_back(Describe(head));
        queue->Dequeue();
    }
    return events;
}

// Tries the seeds from 1 upwards until one fits. The value must lie between 0 and 99, or the
// search never ends. The generator has already made the draw on return, so the caller must seed it
// again with the result to get that draw.
unsigned int StoryHooksTest::SeedForDraw(int value)
{
    for (unsigned int seed = 1;; ++seed)
    {
        std::srand(seed);
        if (std::rand() % 100 == value)
            return seed;
    }
}

bool StoryHooksTest::NothingDrawnSince(unsigned int seed)
{
    // Takes the next draw first, then seeds again and compares it with the seed's first draw; the
    // other order would always compare equal. Afterwards the generator stands one draw past the
    // seed, whatever it did before.
    const int next = std::rand();
    std::srand(seed);
    return next == std::rand();
}

std::string StoryHooksTest::Saved(const char* element)
{
    const ISaveDataElement* found = _plot.GetDataChunk()->FindElement(element);
    if (found == nullptr)
        return "absent";
    // An element that exists but holds no bool gives "other", so a test can tell a wrong type from
    // a flag that is missing.
    if (auto* flag = dynamic_cast<const CSaveDataElement<bool>*>(found))
        return flag->GetValue() ? "true" : "false";
    return "other";
}
