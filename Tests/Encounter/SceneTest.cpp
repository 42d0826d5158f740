/*
 * Runs one seeded fight against a rat from start to stop and checks which widgets show and whom
 * the two combat slots hold. The middle stages put events into the shared encounter queue and
 * settle the world before looking at the scene. All stages share one world, so each starts from
 * what the last one left.
 */
#include <string>

#include "Support/EncounterWorld.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/DarkScreenWidget.h"
#include "GUI/Widgets/StatsWidget.h"

namespace
{
// Hands the event back after enqueuing it so that the caller can still fill in its fields, which
// has to happen before the next Settle.
template <class TEvent>
TEvent* Queue(TEvent* event)
{
    CEncounterWorld::EncounterQueue()->Enqueue(event);
    return event;
}
} // namespace

// The scene follows the fight: the enemy's figure and stats come with the start and go with the
// end, the story's swaps reach only the two combat slots, and the dark screen comes and goes.
TEST_F(EncounterFight, SceneWidgetsFollowTheFight)
{
    CEncounterWorld w;
    w.SetDeck({"Strike", "Strike", "Strike", "Strike"});
    std::srand(3);
    w.StartFight({"Rat"});
    ASSERT_TRUE(w.Settle());
    CCharacterSlot* enemySlot = w.scene.GetEnemySlot();
    EXPECT_EQ(enemySlot->GetCharacter(), "enemy");
    EXPECT_EQ(enemySlot->GetCharacterNode(), "DefaultEnemyNode");
    EXPECT_TRUE(w.scene.GetEnemyStatsWidget()->IsVisible());
    EXPECT_TRUE(w.widget.IsVisible());

    // The rows build on one another: slots 2 and 3 change neither figure, slot 1 turns the enemy
    // into Guard, and that Guard is still there when slot 0 changes the player. An empty player
    // stands for the name read before the swaps.
    const struct
    {
        int slot;
        const char* player;
        const char* enemy;
    } swaps[] = {{2, "", "enemy"}, {3, "", "enemy"}, {1, "", "Guard"}, {0, "Guard", "Guard"}};
    const std::string playerBefore = w.scene.GetPlayerSlot()->GetCharacter();
    for (const auto& swap : swaps)
    {
        SCOPED_TRACE(swap.slot);
        auto* event = Queue(new CSwapCharacterEvent());
        event->Character = "Guard";
        event->CharacterNode = "PlayerNode";
        event->Slot = static_cast<ECharacterSlot>(swap.slot);
        ASSERT_TRUE(w.Settle());
        EXPECT_EQ(w.scene.GetPlayerSlot()->GetCharacter(), *swap.player ? swap.player : playerBefore);
        EXPECT_EQ(enemySlot->GetCharacter(), swap.enemy);
    }

    Queue(new CShowEncounterDarkScreenEvent());
    ASSERT_TRUE(w.Settle());
    EXPECT_TRUE(w.scene.GetDarkScreenWidget()->IsVisible());
    for (int frame = 0; frame < 60; ++frame)
        w.Frame();
    Queue(new CHideEncounterDarkScreenEvent());
    ASSERT_TRUE(w.Settle());
    for (int frame = 0; frame < 60; ++frame)
        w.Frame();
    EXPECT_FALSE(w.scene.GetDarkScreenWidget()->IsVisible());

    w.encounter.Stop();
    for (int frame = 0; frame < 60; ++frame)
        w.Frame();
    EXPECT_FALSE(w.scene.GetEnemyStatsWidget()->IsVisible());
    EXPECT_EQ(w.widget.GetState(), CWidget::STATE_HIDDEN);
}
