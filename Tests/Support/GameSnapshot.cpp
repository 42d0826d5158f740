/*
 * Reads the game through its manager and turns what it finds into plain text, numbers and flags
 * that can be compared or printed later. TakeSnapshot resets the single values, reads plot, player
 * and encounter, walks the scene's widget trees, then the event queues, and finally cuts the lists
 * to the entries written. Both widget walks share one SCollector, which holds the fill counts and
 * the current path. The lists are refilled in place, so old entries stay in them until that last
 * cut. Describe works from the stored values alone and does not look at the game again.
 */
#include "Support/GameSnapshot.h"

#include <iterator>
#include <map>
#include <sstream>

#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "Events/Events.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/AchievementPopupWidget.h"
#include "GUI/Widgets/AchievementsWidget.h"
#include "GUI/Widgets/AmaDeviceWidget.h"
#include "GUI/Widgets/BlackoutWidget.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/CaptionWidget.h"
#include "GUI/Widgets/ChapterWidget.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CreditsWidget.h"
#include "GUI/Widgets/CrucibleWidget.h"
#include "GUI/Widgets/CurrencyInputWidget.h"
#include "GUI/Widgets/DarkScreenWidget.h"
#include "GUI/Widgets/DeathPopupWidget.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/EncounterWidget.h"
#include "GUI/Widgets/EquipmentWidget.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/ExplorationWidgetSingle.h"
#include "GUI/Widgets/ItemInfoWidget.h"
#include "GUI/Widgets/LogFrameWidget.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/OptionsWidget.h"
#include "GUI/Widgets/Outcome/ItemOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/MultipleItemsOutcomeWidget.h"
#include "GUI/Widgets/Outcome/MultiplePlacesOutcomeWidget.h"
#include "GUI/Widgets/Outcome/PlaceOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/SkillOutcomeResultWidget.h"
#include "GUI/Widgets/QuestPopupWidget.h"
#include "GUI/Widgets/QuestionWidget.h"
#include "GUI/Widgets/RestartReplayWidget.h"
#include "GUI/Widgets/SkillAnimSlot.h"
#include "GUI/Widgets/SkillsWidget.h"
#include "GUI/Widgets/StatAdjustmentWidget.h"
#include "GUI/Widgets/StatsChangeWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "GUI/Widgets/StoryWidget.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/TextPopupWidget.h"
#include "GUI/Widgets/ValuablesWidget.h"
#include "Game/Encounter/Encounter.h"
#include "Game/GameManager.h"
#include "Game/Locations/Place.h"
#include "Game/Player/Player.h"
#include "Game/Plot/Plot.h"
#include "Scene/Label.h"
#include "Studio/ActionTimeline.h"

