/*
 * Checks the methods scripts call on the Lua object Game by running short Lua texts in the booted
 * game's VM. Run executes a statement and Eval brings an expression's value back as text. Effects
 * are read from the game queue, as short texts or as found items, except for the trade screen,
 * which is looked at directly. Methods that draw at random are made repeatable by seeding
 * std::rand just before the call, so the generator's state is shared between the C++ test and the
 * script.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Events/EventList.h"
#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "Localization/LocalizationSystem.h"
#include "Support/BootedGameFixture.h"
#include "Support/LuaProbe.h"
#include "Utils/Utils.h"

namespace {

using Lines = std::vector<std::string>;

class GameScriptTest : public BootedGameFixture
{
protected:
    void Run(const std::string& text) { LuaProbe::Run(_game.vm, text); }
    std::string Eval(const std::string& expression) { return LuaProbe::Eval(_game.vm, expression); }

    // The game queue's events as short texts, taken off the queue.
    static Lines TakeGameEvents()
    {
        Lines lines;
        // Peek leaves the event where it is, so the loop moves on only through the Dequeue below;
        // an empty queue gives null and ends it. The text is made first, while the event is still
        // queued.
        while (CEventBase* event = GameQueue()->Peek())
        {
            lines.push_back(Describe(event));
            GameQueue()->Dequeue();
        }
        return lines;
    }

    static std::string Describe(const CEventBase* event)
    {
        // CloseOnTouch tells a plain notice from a question, so a case expecting "asks" fails if
        // the script queues a prompt that a touch dismisses.
        if (auto* prompt = EventCast<CShowTextPromptEvent>(event))
            return "prompt " + prompt->Text + (prompt->CloseOnTouch ? " closes on touch" : " asks");
        if (auto* ascend = EventCast<CResolveRingAscendEvent>(event))
            return "ascend " + std::to_string(ascend->Ring);
        if (auto* descend = EventCast<CResolveRingDescendEvent>(event))
            return "descend " + std::to_string(descend->Ring);
        if (auto* lost = EventCast<CItemLostEvent>(event))
            return "lost " + lost->ItemName;
        if (EventCast<CResolveCurrentLocationOutcomeEvent>(event))
            return "resolve";
        if (EventCast<CShowCrucibleEvent>(event))
            return "crucible";
        if (EventCast<CShowAmalgamationEvent>(event))
            return "amalgamation";
        // An event of another kind still leaves its type number in the list, so an unexpected one
        // breaks the comparison instead of going unnoticed.
        return "#" + std::to_string(static_cast<int>(event->GetCurrentType()));
    }

    // The first seed whose first rand() % modulo lies in [low, high].
    static unsigned FindSeed(int modulo, int low, int high)
    {
        // The search has no upper bound: the range must overlap 0 to modulo - 1, or it never ends.
        // It also uses up the draw it tests, so callers must seed again with the result before
        // running the script.
        for (unsigned seed = 1;; ++seed)
        {
            std::srand(seed);
            const int draw = std::rand() % modulo;
            if (draw >= low && draw <= high)
                return seed;
        }
    }

    // The items of the one several-items find the script queued.
    std::vector<CItem*> TakeVesselItems()
    {
        std::vector<CItem*> items;
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and cannot stand
        // in a function that returns one. If the event is of another kind the list stays empty and
        // the caller's comparison fails.
        EXPECT_EQ(GameQueue()->GetEventCount(), 1);
        if (auto* found = EventCast<CMultipleItemsFoundEvent>(GameQueue()->Peek()))
            items = found->Items;
        // The list is copied out before this, as clearing takes the event that holds it off the
        // queue.
        ClearQueues();
        return items;
    }
};

TEST_F(GameScriptTest, MethodsQueueTheirEventsInOrder)
{
    struct SCase
    {
        const char* script;
        Lines events;
    };
    // The crossing between rings 1 and 2 asks with the HAUNTED_FORD texts and the one between 2
    // and 3 with the CURSED_PASS texts, in both directions. Ascending to 1 and descending to 3 ask
    // nothing. Where there is a question it must be queued ahead of the move.
    const SCase cases[] = {
        {"Game:ResolveCurrentLocationOutcome()", {"resolve"}},
        {"Game:AscendToRing(1)", {"ascend 1"}},
        {"Game:AscendToRing(2)", {"prompt HAUNTED_FORD_ASCEND_QUESTION asks", "ascend 2"}},
        {"Game:AscendToRing(3)", {"prompt CURSED_PASS_ASCEND_QUESTION asks", "ascend 3"}},
        {"Game:DescendToRing(1)", {"prompt HAUNTED_FORD_DESCEND_QUESTION asks", "descend 1"}},
        {"Game:DescendToRing(2)", {"prompt CURSED_PASS_DESCEND_QUESTION asks", "descend 2"}},
        {"Game:DescendToRing(3)", {"descend 3"}},
        {"Game:DestroyItem('NoSuchItem')", {"lost NoSuchItem"}},
        {"Game:ShowCrucible()", {"crucible"}},
        {"Game:ShowAmalgamationDevice()", {"amalgamation"}},
    };
    for (const SCase& c : cases)
    {
        Run(c.script);
        // Taking the events also empties the queue, so the next case sees only its own.
        EXPECT_EQ(TakeGameEvents(), c.events) << c.script;
    }
}

TEST_F(GameScriptTest, ItemQueriesAnswerByNameWithDefaultsForUnknownNames)
{
    CItem& item = _manager.GetItemsManager()->GetObjects().front();
    std::string type;
    TypeConverter::ToString(item.GetType(), type);
    // The name is pasted into Lua source between single quotes, so it must not contain one itself.
    const std::string quoted = "'" + item.GetName() + "'";
    EXPECT_EQ(Eval("Game:GetItemTypeString(" + quoted + ")"), type);
    EXPECT_EQ(Eval("Game:IsItemCursed(" + quoted + ")"), item.GetCursed() ? "true" : "false");
    EXPECT_EQ(Eval("Game:GetItemPrice(" + quoted + ")"), std::to_string(item.GetPrice()));

    EXPECT_EQ(Eval("Game:GetItemTypeString('NoSuchItem')"), "");
    EXPECT_EQ(Eval("Game:IsItemCursed('NoSuchItem')"), "false");
    EXPECT_EQ(Eval("Game:GetItemPrice('NoSuchItem')"), "0");
}

// The three picks by tier take the items manager's draw for their type; a tier without items
// gives the empty text.
TEST_F(GameScriptTest, RandomPicksByTierNameTheDrawnItem)
{
    struct SCase
    {
        const char* method;
        EItemType type;
    };
    const SCase cases[] = {
        {"GetRandomItem", ITEM_TYPE_UNDEFINED},
        {"GetRandomValuableItem", ITEM_TYPE_VALUABLE},
        {"GetRandomUsableItem", ITEM_TYPE_USABLE},
    };
    for (const SCase& c : cases)
    {
        for (int tier : {1, 3, 4})
        {
            // The same seed is set before the direct draw and before the script's call, so both
            // start from the same random sequence. The names agree only if the script's method
            // passes on the same tier and type and draws nothing beforehand.
            std::srand(11);
            CItem* expected = _manager.GetItemsManager()->GetRandomItem(tier, c.type);
            ASSERT_NE(expected, nullptr) << c.method << " " << tier;
            std::srand(11);
            EXPECT_EQ(Eval(std::string("Game:") + c.method + "(" + std::to_string(tier) + ")"), expected->GetName())
                << c.method << " " << tier;
        }
        EXPECT_EQ(Eval(std::string("Game:") + c.method + "(99)"), "") << c.method;
    }
}

TEST_F(GameScriptTest, EtchedOakAndKnowledgeShowTheSameDrawnMessage)
{
    for (const char* method : {"ShowEtchedOakMessage", "ShowKnowledgeMessage"})
    {
        std::srand(5);
        // The remainder runs from 0 to 134, so adding 1 gives keys 1 to 135: a draw of 134 gives
        // 135, while 135 wraps round to 1.
        const std::string key = "ETCHED_OAK_TEXT_" + std::to_string(std::rand() % 135 + 1);
        // Working out the key used up a draw; seeding again lets the script make that same one.
        std::srand(5);
        Run(std::string("Game:") + method + "()");

        ASSERT_EQ(GameQueue()->GetEventCount(), 1) << method;
        auto* bubble = EventCast<CShowTextBubbleEvent>(GameQueue()->Peek());
        ASSERT_NE(bubble, nullptr) << method;
        EXPECT_EQ(bubble->Text, CLocalizationSystem::GetInstance()->Get(key.c_str(), "\n")) << method;
        EXPECT_TRUE(bubble->Modal);
        EXPECT_EQ(bubble->Position, GetDefaultScreenPosition());
        ClearQueues();
    }
}

TEST_F(GameScriptTest, ArcaneVesselsHoldThreeItemsByTheirTable)
{
    auto names = [](const std::vector<CItem*>& items) {
        Lines lines;
        for (CItem* item : items)
            lines.push_back(item ? item->GetName() : "(none)");
        return lines;
    };
    // "usable 4" and the like: the kind and tier of each found item.
    auto kinds = [](const std::vector<CItem*>& items) {
        Lines lines;
        for (CItem* item : items)
        {
            // A missing item counts as neither kind and has tier 0, so it reads "other 0" instead
            // of being dereferenced.
            const bool usable = item && item->CheckItemType(ITEM_TYPE_USABLE);
            const bool valuable = item && item->GetType() == ITEM_TYPE_VALUABLE;
            lines.push_back(std::string(usable ? "usable " : valuable ? "valuable " : "other ") +
                            std::to_string(item ? item->GetTier() : 0));
        }
        return lines;
    };

    // The vessel's first draw is taken modulo 99, giving 0 to 98, and its band decides the
    // contents. From 25 to 36 and from 37 to 48 the three items are fixed, so they are compared by
    // name.
    std::srand(FindSeed(99, 25, 36));
    Run("Game:OpenArcaneVessel()");
    EXPECT_EQ(names(TakeVesselItems()), (Lines{"GreaterArcaneKey", "GoldenChalice", "SmallDiamond"}));

    std::srand(FindSeed(99, 37, 48));
    Run("Game:OpenArcaneVessel()");
    EXPECT_EQ(names(TakeVesselItems()), (Lines{"GreaterArcaneVessel", "SilverChalice", "BlackDiamond"}));

    // In this band, and in those below, only kind and tier are compared, in order, since the
    // particular items are left to further draws.
    std::srand(FindSeed(99, 0, 9));
    Run("Game:OpenArcaneVessel()");
    EXPECT_EQ(kinds(TakeVesselItems()), (Lines{"usable 4", "valuable 3", "valuable 3"}));

    std::srand(FindSeed(99, 49, 98));
    Run("Game:OpenArcaneVessel()");
    EXPECT_EQ(kinds(TakeVesselItems()), (Lines{"valuable 3", "valuable 3", "valuable 3"}));

    std::srand(FindSeed(99, 0, 69));
    Run("Game:OpenGreaterArcaneVessel()");
    EXPECT_EQ(kinds(TakeVesselItems()), (Lines{"usable 4", "usable 4", "valuable 4"}));

    std::srand(FindSeed(99, 70, 98));
    Run("Game:OpenGreaterArcaneVessel()");
    EXPECT_EQ(kinds(TakeVesselItems()), (Lines{"valuable 4", "valuable 4", "usable 4"}));
}

// The trade screen opens within the script's call, ahead of whatever the queue already holds.
TEST_F(GameScriptTest, ShowMerchantOpensTheTradeScreenAtOnce)
{
    CMerchantWidget* screen = _game.scene->GetMerchantWidget();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(_manager.GetMerchantsManager()->GetObjects().empty());
    CMerchant& merchant = _manager.GetMerchantsManager()->GetObjects().front();
    // This unrelated event shows that the screen does not wait its turn: it is still the only one
    // queued at the end, so the script's call neither handled it nor added another.
    GameQueue()->Enqueue(new CCharacterDeathEvent());

    Run("Game:ShowMerchant('NoSuchMerchant')");
    EXPECT_FALSE(screen->IsVisible());

    Run("Game:ShowMerchant('" + merchant.GetName() + "')");
    EXPECT_TRUE(screen->IsVisible());
    // Compares addresses: the screen must hold the manager's own merchant, not a copy of it.
    EXPECT_EQ(screen->GetMerchant(), &merchant);
    EXPECT_EQ(GameQueue()->GetEventCount(), 1);
}

} // namespace
