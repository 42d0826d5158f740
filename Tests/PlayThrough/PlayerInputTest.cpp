// What the harness lets a player do with the mouse: a tap on what he can see and touch inside the
// design area, delivered through the view; everything else refused with its reason and nothing
// delivered.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Support/GameHarness.h"
#include "Support/InterfaceFixture.h"
#include "UI/Layout.h"

namespace
{

// Puts one touchable widget on the fixture's scene and records the touch events that reach it. A
// test acts through the harness, then reads the record to see what the view really delivered,
// beside what the harness answered.
class PlayerInputTest : public InterfaceFixture
{
public:
    // Public, so that the cases of a table can arrange the scene through the fixture.
    void SetUp() override
    {
        InterfaceFixture::SetUp();
        // SetUp runs many times on one fixture object in the table test, so the record of the case
        // before has to be emptied here.
        _touches.clear();
        // A node between scene and target, so that a case can hide an ancestor and leave the
        // target's own visible flag set.
        _parent = cocos2d::Node::create();
        _scene->addChild(_parent);
        _target = cocos2d::ui::Widget::create();
        _target->setContentSize(cocos2d::Size(100.0f, 100.0f));
        // A widget is anchored at its middle by default, so this one covers 450 to 550 both ways.
        _target->setPosition(cocos2d::Vec2(500.0f, 500.0f));
        _target->setTouchEnabled(true);
        _target->addTouchEventListener(
            [this](cocos2d::Ref*, cocos2d::ui::Widget::TouchEventType type) { _touches.push_back(type); });
        _parent->addChild(_target);
    }

    void TearDown() override { InterfaceFixture::TearDown(); }

