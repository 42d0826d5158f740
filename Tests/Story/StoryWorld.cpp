/*
 * Builds the world the story tests run in and turns its event queue and save chunk into plain
 * texts that tests can compare. The constructor wires scripts, player and plot together, and Place
 * then sets a starting state. TakeEvents drains the queue and just describes it, while Pump also
 * carries out the story's own events, which may queue more; both go through Describe, which joins
 * Name and PayloadOf. The queue is one shared instance, so it is cleared on both construction and
 * destruction. A global environment gives the whole run a temporary writable folder.
 */
#include "StoryWorld.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "Audio/AudioSystem.h"
#include "Game/Item.h"
#include "Platform/FileUtils.h"
#include "Support/LuaProbe.h"
#include "Utils/Utils.h"

namespace Story
{
namespace
{
// The snapshots the story takes ("LastChapter", "Progress") go to a folder of their own.
class CWritableFolderEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/galdmere-story-XXXXXX";
        const char* made = mkdtemp(pattern);
        // Leaves SetUp on failure, before a string would be built from a null pointer.
        ASSERT_NE(made, nullptr);
        // File names are appended directly to the writable path, hence the slash.
        _folder = std::string(made) + "/";
        cocos2d::FileUtils::getInstance()->setWritablePath(_folder);
        // The story's direct music calls then play nothing.
        CAudioSystem::GetInstance(true);
    }

    void TearDown() override
    {
        // With an error code the removal reports failure through it instead of throwing, so a
        // leftover folder does not disturb the end of the run.
        std::error_code error;
        std::filesystem::remove_all(_folder, error);
    }

private:
    std::string _folder;
};

// The variable exists for its initialiser, which registers the environment before the tests are
// run. GoogleTest takes ownership of the object and deletes it.
const ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new CWritableFolderEnvironment());

// The macro must be defined before the include: it turns each payload entry of the list into a
// case that returns the class name as text. The fallback has the same C...Event form, so Describe
// can cut it like the others and gives "NotAGame".
const char* Name(EEvent type)
{
    switch (type)
    {
#define GALDMERE_EVENT_PAYLOAD(number, name, ...) \
    case EEvent::name:                            \
        return #name;
#include "Events/GameEvents.def"
    default:
        return "CNotAGameEvent";
    }
}

std::string Flag(bool value)
{
    return value ? "1" : "0";
}

// "A" and "B" become "A,B". The comma depends on the text so far being non-empty, so an empty
// first entry leaves no trace.
std::string Join(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : ",") + text;
    return joined;
}

// The payload of the events the story queues, as text.
template <typename TEvent>
bool Payload(const CEventBase& event, std::string& out, const std::function<std::string(const TEvent&)>& text)
{
    // A failed cast returns false and leaves out untouched, which lets PayloadOf try the next
    // type. TEvent has to be named by the caller, as it can't be deduced from a lambda.
    const auto* typed = dynamic_cast<const TEvent*>(&event);
    if (!typed)
        return false;
    out = text(*typed);
    return true;
}

