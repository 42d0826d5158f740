#include "FightersFixture.h"

#include "Events/FloatingTextEvents.h"
#include "GUI/Widgets/StatNumberWidget.h"
#include "GUI/Widgets/StatsChangeWidget.h"
#include "Studio/ActionTimeline.h"
#include "UI/Text.h"

#include <memory>

namespace {

class StatsChangeWidgetTest : public FightersFixture
{
protected:
    // A column of each side, bound to its own layout and shown as the combat screen shows it.
    std::unique_ptr<CStatsChangeWidget> MakeColumn(EWidgetOrientation side)
    {
        std::unique_ptr<CStatsChangeWidget> column(new CStatsChangeWidget(side));
        Bind(*column, column->GetFileName());
        column->Show();
        return column;
    }

    static std::string Text(CStatNumberWidget* number) { return number->GetText()->getString(); }

    static bool SameColor(const cocos2d::Color4B& a, const cocos2d::Color4B& b)
    {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }

    // The side's dispatcher as the game runs it once per frame: while the queue lets it, each head
    // goes to the column and leaves the queue once taken; then the numbers taken hold the queue.
    static void Dispatch(CEventSystemBase* queue, CStatsChangeWidget& column)
    {
        while (CEventBase* head = queue->Peek())
        {
            auto* number = static_cast<PushLeftNumberEvent*>(head);
            if (!column.PushStat(number->Value, number->Stat))
                break;
            queue->Dequeue();
        }
        column.HoldQueue();
    }
    static void Queue(CEventSystemBase* queue, int value, const char* stat)
    {
        auto* event = new PushLeftNumberEvent();
        event->Value = value;
        event->Stat = stat;
        queue->Enqueue(event);
    }
};

TEST_F(StatsChangeWidgetTest, NumbersReadTheirSignedValueInTheStatColour)
{
    struct SCase
    {
        int value;
        const char* stat;
        const char* text;
        cocos2d::Color4B color;
    };
    const SCase cases[] = {
        {7, "Willpower", "+7", CStatNumberWidget::_colorWp},
        {-4, "Fortitude", "-4", CStatNumberWidget::_colorFort},
        {2, "Defense", "+2", CStatNumberWidget::_colorDef},
        {5, "Luck", "+5", CStatNumberWidget::_colorNone},
        {0, "Defense", "0", CStatNumberWidget::_colorDef},
    };
    auto column = MakeColumn(WIDGET_ORIENTATION_LEFT);
    CStatNumberWidget* number = column->GetNumber(0);
    for (const SCase& c : cases)
    {
        number->Set(c.value, c.stat);
        EXPECT_EQ(Text(number), c.text) << c.stat;
        EXPECT_TRUE(SameColor(number->GetText()->getTextColor(), c.color)) << c.stat;
    }
    number->Clear();
    EXPECT_EQ(Text(number), "0");
    EXPECT_TRUE(SameColor(number->GetText()->getTextColor(), CStatNumberWidget::_colorNone));
}

TEST_F(StatsChangeWidgetTest, ZeroIsConsumedWithoutShowingOrLocking)
{
    auto column = MakeColumn(WIDGET_ORIENTATION_LEFT);
    EXPECT_TRUE(column->PushStat(0, "Fortitude"));
    EXPECT_EQ(Locks(LeftNumberQueue()), 0);
    for (int i = 0; i < CStatsChangeWidget::NUMBER_COUNT; ++i)
    {
        EXPECT_FALSE(column->GetNumber(i)->IsInUse());
        EXPECT_FALSE(column->GetNumber(i)->IsVisible());
    }
}

// A number holds its own side's queue from the end of the pass that pushed it until frame 26 of its
// show.
TEST_F(StatsChangeWidgetTest, APushHoldsItsSideUntilFrame26OfTheShow)
{
    for (EWidgetOrientation side : {WIDGET_ORIENTATION_LEFT, WIDGET_ORIENTATION_RIGHT})
    {
        auto column = MakeColumn(side);
        CEventSystemBase* own = side == WIDGET_ORIENTATION_LEFT ? LeftNumberQueue() : RightNumberQueue();
        CEventSystemBase* other = side == WIDGET_ORIENTATION_LEFT ? RightNumberQueue() : LeftNumberQueue();

        ASSERT_TRUE(column->PushStat(-5, "Defense"));
        EXPECT_EQ(Locks(own), 0) << "held only once the pass ends";
        column->HoldQueue();
        CStatNumberWidget* number = column->GetNumber(0);
        EXPECT_TRUE(number->IsInUse());
        EXPECT_EQ(number->GetState(), CWidget::STATE_SHOWING);
        EXPECT_EQ(Text(number), "-5");
        EXPECT_EQ(Locks(own), 1);
        EXPECT_EQ(Locks(other), 0);

        ASSERT_GT(StepUntil([&] { return Locks(own) == 0; }), 0);
        EXPECT_EQ(number->GetTimeline()->getCurrentFrame(), CStatNumberWidget::NEARING_END_FRAME);

        // The number stays in use through its hide, then is cleared and free again; the later
        // nearing-end frames do not unlock a second time.
        own->Lock();
        EXPECT_TRUE(number->IsInUse());
        ASSERT_GT(StepUntil([&] { return !number->IsInUse(); }), 0);
        EXPECT_EQ(number->GetState(), CWidget::STATE_HIDDEN);
        EXPECT_EQ(Text(number), "0");
        EXPECT_EQ(Locks(own), 1);
        own->Unlock();
        column->GetRootNode()->removeFromParentAndCleanup(true);
        _bound.clear();
    }
}

TEST_F(StatsChangeWidgetTest, AFourthNumberIsRefusedWhileThreeAreInUse)
{
    auto column = MakeColumn(WIDGET_ORIENTATION_RIGHT);
    for (int i = 0; i < CStatsChangeWidget::NUMBER_COUNT; ++i)
    {
        EXPECT_EQ(column->GetFreeWidget(), column->GetNumber(i));
        EXPECT_TRUE(column->PushStat(i + 1, "Fortitude"));
    }
    EXPECT_EQ(column->GetFreeWidget(), nullptr);
    EXPECT_FALSE(column->PushStat(9, "Fortitude"));
    column->HoldQueue();
    EXPECT_EQ(Locks(RightNumberQueue()), 3);
    EXPECT_EQ(Text(column->GetNumber(2)), "+3");

    // Each number gives its own hold back; all end free.
    ASSERT_GT(StepUntil([&] { return column->GetFreeWidget() == column->GetNumber(0); }), 0);
    EXPECT_EQ(Locks(RightNumberQueue()), 0);
    EXPECT_TRUE(column->PushStat(9, "Fortitude"));
    EXPECT_EQ(Text(column->GetNumber(0)), "+9");
}

// The changes of one exchange, queued together, rise together; a later one waits in the queue until
// they near their end and goes to the place after theirs; one with no free place waits for one
// rather than being lost (a killing blow's change comes last).
TEST_F(StatsChangeWidgetTest, NumbersQueuedTogetherRiseTogetherAndTheNextWaitsItsTurn)
{
    auto column = MakeColumn(WIDGET_ORIENTATION_LEFT);
    CEventSystemBase* queue = LeftNumberQueue();
    Queue(queue, -3, "Fortitude");
    Queue(queue, 4, "Willpower");
    Dispatch(queue, *column);
    EXPECT_EQ(Text(column->GetNumber(0)), "-3");
    EXPECT_EQ(Text(column->GetNumber(1)), "+4");
    EXPECT_EQ(queue->GetEventCount(), 0);
    EXPECT_EQ(Locks(queue), 2);

    Queue(queue, 1, "Defense");
    int framesAtThird = -1;
    ASSERT_GT(StepUntil([&] {
        Dispatch(queue, *column);
        if (column->GetNumber(2)->IsInUse())
            framesAtThird = column->GetNumber(0)->GetTimeline()->getCurrentFrame();
        return column->GetNumber(2)->IsInUse();
    }), 0);
    EXPECT_EQ(framesAtThird, CStatNumberWidget::NEARING_END_FRAME);
    EXPECT_EQ(Text(column->GetNumber(2)), "+1");

    // The first place is still finishing: the next number waits at the head, then shows there.
    Queue(queue, -7, "Willpower");
    Dispatch(queue, *column);
    ASSERT_TRUE(column->GetNumber(0)->IsInUse());
    EXPECT_EQ(queue->GetEventCount(), 1) << "kept, not dropped";
    ASSERT_GT(StepUntil([&] {
        Dispatch(queue, *column);
        return queue->GetEventCount() == 0;
    }), 0);
    EXPECT_EQ(Text(column->GetNumber(0)), "-7");

    ASSERT_GT(StepUntil([&] { return !column->GetNumber(0)->IsInUse(); }), 0);
    EXPECT_EQ(Locks(queue), 0);
}

// A place stays taken while the number below it still rises into it, though its own number is done;
// once that one only finishes (past the nearing of its end) the place is free, and a number pushed
// there sends it away rather than rising over it: a later turn's change does not wait behind a fade.
TEST_F(StatsChangeWidgetTest, APlaceWaitsForTheNumberRisingIntoItUntilThatOneOnlyFinishes)
{
    auto column = MakeColumn(WIDGET_ORIENTATION_RIGHT);
    for (int i = 0; i < CStatsChangeWidget::NUMBER_COUNT; ++i)
    {
        ASSERT_TRUE(column->PushStat(-(i + 1), "Defense"));
        column->HoldQueue();
        step(i == 0 ? 25 : 10);
    }
    ASSERT_GT(StepUntil([&] { return !column->GetNumber(0)->IsInUse(); }), 0);
    ASSERT_TRUE(column->GetNumber(1)->IsInUse());
    ASSERT_FALSE(column->GetNumber(1)->IsFinishing());
    EXPECT_EQ(column->GetFreeWidget(), nullptr);
    ASSERT_GT(StepUntil([&] { return column->GetNumber(1)->IsFinishing(); }), 0);
    EXPECT_EQ(column->GetFreeWidget(), column->GetNumber(0));
    ASSERT_TRUE(column->PushStat(-9, "Willpower"));
    EXPECT_EQ(Text(column->GetNumber(0)), "-9");
    EXPECT_FALSE(column->GetNumber(1)->IsInUse());
    EXPECT_FALSE(column->GetNumber(1)->IsVisible());
    column->HoldQueue();
    ASSERT_GT(StepUntil([&] { return !column->GetNumber(0)->IsInUse() && !column->GetNumber(2)->IsInUse(); }), 0);
    EXPECT_EQ(Locks(RightNumberQueue()), 0);
    // The column heard the end of the number sent away: it still hides when the fight's screen goes.
    column->Hide();
    EXPECT_GT(StepUntil([&] { return column->GetState() == CWidget::STATE_HIDDEN; }), 0);
}

TEST_F(StatsChangeWidgetTest, AnUnknownSideHasNoLayoutAndNoQueue)
{
    testing::internal::CaptureStdout();
    CStatsChangeWidget column(WIDGET_ORIENTATION_NONE);
    CStatNumberWidget number(static_cast<EWidgetOrientation>(3));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "ERROR: Invalid Stats Change Widget Orientation"
                       "ERROR: Invalid Stat Number Widget Orientation");
    EXPECT_EQ(column.GetFileName(), "");
    EXPECT_EQ(number.GetFileName(), "");
    column.LockQueue();
    EXPECT_EQ(Locks(LeftNumberQueue()) + Locks(RightNumberQueue()), 0);
}

} // namespace
