/*
 * Tests a fighter's stat display: its three figures, the protection shields, the mirrored panels
 * and the panels for a formidable owner. One fixture binds a fresh widget to its layout for each
 * test; a derived one adds a script world whose player can own or drive the widget. Tests act
 * through the widget's setters or through the player, call step before reading visibility, then
 * check child nodes and getters. Widget and player are handed to each other as plain pointers, so
 * the order of teardown matters.
 */
#include "FightersFixture.h"

#include "Game/Actor.h"
#include "GUI/Widgets/FormidableWidget.h"
#include "GUI/Widgets/SimpleAnimatedWidget.h"
#include "GUI/Widgets/StatNumberWidget.h"
#include "GUI/Widgets/StatWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "Support/ScriptWorld.h"
#include "UI/Text.h"
#include "UI/Widget.h"

#include <algorithm>
#include <memory>

namespace {

using EStat = CStatsWidget::EStat;

class StatsWidgetTest : public FightersFixture
{
protected:
    void SetUp() override
    {
        FightersFixture::SetUp();
        // The base is set up before the widget is made and bound; TearDown goes the other way
        // round, so the widget is gone before the base cleans up.
        _widget.reset(new CStatsWidget());
        Bind(*_widget, _widget->GetFileName());
    }

    void TearDown() override
    {
        _widget.reset();
        FightersFixture::TearDown();
    }

    // A missing or differently typed node gives "<no text>", which matches no expected figure, so
    // the comparison fails with a readable message. The stat must be one of the three, as the
    // result of GetStat is used unchecked.
    std::string ValueText(EStat stat)
    {
        auto* text = dynamic_cast<cocos2d::ui::Text*>(_widget->GetStat(stat)->GetChildByName("Value"));
        return text != nullptr ? text->getString() : "<no text>";
    }

    bool ShieldShown(EStat stat) { return _widget->GetStat(stat)->GetShield()->IsVisible(); }