namespace {

// The scene's getters, under the node names the scene binds them to.
const STopLevelWidget TOP_LEVEL_WIDGETS[] = {
    {"MainMenu", [](CMainScene* s) -> CWidget* { return s->GetMainMenuWidget(); }},
    {"EncounterWidget", [](CMainScene* s) -> CWidget* { return s->GetEncounterWidget(); }},
    {"ExplorationWidget", [](CMainScene* s) -> CWidget* { return s->GetExplorationWidget(); }},
    {"PlayerStatsWidget", [](CMainScene* s) -> CWidget* { return s->GetPlayerStatsWidget(); }},
    {"EnemyStatsWidget", [](CMainScene* s) -> CWidget* { return s->GetEnemyStatsWidget(); }},
    {"RestartReplayWidget", [](CMainScene* s) -> CWidget* { return s->GetRestartReplayWidget(); }},
    {"BottomPanelWidget", [](CMainScene* s) -> CWidget* { return s->GetBottomPanelWidget(); }},
    {"EquipmentWidget", [](CMainScene* s) -> CWidget* { return s->GetEquipmentWidget(); }},
    {"ValuablesWidget", [](CMainScene* s) -> CWidget* { return s->GetValuablesWidget(); }},
    {"SkillsWidget", [](CMainScene* s) -> CWidget* { return s->GetSkillsWidget(); }},
    {"StatAdjustmentWidget", [](CMainScene* s) -> CWidget* { return s->GetStatAdjustmentWidget(); }},
    {"DialogueWidget", [](CMainScene* s) -> CWidget* { return s->GetDialogueWidget(); }},
    {"CurrencyInputWidget", [](CMainScene* s) -> CWidget* { return s->GetCurrencyInputWidget(); }},
    {"TextPopupWidget", [](CMainScene* s) -> CWidget* { return s->GetTextPopupWidget(); }},
    {"TextBubbleWidget", [](CMainScene* s) -> CWidget* { return s->GetTextBubbleWidget(); }},
    {"FirstArrowWidget", [](CMainScene* s) -> CWidget* { return s->GetFirstArrowWidget(); }},
    {"SecondArrowWidget", [](CMainScene* s) -> CWidget* { return s->GetSecondArrowWidget(); }},
    {"MerchantWidget", [](CMainScene* s) -> CWidget* { return s->GetMerchantWidget(); }},
    {"LogFrameWidget", [](CMainScene* s) -> CWidget* { return s->GetLogFrameWidget(); }},
    {"TheatricalBlackout", [](CMainScene* s) -> CWidget* { return s->GetBlackoutWidget(); }},
    {"CaptionWidget", [](CMainScene* s) -> CWidget* { return s->GetCaptionWidget(); }},
    {"ChapterWidget", [](CMainScene* s) -> CWidget* { return s->GetChapterWidget(); }},
    {"StoryWidget", [](CMainScene* s) -> CWidget* { return s->GetStoryWidget(); }},
    {"DarkScreenWidget", [](CMainScene* s) -> CWidget* { return s->GetDarkScreenWidget(); }},
    {"CrucibleWidget", [](CMainScene* s) -> CWidget* { return s->GetCrucibleWidget(); }},
    {"AmalgamationWidget", [](CMainScene* s) -> CWidget* { return s->GetAmalgamationWidget(); }},
    {"ItemInfoWidget", [](CMainScene* s) -> CWidget* { return s->GetItemInfoWidget(); }},
    {"QuestionWidget", [](CMainScene* s) -> CWidget* { return s->GetQuestionWidget(); }},
    {"OptionsWidget", [](CMainScene* s) -> CWidget* { return s->GetOptionsWidget(); }},
    {"CreditsWidget", [](CMainScene* s) -> CWidget* { return s->GetCreditsWidget(); }},
    {"ExplorationSingleWidget", [](CMainScene* s) -> CWidget* { return s->GetExplorationSingleWidget(); }},
    {"AchievementsWidget", [](CMainScene* s) -> CWidget* { return s->GetAchievementsWidget(); }},
    {"AchievementPopupWidget", [](CMainScene* s) -> CWidget* { return s->GetAchievementPopupWidget(); }},
    {"QuestPopupWidget", [](CMainScene* s) -> CWidget* { return s->GetQuestPopupWidget(); }},
    {"ItemOutcomePopupWidget", [](CMainScene* s) -> CWidget* { return s->GetItemOutcomeResultWidget(); }},
    {"PlaceOutcomePopupWidget", [](CMainScene* s) -> CWidget* { return s->GetPlaceOutcomeResultWidget(); }},
    {"SkillOutcomePopupWidget", [](CMainScene* s) -> CWidget* { return s->GetSkillOutcomeResultWidget(); }},
    {"MultipleItemsWidget", [](CMainScene* s) -> CWidget* { return s->GetMultipleItemsWidget(); }},
    {"MultiplePlacesWidget", [](CMainScene* s) -> CWidget* { return s->GetMultiplePlacesWidget(); }},
    {"DeathPopupWidget", [](CMainScene* s) -> CWidget* { return s->GetDeathPopupWidget(); }},
    {"SkillAnimSlot", [](CMainScene* s) -> CWidget* { return s->GetSkillAnimSlot(); }},
    {"PlayerSlot", [](CMainScene* s) -> CWidget* { return s->GetPlayerSlot(); }},
    {"EnemySlot", [](CMainScene* s) -> CWidget* { return s->GetEnemySlot(); }},
    {"PlayerStatsChangeWidget", [](CMainScene* s) -> CWidget* { return s->GetPlayerStatsChangeWidget(); }},
    {"EnemyStatsChangeWidget", [](CMainScene* s) -> CWidget* { return s->GetEnemyStatsChangeWidget(); }},
};

const std::map<int, std::string>& EventNames()
{
    // Each macro definition turns the entries of the list included after it into pairs such as
    // {number, "CShowDialogEvent"} and drops the remaining arguments. The map is built on the
    // first call and shared afterwards. It holds one name per number, so a number used in two
    // lists would lose one of its names.
    static const std::map<int, std::string> names = {
#define GALDMERE_EVENT_PAYLOAD(number, name, ...) {number, #name},
#include "Events/GUIEvents.def"
#define GALDMERE_EVENT_PAYLOAD(number, name, ...) {number, #name},
#include "Events/EncounterEvents.def"
#define GALDMERE_EVENT_PAYLOAD(number, name, ...) {number, #name},
#include "Events/DialogueEvents.def"
#define GALDMERE_EVENT_PAYLOAD(number, name, ...) {number, #name},
#include "Events/FloatingTextEvents.def"
#define GALDMERE_EVENT_PAYLOAD(number, name, ...) {number, #name},
#include "Events/GameEvents.def"
    };
    return names;
}

// Who handles a queue's events: the game manager's update runs some consumers only at times.
enum EConsumer
{
    ALWAYS,
    // Holds while the manager's encounter is active; the encounter queue and both number queues
    // depend on it.
    WHILE_FIGHTING,
    WHILE_DIALOGUE_SHOWS,
};

// Ties a queue to its printed name and to the condition under which its events are handled.
struct SQueueEntry
{
    const char* name;
    // A function rather than a stored pointer, so the queue's instance is asked for at the moment
    // of use and not while this table is being initialised. The cast to the base class lets queues
    // of different types share one table.
    CEventSystemBase* (*get)();
    EConsumer consumer;
};

// The six queues under short names, in the order the game manager handles them.
const SQueueEntry QUEUES[] = {
    {"game", [] { return static_cast<CEventSystemBase*>(CEventSystem<CGameEventSystem>::GetInstance()); }, ALWAYS},
    {"encounter", [] { return static_cast<CEventSystemBase*>(CEventSystem<CEncounterEventSystem>::GetInstance()); },
     WHILE_FIGHTING},
    {"dialogue", [] { return static_cast<CEventSystemBase*>(CEventSystem<CDialogueEventSystem>::GetInstance()); },
     WHILE_DIALOGUE_SHOWS},
    {"GUI", [] { return static_cast<CEventSystemBase*>(CEventSystem<CGUIEventSystem>::GetInstance()); }, ALWAYS},
    {"left numbers", [] { return static_cast<CEventSystemBase*>(CEventSystem<CLeftTextEventSystem>::GetInstance()); },
     WHILE_FIGHTING},
    {"right numbers",
     [] { return static_cast<CEventSystemBase*>(CEventSystem<CRightTextEventSystem>::GetInstance()); }, WHILE_FIGHTING},
};

// The head's class with the payload that tells one such event from another, written over text.
void DescribeEvent(const CEventBase* event, std::string& text)
{
    // The numeric type is the key into the name table; a number missing there still gives readable
    // text, such as "event 999".
    const int number = static_cast<int>(event->GetCurrentType());
    const auto& names = EventNames();
    const auto found = names.find(number);
    if (found != names.end())
        text.assign(found->second);
    else
        text.assign("event ").append(std::to_string(number));
    // Stays null for events of other classes, which are then described by name alone. It points
    // into the event, so the text is copied before this function returns.
    const std::string* payload = nullptr;
    if (auto* dialogue = dynamic_cast<const CShowDialogEvent*>(event))
        payload = &dialogue->DialogueName;
    else if (auto* fight = dynamic_cast<const CStartEncounterEvent*>(event))
        payload = &fight->EnemyName;
    else if (auto* item = dynamic_cast<const CItemFoundEvent*>(event))
        payload = &item->ItemName;
    // A dialogue event whose DialogueName is Intro becomes: CShowDialogEvent "Intro".
    if (payload != nullptr)
        text.append(" \"").append(*payload).append("\"");
    if (event->deferred)
        text += " (deferred)";
}

// Whether the queue's consumer handles it this frame, as the game manager's update decides.
bool ConsumerRuns(EConsumer consumer, CGameManager* manager)
{
    // Locks and pauses are not looked at here; TakeSnapshot tests those itself before asking.
    // ALWAYS falls to the default branch.
    switch (consumer)
    {
    case WHILE_FIGHTING:
        return manager->GetEncounter()->IsActive();
    case WHILE_DIALOGUE_SHOWS:
    {
        // With no scene or no dialogue widget nothing can show a dialogue, so the consumer counts
        // as not running.
        CMainScene* scene = manager->GetGuiMainScene();
        return scene != nullptr && scene->GetDialogueWidget() != nullptr && scene->GetDialogueWidget()->IsVisible();
    }
    default:
        return true;
    }
}

// The suffixes begin with a space so that they can be appended straight to a path. A plainly shown
// widget gets an empty one, which keeps its entry equal to its path.
const char* StateSuffix(int state)
{
    switch (state)
    {
    case CWidget::STATE_SHOWING:
        return " (showing)";
    case CWidget::STATE_HIDING:
        return " (hiding)";
    default:
        return "";
    }
}

// The next entry of a list refilled in place: the strings keep their storage from the last
// snapshot, so that one taken every frame allocates next to nothing.
std::string& NextEntry(std::vector<std::string>& list, size_t& used)
{
    // The list grows only once its old entries are used up. With five entries left from the last
    // snapshot, the first five calls hand those out and the sixth adds a new one.
    if (used == list.size())
        list.emplace_back();
    // The string may still hold text from the last snapshot, so callers must assign before they
    // append. The reference is good until the next call, which may move the whole list.
    return list[used++];
}

// Whether the widget's node and every node above it are visible: a widget can count itself shown
// while its node is switched off.
bool NodeDrawn(CWidget* widget)
{
    // One hidden ancestor is enough to hide the node, so the climb goes on until a node has no
    // parent.
    for (const cocos2d::Node* node = widget->GetRootNode(); node != nullptr; node = node->getParent())
    {
        if (!node->isVisible())
            return false;
    }
    // The loop also ends without a hit when there is no root node at all; such a widget has
    // nothing to draw and gives false.
    return widget->GetRootNode() != nullptr;
}

// A walk over a widget tree that writes the lists of the snapshot in place, with the path of the
// widget it stands at.
struct SCollector
{
    // Borrowed, so the snapshot must outlive the collector.
    SGameSnapshot& snapshot;
    // How many entries of the matching list this snapshot has written so far. Entries beyond the
    // count are left over from earlier and must not be read as current.
    size_t shown = 0;
    size_t animations = 0;
    // Set to the top-level name before a walk; each level appends a child's name and takes it off
    // again.
    std::string path;
};

// Writes a widget before its children, depth first. Describe relies on that order to group
// children under their top-level widget. A widget that is not visible ends the walk there, so
// visible children of a hidden parent are not listed.
void CollectShown(CWidget* widget, SCollector& collector)
{
    if (!widget->IsVisible())
        return;
    // The entry must be finished before the loop below, since a child's call to NextEntry can grow
    // the list and leave this reference dangling.
    std::string& entry = NextEntry(collector.snapshot.shownWidgets, collector.shown);
    entry.assign(collector.path).append(StateSuffix(widget->GetState()));
    if (!NodeDrawn(widget))
        entry += " (node hidden)";
    // The length to cut back to after each child. "DialogueWidget" has 14 characters; with
    // "/SpeechPrompt0" it has 28, and resizing to 14 restores the parent's path for the next child
    // without a new string.
    const size_t length = collector.path.size();
    for (CWidget* child : widget->GetChildren())
    {
        if (child == nullptr)
            continue;
        collector.path.append(1, '/').append(child->GetNodeName());
        CollectShown(child, collector);
        collector.path.resize(length);
    }
}

// Does not test the visibility of the widget it is given, so the caller must. TakeSnapshot does so
// for top-level widgets and the loop below for children.
void CollectAnimations(CWidget* widget, SCollector& collector)
{
    cocostudio::timeline::ActionTimeline* timeline = widget->GetTimeline();
    // Looping timelines are left out because they do not end by themselves; listing them would
    // keep AnyAnimation true for as long as an idle loop plays.
    if (timeline != nullptr && timeline->isPlaying() && !timeline->isLooping())
    {
        // Gives entries such as "DialogueWidget frame 12 of 0-30": the path, the current frame,
        // then the first and last frame.
        NextEntry(collector.snapshot.animations, collector.animations)
            .assign(collector.path)
            .append(" frame ")
            .append(std::to_string(timeline->getCurrentFrame()))
            .append(" of ")
            .append(std::to_string(timeline->getStartFrame()))
            .append("-")
            .append(std::to_string(timeline->getEndFrame()));
    }
    const size_t length = collector.path.size();
    for (CWidget* child : widget->GetChildren())
    {
        // Skipping a hidden child skips all below it too, as in CollectShown.
        if (child == nullptr || !child->IsVisible())
            continue;
        collector.path.append(1, '/').append(child->GetNodeName());
        CollectAnimations(child, collector);
        collector.path.resize(length);
    }
}

// Writes how far the text rolling over the panel of a shown screen has come, when it rolls.
void NoteRoll(const char* screen, CWidget* widget, cocos2d::Node* text, const cocos2d::Vec2& start,
              const cocos2d::Node* panel, std::string& out)
{
    // Running actions are what marks the text as rolling. On return here the output is left as it
    // was, so the caller has to clear it beforehand.
    if (widget == nullptr || !widget->IsVisible() || text == nullptr || panel == nullptr ||
        text->getNumberOfRunningActions() == 0)
        return;
    // Steps are counted in half panels and cut to a whole number. With a panel 600 high, a start
    // at -100 and the text now at 550, the distance is 650, and 650 / 300 gives 2. A panel without
    // height gives 0 instead of a division by zero.
    const float half = 0.5f * panel->getContentSize().height;
    const int steps = half > 0.0f ? static_cast<int>((text->getPosition().y - start.y) / half) : 0;
    out.assign(screen).append(" rolled ").append(std::to_string(steps));
}

} // namespace

