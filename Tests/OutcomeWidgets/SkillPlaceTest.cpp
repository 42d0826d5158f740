/*
 * Drives the skill and place result popups through the shared fixture, checking the slot and texts
 * that Show fills and the queues it holds. Held() gives three counts, of which these popups take
 * the first two. Show takes the holds at once, and the click on the panel that starts the hide
 * gives them back, with kAnimFrames stepped in between for the show animation.
 */
#include "OutcomeFixture.h"

#include "GUI/Widgets/Outcome/PlaceOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/SkillOutcomeResultWidget.h"
#include "GUI/Widgets/PlaceSlot.h"
#include "GUI/Widgets/SkillSlot.h"

#include <gtest/gtest.h>

namespace {

using SkillPopupTest = OutcomeFixture;
using PlacePopupTest = OutcomeFixture;

TEST_F(SkillPopupTest, FooterNamesTheCopiesOfACombatSkillOrTheLevelOfAPassiveOne)
{
    struct SCase
    {
        // Read as copies or as a level, as combat decides: 3 gives "(3 copies)" for a combat
        // skill, 2 gives "II" for a passive one, and 0 or 1 copies add nothing.
        int countOrLevel;
        bool combat;
        const char* footer;
    };
    const SCase cases[] = {
        {1, true, "Fireball"},
        {0, true, "Fireball"},
        {3, true, "Fireball (3 copies)"},
        {1, false, "Fireball * I"},
        {2, false, "Fireball * II"},
        // No level: the footer of the last showing stays.
        {0, false, "Previous"},
    };
    for (const SCase& c : cases)
    {
        auto* popup = Make<CSkillOutcomeResultWidget>();
        // A footer set beforehand lets the row with level 0 show that Show leaves it untouched.
        popup->SetFooter("Previous");
        popup->Show("fireball.png", "Fireball", c.countOrLevel, c.combat);
        EXPECT_EQ(String(popup->GetFooter()), c.footer) << c.countOrLevel << (c.combat ? " combat" : " passive");
        EXPECT_EQ(String(popup->GetHeader()), "A skill");
        EXPECT_EQ(popup->GetSkillSlot()->GetSkillInfo().name, "Fireball");
        EXPECT_EQ(popup->GetSkillSlot()->GetSkillInfo().icon, "fireball.png");
    }
}

// The scene refreshes the player's stats on the popup's own shown event.
TEST_F(SkillPopupTest, ShowFiresItsOwnShownEventPlaysTheJingleAndHoldsUntilTheHideStarts)
{
    auto* popup = Make<CSkillOutcomeResultWidget>();
    SHits shown;
    // Subscribed before Show, because the event fires inside that call: the count is checked with
    // no frame stepped.
    popup->GetSkillShownEvent() += shown.Callback();
    popup->Show("fireball.png", "Fireball", 1, true);
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(shown.last, popup);
    EXPECT_EQ(Plays("JingleSkillLearned.ogg"), 1);
    EXPECT_EQ(Held(), (std::vector<int>{1, 1, 0}));
    step(kAnimFrames);
    Click(Middle(popup->GetChildByName("Panel")));
    EXPECT_EQ(popup->GetState(), CWidget::STATE_HIDING);
    EXPECT_EQ(Held(), (std::vector<int>{0, 0, 0}));
}

TEST_F(PlacePopupTest, ShowsThePlaceWithItsHeaderAndHoldsUntilTheHideStarts)
{
    auto* popup = Make<CPlaceOutcomeResultWidget>();
    popup->Show("ShrineNode", "Old Shrine");
    // Stops the test here, since the next line reads through this pointer.
    ASSERT_NE(popup->GetPlaceSlot()->GetPlaceNode(), nullptr);
    EXPECT_EQ(popup->GetPlaceSlot()->GetPlaceNode()->getName(), "ShrineNode");
    EXPECT_EQ(String(popup->GetHeader()), "A place");
    EXPECT_EQ(String(popup->GetFooter()), "Old Shrine");
    EXPECT_EQ(Held(), (std::vector<int>{1, 1, 0}));
    step(kAnimFrames);
    Click(Middle(popup->GetChildByName("Panel")));
    EXPECT_EQ(Held(), (std::vector<int>{0, 0, 0}));
    step(kAnimFrames);
    EXPECT_EQ(popup->GetState(), CWidget::STATE_HIDDEN);
}

} // namespace