std::string PayloadOf(const CEventBase& event)
{
    // The chain stops at the first type that matches. An event without a row here falls through
    // with an empty text, so a test sees just its name; a new payload worth checking needs a row
    // of its own.
    std::string out;
    // clang-format off
    Payload<CShowDialogEvent>(event, out, [](const auto& e) { return e.DialogueName; }) ||
    Payload<CQuestReceivedEvent>(event, out, [](const auto& e) { return e.QuestName; }) ||
    Payload<CQuestCompletedEvent>(event, out, [](const auto& e) { return e.QuestName; }) ||
    Payload<CStartEncounterEvent>(event, out, [](const auto& e) {
        return e.EnemyName + " keep " + Flag(e.KeepEnemyNode) + " restart " + Flag(e.RestartOnLoss); }) ||
    Payload<CStartMultiEncounterEvent>(event, out, [](const auto& e) {
        return Join(e.EnemyNames) + " restart " + Flag(e.RestartOnLoss); }) ||
    Payload<CShowTextBubbleEvent>(event, out, [](const auto& e) {
        std::ostringstream text;
        // AtCentre builds the same layout by hand, including the stream's number format, so the
        // two must change together.
        text << e.Text << " at " << e.Position.x << "," << e.Position.y << " touch " << Flag(e.Modal);
        return text.str(); }) ||
    Payload<CShowMultiTextPopupEvent>(event, out, [](const auto& e) { return e.Text + " then " + Join(e.NextTexts); }) ||
    Payload<CShowChapterScreenEvent>(event, out, [](const auto& e) { return e.Title + " " + e.Subtitle; }) ||
    Payload<CShowCaptionEvent>(event, out, [](const auto& e) { return e.Text; }) ||
    Payload<CPlayMusicEvent>(event, out, [](const auto& e) { return e.TrackName + " loop " + Flag(e.Loop); }) ||
    Payload<CCrossFadeMusicEvent>(event, out, [](const auto& e) { return e.TrackName + " loop " + Flag(e.Loop); }) ||
    Payload<CItemFoundEvent>(event, out, [](const auto& e) { return e.ItemName + " modal " + Flag(e.Modal); }) ||
    Payload<CShowSpecialExplorationEvent>(event, out, [](const auto& e) { return e.PlaceName; }) ||
    Payload<CChangeLocationEvent>(event, out, [](const auto& e) { return e.LocationName; }) ||
    Payload<CForceLocationEvent>(event, out, [](const auto& e) { return e.LocationName; }) ||
    Payload<CBlockLocationEvent>(event, out, [](const auto& e) { return e.LocationName; }) ||
    Payload<CUnblockLocationEvent>(event, out, [](const auto& e) { return e.LocationName; }) ||
    Payload<CAddExtraLocationEvent>(event, out, [](const auto& e) { return e.LocationName + " " + std::to_string(e.Ring); }) ||
    Payload<CRemoveExtraLocationEvent>(event, out, [](const auto& e) { return e.LocationName + " " + std::to_string(e.Ring); }) ||
    Payload<CChangeRingEvent>(event, out, [](const auto& e) { return std::to_string(e.Ring); }) ||
    Payload<CChangeCharacterEvent>(event, out, [](const auto& e) { return e.CharacterNode; }) ||
    Payload<CStartChapterEvent>(event, out, [](const auto& e) { return std::to_string(e.Chapter); });
    // clang-format on
    return out;
}
} // namespace

std::string Describe(const CEventBase& event)
{
    // The cut below drops one character in front and five behind: 16 characters of
    // "CShowDialogEvent" leave the 10 of "ShowDialog".
    std::string name = Name(event.GetCurrentType());
    // "CShowDialogEvent" -> "ShowDialog"
    name = name.substr(1, name.size() - 1 - std::string("Event").size());
    const std::string payload = PayloadOf(event);
    return payload.empty() ? name : name + " " + payload;
}

std::vector<std::string> TakeEvents()
{
    std::vector<std::string> events;
    CEventSystemBase* queue = CStoryWorld::Queue();
    // Peek answers nothing while the queue is locked; a story never locks it here.
    while (const CEventBase* head = queue->Peek())
    {
        // Described before Dequeue, because the head pointer must not be relied on once the event
        // is off the queue.
        events.push_back(Describe(*head));
        queue->Dequeue();
    }
    return events;
}

std::string AtCentre(const std::string& key)
{
    const cocos2d::Vec2 centre = GetDefaultScreenPosition();
    std::ostringstream text;
    text << "ShowTextBubble <" << key << "> at " << centre.x << "," << centre.y << " touch 1";
    return text.str();
}

