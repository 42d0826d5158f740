#include <gtest/gtest.h>

#include <string>

#include "Events/DialogueEvents.h"
#include "Events/EncounterEvents.h"
#include "Events/FloatingTextEvents.h"
#include "Events/GUIEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "Platform/Steam/SteamTestBackend.h"
#include "Support/BootedGameFixture.h"
#include "Utils/Utils.h"

namespace {

// A game-queue event under a number that no game event class has.
class CForeignNumberEvent : public CGameEvent
{
public:
    explicit CForeignNumberEvent(EEvent type) : _number(type) {}
    EEvent GetCurrentType() const override { return _number; }
    bool Is(EEvent type) const override { return type == EEvent::Any || type == _number; }

private:
    EEvent _number;
};

template <class TEvent>
TEvent* Queue(TEvent* event)
{
    CEventSystem<typename TEvent::QueueTag>::GetInstance()->Enqueue(event);
    return event;
}

class UpdateTest : public BootedGameFixture
{
protected:
    void Update() { _manager.Update(1.0f / 60.0f); }
    bool Dispatch(const CGameEvent& event) { return _manager.DispatchEvent(&event); }

    // The first enemy of the scripts, fought as an outcome would start it.
    void StartFight()
    {
        ASSERT_FALSE(_manager.GetEnemiesManager()->GetObjects().empty());
        const std::string enemy = _manager.GetEnemiesManager()->GetObjects().front().GetName();
        _manager.GetEncounter()->Start(enemy.c_str(), false, false);
        ASSERT_TRUE(_manager.GetEncounter()->IsActive());
    }
};

// The game queue drains first: a modal bubble from the GUI queue, which locks the game queue,
// comes too late to hold back the game events of the same frame.
TEST_F(UpdateTest, TheGameQueueRunsBeforeTheGuiQueue)
{
    CShowBubbleEvent* bubble = Queue(new CShowBubbleEvent());
    bubble->Position = GetDefaultScreenPosition();
    bubble->FirstArrowTarget = bubble->SecondArrowTarget = bubble->Position;
    bubble->Text = "Bubble";
    bubble->Modal = true;
    bubble->LineWidth = 900.0f;
    Queue(new CCharacterDeathEvent());
    Queue(new CCharacterDeathEvent());

    Update();

    EXPECT_EQ(GameQueue()->GetEventCount(), 0);
    EXPECT_EQ(GUIQueue()->GetEventCount(), 0);
    EXPECT_GT(GameQueue()->GetLockCount(), 0);
}

// A modal bubble from the dialogue queue locks the GUI queue: the dialogue pass comes first.
TEST_F(UpdateTest, ABubbleFromTheDialogueQueueHoldsBackTheGuiQueue)
{
    CDialogueWidget* dialogue = _game.scene->GetDialogueWidget();
    ASSERT_NE(dialogue, nullptr);
    dialogue->Show(nullptr);
    _game.Step(60);
    CDialogueBubbleEvent* bubble = Queue(new CDialogueBubbleEvent());
    bubble->Position = GetDefaultScreenPosition();
    bubble->Text = "Dialogue";
    bubble->Modal = true;
    Queue(new CBlockInterfaceEvent());

    Update();

    EXPECT_EQ(DialogueQueue()->GetEventCount(), 0);
    EXPECT_EQ(GUIQueue()->GetEventCount(), 1);
    EXPECT_GT(GUIQueue()->GetLockCount(), 0);
}

TEST_F(UpdateTest, APausedGameQueueWaits)
{
    Queue(new CCharacterDeathEvent());
    GameQueue()->Pause();
    Update();
    EXPECT_EQ(GameQueue()->GetEventCount(), 1);

    GameQueue()->Unpause();
    Update();
    EXPECT_EQ(GameQueue()->GetEventCount(), 0);
}

TEST_F(UpdateTest, TheFightsQueuesWaitWhileNoFightRuns)
{
    Queue(new CShowCombatSkillsEvent());
    Queue(new PushLeftNumberEvent());
    Queue(new PushRightNumberEvent());
    Update();
    EXPECT_EQ(EncounterQueue()->GetEventCount(), 1);
    EXPECT_EQ(LeftNumberQueue()->GetEventCount(), 1);
    EXPECT_EQ(RightNumberQueue()->GetEventCount(), 1);
}

TEST_F(UpdateTest, TheFightsQueuesDrainWhileAFightRuns)
{
    StartFight();
    // The opening deals the offered skills first; what follows depends on the fighters.
    const CEventBase* opening = EncounterQueue()->GetHead();
    ASSERT_NE(opening, nullptr);
    ASSERT_TRUE(opening->Is(EEvent::CDisplaceAllSkillsEvent));
    // A change of 0 is consumed without being shown.
    Queue(new PushLeftNumberEvent())->Stat = "Fortitude";
    Queue(new PushRightNumberEvent())->Stat = "Fortitude";

    Update();

    const CEventBase* head = EncounterQueue()->GetHead();
    EXPECT_TRUE(head == nullptr || !head->Is(EEvent::CDisplaceAllSkillsEvent));
    EXPECT_EQ(LeftNumberQueue()->GetEventCount(), 0);
    EXPECT_EQ(RightNumberQueue()->GetEventCount(), 0);
}

TEST_F(UpdateTest, TheDialogueQueueWaitsUntilTheDialogueScreenIsShown)
{
    CDialogueWidget* dialogue = _game.scene->GetDialogueWidget();
    ASSERT_NE(dialogue, nullptr);
    ASSERT_FALSE(dialogue->IsVisible());
    Queue(new CDialogueMoodCheckEvent());
    Update();
    EXPECT_EQ(DialogueQueue()->GetEventCount(), 1);

    dialogue->Show(nullptr);
    _game.Step(60);
    Update();
    EXPECT_EQ(DialogueQueue()->GetEventCount(), 0);
}

TEST_F(UpdateTest, RestartStopsTheFightAndLeavesTheFourQueuesEmptyAndUnlocked)
{
    StartFight();
    CEventSystemBase* const queues[] = {DialogueQueue(), EncounterQueue(), GUIQueue(), GameQueue()};
    for (CEventSystemBase* queue : queues)
    {
        // As a modal popup would hold them.
        queue->Lock();
        queue->Lock();
        queue->Pause();
    }
    Queue(new CDialogueMoodCheckEvent());
    Queue(new CBlockInterfaceEvent());
    Queue(new CCharacterDeathEvent());

    _manager.Restart();

    EXPECT_FALSE(_manager.GetEncounter()->IsActive());
    for (CEventSystemBase* queue : queues)
    {
        EXPECT_EQ(queue->GetEventCount(), 0);
        EXPECT_EQ(queue->GetLockCount(), 0);
        EXPECT_FALSE(queue->IsPaused());
    }
}

// A restart in the middle of a dialogue, even one still coming on, closes the dialogue screen at
// once; the new game's queues are free and a new dialogue shows as usual.
TEST_F(UpdateTest, RestartClosesTheDialogueScreen)
{
    CDialogueWidget* dialogue = _game.scene->GetDialogueWidget();
    for (int framesIn : {2, 60})
    {
        dialogue->Show(nullptr);
        DialogueQueue()->Lock();  // a line waiting for its click
        Queue(new CDialogueMoodCheckEvent());
        _game.Step(framesIn);
        ASSERT_TRUE(dialogue->IsVisible()) << framesIn;

        _manager.Restart();
        EXPECT_FALSE(dialogue->IsVisible()) << framesIn;
        for (int frame = 0; frame < 30; ++frame)
        {
            _game.Step(1);
            Update();
        }
        EXPECT_FALSE(dialogue->IsVisible()) << framesIn;
        EXPECT_EQ(GameQueue()->GetLockCount(), 0) << framesIn;
        EXPECT_EQ(EncounterQueue()->GetLockCount(), 0) << framesIn;
    }
    dialogue->Show(nullptr);
    EXPECT_TRUE(dialogue->IsVisible());
    EXPECT_EQ(GameQueue()->GetLockCount(), 1) << "a new dialogue holds the game queue again";
    dialogue->ForceHide();
}

// The platform client is looked up once, at Init: one that starts later is never used.
TEST_F(UpdateTest, AClientStartedAfterInitIsNeitherSynchronisedNorCalledBack)
{
    CSteamTestBackend client;
    for (int frame = 0; frame < 3; ++frame)
        Update();
    EXPECT_TRUE(client.GetCalls().empty());
    EXPECT_FALSE(_manager.GetAchievementsManager()->IsSynchronised());
}

using DispatchTest = UpdateTest;

// Numbers without a game handler (115 has a class but no producer) leave the queue as handled
// and change nothing.
TEST_F(DispatchTest, NumbersWithoutAHandlerAreHandledWithoutEffect)
{
    CCharacterDeathEvent death;
    CForeignNumberEvent gui(EEvent::CShowWidgetEvent);
    CForeignNumberEvent beyond(static_cast<EEvent>(176));
    CForeignNumberEvent none(EEvent::Any);
    for (const CGameEvent* event : {static_cast<const CGameEvent*>(&death), static_cast<const CGameEvent*>(&gui),
                                    static_cast<const CGameEvent*>(&beyond), static_cast<const CGameEvent*>(&none)})
    {
        EXPECT_TRUE(_manager.DispatchEvent(event)) << static_cast<int>(event->GetCurrentType());
        EXPECT_EQ(GameQueue()->GetEventCount(), 0);
        EXPECT_EQ(GameQueue()->GetLockCount(), 0);
    }

    Queue(new CForeignNumberEvent(static_cast<EEvent>(200)));
    Update();
    EXPECT_EQ(GameQueue()->GetEventCount(), 0);
}

TEST_F(DispatchTest, GameEventsReachTheHandlerOfTheirClass)
{
    CPlayer* player = _manager.GetPlayer();

    EXPECT_TRUE(Dispatch(CLockQueueEvent()));
    EXPECT_EQ(GameQueue()->GetLockCount(), 1);
    EXPECT_TRUE(Dispatch(CUnlockQueueEvent()));
    EXPECT_EQ(GameQueue()->GetLockCount(), 0);

    EXPECT_TRUE(Dispatch(CBlockLocationRollEvent()));
    EXPECT_FALSE(player->GetCanRollLocations());
    EXPECT_TRUE(Dispatch(CUnblockLocationRollEvent()));
    EXPECT_TRUE(player->GetCanRollLocations());

    CChangeRingEvent ring;
    ring.Ring = 2;
    EXPECT_TRUE(Dispatch(ring));
    EXPECT_EQ(player->GetCurrentRing(), 2);
    ring.Ring = 1;
    EXPECT_TRUE(Dispatch(ring));
    EXPECT_EQ(player->GetCurrentRing(), 1);
}

} // namespace