    CGameHarness _harness;
    cocos2d::Node* _parent = nullptr;
    cocos2d::ui::Widget* _target = nullptr;
    std::vector<cocos2d::ui::Widget::TouchEventType> _touches;
};

TEST_F(PlayerInputTest, TapsOnlyWhatAPlayerCanSeeAndTouchInsideTheDesignArea)
{
    struct SCase
    {
        const char* name;
        std::function<void(PlayerInputTest&)> arrange;
        // A part of the expected reason, looked up inside the harness's message.
        const char* refusal; // empty: the tap is delivered
    };
    const SCase cases[] = {
        {"a shown, touch-enabled widget in the middle of the screen", [](PlayerInputTest&) {}, ""},
        {"one reaching over the edge with its middle inside",
         [](PlayerInputTest& t) { t._target->setPosition(cocos2d::Vec2(20.0f, 1060.0f)); }, ""},
        {"a hidden widget", [](PlayerInputTest& t) { t._target->setVisible(false); }, "is hidden"},
        {"a widget under a hidden node", [](PlayerInputTest& t) { t._parent->setVisible(false); }, "is hidden"},
        {"a widget that takes no touches", [](PlayerInputTest& t) { t._target->setTouchEnabled(false); },
         "is not touch-enabled"},
        {"a widget left of the design area",
         [](PlayerInputTest& t) { t._target->setPosition(cocos2d::Vec2(-200.0f, 500.0f)); }, "outside the design area"},
        {"a widget below the design area",
         [](PlayerInputTest& t) { t._target->setPosition(cocos2d::Vec2(500.0f, -600.0f)); }, "outside the design area"},
        {"a widget above the design area",
         [](PlayerInputTest& t) { t._target->setPosition(cocos2d::Vec2(500.0f, 1100.0f)); }, "outside the design area"},
        {"a widget whose middle a clipping parent cuts away",
         [](PlayerInputTest& t) {
             // The layout stands at the origin and cuts at 480. The target still shows its corner
             // from 450 to 480, but its middle at 500 is cut away, so a visible part alone does
             // not make it tappable.
             auto* clip = cocos2d::ui::Layout::create();
             clip->setContentSize(cocos2d::Size(480.0f, 480.0f));
             clip->setClippingEnabled(true);
             t._parent->addChild(clip);
             // Leaving the parent gives up the parent's reference; this one keeps the widget alive
             // until the layout holds it.
             t._target->retain();
             t._target->removeFromParent();
             clip->addChild(t._target);
             t._target->release();
         },
         "clipped away"},
    };
    for (const SCase& c : cases)
    {
        // gtest has already run SetUp before the body, so each case first tears down and then
        // builds a fresh scene. The last SetUp is matched by gtest's own TearDown.
        TearDown();
        SetUp();
        c.arrange(*this);
        std::string refusal;
        const bool delivered = _harness.Tap(_target, &refusal);
        if (c.refusal[0] == '\0')
        {
            EXPECT_TRUE(delivered) << c.name << ": " << refusal;
            // The whole list is compared, so a second tap or a stray move between the two events
            // would fail too.
            EXPECT_EQ(_touches, (std::vector<cocos2d::ui::Widget::TouchEventType>{
                                    cocos2d::ui::Widget::TouchEventType::BEGAN,
                                    cocos2d::ui::Widget::TouchEventType::ENDED}))
                << c.name;
        }
        else
        {
            EXPECT_FALSE(delivered) << c.name;
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.name << ": " << refusal;
            EXPECT_TRUE(_touches.empty()) << c.name << ": something was delivered";
            // A refused tap must not leave the button down, or the next press would be refused for
            // it.
            EXPECT_FALSE(_harness.IsPressed()) << c.name;
        }
    }
}

TEST_F(PlayerInputTest, APlainNodeTakesNoTap)
{
    cocos2d::Node* plain = cocos2d::Node::create();
    plain->setContentSize(cocos2d::Size(100.0f, 100.0f));
    plain->setPosition(cocos2d::Vec2(300.0f, 300.0f));
    _scene->addChild(plain);
    std::string refusal;
    EXPECT_FALSE(_harness.Tap(plain, &refusal));
    EXPECT_NE(refusal.find("takes no touches"), std::string::npos) << refusal;
    // The cast picks the overload for nodes, since Tap takes a button widget as well.
    EXPECT_FALSE(_harness.Tap(static_cast<cocos2d::Node*>(nullptr), &refusal));
    EXPECT_EQ(refusal, "no such node");
}

TEST_F(PlayerInputTest, AGameButtonMustBeShownAndEnabled)
{
    cocos2d::Node* node = cocos2d::CSLoader::createNode(CButtonWidget::DEFAULT_BUTTON_FILE);
    ASSERT_NE(node, nullptr);
    node->setPosition(cocos2d::Vec2(800.0f, 400.0f));
    _scene->addChild(node);
    CButtonWidget button;
    button.Init(node);
    // Counting starts before the two refused taps, so the single click expected at the end also
    // shows that neither of them got through.
    int clicks = 0;
    // The callback template binds a member function to an object, hence a small struct that points
    // at the local count.
    struct SCounter
    {
        int* clicks;
        void Count() { ++*clicks; }
    } counter{&clicks};
    button._touchedEvent += new CWidgetDefaultCallback<SCounter, &SCounter::Count>(&counter);

    std::string refusal;
    button.ForceHide();
    EXPECT_FALSE(_harness.Tap(&button, &refusal));
    EXPECT_NE(refusal.find("is not shown"), std::string::npos) << refusal;

    // Shown again before it is disabled, so that only one reason for a refusal is left.
    button.Show();
    button.Disable();
    EXPECT_FALSE(_harness.Tap(&button, &refusal));
    EXPECT_NE(refusal.find("is disabled"), std::string::npos) << refusal;

    button.Enable();
    // The touch goes to the button's panel, not to the root node loaded from the file.
    EXPECT_EQ(_harness.GetTouchNode(&button), button.GetPanel());
    EXPECT_TRUE(_harness.Tap(&button, &refusal)) << refusal;
    // The click is told only once the push-out has played, so the scene must be stepped before the
    // count is read.
    step(20);
    EXPECT_EQ(clicks, 1) << "the tap reached the button through the view and its push-out ended";
}

TEST_F(PlayerInputTest, ADragMovesThePressedButtonInsideTheDesignAreaOnly)
{
    std::string refusal;
    // Nothing is pressed yet, so there is nothing to move or release.
    EXPECT_FALSE(_harness.MovePressed(cocos2d::Vec2(10.0f, 10.0f), &refusal));
    EXPECT_FALSE(_harness.Release(&refusal));
    // An assertion that stops the test, as the rest of the drag needs this press to stand.
    ASSERT_TRUE(_harness.Press(_target, &refusal)) << refusal;
    EXPECT_TRUE(_harness.IsPressed());
    EXPECT_FALSE(_harness.Press(_target, &refusal)) << "one button, pressed once";
    // A refused move keeps the button pressed: the next move and the release still succeed.
    EXPECT_FALSE(_harness.MovePressed(cocos2d::Vec2(2000.0f, 10.0f), &refusal));
    EXPECT_NE(refusal.find("outside the design area"), std::string::npos) << refusal;
    // Inside the design area but far off the target, which ends at 550, so the release below
    // happens away from it.
    EXPECT_TRUE(_harness.MovePressed(cocos2d::Vec2(1500.0f, 200.0f), &refusal)) << refusal;
    EXPECT_TRUE(_harness.Release(&refusal)) << refusal;
    EXPECT_FALSE(_harness.IsPressed());
    // Released away from the widget: its touch ends as cancelled, as a real drag off it does.
    ASSERT_EQ(_touches.size(), 3u);
    EXPECT_EQ(_touches.front(), cocos2d::ui::Widget::TouchEventType::BEGAN);
    EXPECT_EQ(_touches[1], cocos2d::ui::Widget::TouchEventType::MOVED);
    EXPECT_EQ(_touches.back(), cocos2d::ui::Widget::TouchEventType::CANCELED);
}

} // namespace
