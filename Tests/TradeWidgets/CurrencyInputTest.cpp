/*
 * Works a money dialog through its buttons and slider, and reads the outcome from an int whose
 * address the dialog is given. A test opens it with a starting value and a maximum, uses the
 * controls, and then looks at the coin texts, the target or the sounds played. Accepting writes
 * the target, while showing, sliding and cancelling leave it alone. The step(15) calls let the
 * dialog finish opening or closing before the next action.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CoinSlotWidget.h"
#include "GUI/Widgets/CurrencyInputWidget.h"
#include "GUI/Widgets/SliderWidget.h"
#include "TradeWidgets/TradeFixture.h"
#include "UI/Slider.h"
#include "UI/Text.h"

namespace trade_test {

class CurrencyInputTest : public CTradeFixture
{
protected:
    void SetUp() override
    {
        CTradeFixture::SetUp();
        _input = Bind(new CCurrencyInputWidget(), CCurrencyInputWidget::LAYOUT_FILE);
    }

    void Open(int value, int maximum)
    {
        _input->Show(&_target, value, maximum);
        step(15);
        // Drops the sounds made so far, so that a later TakePlayed holds only what the test itself
        // caused.
        TakePlayed();
    }

    // The coins shown: gold, silver, copper.
    std::string Coins()
    {
        return _input->GetGoldSlot()->GetAmountText()->getString() + " " +
               _input->GetSilverSlot()->GetAmountText()->getString() + " " +
               _input->GetCopperSlot()->GetAmountText()->getString();
    }

    void Accept() { Click(Centre(_input->GetAcceptButton()->GetPanel())); }

    CCurrencyInputWidget* _input = nullptr;
    // Accepted amounts start at 0, so -7 shows that nothing has been written yet.
    int _target = -7;
};

TEST_F(CurrencyInputTest, ShowsTheAmountInCoinsAndAcceptWritesIt)
{
    // A hundred copper make a silver and a hundred silver a gold: 1234567 is 67 copper, 45 silver
    // and 123 gold, of which 23 is shown.
    Open(1234567, 2000000);
    // Gold wraps at 100, as on every money display.
    EXPECT_EQ(Coins(), "23 45 67");
    EXPECT_EQ(_target, -7);

    Accept();
    // Only the display wraps; the accepted amount still has the hundred gold that the coins leave
    // out.
    EXPECT_EQ(_target, 1234567);
    EXPECT_EQ(TakePlayed(), (std::vector<std::string>{"Click1.ogg", "coins.ogg"}));
    step(15);
    EXPECT_FALSE(_input->IsVisible());
}

TEST_F(CurrencyInputTest, TheSliderChangesTheAmountAndCancelLeavesTheTargetAlone)
{
    Open(10, 500);
    cocos2d::ui::Slider* slider = _input->GetSlider()->GetSlider();
    slider->setPercent(250);
    // setPercent moves the slider without sending an event, so the handler is called by hand. The
    // slider counts in copper, not hundredths: 250 of 500 is 250 copper, or 2 silver 50.
    _input->GetSlider()->OnMoveEvent(slider, cocos2d::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
    EXPECT_EQ(_input->GetValue(), 250);
    EXPECT_EQ(Coins(), "0 2 50");

    Click(Centre(_input->GetCancelButton()->GetPanel()));
    EXPECT_EQ(_target, -7);
    step(15);
    EXPECT_FALSE(_input->IsVisible());
}

TEST_F(CurrencyInputTest, TheStartingAmountIsClampedToWhatIsAllowed)
{
    struct SCase
    {
        int value;
        int maximum;
        int accepted;
    };
    // Too much falls to the maximum, a negative value rises to 0, a maximum of 0 allows nothing
    // but 0, and a value in range stays as it is.
    const SCase cases[] = {{900, 500, 500}, {-30, 500, 0}, {300, 0, 0}, {300, 500, 300}};
    for (const SCase& c : cases)
    {
        Open(c.value, c.maximum);
        Accept();
        step(15);
        EXPECT_EQ(_target, c.accepted) << c.value << " of " << c.maximum;
    }
}

TEST_F(CurrencyInputTest, OnlyTwoCoinsOrMoreAreHeard)
{
    for (int amount : {0, 1, 2})
    {
        Open(amount, 10);
        Accept();
        step(15);
        EXPECT_EQ(_target, amount);
        const std::vector<std::string> played = TakePlayed();
        // Counts this one sound because the button's click is in the list as well.
        EXPECT_EQ(std::count(played.begin(), played.end(), "coins.ogg"), amount >= 2 ? 1 : 0) << amount;
    }
}

TEST_F(CurrencyInputTest, EachCoinSlotShowsOnlyItsOwnIcon)
{
    const struct
    {
        CCoinSlotWidget* slot;
        const char* icon;
    } slots[] = {{_input->GetCopperSlot(), "IconCopper"},
                 {_input->GetSilverSlot(), "IconSilver"},
                 {_input->GetGoldSlot(), "IconGold"}};
    for (const auto& entry : slots)
        for (const char* icon : {"IconCopper", "IconSilver", "IconGold"})
            EXPECT_EQ(entry.slot->GetChildByName(icon)->isVisible(), std::string(icon) == entry.icon)
                << entry.icon << " " << icon;
}

} // namespace trade_test
