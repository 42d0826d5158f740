/*
 * Takes the single item popup through show, click and hide, checking its texts, its state and the
 * locks it puts on the queues. A test makes a popup, shows it, steps frames until it stands and
 * clicks its panel to close it. Held() lists the locks of the game, encounter and dialogue queues
 * in that order, and whether the scene's dialogue screen is on decides which of them waits for the
 * end of the hide.
 */
#include "OutcomeFixture.h"

#include "GUI/Widgets/ItemSlot.h"
#include "GUI/Widgets/Outcome/ItemOutcomeResultWidget.h"

#include <gtest/gtest.h>

namespace {

class ItemPopupTest : public OutcomeFixture
{
protected:
    CItemOutcomeResultWidget* MakePopup(CMainScene* scene)
    {
        auto* popup = Make<CItemOutcomeResultWidget>();
        popup->InitMainScene(scene);
        return popup;
    }

    void ClickPanel(CItemOutcomeResultWidget* popup) { Click(Middle(popup->GetChildByName("Panel"))); }
};

TEST_F(ItemPopupTest, HeaderFollowsTheActionAndTheFooterAndPictureAreShown)
{
    struct SCase
    {
        EItemAction action;
        EItemType type;
        const char* headerKey;
        const char* header;
    };
    // For a find the item type picks the header: a valuable reads "Valuable!", a weapon or misc
    // item "Useful!". The last row passes a key as well, to show that an unknown action ignores
    // it.
    const SCase cases[] = {
        {ITEM_ACTION_FOUND, ITEM_TYPE_VALUABLE, "", "Valuable!"},
        {ITEM_ACTION_FOUND, ITEM_TYPE_WEAPON, "", "Useful!"},
        {ITEM_ACTION_FOUND, ITEM_TYPE_MISC, "", "Useful!"},
        {ITEM_ACTION_GAIN, ITEM_TYPE_WEAPON, "", "Gained"},
        {ITEM_ACTION_LOSS, ITEM_TYPE_WEAPON, "", "Lost"},
        {ITEM_ACTION_REPLACEMENT, ITEM_TYPE_GARB, "", "Replaced"},
        {ITEM_ACTION_CUSTOM, ITEM_TYPE_MISC, "STORY_HEADER", "A gift"},
        // Outside the known actions the header of the last showing stays.
        {static_cast<EItemAction>(9), ITEM_TYPE_MISC, "STORY_HEADER", "Previous"},
    };
    for (const SCase& c : cases)
    {
        CItemOutcomeResultWidget* popup = MakePopup(nullptr);
        // Gives the unknown action a header to keep; in the other cases Show has to overwrite it.
        popup->SetHeader("Previous");
        popup->Show(c.type, "TestBlade", "Old Sword", false, true, c.action, c.headerKey);
        EXPECT_EQ(String(popup->GetHeader()), c.header) << c.action << " " << c.type;
        EXPECT_EQ(String(popup->GetFooter()), "Old Sword");
        EXPECT_NE(popup->GetItemSlot()->GetItemNode(), nullptr);
        EXPECT_EQ(popup->GetState(), CWidget::STATE_SHOWING);
    }
}

// Outside a dialogue the game queue is held from the show to the end of the hide (or burn);
// the encounter queue only while a modal popup stands.
TEST_F(ItemPopupTest, HoldsTheGameQueueUntilItsHideOrBurnHasEnded)
{
    struct SCase
    {
        bool modal;
        bool burn;
        // Locks expected from the show until the click: one each on the game and encounter queues
        // if modal, otherwise none.
        std::vector<int> whileShown;
    };
    const SCase cases[] = {
        {true, false, {1, 1, 0}},
        {true, true, {1, 1, 0}},
        {false, false, {0, 0, 0}},
        {false, true, {0, 0, 0}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.modal ? "modal" : "not modal") + (c.burn ? ", burning" : ""));
        CItemOutcomeResultWidget* popup = MakePopup(DialogueScene(false));
        // Played sounds add up over the cases, so the jingle is counted from here.
        const int jingles = Plays("JingleItemFound.ogg");
        popup->Show(ITEM_TYPE_WEAPON, "TestBlade", "Old Sword", c.burn, c.modal, ITEM_ACTION_FOUND, "");
        EXPECT_EQ(Held(), c.whileShown);
        EXPECT_EQ(Plays("JingleItemFound.ogg"), jingles + 1);
        step(kAnimFrames);
        EXPECT_EQ(popup->GetState(), CWidget::STATE_SHOWN);
        EXPECT_EQ(Held(), c.whileShown);

        ClickPanel(popup);
        EXPECT_EQ(popup->GetState(), CWidget::STATE_HIDING);
        EXPECT_TRUE(Playing(popup, c.burn ? "Burn" : "Hide"));
        // The click frees the encounter queue at once, while the game queue is locked during the
        // hide: a modal popup goes from {1, 1, 0} to {1, 0, 0}, the other kind from {0, 0, 0} to
        // the same.
        EXPECT_EQ(Held(), (std::vector<int>{1, 0, 0}));
        step(5);
        EXPECT_EQ(Held(), (std::vector<int>{1, 0, 0}));
        step(kAnimFrames);
        EXPECT_EQ(popup->GetState(), CWidget::STATE_HIDDEN);
        EXPECT_FALSE(popup->GetRootNode()->isVisible());
        EXPECT_EQ(Held(), (std::vector<int>{0, 0, 0}));
    }
}

// In a dialogue the dialogue screen holds its queue for the popup; the end of the hide lets the
// dialogue go on and the game queue is left alone. No jingle plays over the dialogue.
TEST_F(ItemPopupTest, InADialogueTheEndOfTheHideReleasesTheDialogueQueue)
{
    for (bool burn : {false, true})
    {
        SCOPED_TRACE(burn ? "burning" : "hiding");
        CItemOutcomeResultWidget* popup = MakePopup(DialogueScene(true));
        const int jingles = Plays("JingleItemFound.ogg");
        // The dialogue screen has no dialogue in it and holds nothing, so the test takes the lock
        // that the popup must release.
        DialogueQueue()->Lock();
        popup->Show(ITEM_TYPE_MISC, "TestBlade", "Old Sword", burn, true, ITEM_ACTION_LOSS, "");
        EXPECT_EQ(String(popup->GetHeader()), "Lost");
        EXPECT_EQ(Plays("JingleItemFound.ogg"), jingles);
        EXPECT_EQ(Held(), (std::vector<int>{1, 1, 1}));
        step(kAnimFrames);

        ClickPanel(popup);
        // Unlike outside a dialogue, the game lock goes with the click; the dialogue lock lasts
        // until the animation is over.
        EXPECT_EQ(Held(), (std::vector<int>{0, 0, 1}));
        step(kAnimFrames);
        EXPECT_EQ(popup->GetState(), CWidget::STATE_HIDDEN);
        EXPECT_EQ(Held(), (std::vector<int>{0, 0, 0}));
    }
}

} // namespace
