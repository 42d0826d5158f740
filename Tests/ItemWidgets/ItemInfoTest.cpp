/*
 * Checks the item popup and the currency display by feeding them fixture items and amounts, then
 * reading back the text, positions and visibility of the nodes they filled. The popup tests share
 * one widget bound to its layout before each test; its description part is also driven directly,
 * and Lines flattens that list so whole contents compare at once. The currency test binds two
 * widgets to separate children of one layout, one with a label and one without. Where a show or
 * hide animation matters, frames are stepped before the state is read.
 */
#include "ItemWidgetsFixture.h"

#include "GUI/Widgets/CurrencyWidget.h"
#include "GUI/Widgets/ItemDescriptionWidget.h"
#include "GUI/Widgets/ItemInfoWidget.h"
#include "GUI/Widgets/ItemSlot.h"
#include "GUI/Widgets/ItemWidget.h"

namespace
{

// The lines of a description list as "template: text".
std::vector<std::string> Lines(CItemDescriptionWidget* description)
{
    // The template name comes from the entry node itself, so a comparison checks the chosen style
    // as well as the wording and order.
    std::vector<std::string> lines;
    for (cocos2d::ui::Widget* item : description->GetList()->getItems())
    {
        // An entry that is not a text gets a marker line, so a wrong template shows up as a
        // readable mismatch, not a null dereference.
        auto* text = dynamic_cast<cocos2d::ui::Text*>(item);
        lines.push_back(item->getName() + ": " + (text != nullptr ? text->getString() : "<not a text>"));
    }
    return lines;
}

// googletest builds a new fixture object for each test, so the popup held here by value carries no
// item or state from one test to the next.
class ItemInfoTest : public ItemWidgetsFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to run before Load. A failed assertion below ends SetUp and
        // googletest then skips the test body, so no test touches an unbound popup.
        ItemWidgetsFixture::SetUp();
        cocos2d::Node* node = Load("Widgets/ItemInfoWidget.csb");
        ASSERT_NE(node, nullptr);
        _info.Init(node);
    }

    CItemInfoWidget _info;
};

TEST_F(ItemInfoTest, DescriptionListsMarksStatsInOrderAndTheDescription)
{
    const struct
    {
        const char* item;
        std::vector<std::string> lines;
    } cases[] = {
        // Equal stats make one line; the rank fills its placeholder; "{0}" breaks a paragraph.
        {"Sword",
         {"CursedEntry: Cursed", "DefaultEntry: Rank 2", "DefaultEntry: +1 Fortitude damage",
          "DefaultEntry: +2 All stats", "Description: \nAn old blade.\n\nStill sharp."}},
        // A rising fizzle chance is bad news; zero bonuses give no line.
        {"Robe", {"CursedEntry: +5% Fizzle Chance", "DefaultEntry: +3 Fortitude", "Description: \nWarm."}},
        // Favourable lines first, then the unfavourable ones.
        {"Ring",
         {"DefaultEntry: +1 Defense", "CursedEntry: -1 Defense damage", "CursedEntry: -2 Willpower",
          "Description: \nHeavy."}},
        // Marks are no stat lines: no line break before the description.
        {"Potion", {"DefaultEntry: Restorative", "Description: Drink it."}},
        {"Key", {"Description: Opens a chest."}},
    };
    CItemDescriptionWidget* description = _info.GetDescription();
    for (const auto& c : cases)
    {
        // One widget serves all the rows. The whole list is compared, so a line left from the
        // previous item would fail the next row.
        description->Clear();
        description->Set(Item(c.item));
        EXPECT_EQ(Lines(description), c.lines) << c.item;
        // The title is looked up by the item's key, so this check follows the localization table
        // and holds no text of its own.
        EXPECT_EQ(description->GetTitle()->getString(), CLocalizationSystem::GetInstance()->Get(c.item));
    }
}