    std::unique_ptr<CStatsWidget> _widget;
};

TEST_F(StatsWidgetTest, BindsItsChildrenAndPutsTheGlowBehind)
{
    for (EStat stat : {CStatsWidget::STAT_FORTITUDE, CStatsWidget::STAT_DEFENSE, CStatsWidget::STAT_WILLPOWER})
    {
        ASSERT_NE(_widget->GetStat(stat), nullptr);
        EXPECT_TRUE(_widget->GetStat(stat)->IsInitalized());
        EXPECT_TRUE(_widget->GetStat(stat)->GetShield()->IsInitalized());
    }
    EXPECT_TRUE(_widget->GetBackPanel()->IsInitalized());
    EXPECT_TRUE(_widget->GetFrontPanel()->IsInitalized());
    EXPECT_EQ(_widget->GetStat(static_cast<EStat>(3)), nullptr);

    _widget->ShowGlow();
    ASSERT_TRUE(_widget->IsGlowing());
    cocos2d::Node* root = _widget->GetRootNode();
    // The glow is recognised by its place in the tree: a direct child of the root with a "Panel"
    // child of its own. Local z order -1 makes cocos2d draw it before siblings at 0 or above,
    // hence behind them.
    bool behind = false;
    for (cocos2d::Node* child : root->getChildren())
        behind = behind || (child->getChildByName("Panel") != nullptr && child->getLocalZOrder() == -1);
    EXPECT_TRUE(behind);
}

// A stat has one colour on the screen: its figure in the panels is that of its floating numbers.
TEST_F(StatsWidgetTest, EachStatIsShownInTheColourOfItsFloatingNumbers)
{
    const std::pair<EStat, cocos2d::Color4B> stats[] = {{CStatsWidget::STAT_FORTITUDE, CStatNumberWidget::_colorFort},
                                                        {CStatsWidget::STAT_DEFENSE, CStatNumberWidget::_colorDef},
                                                        {CStatsWidget::STAT_WILLPOWER, CStatNumberWidget::_colorWp}};
    for (const auto& [stat, colour] : stats)
    {
        auto* text = dynamic_cast<cocos2d::ui::Text*>(_widget->GetStat(stat)->GetChildByName("Value"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getTextColor(), colour) << "stat " << stat;
    }
}

TEST_F(StatsWidgetTest, SetValueShowsTheNamedStatRaisedToZero)
{
    struct SCase
    {
        int value;
        const char* stat;
        EStat shown;
        const char* text;
    };
    const SCase cases[] = {
        {12, "Fortitude", CStatsWidget::STAT_FORTITUDE, "12"},
        {7, "Defense", CStatsWidget::STAT_DEFENSE, "7"},
        {-3, "Willpower", CStatsWidget::STAT_WILLPOWER, "0"},
        {0, "Fortitude", CStatsWidget::STAT_FORTITUDE, "0"},
    };
    // The rows share one widget and build on each other: Fortitude goes to 12 and ends at 0, and
    // Willpower's -3 is shown as 0. The checks after the loop rely on these end values.
    for (const SCase& c : cases)
    {
        _widget->SetValue(c.value, c.stat);
        EXPECT_EQ(ValueText(c.shown), c.text) << c.stat << " " << c.value;
        EXPECT_EQ(_widget->GetStat(c.shown)->GetValue(), static_cast<unsigned int>(std::stoi(c.text)));
    }

    // Other names, including a different case, change nothing.
    _widget->SetValue(5, "Defense");
    for (const char* name : {"Luck", "defense", ""})
        _widget->SetValue(99, name);
    EXPECT_EQ(ValueText(CStatsWidget::STAT_FORTITUDE), "0");
    EXPECT_EQ(ValueText(CStatsWidget::STAT_DEFENSE), "5");
    EXPECT_EQ(ValueText(CStatsWidget::STAT_WILLPOWER), "0");
}

TEST_F(StatsWidgetTest, ProtectionMarksCountStacksAndNeverGoNegative)
{
    const EStat def = CStatsWidget::STAT_DEFENSE;
    _widget->AddProtection(def);
    _widget->AddProtection(def);
    // Shield visibility is read after stepping; the count needs no step, as later checks read it
    // right after the call.
    step(20);
    EXPECT_EQ(_widget->GetProtectionCount(def), 2);
    EXPECT_TRUE(ShieldShown(def));
    EXPECT_FALSE(ShieldShown(CStatsWidget::STAT_FORTITUDE));

    _widget->RemoveProtection(def);
    step(20);
    EXPECT_EQ(_widget->GetProtectionCount(def), 1);
    EXPECT_TRUE(ShieldShown(def));

    _widget->RemoveProtection(def);
    step(20);
    EXPECT_EQ(_widget->GetProtectionCount(def), 0);
    EXPECT_FALSE(ShieldShown(def));

    // A removal without a stack keeps the count at 0; the next stack shows the shield again.
    _widget->RemoveProtection(def);
    EXPECT_EQ(_widget->GetProtectionCount(def), 0);
    // Had the count slipped to -1, this stack would bring it to 0 and the shield would stay
    // hidden.
    _widget->AddProtection(def);
    step(20);
    EXPECT_EQ(_widget->GetProtectionCount(def), 1);
    EXPECT_TRUE(ShieldShown(def));

    // Stats outside the three are ignored.
    _widget->AddProtection(static_cast<EStat>(3));
    _widget->RemoveProtection(static_cast<EStat>(-1));
    EXPECT_EQ(_widget->GetProtectionCount(static_cast<EStat>(3)), 0);
}

TEST_F(StatsWidgetTest, ClearAllProtectionEmptiesEveryStat)
{
    // The stacks are uneven, 1, 0 and 2, so clearing has to take off more than one at a time and
    // cope with a stat that has none.
    _widget->AddProtection(CStatsWidget::STAT_FORTITUDE);
    _widget->AddProtection(CStatsWidget::STAT_WILLPOWER);
    _widget->AddProtection(CStatsWidget::STAT_WILLPOWER);
    step(20);
    _widget->ClearAllProtection();
    step(20);
    for (EStat stat : {CStatsWidget::STAT_FORTITUDE, CStatsWidget::STAT_DEFENSE, CStatsWidget::STAT_WILLPOWER})
    {
        EXPECT_EQ(_widget->GetProtectionCount(stat), 0);
        EXPECT_FALSE(ShieldShown(stat));
    }
}

TEST_F(StatsWidgetTest, OrientationMirrorsThePanelsOnTheRight)
{
    // A missing "Container" also gives false, so it is the EXPECT_TRUE checks that prove the node
    // exists.
    auto flipped = [](CFormidableWidget* panel) {
        auto* container = dynamic_cast<cocos2d::ui::Widget*>(panel->GetChildByName("Container"));
        return container != nullptr && container->isFlippedX();
    };
    _widget->SetOrientation(WIDGET_ORIENTATION_RIGHT);
    EXPECT_TRUE(flipped(_widget->GetBackPanel()));
    EXPECT_TRUE(flipped(_widget->GetFrontPanel()));

    // The same value again changes nothing, even after the panels were turned back by hand.
    _widget->GetFrontPanel()->SetFlipped(false);
    _widget->SetOrientation(WIDGET_ORIENTATION_RIGHT);
    EXPECT_FALSE(flipped(_widget->GetFrontPanel()));

    // The front panel is already unflipped here, but the back panel is still mirrored, so its
    // check shows that the change of side was carried out.
    _widget->SetOrientation(WIDGET_ORIENTATION_LEFT);
    EXPECT_FALSE(flipped(_widget->GetBackPanel()));
    EXPECT_FALSE(flipped(_widget->GetFrontPanel()));
    EXPECT_EQ(_widget->GetOrientation(), WIDGET_ORIENTATION_LEFT);
}

// The formidable panels follow the owner's "Formidable" effect; "FormidableLock" cancels it.
class StatsOwnerTest : public StatsWidgetTest
{
protected:
    void SetUp() override
    {
        StatsWidgetTest::SetUp();
        _world.reset(new CScriptWorld());
        _world->Load();
        _world->player.InitEffectsManager(&_world->effectsManager);
    }

    void TearDown() override
    {
        // The widget may have been given the address of the player, who lives in the world, so it
        // goes first. The base TearDown then resets an empty pointer, which does nothing.
        _widget.reset();
        _world.reset();
        StatsWidgetTest::TearDown();
    }

    bool PanelsShown()
    {
        const bool front = _widget->GetFrontPanel()->IsVisible();
        // A mismatch between the panels is reported as a failure, but the test goes on with the
        // front panel's state.
        EXPECT_EQ(front, _widget->GetBackPanel()->IsVisible());
        return front;
    }

    std::unique_ptr<CScriptWorld> _world;
};

TEST_F(StatsOwnerTest, RefreshFormidableNeedsAnOwner)
{
    _widget->Show();
    step(30);
    _world->player.PushEffect("Formidable", 1);
    ASSERT_TRUE(_world->player.IsFormidable());

    _widget->RefreshFormidable();
    step(30);
    EXPECT_FALSE(PanelsShown());

    // The effect was active all along; setting the owner is enough to show the panels, without
    // another refresh.
    _widget->SetOwner(&_world->player);
    step(30);
    EXPECT_TRUE(PanelsShown());

    _world->player.PushEffect("FormidableLock", 1);
    _widget->RefreshFormidable();
    step(30);
    EXPECT_FALSE(PanelsShown());
}

TEST_F(StatsOwnerTest, ShowingTheDisplayShowsThePanelsOfAFormidableOwner)
{
    _widget->SetOwner(&_world->player);
    _widget->Hide();
    step(30);
    // The effect arrives while the display is hidden and the test does not call RefreshFormidable,
    // so Show itself has to bring up the panels.
    _world->player.PushEffect("Formidable", 1);
    _widget->Show();
    step(30);
    EXPECT_EQ(_widget->GetState(), CWidget::STATE_SHOWN);
    EXPECT_TRUE(PanelsShown());
}

TEST_F(StatsOwnerTest, TheActorDrivesItsDisplay)
{
    _widget->SetOwner(&_world->player);
    _world->player.SetStatsWidget(_widget.get());
    _world->player.UpdateStatsWidget();
    // The expected text applies the same floor of 0 as the display, so the check holds whatever
    // stats the player starts with.
    EXPECT_EQ(ValueText(CStatsWidget::STAT_FORTITUDE), std::to_string(std::max(0, _world->player.GetFortitude())));
    EXPECT_EQ(ValueText(CStatsWidget::STAT_DEFENSE), std::to_string(std::max(0, _world->player.GetDefense())));
    EXPECT_EQ(ValueText(CStatsWidget::STAT_WILLPOWER), std::to_string(std::max(0, _world->player.GetWillpower())));

    _world->player.AddDefenseProtection();
    _world->player.AddWillpowerProtection();
    EXPECT_EQ(_widget->GetProtectionCount(CStatsWidget::STAT_DEFENSE), 1);
    EXPECT_EQ(_widget->GetProtectionCount(CStatsWidget::STAT_WILLPOWER), 1);
    _world->player.RemoveDefenseProtection();
    EXPECT_EQ(_widget->GetProtectionCount(CStatsWidget::STAT_DEFENSE), 0);

    _widget->Show();
    step(30);
    _world->player.PushEffect("Formidable", 1);
    _world->player.UpdateStatsWidget();
    step(30);
    EXPECT_TRUE(PanelsShown());
    // TearDown destroys the widget before the player, so the player has to let go of the pointer
    // while the widget still exists.
    _world->player.SetStatsWidget(nullptr);
}

} // namespace
