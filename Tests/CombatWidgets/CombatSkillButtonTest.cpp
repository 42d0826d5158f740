#include "CombatWidgets/CombatWidgetsFixture.h"
#include "Shaders/ShaderSystem.h"

namespace {

using CombatSkillButton = CombatWidgetsFixture;

std::string Picture(CCombatSkillButton* button)
{
    return button->GetIconImage()->getTextureFile();
}

} // namespace

// A hidden button takes its icon at once; a shown one draws it in through "Displace", which holds
// the encounter and game queues until its end and swaps the picture at its "SwapIcon" frame.
TEST_F(CombatSkillButton, SetShowsAtOnceWhenHiddenAndDisplacesWhenShown)
{
    auto* button = Make<CCombatSkillButton>();
    button->Set("strike.png");
    EXPECT_EQ(Picture(button), "Skills/Icons/strike.png");
    EXPECT_FALSE(button->IsDisplacing());
    EXPECT_EQ(Locks(EncounterQueue()), 0);

    button->Show();
    button->Set("haste.png");
    EXPECT_TRUE(button->IsDisplacing());
    EXPECT_EQ(Locks(EncounterQueue()), 1);
    EXPECT_EQ(Locks(GameQueue()), 1);
    EXPECT_EQ(Picture(button), "Skills/Icons/strike.png") << "the picture waits for the swap frame";
    step(30);
    EXPECT_EQ(Picture(button), "Skills/Icons/haste.png");
    EXPECT_FALSE(button->IsDisplacing());
    EXPECT_EQ(Locks(EncounterQueue()), 0);
    EXPECT_EQ(Locks(GameQueue()), 0);

    // The stupor icon and back, each through a displace.
    button->Lock();
    step(30);
    EXPECT_TRUE(button->IsLocked());
    EXPECT_EQ(Picture(button), "Skills/Icons/skill_stupor.png");
    button->Unlock();
    step(30);
    EXPECT_EQ(Picture(button), "Skills/Icons/haste.png");
    EXPECT_EQ(Locks(EncounterQueue()), 0);
    EXPECT_EQ(Locks(GameQueue()), 0);
}

// A new skill while locked and hidden shows at once although the slot stays locked; the unlock
// draws the same icon back in. A displace restarted while running holds the queues only once.
TEST_F(CombatSkillButton, LockedSetAndRestartedDisplaceKeepTheHoldsPaired)
{
    auto* button = Make<CCombatSkillButton>();
    button->Show();
    button->Set("strike.png");
    button->Lock();
    step(30);
    button->Hide();
    button->Set("dud.png");
    EXPECT_EQ(Picture(button), "Skills/Icons/dud.png");
    EXPECT_TRUE(button->IsLocked());
    button->Show();
    button->Unlock();
    step(30);
    EXPECT_EQ(Picture(button), "Skills/Icons/dud.png");

    button->Set("haste.png");
    step(3);
    button->Set("strike.png");
    EXPECT_EQ(Locks(EncounterQueue()), 1);
    EXPECT_EQ(Locks(GameQueue()), 1);
    step(30);
    EXPECT_EQ(Locks(EncounterQueue()), 0);
    EXPECT_EQ(Locks(GameQueue()), 0);
    EXPECT_EQ(Picture(button), "Skills/Icons/strike.png");
}

// Disabled, a click plays the refusal and reaches nobody; enabled again, the subscriber is back,
// however often Disable was called.
TEST_F(CombatSkillButton, DisableSetsTheSubscribersAsideUntilEnable)
{
    auto* button = Make<CCombatSkillButton>();
    SHits hits;
    button->_touchedEvent += hits.Callback();
    IWidgetCallback* subscription = button->_touchedEvent.GetCallbacks().front();
    button->Show();

    button->Disable();
    button->Disable();
    EXPECT_TRUE(button->IsDisabled());
    button->_touchedEvent.Trigger(button);
    EXPECT_EQ(hits.count, 0);
    ASSERT_FALSE(Played().empty());
    EXPECT_EQ(Played().back(), "door3.ogg");

    button->Enable();
    EXPECT_EQ(button->_touchedEvent.GetCallbacks(), std::vector<IWidgetCallback*>{subscription});
    button->_touchedEvent.Trigger(button);
    EXPECT_EQ(hits.count, 1);
}