// The table itself is local to this source file; this pointer and the end pointer let the template
// in the header walk it.
const STopLevelWidget* TopLevelWidgetsBegin()
{
    return std::begin(TOP_LEVEL_WIDGETS);
}

const STopLevelWidget* TopLevelWidgetsEnd()
{
    return std::end(TOP_LEVEL_WIDGETS);
}

// A null scene gives an empty list. The names are copied, while the widgets are plain pointers
// that the caller does not own.
std::vector<std::pair<std::string, CWidget*>> ListTopLevelWidgets(CMainScene* scene)
{
    std::vector<std::pair<std::string, CWidget*>> widgets;
    ForEachTopLevelWidget(scene, [&widgets](const char* name, CWidget* widget) { widgets.emplace_back(name, widget); });
    return widgets;
}

// The pointers are borrowed from the queues' own instances and must not be deleted by the caller.
std::vector<std::pair<std::string, CEventSystemBase*>> ListQueues()
{
    std::vector<std::pair<std::string, CEventSystemBase*>> queues;
    for (const SQueueEntry& entry : QUEUES)
        queues.emplace_back(entry.name, entry.get());
    return queues;
}

// Falls back to the same text as DescribeEvent, so a number unknown to the table reads alike in
// both.
std::string EventClassName(int number)
{
    const auto& names = EventNames();
    const auto found = names.find(number);
    return found != names.end() ? found->second : "event " + std::to_string(number);
}