TEST_F(ItemInfoTest, StatLinesPickTheirTemplateBySignAndFizzleReversesIt)
{
    CItemDescriptionWidget* description = _info.GetDescription();
    description->Clear();
    // Zero shows where the sign test lies: a plain stat needs a value above zero for DefaultEntry,
    // while Fizzle Chance gets it at zero or below. The last argument adds the percent sign.
    description->PushStat(0, "Defense", false);
    description->PushStat(-3, "Fizzle Chance", true);
    description->PushStat(0, "Fizzle Chance", true);
    EXPECT_EQ(Lines(description), (std::vector<std::string>{"CursedEntry: 0 Defense", "DefaultEntry: -3% Fizzle Chance",
                                                             "DefaultEntry: 0% Fizzle Chance"}));
    EXPECT_EQ(description->GetStatLineCount(), 3);
    description->Clear();  // the count is Set's to reset
    EXPECT_EQ(description->GetStatLineCount(), 3);
    EXPECT_TRUE(description->GetList()->getItems().empty());

    // Starting at -1 makes both writes visible: the sword reports its shared value 2, and the robe
    // overwrites that with 0 when its stats differ.
    int value = -1;
    EXPECT_TRUE(description->ItemStatsEqual(Item("Sword"), value));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(description->ItemStatsEqual(Item("Robe"), value));
    EXPECT_EQ(value, 0);
}

TEST_F(ItemInfoTest, SetItemFillsPictureNameDescriptionAndPrice)
{
    _info.SetItem(Item("Sword"), 1234567);
    EXPECT_EQ(_info.GetPriceLabel()->getString(), "Price:");
    EXPECT_EQ(_info.GetIcon()->GetName()->getString(), "Old Sword");
    EXPECT_EQ(_info.GetDescription()->GetTitle()->getString(), "") << "the name stands once, over the picture";
    // Fatal, because the next line dereferences the item node.
    ASSERT_FALSE(_info.GetIcon()->GetSlot()->IsEmpty());
    EXPECT_EQ(_info.GetIcon()->GetSlot()->GetItemNode()->getName(), "TestBlade");
    EXPECT_EQ(Lines(_info.GetDescription()).size(), 5u);
    CCurrencyWidget* price = _info.GetPriceValue();
    EXPECT_EQ(price->GetValue(), 1234567);
    // Bronze takes the last two digits, silver the next two and gold the two above: 1234567 gives
    // 67, 45 and 23.
    EXPECT_EQ(price->GetGoldText()->getString(), "23");
    EXPECT_EQ(price->GetSilverText()->getString(), "45");
    EXPECT_EQ(price->GetBronzeText()->getString(), "67");

    // A second item replaces the first entirely.
    _info.SetItem(Item("Key"), 3);
    // The price pointer fetched above is used again after this SetItem and after ClearItem, so the
    // popup has to keep the same currency widget throughout.
    EXPECT_EQ(_info.GetIcon()->GetName()->getString(), "Brass Key");
    EXPECT_EQ(Lines(_info.GetDescription()), (std::vector<std::string>{"Description: Opens a chest."}));
    EXPECT_EQ(price->GetBronzeText()->getString(), "3");

    _info.ClearItem();
    EXPECT_TRUE(_info.GetIcon()->GetSlot()->IsEmpty());
    EXPECT_EQ(_info.GetIcon()->GetName()->getString(), "");
    EXPECT_TRUE(_info.GetDescription()->GetList()->getItems().empty());
    EXPECT_EQ(price->GetValue(), 0);
}

TEST_F(ItemInfoTest, ATapOnThePopupClosesIt)
{
    _info.SetItem(Item("Potion"), 40);
    _info.Show();
    // The popup counts as shown once its animation has had its frames, so the tap comes after
    // them.
    step(kAnimFrames);
    ASSERT_EQ(_info.GetState(), CWidget::STATE_SHOWN);
    Click(cocos2d::Vec2(100.0f, 100.0f));
    // The sound is checked before any further frame, so it belongs to the tap and not to the end
    // of the closing animation.
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click1.ogg"}));
    step(kAnimFrames);
    EXPECT_EQ(_info.GetState(), CWidget::STATE_HIDDEN);
    EXPECT_FALSE(_info.GetRootNode()->isVisible());
}

