/*
 * Checks the moving highlight, the slider, the filter highlight and the simple animated widget.
 * Each test loads a layout, binds a widget to it with Init and then drives it by calls, touches or
 * time steps, comparing node positions, timelines and widget states. CSliderHost acts as the
 * parent that the slider tells about its moves.
 */
#include "GUI/Widgets/ButtonHighlightWidget.h"
#include "GUI/Widgets/FilterHighlightWidget.h"
#include "GUI/Widgets/SimpleAnimatedWidget.h"
#include "GUI/Widgets/SliderWidget.h"
#include "Support/WidgetsFixture.h"

#include "Scene/ParticleSystem.h"

using cocos2d::Node;
using cocos2d::Vec2;

namespace {

using ControlsTest = WidgetsFixture;

// Owns a slider as a child and hears its moves.
class CSliderHost : public CWidget, public ISliderWidgetUser
{
public:
    CSliderHost()
        : CWidget("", false)
    {
    }
    // Runs as part of Init, so _slider is null before that. The host owns the registered child,
    // and _slider only points to it.
    void RegisterChildren() override { _slider = RegisterChild<CSliderWidget>("Volume"); }
    void OnSliderMoved(CWidget* slider) override { _moved.push_back(slider); }

    CSliderWidget* _slider = nullptr;
    std::vector<CWidget*> _moved;
};

TEST_F(ControlsTest, HighlightMoveWindsUpGlidesAndOvershoots)
{
    Node* layout = Load(CButtonHighlightWidget::LAYOUT_FILE);
    CButtonHighlightWidget highlight;
    highlight.Init(layout);
    ASSERT_NE(highlight.GetSelectionCircle(), nullptr);
    ASSERT_NE(highlight.GetParticles(), nullptr);
    highlight.Show(Vec2(100.0f, 0.0f));
    EXPECT_EQ(layout->getPosition(), Vec2(100.0f, 0.0f));
    EXPECT_EQ(highlight.GetState(), CWidget::STATE_SHOWING);

    highlight.Move(Vec2(300.0f, 50.0f));
    EXPECT_TRUE(highlight.GetParticles()->isActive());
    struct SStep
    {
        float seconds;
        Vec2 reached;
    };
    // The way is 200 in x and 50 in y. The x values stand at -5, 5, 25, 75, 95, 105 and 100
    // percent of it: a step back to 90 first, then past the goal to 310 and back to 300. The y
    // value takes no part in either swing: it waits at 0 during the first step and is at 50 from
    // the sixth on.
    const SStep steps[] = {{0.2f, {90.0f, 0.0f}},    {0.1f, {110.0f, 2.5f}},  {0.15f, {150.0f, 12.5f}},
                           {0.25f, {250.0f, 37.5f}}, {0.15f, {290.0f, 47.5f}}, {0.2f, {310.0f, 50.0f}},
                           {0.1f, {300.0f, 50.0f}}};
    for (const SStep& s : steps)
    {
        // One frame covers a whole section, so the position is read exactly where one section ends
        // and the next begins.
        step(1, s.seconds);
        EXPECT_NEAR(layout->getPositionX(), s.reached.x, 0.01f);
        EXPECT_NEAR(layout->getPositionY(), s.reached.y, 0.01f);
    }

    // Straight up: no wind-up, so the first 0.1 s already covers 5 % of the way.
    highlight.Move(Vec2(300.0f, 250.0f));
    step(1, 0.1f);
    EXPECT_NEAR(layout->getPositionX(), 300.0f, 0.01f);
    EXPECT_NEAR(layout->getPositionY(), 60.0f, 0.01f);
    // The rest takes 0.65 s, so a vertical move is done after 0.75 s instead of 1.15 s.
    step(1, 0.15f + 0.25f + 0.15f + 0.1f);
    EXPECT_NEAR(layout->getPositionY(), 250.0f, 0.01f);
}

TEST_F(ControlsTest, SliderWritesTheBoundValueAndTellsItsParent)
{
    Node* layout = Load("Test/Controls.csb");
    CSliderHost host;
    host.Init(layout);
    CSliderWidget* slider = host._slider;
    ASSERT_TRUE(slider->IsInitalized());
    ASSERT_NE(slider->GetSlider(), nullptr);
    EXPECT_EQ(slider->GetSlider()->getPercent(), 50);
    // Starts at a value the slider can't give, so a later 30 must have been written through the
    // bound pointer. The variable has to stay alive as long as the slider writes to it.
    int value = -1;
    slider->BindValue(&value);
    slider->SetMaxValue(100);
    host.Show();

    // The slider is 400 wide, centred on (100, 400): a touch at x 20 is 30 % along.
    TouchBegin(Vec2(20.0f, 400.0f));
    TouchEnd(Vec2(20.0f, 400.0f));
    // The left edge is at 100 - 200 = -100, so the touch is 120 of 400 along: 30 percent, and with
    // a maximum of 100 the value is 30.
    EXPECT_EQ(value, 30);
    EXPECT_EQ(slider->GetCurrentValue(), 30);
    ASSERT_FALSE(host._moved.empty());
    // Only the first report is compared, as one touch may report more than one move.
    EXPECT_EQ(host._moved.front(), slider);

    // Setting the value in code updates the bound variable and the slider control together.
    slider->SetCurrentValue(0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(slider->GetSlider()->getPercent(), 0);
    slider->SetCurrentValue(70);
    EXPECT_EQ(value, 70);
    EXPECT_EQ(slider->GetSlider()->getPercent(), 70);

    // With a maximum of 0 there is nothing to choose. The widget reports 0, but the control below
    // gets a maximum of 2 and has touch turned off, so the same touch as before reports no move.
    slider->SetMaxValue(0);
    EXPECT_EQ(slider->GetMaxValue(), 0);
    EXPECT_EQ(slider->GetSlider()->getMaxPercent(), 2);
    EXPECT_FALSE(slider->GetSlider()->isTouchEnabled());
    const size_t heard = host._moved.size();
    TouchBegin(Vec2(20.0f, 400.0f));
    TouchEnd(Vec2(20.0f, 400.0f));
    EXPECT_EQ(host._moved.size(), heard);
}

TEST_F(ControlsTest, FilterHighlightDrivesItsNodeOutsideTheStateMachine)
{
    Node* layout = Load(CFilterHighlightWidget::LAYOUT_FILE);
    CFilterHighlightWidget filter;
    filter.Init(layout);
    EXPECT_TRUE(filter.SelfHidden());

    filter.Enable();
    EXPECT_TRUE(layout->isVisible());
    EXPECT_TRUE(Playing(&filter, "Show"));
    step(kAnimFrames);
    EXPECT_TRUE(Playing(&filter, "Idle"));
    // The node is visible and playing, yet the widget still counts as hidden: Enable and Disable
    // never touch the state.
    EXPECT_EQ(filter.GetState(), CWidget::STATE_HIDDEN);

    filter.Disable();
    EXPECT_TRUE(Playing(&filter, "Hide"));
    // Disable hides the node only when "Hide" has ended, whereas Reset below hides it at once, in
    // the middle of "Show".
    step(kAnimFrames);
    EXPECT_FALSE(layout->isVisible());

    filter.Enable();
    filter.Reset();
    EXPECT_FALSE(layout->isVisible());
}

TEST_F(ControlsTest, SimpleAnimatedWidgetPlaysTheLayoutItIsGiven)
{
    CSimpleAnimatedWidget widget;
    EXPECT_TRUE(widget.GetFileName().empty());
    // The widget has no layout file of its own, so the name comes from outside. The test still
    // loads the layout itself and hands the node to Init.
    widget.InitFileName("Test/Animated.csb");
    widget.Init(Load("Test/Animated.csb"));
    widget.Show();
    EXPECT_EQ(widget.GetState(), CWidget::STATE_SHOWING);
    step(kAnimFrames);
    EXPECT_EQ(widget.GetState(), CWidget::STATE_SHOWN);
}

} // namespace
