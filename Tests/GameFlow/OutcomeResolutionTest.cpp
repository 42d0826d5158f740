/*
 * Gives outcome texts to ResolveOutcome, directly or through a CResolveOutcomeEvent, and compares
 * what then waits in the game queue. In a text such as IT_BlackDiamond the part up to the
 * underscore chooses the result event, and the rest is the name it carries. The result events are
 * never dispatched here, so the tests see them as queued and nothing is given to the player.
 * Resolving prints to standard output, which is captured around each call.
 */
#include <string>
#include <vector>

#include "GameFlow/FlowGame.h"

// An outcome text becomes the popup bubble (unless suppressed) and the events of its result.

using OutcomeResolutionTest = GameFlowTest;

TEST_F(OutcomeResolutionTest, EachKindQueuesItsPopupAndItsResult)
{
    struct SCase
    {
        const char* location;
        const char* outcome;
        // In queue order: where there is a bubble, it stands ahead of the result.
        std::vector<EEvent> queued;
        const char* popup; // the bubble's text, when there is one; "PopupText" for the location's own
    };
    // The same skeleton is listed at two locations because the den has a monster text of its own.
    // A learned skill gets no bubble, and an unknown prefix such as XX_ queues nothing at all.
    const SCase cases[] = {
        {"StoneRing", "IT_BlackDiamond", {EEvent::CShowTextBubbleEvent, EEvent::CItemFoundEvent}, "PopupText"},
        {"StoneRing", "EN_Skeleton", {EEvent::CShowTextBubbleEvent, EEvent::CStartEncounterEvent},
         "<POPUP_TEXT_LOCATION_MONSTER>"},
        {"DenOfThieves", "EN_Skeleton", {EEvent::CShowTextBubbleEvent, EEvent::CStartEncounterEvent},
         "<POPUP_TEXT_LOCATION_MONSTER_THIEVES_DEN>"},
        {"StoneRing", "PL_Inn", {EEvent::CShowTextBubbleEvent, EEvent::CPlaceFoundEvent}, "PopupText"},
        {"StoneRing", "MP_", {EEvent::CShowTextBubbleEvent, EEvent::CMultiplePlacesFoundEvent},
         "<POPUP_TEXT_PLACES_GENERIC>"},
        {"StoneRing", "MI_", {EEvent::CShowTextBubbleEvent, EEvent::CMultipleItemsFoundEvent},
         "<POPUP_TEXT_TREASURE_GENERIC>"},
        {"StoneRing", "NE_Nothing", {EEvent::CShowTextBubbleEvent}, "<POPUP_TEXT_NEGATIVE_GENERIC>"},
        {"StoneRing", "SK_Bite", {EEvent::CSkillLearnedEvent}, nullptr},
        {"StoneRing", "XX_Whatever", {}, nullptr},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.outcome);
        ClearQueues();
        // The player must stand at the location before the outcome is resolved, since the popup's
        // text can depend on it.
        PlaceAt(c.location);
        std::string outcome = c.outcome;
        ::testing::internal::CaptureStdout();
        _manager.ResolveOutcome(outcome, false);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Resolving outcome: " + outcome + "...\n");
        EXPECT_EQ(QueuedTypes(), c.queued);
        if (c.popup)
        {
            // The queue was cleared for this case, so the first bubble found is the one just made.
            const CShowTextBubbleEvent* bubble = FindQueued<CShowTextBubbleEvent>();
            ASSERT_NE(bubble, nullptr);
            // The marker is turned into a std::string because comparing two C strings with ==
            // would compare their addresses. For a location whose popup text is ABC the bubble
            // must carry <ABC>, the key in angle brackets.
            const std::string popup = std::string(c.popup) == "PopupText"
                                          ? "<" + Player().GetCurrentLocation()->GetPopupText() + ">"
                                          : std::string(c.popup);
            EXPECT_EQ(bubble->Text, popup);
            EXPECT_TRUE(bubble->Modal);
        }
    }
}

TEST_F(OutcomeResolutionTest, TheResultsCarryTheirPayload)
{
    PlaceAt("StoneRing");
    // The queue is not cleared between the four, so their results pile up in the order of this
    // list.
    for (const char* text : {"IT_BlackDiamond", "EN_Skeleton", "PL_Inn", "SK_Bite"})
    {
        std::string outcome = text;
        ::testing::internal::CaptureStdout();
        _manager.ResolveOutcome(outcome, true);
        ::testing::internal::GetCapturedStdout();
    }
    // Suppressed popups leave only the results.
    ASSERT_EQ(QueuedTypes(), (std::vector<EEvent>{EEvent::CItemFoundEvent, EEvent::CStartEncounterEvent,
                                                  EEvent::CPlaceFoundEvent, EEvent::CSkillLearnedEvent}));
    // FindQueued can be followed without a null check, as the comparison above has ended the test
    // unless all four events are there. The name is the text without its prefix: IT_BlackDiamond
    // gives BlackDiamond.
    EXPECT_EQ(FindQueued<CItemFoundEvent>()->ItemName, "BlackDiamond");
    EXPECT_TRUE(FindQueued<CItemFoundEvent>()->Modal);
    EXPECT_EQ(FindQueued<CStartEncounterEvent>()->EnemyName, "Skeleton");
    EXPECT_FALSE(FindQueued<CStartEncounterEvent>()->KeepEnemyNode);
    EXPECT_FALSE(FindQueued<CStartEncounterEvent>()->RestartOnLoss);
    EXPECT_EQ(FindQueued<CPlaceFoundEvent>()->PlaceName, "Inn");
    EXPECT_EQ(FindQueued<CSkillLearnedEvent>()->SkillName, "Bite");
    EXPECT_EQ(FindQueued<CSkillLearnedEvent>()->Level, 1);
    for (const SQueued& queued : Queued())
        EXPECT_FALSE(queued.deferred);
}

TEST_F(OutcomeResolutionTest, AnEmptyOutcomeResolvesNothing)
{
    std::string outcome;
    ::testing::internal::CaptureStdout();
    // A popup is allowed here, so the empty queue comes from the empty text and not from
    // suppression.
    _manager.ResolveOutcome(outcome, false);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "EMPTY OUTCOME!!!!\n");
    EXPECT_TRUE(QueuedTypes().empty());
}

TEST_F(OutcomeResolutionTest, AResolveOutcomeEventHonoursItsNoPopupFlag)
{
    PlaceAt("StoneRing");
    auto* event = new CResolveOutcomeEvent();
    event->Outcome = "IT_BlackDiamond";
    event->NoPopup = true;
    ::testing::internal::CaptureStdout();
    Handle(event);
    ::testing::internal::GetCapturedStdout();
    // Handle has already taken the resolving event off the queue, which leaves only what its
    // handler added.
    EXPECT_EQ(QueuedTypes(), std::vector<EEvent>{EEvent::CItemFoundEvent});
}