// Adds nothing to the base fixture; it gives the currency test a suite of its own, without the
// popup being loaded.
class CurrencyTest : public ItemWidgetsFixture
{
};

TEST_F(CurrencyTest, AmountSplitsIntoGoldSilverAndBronze)
{
    cocos2d::Node* layout = Load("Test/ItemSlots.csb");
    ASSERT_NE(layout, nullptr);
    CCurrencyWidget coins;
    coins.Init(layout->getChildByName("Coins"));
    // Binding alone already writes the zero figure and the label, before any SetValue or Show.
    EXPECT_EQ(coins.GetGoldText()->getString(), "0");
    EXPECT_EQ(coins.GetLabel()->getString(), "Coins");

    using Coins = std::vector<std::string>;
    const struct
    {
        int amount;
        const char* gold;
        const char* silver;
        const char* bronze;
        // The coins drawn, packed from the left: no figure of 0 before or between them.
        Coins shown;
    } cases[] = {
        {1234567, "23", "45", "67", {"gold", "silver", "bronze"}}, // gold wraps at one million
        {99, "0", "0", "99", {"bronze"}},
        {1000000, "0", "0", "0", {"bronze"}},
        {200, "0", "2", "0", {"silver"}},
        {10003, "1", "0", "3", {"gold", "bronze"}},
        {0, "0", "0", "0", {"bronze"}},
        {10203, "1", "2", "3", {"gold", "silver", "bronze"}},
    };
    // The x positions that shown coins take from the left. For 10003 the gold figure stands at 40
    // and bronze moves up to 120, because silver is not drawn.
    const float places[] = {40.0f, 120.0f, 200.0f};
    for (const auto& c : cases)
    {
        coins.SetValue(c.amount);
        EXPECT_EQ(coins.GetValue(), c.amount);
        EXPECT_EQ(coins.GetGoldText()->getString(), c.gold) << c.amount;
        EXPECT_EQ(coins.GetSilverText()->getString(), c.silver) << c.amount;
        EXPECT_EQ(coins.GetBronzeText()->getString(), c.bronze) << c.amount;
        // Fatal, since the loop below uses the expected list to pick which figures and pictures to
        // measure.
        ASSERT_EQ(coins.GetShownCoins(), c.shown) << c.amount;
        for (size_t i = 0; i < c.shown.size(); ++i)
        {
            const std::string name = c.shown[i];
            cocos2d::ui::Text* figure = name == "gold"     ? coins.GetGoldText()
                                        : name == "silver" ? coins.GetSilverText()
                                                           : coins.GetBronzeText();
            std::string picture = name == "gold" ? "GoldCoin" : name == "silver" ? "SilverCoin" : "BronzeCoin";
            EXPECT_EQ(figure->getPositionX(), places[i]) << c.amount << " " << name;
            // The picture is a sibling of its figure and has to move with it, 3 units to the
            // right: a coin in the first place has its figure at 40 and its picture at 43.
            cocos2d::Node* coin = figure->getParent()->getChildByName(picture);
            ASSERT_NE(coin, nullptr);
            EXPECT_TRUE(coin->isVisible()) << c.amount << " " << name;
            EXPECT_EQ(coin->getPositionX(), places[i] + 3.0f) << c.amount << " " << name;
        }
    }

    // The label is optional, and showing sets its text again.
    coins.GetLabel()->setString("");
    coins.Show();
    EXPECT_EQ(coins.GetLabel()->getString(), "Coins");
    CCurrencyWidget bare;
    // This node has no label, so GetLabel stays null, and both Show and SetValue have to work
    // without it. 505 splits into 5 silver and 5 bronze.
    bare.Init(layout->getChildByName("BareCoins"));
    bare.Show();
    bare.SetValue(505);
    EXPECT_EQ(bare.GetLabel(), nullptr);
    EXPECT_EQ(bare.GetSilverText()->getString(), "5");
}

} // namespace