// A card held by a daze is grey, through the enemy's turn and the next enabling, until the daze lets
// it go: one that looked as usable as the others read as a freeze when a press did nothing.
TEST_F(CombatSkillButton, ALockedCardStaysGreyUntilUnlocked)
{
    auto* button = Make<CCombatSkillButton>();
    button->Set("strike.png");
    button->Show();
    const auto grey = [button] { return button->GetIconImage()->getGLProgram() == CShaderSystem::GetGrayscale(); };
    ASSERT_NE(button->GetIconImage(), nullptr);
    EXPECT_FALSE(grey());
    button->Lock();
    EXPECT_TRUE(grey());
    button->Disable();
    button->Enable();
    EXPECT_TRUE(grey()) << "enabling at the turn's start keeps a dazed card grey";
    button->Unlock();
    EXPECT_FALSE(grey());
    button->Disable();
    EXPECT_TRUE(grey());
    button->Enable();
    EXPECT_FALSE(grey());
    step(30);
}

// A button hidden in the middle of its push-in or displace gives its holds back at once.
TEST_F(CombatSkillButton, HidingReleasesTheRunningHolds)
{
    auto* button = Make<CCombatSkillButton>();
    button->Show();
    button->PlayPushInAnim();
    EXPECT_EQ(Locks(EncounterQueue()), 1);
    button->Hide();
    EXPECT_FALSE(button->IsPushing());
    EXPECT_EQ(Locks(EncounterQueue()), 0);

    button->Show();
    button->PlayPushInAnim();
    button->Set("strike.png");
    EXPECT_EQ(Locks(EncounterQueue()), 1) << "the displace takes over from the push-in it cuts";
    EXPECT_EQ(Locks(GameQueue()), 1);
    button->Hide();
    EXPECT_FALSE(button->IsPushing());
    EXPECT_FALSE(button->IsDisplacing());
    EXPECT_EQ(Locks(EncounterQueue()), 0);
    EXPECT_EQ(Locks(GameQueue()), 0);
    step(30);
    EXPECT_EQ(Locks(EncounterQueue()), 0) << "the end frames release nothing more";

    // The resting loop after a highlight reset crosses no end frame that would unlock.
    button->Show();
    EncounterQueue()->Lock();
    button->HideHighlight();
    step(60);
    EXPECT_EQ(Locks(EncounterQueue()), 1);
    EncounterQueue()->Unlock();
}

// Another button chosen while this one draws in its new skill resets this one's highlight, and a
// used skill's button is displaced during its push-in: neither may cut an animation short of the
// end frame that gives its hold back, or the fight stays locked for good.
TEST_F(CombatSkillButton, AHighlightResetOrADisplaceKeepsTheRunningHoldsPaired)
{
    auto* button = Make<CCombatSkillButton>();
    button->Show();
    button->Set("strike.png");
    step(30);

    button->Set("haste.png");
    step(3);
    button->HideHighlight();
    step(30);
    EXPECT_EQ(Locks(EncounterQueue()), 0);
    EXPECT_EQ(Locks(GameQueue()), 0);
    EXPECT_EQ(Picture(button), "Skills/Icons/haste.png");

    button->PlayPushInAnim();
    step(2);
    button->Set("strike.png");
    step(40);
    EXPECT_FALSE(button->IsPushing());
    EXPECT_FALSE(button->IsDisplacing());
    EXPECT_EQ(Locks(EncounterQueue()), 0);
    EXPECT_EQ(Locks(GameQueue()), 0);
    EXPECT_EQ(Picture(button), "Skills/Icons/strike.png");
}

// Waiting for the player, a button keeps its full size, whether it rests after a highlight reset
// or after its push-in.
TEST_F(CombatSkillButton, ARestingButtonKeepsItsSize)
{
    auto* button = Make<CCombatSkillButton>();
    button->Show();
    button->Set("strike.png");
    step(30);
    for (const bool pushed : {false, true})
    {
        SCOPED_TRACE(pushed ? "after a push-in" : "after a highlight reset");
        if (pushed)
            button->PlayPushInAnim();
        else
            button->HideHighlight();
        step(30);
        for (int frame = 0; frame < 60; ++frame)
        {
            step(1);
            ASSERT_FLOAT_EQ(button->GetRootNode()->getScale(), 1.0f) << "frame " << frame;
        }
    }
}