// Reads the flags stored when the snapshot was taken, so the answer does not follow later changes
// in the queues. With no queues stored it is false.
bool SGameSnapshot::AnyRunnableHead() const
{
    for (const SQueue& queue : queues)
    {
        if (queue.headCanRun)
            return true;
    }
    return false;
}

// A lock counts even on a queue that holds no events.
bool SGameSnapshot::AnyQueueLocked() const
{
    for (const SQueue& queue : queues)
    {
        if (queue.locks > 0)
            return true;
    }
    return false;
}

// Builds the report from top to bottom, leaving out the lines for a fight, next locations or
// rolling text when there are none.
std::string SGameSnapshot::Describe() const
{
    std::ostringstream out;
    out << "  chapter " << chapter << ", step " << step << " (locations since the step began: " << locationCounter
        << ")\n";
    out << "  location: " << (location.empty() ? "none" : location);
    if (!nextLocations.empty())
    {
        out << "; next:";
        for (const std::string& next : nextLocations)
            out << " " << next;
    }
    out << "\n";
    if (encounterActive)
        out << "  fighting: " << enemy << "\n";
    // One line per top-level widget, with what it shows below it.
    out << "  on screen:";
    if (shownWidgets.empty())
        out << " nothing";
    // Picks the separator: ": " before the first child of a top-level widget, ", " before the
    // others. The entries "A", "A/B" and "A/C" print as "A: B, C".
    bool first = true;
    for (const std::string& widget : shownWidgets)
    {
        // An entry without a slash is a top-level widget and starts a new line. Only the part up
        // to the first slash is dropped, so "A/B/C" prints as "B/C" and a deeper widget still
        // shows its parent.
        const size_t slash = widget.find('/');
        if (slash == std::string::npos)
        {
            out << "\n    " << widget;
            first = true;
            continue;
        }
        out << (first ? ": " : ", ") << widget.substr(slash + 1);
        first = false;
    }
    out << "\n  queues (locks, events, head):";
    for (const SQueue& queue : queues)
    {
        // The plural is used for every count but one: "0 locks", "1 lock", "2 locks".
        out << "\n    " << queue.name << ": " << queue.locks << " lock" << (queue.locks == 1 ? "" : "s") << ", "
            << queue.events << " event" << (queue.events == 1 ? "" : "s");
        // The head text doubles as the sign that the queue holds an event, since TakeSnapshot
        // leaves it empty otherwise.
        if (!queue.head.empty())
            out << ", head " << queue.head << (queue.headCanRun ? " (can run)" : "");
        if (queue.paused)
            out << ", paused";
    }
    out << "\n";
    WriteList(out, "animations playing", animations);
    if (!rolling.empty())
        out << "  rolling: " << rolling << "\n";
    return out.str();
}