// A null chunk, as from an unregistered plot, reads the same as a missing element.
std::string Element(CSaveData* chunk, const std::string& name)
{
    const ISaveDataElement* element = chunk ? chunk->FindElement(name) : nullptr;
    if (!element)
        return "<none>";
    // Each static_cast relies on the type tag matching the element's template argument, so a new
    // case needs the exact pair.
    switch (element->GetType())
    {
    case SAVE_DATA_TYPE_INT:
        return "int " + std::to_string(static_cast<const CSaveDataElement<int>*>(element)->GetValue());
    case SAVE_DATA_TYPE_BOOL:
        return "bool " + Flag(static_cast<const CSaveDataElement<bool>*>(element)->GetValue());
    case SAVE_DATA_TYPE_STRING:
        return "string " + static_cast<const CSaveDataElement<std::string>*>(element)->GetValue();
    default:
        return "other";
    }
}

// Passing null asks for the first element, and passing an element asks for its successor, until
// null ends the walk. The chunk itself must not be null.
std::vector<std::string> ElementNames(CSaveData* chunk)
{
    std::vector<std::string> names;
    for (const ISaveDataElement* element = chunk->GetNextElement(nullptr); element;
         element = chunk->GetNextElement(element))
        names.push_back(element->GetName());
    return names;
}

// The order matters. Scripts are loaded first, then player and plot are given pointers to each
// other, and the plot joins the branch after WirePlayer so that the story comes last in the save
// order.
CStoryWorld::CStoryWorld()
    : branch("StoryTest")
{
    world->Load();
    player.InitLocationsManager(&world->locationsManager);
    player.InitPlacesManager(&world->placesManager);
    player.InitMerchantsManager(&world->merchantsManager);
    player.InitPlot(&plot);
    plot.InitPlayer(&player);
    world->WirePlayer(branch);
    plot.RegisterSaveDataInterface(&branch);
    // Drops whatever loading and wiring may have queued, so a test sees its own events alone.
    Queue()->ClearQueue();
}

CStoryWorld::~CStoryWorld()
{
    Queue()->ClearQueue();
}

// The chapter goes first, because a change of chapter clears step and counter. The counter is then
// counted up from 0 in memory, so Place(3, 0, 7) leaves 7 in the plot but 0 in the save chunk.
void CStoryWorld::Place(int chapter, int step, int counter)
{
    plot.SetChapter(chapter);
    plot.SetStep(step);
    // Needed when the chapter is already the current one, since SetChapter then leaves the old
    // counter standing.
    plot.ResetLocationCounter();
    for (int entered = 0; entered < counter; ++entered)
        plot.IncrementLocationCounter();
}

// Runs until the queue is empty, including events queued by the handlers on the way, so it ends
// only if the story stops queuing more.
std::vector<std::string> CStoryWorld::Pump()
{
    std::vector<std::string> handled;
    CEventSystemBase* queue = Queue();
    while (CEventBase* head = queue->Peek())
    {
        handled.push_back(Describe(*head));
        // Taken off first: the handlers below queue behind it, as the game manager's do.
        const EEvent type = head->GetCurrentType();
        // The chapter is copied out here because the event is gone by the time the switch runs.
        int chapter = 0;
        if (const auto* start = dynamic_cast<const CStartChapterEvent*>(head))
            chapter = start->Chapter;
        queue->Dequeue();
        switch (type)
        {
        case EEvent::CAdvancePlotStepEvent:
            plot.AdvanceStep();
            break;
        case EEvent::CAdvancePlotChapterEvent:
            plot.AdvanceChapter();
            break;
        case EEvent::CResetLocationsEvent:
            plot.ResetLocationCounter();
            break;
        case EEvent::CStartChapterEvent:
            plot.StartChapter(chapter);
            break;
        case EEvent::CNextLocationEvent:
            // Saves the counter and asks the plot again. If the plot declines, a marker that is
            // not an event is added to the list.
            NextLocation(plot, handled);
            break;
        // Dialogues, fights and the rest are noted and have no effect here.
        default:
            break;
        }
    }
    return handled;
}

// Evaluates in the vm of this world, so scripts answer from the same plot the test changes.
std::string CStoryWorld::Eval(const std::string& expression)
{
    return LuaProbe::Eval(world->vm, expression);
}
} // namespace Story
