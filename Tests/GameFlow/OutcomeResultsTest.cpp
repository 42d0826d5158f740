/*
 * Checks what the result events do to the player's inventory, skills, currency, effects and ring,
 * and which events their handlers queue in turn. Single steps go through Handle or straight to
 * ResolveNegativeEffectOutcome; the exchange at the end needs real Update passes, because its
 * second popup waits for the first. The ring tests answer the text popup before they send their
 * event, since the handler acts on the answer already given. Items named in _touchedItems are
 * taken from the player when a test ends.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "GUI/MainScene.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/Outcome/ItemOutcomeResultWidget.h"
#include "Localization/LocalizationSystem.h"
#include "GUI/Widgets/Outcome/PlaceOutcomeResultWidget.h"
#include "GUI/Widgets/TextPopupWidget.h"
#include "GameFlow/FlowGame.h"
#include "Scripting/LuaBinding.h"

// What a resolved outcome gives the player, and the moves between rings.

namespace {

CItemFoundEvent* ItemFound(const char* name, bool modal)
{
    auto* event = new CItemFoundEvent();
    event->ItemName = name;
    event->Modal = modal;
    return event;
}

// A seed after which the first draw of rand() % 99 + 1 is v.
unsigned int SeedForDrift(int v)
{
    // Tries the seeds from 1 upwards. There is no other way out of the loop, so v must lie between
    // 1 and 99. For v = 26 it looks for a seed whose first rand() leaves 25 when divided by 99.
    // That draw is used up by the search, so the caller has to seed again with the result.
    for (unsigned int seed = 1;; ++seed)
    {
        std::srand(seed);
        if (std::rand() % 99 + 1 == v)
            return seed;
    }
}

} // namespace

// Adds the inventory bookkeeping and the popup's answer to the fixture. A test that lets the
// player gain an item by an event has to enter its name in _touchedItems itself; Hold and
// FillStack do so on their own.
class OutcomeResultsTest : public GameFlowTest
{
protected:
    // Takes away every copy of the listed items, including any the player had before the test. A
    // name listed twice does no harm, as nothing is left to remove the second time. The base class
    // comes last, so the player is emptied before it tears anything down.
    void TearDown() override
    {
        for (const std::string& name : _touchedItems)
            while (Player().HasItem(name))
                Player().RemoveItem(name);
        GameFlowTest::TearDown();
    }

    // Adds copies until the inventory refuses one; the item is taken away again after the test.
    void FillStack(const std::string& name)
    {
        _touchedItems.push_back(name);
        // The work is done in the condition: each pass adds one copy, and the first refusal ends
        // the loop. The limit of 100 keeps it from running on if no copy is ever refused.
        for (int copy = 0; copy < 100 && Player().AddItem(name) != CInventory::ADD_RESULT_REFUSED; ++copy)
        {
        }
    }

    void Hold(const std::string& name)
    {
        _touchedItems.push_back(name);
        Player().AddItem(name);
    }

    // An item without a slot counts as 0. HasItem tells only whether there is a copy, which would
    // not show a stack that grew or shrank.
    int Copies(const std::string& name)
    {
        CInventory::CItemSlot* slot =
            _manager.GetInventory()->FindItemSlot(_manager.GetItemsManager()->Get(name));
        return slot ? slot->GetCount() : 0;
    }

    // Answers the question of the text popup as the player would.
    void Answer(bool yes)
    {
        // The popup keeps its last answer, and the ring handlers read it when they run, so this
        // must be called before the event is handled. The answer stands until another is given.
        CTextPopupWidget* popup = _game.scene->GetTextPopupWidget();
        popup->Show("QUESTION", false);
        _game.Step(30);
        if (yes)
            popup->OnAccept();
        else
            popup->OnCancel();
        _game.Step(30);
    }

    std::vector<std::string> _touchedItems;
};

TEST_F(OutcomeResultsTest, AFoundItemIsGainedAndShown)
{
    _touchedItems.push_back("AberrantBlade");
    Handle(ItemFound("AberrantBlade", true));
    EXPECT_TRUE(Player().HasItem("AberrantBlade"));
    EXPECT_EQ(Player().GetLastOutcome(), "IT_AberrantBlade");
    _game.Step(30);
    EXPECT_TRUE(_game.scene->GetItemOutcomeResultWidget()->IsVisible());
}

TEST_F(OutcomeResultsTest, AnItemOnAFullStackBurnsAndLeavesTheInventoryAsItWas)
{
    // The count is taken after filling, so the test does not need to know how many copies a stack
    // holds.
    FillStack("AberrantBlade");
    const int copies = Copies("AberrantBlade");
    Handle(ItemFound("AberrantBlade", false));
    EXPECT_EQ(Copies("AberrantBlade"), copies);
    EXPECT_TRUE(QueuedTypes().empty());
}

TEST_F(OutcomeResultsTest, ASixthValuableShowsTheOneItDisplaced)
{
    // Five valuables are held before the sixth is found, so the new one can get in only by taking
    // the place of another.
    for (const char* valuable : {"AboriginalDreamcatcher", "AncientCoin", "MoonstoneComb", "ClanheartTotem", "BlackConch"})
        Hold(valuable);
    _touchedItems.push_back("BlackDiamond");
    // Only a dearer valuable displaces the cheapest one.
    CItem* diamond = _manager.GetItemsManager()->Get("BlackDiamond");
    const int price = diamond->GetPrice();
    // The price is written into the manager's own item, not into a copy for this test. It is put
    // back right after the event, ahead of the assertions, so that a failing one cannot leave the
    // item dear for later tests.
    LuaBinding::WriteField(*diamond, "Price", 100);
    Handle(ItemFound("BlackDiamond", true));
    LuaBinding::WriteField(*diamond, "Price", price);
    EXPECT_TRUE(Player().HasItem("BlackDiamond"));
    const CItemLostPopupEvent* lost = FindQueued<CItemLostPopupEvent>();
    ASSERT_NE(lost, nullptr);
    EXPECT_TRUE(lost->Replaced);
    // Which of the five had to go is left open here; it must just not be the one that was found.
    EXPECT_NE(lost->ItemName, "BlackDiamond");
}

TEST_F(OutcomeResultsTest, NamesOfNoItemChangeNothing)
{
    Handle(ItemFound("NoSuchItem", true));
    auto* lost = new CItemLostEvent();
    lost->ItemName = "NoSuchItem";
    Handle(lost);
    EXPECT_TRUE(QueuedTypes().empty());
    // An unknown name must not be remembered as the last outcome either, although a found item
    // normally is.
    EXPECT_NE(Player().GetLastOutcome(), "IT_NoSuchItem");
}

TEST_F(OutcomeResultsTest, ALostItemLeavesTheInventory)
{
    Hold("AncientCoin");
    auto* lost = new CItemLostEvent();
    lost->ItemName = "AncientCoin";
    Handle(lost);
    EXPECT_FALSE(Player().HasItem("AncientCoin"));
}

TEST_F(OutcomeResultsTest, SeveralItemsAreAllGained)
{
    auto* found = new CMultipleItemsFoundEvent();
    for (const char* name : {"AncientCoin", "MoonstoneComb", "AberrantBlade"})
    {
        _touchedItems.push_back(name);
        // The event carries pointers to the manager's items, where the single find carries a name.
        found->Items.push_back(_manager.GetItemsManager()->Get(name));
    }
    Handle(found);
    for (const char* name : {"AncientCoin", "MoonstoneComb", "AberrantBlade"})
        EXPECT_TRUE(Player().HasItem(name)) << name;
}

TEST_F(OutcomeResultsTest, AFoundPlaceIsEnteredAndAMerchantOpensItsScreenInsteadOfThePopup)
{
    auto* place = new CPlaceFoundEvent();
    place->PlaceName = "Inn";
    Handle(place);
    _game.Step(30);
    EXPECT_EQ(Player().GetLastOutcome(), "PL_Inn");
    EXPECT_TRUE(_game.scene->GetPlaceOutcomeResultWidget()->IsVisible());
    // The inn's popup must be gone before the merchant is found, or the check that no place popup
    // is up would fail on the old one.
    _game.scene->GetPlaceOutcomeResultWidget()->ForceHide();

    auto* merchant = new CPlaceFoundEvent();
    merchant->PlaceName = "WeaponsVendor";
    Handle(merchant);
    _game.Step(30);
    EXPECT_EQ(Player().GetLastOutcome(), "PL_WeaponsVendor");
    EXPECT_FALSE(_game.scene->GetPlaceOutcomeResultWidget()->IsVisible());
    EXPECT_TRUE(_game.scene->GetMerchantWidget()->IsVisible());
}

TEST_F(OutcomeResultsTest, ACombatSkillIsLearnedOncePerLevel)
{
    CCombatSkillContainer& learned = Player().GetAvailableCombatSkills();
    // The player may know the skill already, so the gain is measured against the amount before:
    // level 2 adds two.
    const unsigned int before = learned.GetAmount("Bite");
    auto* skill = new CSkillLearnedEvent();
    skill->SkillName = "Bite";
    skill->Level = 2;
    Handle(skill);
    EXPECT_EQ(learned.GetAmount("Bite"), before + 2);
    // One removal for each of the two copies added.
    learned.Remove("Bite");
    learned.Remove("Bite");
}

TEST_F(OutcomeResultsTest, APassiveSkillRisesOneLevelWhateverTheEventCarries)
{
    const int before = Player().GetPassiveSkillLevel("Celerity");
    auto* skill = new CSkillLearnedEvent();
    skill->SkillName = "Celerity";
    skill->Level = 5;
    Handle(skill);
    // The event says 5, yet the level goes up by one.
    EXPECT_EQ(Player().GetPassiveSkillLevel("Celerity"), before + 1);
}

TEST_F(OutcomeResultsTest, ARobberyTakesThreeTenthsRoundedDown)
{
    // Of 1000 three tenths are 300, which leaves 700. Of 3 they are 0.9, rounded down to 0, so a
    // player that poor loses nothing.
    for (const int currency : {1000, 3})
    {
        Player().SetCurrency(currency);
        _manager.ResolveNegativeEffectOutcome("Robbed");
        EXPECT_EQ(Player().GetCurrency(), currency == 1000 ? 700 : 3);
    }
}

TEST_F(OutcomeResultsTest, ADriftForcesATravelByTheDraw)
{
    // Both ends of each of the four bands: 1 to 25, 26 to 50, 51 to 75 and 76 to 99. The last band
    // is one shorter because the draw ends at 99.
    const std::pair<int, const char*> cases[] = {
        {1, "FloweringFen"},   {25, "FloweringFen"},   {26, "MarshlandRuins"}, {50, "MarshlandRuins"},
        {51, "LakesideTown"},  {75, "LakesideTown"},   {76, "SunlitShallows"}, {99, "SunlitShallows"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        // FindQueued returns the first match, which would otherwise be the travel of an earlier
        // case.
        ClearQueues();
        // Seeding again brings the generator back to the draw that the search found. Nothing may
        // call rand() between here and the resolving, or the drift would get another number.
        std::srand(SeedForDrift(c.first));
        _manager.ResolveNegativeEffectOutcome("Drift");
        const CForceTravelEvent* travel = FindQueued<CForceTravelEvent>();
        ASSERT_NE(travel, nullptr);
        EXPECT_EQ(travel->LocationName, c.second);
    }
}

TEST_F(OutcomeResultsTest, DrainsPushTheirEffectsAndOtherNamesDoNothing)
{
    // One name pushes two effects; both are removed by hand, as TearDown here looks after items
    // only.
    _manager.ResolveNegativeEffectOutcome("Wp_Fort_Drain");
    EXPECT_TRUE(Player().HasEffect("WillpowerDrain"));
    EXPECT_TRUE(Player().HasEffect("FortitudeDrain"));
    Player().RemoveEffect("WillpowerDrain");
    Player().RemoveEffect("FortitudeDrain");

    _manager.ResolveNegativeEffectOutcome("Nothing");
    _manager.ResolveNegativeEffectOutcome("NoSuchEffect");
    EXPECT_TRUE(QueuedTypes().empty());
}

TEST_F(OutcomeResultsTest, AscendingAnsweredYesStartsTheGuardianFight)
{
    Answer(true);
    auto* ascend = new CResolveRingAscendEvent();
    ascend->Ring = 3;
    Handle(ascend);
    // The resolving event stands behind the fight, so the ring is settled after the fight and not
    // before. It carries the target ring along for that purpose.
    ASSERT_EQ(QueuedTypes(), (std::vector<EEvent>{EEvent::CShowTextBubbleEvent, EEvent::CStartMultiEncounterEvent,
                                                  EEvent::CResolveRingAscendEncounterEvent}));
    EXPECT_EQ(FindQueued<CShowTextBubbleEvent>()->Text, "<CURSED_PASS_ATTACKED>");
    EXPECT_EQ(FindQueued<CStartMultiEncounterEvent>()->EnemyNames,
              (std::vector<std::string>{"DisembodiedVillain", "PossessedSkeleton", "BloodgorgedWraith"}));
    EXPECT_EQ(FindQueued<CResolveRingAscendEncounterEvent>()->Ring, 3);

    ClearQueues();
    ascend = new CResolveRingAscendEvent();
    ascend->Ring = 2;
    Handle(ascend);
    // The way to ring 2 has a single guardian and therefore the plain encounter event. The popup
    // is not answered again; the yes given above still holds.
    ASSERT_NE(FindQueued<CStartEncounterEvent>(), nullptr);
    EXPECT_EQ(FindQueued<CStartEncounterEvent>()->EnemyName, "SpookOfTheFord");
}

TEST_F(OutcomeResultsTest, DecliningARingMovesOnWithoutChangingIt)
{
    // The player stands on ring 1 and both events name ring 2, so a handler that ignored the
    // refusal would be caught by the ring check.
    Player().SetCurrentRing(1);
    Answer(false);
    for (const bool ascend : {true, false})
    {
        ClearQueues();
        if (ascend)
        {
            auto* event = new CResolveRingAscendEvent();
            event->Ring = 2;
            Handle(event);
        }
        else
        {
            auto* event = new CResolveRingDescendEvent();
            event->Ring = 2;
            Handle(event);
        }
        ASSERT_EQ(QueuedTypes(), (std::vector<EEvent>{EEvent::CShowTextBubbleEvent, EEvent::CNextLocationEvent}));
        // The text follows the direction as well as the ring: going up to 2 is the ford, while
        // coming down to 2 is the pass.
        EXPECT_EQ(FindQueued<CShowTextBubbleEvent>()->Text, ascend ? "<HAUNTED_FORD_DECLINE>" : "<CURSED_PASS_DECLINE>");
        EXPECT_EQ(Player().GetCurrentRing(), 1);
    }
}

TEST_F(OutcomeResultsTest, WinningTheCursedPassSetsRingAndTierBeforeMovingOn)
{
    // Ring and tier both start away from the expected 3 and 6, so neither can be right by chance.
    // The handler learns from the defeated flag that the fight was won.
    Player().SetCurrentRing(2);
    Player().SetLocationsTier(3);
    Player().SetDefeated(false);
    auto* won = new CResolveRingAscendEncounterEvent();
    won->Ring = 3;
    Handle(won);
    EXPECT_EQ(Player().GetCurrentRing(), 3);
    EXPECT_EQ(Player().GetLocationsTier(), 6);
    EXPECT_EQ(QueuedTypes(), std::vector<EEvent>{EEvent::CNextLocationEvent});
    // The ring belongs to the player and not to the event, so it is set back by hand.
    Player().SetCurrentRing(1);
}

TEST_F(OutcomeResultsTest, LosingTheGuardianFightKeepsTheRing)
{
    Player().SetCurrentRing(1);
    Player().SetDefeated(true);
    auto* lost = new CResolveRingAscendEncounterEvent();
    lost->Ring = 2;
    Handle(lost);
    // Cleared straight after the event, because the assertion below can end the test early and the
    // flag would stay set.
    Player().SetDefeated(false);
    EXPECT_EQ(Player().GetCurrentRing(), 1);
    ASSERT_EQ(QueuedTypes(), (std::vector<EEvent>{EEvent::CShowTextBubbleEvent, EEvent::CNextLocationEvent}));
    EXPECT_EQ(FindQueued<CShowTextBubbleEvent>()->Text, "<HAUNTED_FORD_FAILURE>");
}

TEST_F(OutcomeResultsTest, DescendingAnsweredYesChangesTheRing)
{
    Player().SetCurrentRing(2);
    Answer(true);
    auto* descend = new CResolveRingDescendEvent();
    descend->Ring = 1;
    Handle(descend);
    EXPECT_EQ(Player().GetCurrentRing(), 1);
    ASSERT_EQ(QueuedTypes(), (std::vector<EEvent>{EEvent::CShowTextBubbleEvent, EEvent::CNextLocationEvent}));
    // Going down to ring 1 leads over the ford, with a text of its own and no guardian to fight.
    EXPECT_EQ(FindQueued<CShowTextBubbleEvent>()->Text, "<HAUNTED_FORD_DESCEND>");
}

// The exchange is told in two popups, the found valuable and then the one given for it, whether or
// not the find itself holds the game: the second popup waits until the first is tapped away.
TEST_F(OutcomeResultsTest, AnExchangeShowsTheFoundValuableAndThenTheOneGivenForIt)
{
    CItem* diamond = _manager.GetItemsManager()->Get("BlackDiamond");
    const int price = diamond->GetPrice();
    CItemOutcomeResultWidget* popup = _game.scene->GetItemOutcomeResultWidget();
    const std::string found = CLocalizationSystem::GetInstance()->Get("OUTCOME_VALUABLE_ITEM");
    const std::string replaced = CLocalizationSystem::GetInstance()->Get("OUTCOME_ITEM_REPLACEMENT");
    for (bool modal : {true, false})
    {
        SCOPED_TRACE(modal ? "a find that holds the game" : "a find that does not");
        popup->ForceHide();
        // Held anew in each pass, since the end of the pass takes all the touched items away.
        for (const char* valuable : {"AboriginalDreamcatcher", "AncientCoin", "MoonstoneComb", "ClanheartTotem", "BlackConch"})
            Hold(valuable);
        _touchedItems.push_back("BlackDiamond");
        // Only a dearer valuable displaces the cheapest one.
        LuaBinding::WriteField(*diamond, "Price", 100);
        // Queued and not handled directly: what is tested is when the queue lets the second popup
        // through, which needs the normal passes below.
        CGameManager::QueueGameEvent(ItemFound("BlackDiamond", modal));
        std::vector<std::string> shown;
        // At most 600 frames, ten seconds at 60 a second. If a popup never comes, the loop still
        // ends and the comparison fails with the list of those that did.
        for (int frame = 0; frame < 600 && shown.size() < 2; ++frame)
        {
            _manager.Update(1.0f / 60.0f);
            _game.Step(1);
            // Only a popup that is fully open is read. Hide below takes it out of this state, so
            // the same popup is not noted twice while it closes.
            if (popup->GetState() != CWidget::STATE_SHOWN)
                continue;
            shown.push_back(popup->GetHeader()->getString() + " / " + popup->GetFooter()->getString());
            popup->Hide();
        }
        // Put back before the comparison and before the next pass, which raises it again.
        LuaBinding::WriteField(*diamond, "Price", price);
        // AncientCoin must be the one given away, and the find must be told before the loss.
        EXPECT_EQ(shown, (std::vector<std::string>{found + " / " + CLocalizationSystem::GetInstance()->Get("BlackDiamond"),
                                                   replaced + " / " + CLocalizationSystem::GetInstance()->Get("AncientCoin")}));
        // Lets the last popup finish closing and the queue move on before the items are taken
        // away.
        _game.Step(60);
        _manager.Update(1.0f / 60.0f);
        // TearDown would be too late for this: the second pass needs the diamond gone and room for
        // the same five valuables.
        for (const std::string& name : _touchedItems)
            while (Player().HasItem(name))
                Player().RemoveItem(name);
    }
}
