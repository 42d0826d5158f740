#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Events/EventSystem.h"
#include "Events/Events.h"
#include "SaveData/SaveData.h"
#include "SaveData/SaveDataElement.h"
#include "Support/ScriptWorld.h"
#include "Support/TestSaveBranch.h"

namespace Story
{
// The game queue's events as texts, head first, each "Name payload..." with the class name's C and
// Event taken off (for example "ShowDialog C101Brawl" or "StartEncounter BarPatron keep 0 restart 1").
// The queue is left empty.
std::vector<std::string> TakeEvents();
// The same texts of the events without taking them.
std::string Describe(const CEventBase& event);

// How TakeEvents describes a closable text bubble of that text key in the middle of the screen.
std::string AtCentre(const std::string& key);

// The element's value as text ("int 3", "bool 1", "string x"), or "<none>".
std::string Element(CSaveData* chunk, const std::string& name);
// The names of the chunk's elements in chunk order.
std::vector<std::string> ElementNames(CSaveData* chunk);

// The game's scripts with the story, the hero and the inventory wired as the game manager wires
// them, below a test branch of the save tree (registered inventory, player, story, in the save
// manager's order). The game queue is empty before and after each test.
class CStoryWorld
{
public:
    CStoryWorld();
    ~CStoryWorld();

    static CEventSystemBase* Queue() { return CEventSystem<CGameEventSystem>::GetInstance(); }

    CSaveData* Chunk() { return plot.GetDataChunk(); }
    // What a save holds now, and its load as the save manager does it (inventory, player, story).
    std::unique_ptr<CSaveData> Snapshot() { return branch.Snapshot(); }
    void Load(const CSaveData& snapshot) { branch.Load(snapshot); }

    // Puts the story at a chapter and step with a location counter, without playing anything.
    void Place(int chapter, int step, int counter);

    // The game manager's handling of the story's own events, for the flows that re-enter the
    // story: the queue is worked off in order; every event is noted as TakeEvents would note it.
    std::vector<std::string> Pump();

    std::string Eval(const std::string& expression);

    std::unique_ptr<CScriptWorld> world = std::make_unique<CScriptWorld>();
    CTestSaveBranch branch;
    CPlot& plot = world->plot;
    CPlayer& player = world->player;
};

// The game manager's handler of CNextLocationEvent as far as the story sees it.
inline void NextLocation(CPlot& plot, std::vector<std::string>& handled)
{
    plot.SaveLocationCounter();
    if (!plot.OnNextLocation())
        handled.push_back("(return to exploration)");
}
} // namespace Story
