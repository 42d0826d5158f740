/*
 * Plays seeded random fights back to back and stops at the first that does not end or leaves a
 * lock or event behind. That fight's seed and a snapshot of its state go into the failure message,
 * while script errors are searched for once, in the output captured over the whole run.
 */
#include <string>

#include "Support/EncounterWorld.h"
#include "Support/Sanitized.h"

// Thousands of seeded fights (hundreds under the sanitizers) in one world, one after another as in
// a long run: each ends, none writes a script error, and no queue keeps a lock or an event.
TEST_F(EncounterSoak, SeededFightsEndCleanly)
{
    // The world is made outside the loop so that anything a fight leaves behind is carried into
    // the next one.
    CEncounterWorld w;
    testing::internal::CaptureStdout();
    int unfinished = 0;
    unsigned int firstUnfinished = 0;
    std::string state;
    const unsigned int fights = SANITIZED_BUILD ? 500 : 3000;
    for (unsigned int seed = 1; seed <= fights; ++seed)
    {
        const bool ended = w.PlayRandomFight(seed);
        const bool clean = CEncounterWorld::EncounterQueue()->GetLockCount() == 0 &&
                           CEncounterWorld::GameQueue()->GetLockCount() == 0 &&
                           CEncounterWorld::EncounterQueue()->IsEmpty() && !w.scene.IsRightPanelLocked();
        // The snapshot has to be taken here, before the loop is left, while the queues and the
        // enemy are still as the failing fight left them. A head of -1 in it means that the queue
        // had no event to peek at.
        if ((!ended || !clean) && unfinished++ == 0)
        {
            firstUnfinished = seed;
            state = std::string(ended ? "ended" : "running") + ", encounter locks " +
                    std::to_string(CEncounterWorld::EncounterQueue()->GetLockCount()) + ", events " +
                    std::to_string(CEncounterWorld::EncounterQueue()->GetEventCount()) + " head " + std::to_string(CEncounterWorld::EncounterQueue()->Peek() ? int(CEncounterWorld::EncounterQueue()->Peek()->GetCurrentType()) : -1) + (CEncounterWorld::EncounterQueue()->IsPaused() ? " paused" : "") + ", game locks " +
                    std::to_string(CEncounterWorld::GameQueue()->GetLockCount()) + ", offered " + w.Offered() + ", enemy " + w.encounter.GetCurrentEnemy()->GetInstanceOfName() + " " + w.Eval("CurrentEnemy:GetFortitude() .. ' ' .. Player:GetFortitude() .. ' ' .. Encounter:GetTurn()");
        }
        if (!ended || !clean)
            break;
    }
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(unfinished, 0) << "first at seed " << firstUnfinished << ": " << state;
    EXPECT_EQ(printed.find("LuaVM error"), std::string::npos) << printed.substr(0, 2000);
}