// Starts from an empty snapshot each time, so no storage is reused; suits a single look.
SGameSnapshot TakeSnapshot(CGameManager* manager)
{
    SGameSnapshot snapshot;
    TakeSnapshot(manager, snapshot);
    return snapshot;
}

// The manager may be null, which gives the values of an empty snapshot. One that is given must
// have its plot, player and encounter, while its scene may be missing. The snapshot passed in may
// hold anything, as every field is written anew or cut.
void TakeSnapshot(CGameManager* manager, SGameSnapshot& snapshot)
{
    // The counts start at zero while the lists still hold their old entries, which is what lets
    // NextEntry reuse them.
    SCollector collector{snapshot, 0, 0, std::string()};
    size_t nextLocations = 0;
    // Reset before the null test, so that a missing manager leaves nothing from the last snapshot
    // behind.
    snapshot.chapter = -1;
    snapshot.step = -1;
    snapshot.locationCounter = 0;
    snapshot.location.clear();
    snapshot.encounterActive = false;
    snapshot.enemy.clear();
    snapshot.rolling.clear();
    snapshot.bubble.clear();
    // Only the queues need clearing here: the other lists are emptied by the resizes at the end,
    // their counts still being zero.
    if (manager == nullptr)
        snapshot.queues.clear();
    else
    {
        CPlot* plot = manager->GetPlot();
        snapshot.chapter = plot->GetChapter();
        snapshot.step = plot->GetStep();
        snapshot.locationCounter = plot->GetLocationCounter();
        CPlayer* player = manager->GetPlayer();
        if (CPlace* place = player->GetCurrentLocation())
            snapshot.location.assign(place->GetName());
        for (CPlace* next : player->GetNextLocations())
        {
            // Null places are skipped without using up an entry, so the list has no gaps.
            if (next != nullptr)
                NextEntry(snapshot.nextLocations, nextLocations).assign(next->GetName());
        }
        CEncounter* encounter = manager->GetEncounter();
        snapshot.encounterActive = encounter->IsActive();
        // The enemy is looked up only during a fight and must exist then; otherwise the name stays
        // empty from the reset.
        if (snapshot.encounterActive)
            snapshot.enemy.assign(encounter->GetCurrentEnemy()->GetInstanceOfName());

        // Without a scene the widget lists, bubble and rolling text come out empty, but the queues
        // are still read.
        CMainScene* scene = manager->GetGuiMainScene();
        CDialogueWidget* dialogue = scene != nullptr ? scene->GetDialogueWidget() : nullptr;
        ForEachTopLevelWidget(scene, [&collector, dialogue](const char* name, CWidget* widget) {
            // The index the widget's own entry will get if it is shown. With three entries written
            // before, it is 3, and the count passes 3 only when CollectShown adds one. The test
            // below thus keeps the paused mark off an entry that was not written.
            const size_t at = collector.shown;
            collector.path.assign(name);
            CollectShown(widget, collector);
            // A paused dialogue waits for the story, not for a click: worth saying where it shows.
            if (widget == dialogue && dialogue->IsPaused() && at < collector.shown)
                collector.snapshot.shownWidgets[at] += " (paused)";
            // CollectAnimations leaves this test to its caller, so a hidden top-level widget has
            // to be kept out here.
            if (widget->IsVisible())
            {
                collector.path.assign(name);
                CollectAnimations(widget, collector);
            }
        });
        if (CTextBubbleWidget* bubble = scene != nullptr ? scene->GetTextBubbleWidget() : nullptr;
            bubble != nullptr && bubble->IsVisible() && bubble->GetLabel() != nullptr)
            snapshot.bubble.assign(bubble->GetLabel()->getString());
        if (CCreditsWidget* credits = scene != nullptr ? scene->GetCreditsWidget() : nullptr)
            NoteRoll("CreditsWidget", credits, credits->GetContent(), credits->GetStartPosition(), credits->GetPanel(),
                     snapshot.rolling);
        // Writes to the same string as the credits above, so if both roll at once the story's line
        // is the one kept.
        if (CStoryWidget* story = scene != nullptr ? scene->GetStoryWidget() : nullptr)
            NoteRoll("StoryWidget", story, story->GetLabel(), story->GetStartPosition(), story->GetPanel(),
                     snapshot.rolling);
        // After the first snapshot the size no longer changes, so the entries and their strings
        // are reused.
        snapshot.queues.resize(std::size(QUEUES));
        for (size_t index = 0; index < std::size(QUEUES); ++index)
        {
            const CEventSystemBase* queue = QUEUES[index].get();
            SGameSnapshot::SQueue& entry = snapshot.queues[index];
            entry.name.assign(QUEUES[index].name);
            entry.locks = queue->GetLockCount();
            entry.events = queue->GetEventCount();
            entry.paused = queue->IsPaused();
            // Entries are reused, so without these two resets a queue that has run empty would
            // still show its last head.
            entry.head.clear();
            entry.headCanRun = false;
            if (const CEventBase* head = queue->GetHead())
            {
                DescribeEvent(head, entry.head);
                // All three conditions must hold, and the consumer is asked last, only for a queue
                // that has a head, no locks and no pause.
                entry.headCanRun = entry.locks == 0 && !entry.paused && ConsumerRuns(QUEUES[index].consumer, manager);
            }
        }
    }
    // Drops what is left of a longer earlier list: if the last snapshot had eight shown widgets
    // and this one five, the last three go. It has to come after all the walks and runs for a null
    // manager too.
    snapshot.nextLocations.resize(nextLocations);
    snapshot.shownWidgets.resize(collector.shown);
    snapshot.animations.resize(collector.animations);
}
