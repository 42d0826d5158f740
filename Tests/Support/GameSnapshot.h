#pragma once

#include <ostream>
#include <string>
#include <vector>

class CEventSystemBase;
class CGameManager;
class CMainScene;
class CWidget;

// What a look at the running game shows, without touching it: where the story stands, which
// widgets are on screen, what each event queue holds and which animations play. The play-through
// bot decides from it and reports a stall with it.
struct SGameSnapshot
{
    struct SQueue
    {
        std::string name;
        int locks = 0;
        int events = 0;
        bool paused = false;
        // The class of the head event (with its main payload), empty when the queue is empty.
        std::string head;
        // The head would be handled next frame: not locked, not paused and its consumer runs.
        bool headCanRun = false;
    };

    int chapter = -1;
    int step = -1;
    int locationCounter = 0;
    std::string location;
    std::vector<std::string> nextLocations;
    bool encounterActive = false;
    std::string enemy;
    // Shown widgets as paths from their top-level widget ("DialogueWidget/SpeechPrompt0"), each
    // with its state when it is not plainly shown.
    std::vector<std::string> shownWidgets;
    // The text of the text bubble on screen, empty when none is up.
    std::string bubble;
    std::vector<SQueue> queues;
    // The widgets whose timeline plays something that ends (not an idle loop), with the frame.
    std::vector<std::string> animations;
    // The text that rolls up a screen by itself while it rolls (the credits, a story text): its
    // screen and how far it has come, in halves of the panel it rolls over, so that every line of
    // it stands whole in the panel at one of the steps; empty when none rolls.
    std::string rolling;

    bool AnyAnimation() const { return !animations.empty(); }
    bool AnyRunnableHead() const;
    bool AnyQueueLocked() const;
    // Lines of text for a report.
    std::string Describe() const;
};

// A heading and its lines, one to a line and indented under it, or " none" after the heading.
template <class TLines>
void WriteList(std::ostream& out, const std::string& heading, const TLines& lines)
{
    out << "  " << heading << ":";
    if (lines.empty())
        out << " none";
    for (const std::string& line : lines)
        out << "\n    " << line;
    out << "\n";
}

// A top-level widget of the scene: its node name and the scene's getter.
struct STopLevelWidget
{
    const char* name;
    CWidget* (*get)(CMainScene*);
};
const STopLevelWidget* TopLevelWidgetsBegin();
const STopLevelWidget* TopLevelWidgetsEnd();

// Calls visit with the node name and the widget of each of the scene's top-level widgets, in the
// scene's own order; null entries (screens this build lacks) are left out.
template <class TVisit>
void ForEachTopLevelWidget(CMainScene* scene, TVisit&& visit)
{
    if (scene == nullptr)
        return;
    for (const STopLevelWidget* entry = TopLevelWidgetsBegin(); entry != TopLevelWidgetsEnd(); ++entry)
    {
        if (CWidget* widget = entry->get(scene))
            visit(entry->name, widget);
    }
}

// The same as a list.
std::vector<std::pair<std::string, CWidget*>> ListTopLevelWidgets(CMainScene* scene);

// The six queues under short names, in the order the game manager handles them.
std::vector<std::pair<std::string, CEventSystemBase*>> ListQueues();

// The class name of an event number, such as "CShowDialogEvent"; the number when unknown.
std::string EventClassName(int number);

SGameSnapshot TakeSnapshot(CGameManager* manager);
// The same written over a snapshot, whose lists keep their storage: for one taken every frame.
void TakeSnapshot(CGameManager* manager, SGameSnapshot& snapshot);
