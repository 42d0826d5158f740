#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "Game/Achievements/AchievementStory.h"
#include "Support/ScriptWorld.h"

namespace Progression
{
// The world of the fixture scripts: the compiled base scripts with small achievement, location,
// item, combat-skill, effect, dialogue and character registries written for these tests. The
// statistics know their managers and their keys; the manager and the achievements know the story.
std::unique_ptr<CScriptWorld> LoadFixtureWorld();

// One fixture world for the whole program, whose achievements manager and statistics are the
// top-level save participants: the save manager keeps its participants for good, so only objects
// that live as long as the program may be registered with it. The dialogues' items come from here.
CScriptWorld& SharedWorld();

// The story as the achievements see it: a chapter the test sets, and a record of the unlocks.
IAchievementStory& Story();
void SetChapter(int chapter);
// Lines the story recorded: "unlocked <number of game events queued at that moment>".
std::vector<std::string>& StoryCalls();

// Empties the game and dialogue queues, the save chunks these tests use and the story records.
void ResetGlobalState();

// A test on a fixture world of its own, after the global state was reset and the generator seeded.
class FixtureWorldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::srand(7);
        ResetGlobalState();
        _world = LoadFixtureWorld();
    }

    std::unique_ptr<CScriptWorld> _world;
};

// Every event of the queue, described as "<class> <payload fields joined by |>", and removed.
std::vector<std::string> TakeEvents(CEventSystemBase* queue);
inline std::vector<std::string> TakeGameEvents()
{
    return TakeEvents(CEventSystem<CGameEventSystem>::GetInstance());
}
inline std::vector<std::string> TakeDialogueEvents()
{
    return TakeEvents(CEventSystem<CDialogueEventSystem>::GetInstance());
}

// Runs Lua in the world's state and asserts that it ran.
void RunLua(CScriptWorld& world, const std::string& text);
// The text of a Lua expression evaluated in the world's state (tostring of its value).
std::string Evaluate(CScriptWorld& world, const std::string& expression);
// The script global "Calls" (a list of texts the fixture scripts append to), then emptied.
std::vector<std::string> TakeCalls(CScriptWorld& world);

// The int or bool element of that name in a chunk, as text ("-" when absent, "?" of another type).
std::string ElementText(CSaveData* chunk, const std::string& name);
} // namespace Progression
