/*
 * Drives the single-location travel screen from Show to the button press that moves the player and
 * hides it, and checks a slot that swaps one place layout for another under a node. The screen
 * tests read the lock counts of the game and encounter queues to see how long the game is held.
 * They call Settle before checking that the screen has become shown or hidden.
 */
#include "ExplorationFixture.h"

#include "GUI/Widgets/ExplorationWidgetSingle.h"
#include "GUI/Widgets/LocationButtonBig.h"
#include "GUI/Widgets/PlaceSlot.h"
#include "UI/ImageView.h"
#include "UI/Text.h"

namespace {

class ExplorationSingleTest : public ExplorationFixture
{
protected:
    void SetUp() override
    {
        ExplorationFixture::SetUp();
        _screen = Make<CExplorationWidgetSingle>(CExplorationWidgetSingle::LAYOUT_FILE);
        _screen->SetPlayer(_player);
    }

    CLocation* Location(const std::string& name) { return _world->locationsManager.Get(name); }
    // Null when the button's icon is not an ImageView, hence the ASSERT before its first use.
    cocos2d::ui::ImageView* Icon() { return dynamic_cast<cocos2d::ui::ImageView*>(_screen->GetButton()->GetIcon()); }

    CExplorationWidgetSingle* _screen = nullptr;
};

TEST_F(ExplorationSingleTest, ShowNamesTheLocationAndHoldsTheGameUntilThePress)
{
    _player->TravelTo(Place("Cave"), true);
    // Emptied after the set-up journey, so that Calls() below reports only what the press ran.
    LuaProbe::Run(_world->vm, "Calls = { }");
    _screen->Show(Location("Ash"));
    EXPECT_EQ(_screen->GetHeaderText()->getString(), "You must go to");
    EXPECT_EQ(_screen->GetFooterText()->getString(), "Ash Woods");
    ASSERT_NE(Icon(), nullptr);
    EXPECT_EQ(Icon()->getTextureFile(), "Locations/Gfx/ash.png");
    // Read before any Settle: the holds are taken inside Show itself, not when the screen has
    // finished appearing.
    EXPECT_EQ(Locks(GameQueue()), 1);
    EXPECT_EQ(Locks(EncounterQueue()), 1);
    Settle();
    ASSERT_TRUE(Shown(_screen));

    TouchAt(_screen->GetButton()->GetPanel());
    Settle();
    // Travelled without the entering hooks or the location's script; the hold ends as the hide starts.
    EXPECT_EQ(_player->GetCurrentLocation(), Place("Ash"));
    EXPECT_EQ(Calls(), "");
    EXPECT_TRUE(Hidden(_screen));
    EXPECT_EQ(_screen->GetLocation(), nullptr);
    EXPECT_EQ(Locks(GameQueue()), 0);
    EXPECT_EQ(Locks(EncounterQueue()), 0);
    EXPECT_TRUE(TakeGameEvents().empty());
}

TEST_F(ExplorationSingleTest, APictureOutsideTheLocationPicturesKeepsTheIconAndAPressWithoutLocationOnlyHides)
{
    _screen->Show(Location("Ash"));
    Settle();
    _screen->Hide();
    Settle();
    // The footer follows the Cave, but its picture is not taken, so the icon still has the one Ash
    // left there.
    _screen->Show(Location("Cave"));
    EXPECT_EQ(Icon()->getTextureFile(), "Locations/Gfx/ash.png");
    EXPECT_EQ(_screen->GetFooterText()->getString(), "Dark Cave");
    Settle();

    // A third place, so that a press travelling to Ash or the Cave would be noticed.
    _player->TravelTo(Place("Tavern"), true);
    // Already shown, so this only drops the location: the press then has nowhere to go.
    _screen->Show(nullptr);
    _screen->OnButtonTouched();
    EXPECT_EQ(_player->GetCurrentLocation(), Place("Tavern"));
    Settle();
    EXPECT_TRUE(Hidden(_screen));
    EXPECT_EQ(Locks(GameQueue()), 0);
}

class PlaceSlotTest : public ExplorationFixture
{
};

TEST_F(PlaceSlotTest, SetLoadsThePlaceLayoutOrTheDefaultAndClearRemovesIt)
{
    cocos2d::Node* node = cocos2d::Node::create();
    _main->GetRootNode()->addChild(node);
    auto* slot = new CPlaceSlot();
    _made.push_back(slot);
    slot->Init(node);

    slot->Set("SmithyIcon");
    ASSERT_NE(slot->GetPlaceNode(), nullptr);
    EXPECT_EQ(slot->GetPlaceNode()->getName(), "SmithyIcon");
    EXPECT_EQ(node->getChildrenCount(), 1);

    // A missing layout falls back to the default one, replacing the previous picture.
    slot->Set("NoSuchNode");
    ASSERT_NE(slot->GetPlaceNode(), nullptr);
    EXPECT_EQ(slot->GetPlaceNode()->getName(), "DefaultNode");
    // Still one child: the old picture was removed, not covered by the new one.
    EXPECT_EQ(node->getChildrenCount(), 1);

    slot->Clear();
    EXPECT_EQ(slot->GetPlaceNode(), nullptr);
    EXPECT_EQ(node->getChildrenCount(), 0);
    // Clearing an empty slot must do nothing.
    slot->Clear();
}

} // namespace
