/*
 * Sends touches to the default button and the text button and checks their timelines, sounds and
 * callbacks. A press plays "PushIn" and a sound, and a release plays "PushOut"; the callbacks fire
 * only when "PushOut" has ended, so the tests step kAnimFrames before they count hits. SetUp binds
 * a fresh default button and subscribes _hits, but leaves the button hidden, so a test has to show
 * it before it takes touches.
 */
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/TextButtonWidget.h"
#include "Support/WidgetsFixture.h"

#include "UI/Text.h"

using cocos2d::Node;
using cocos2d::Vec2;

namespace {

// Controls.csb puts the default button's 100 by 100 panel at (100, 100) and the text button's
// 400 by 80 panel at (400, 100).
const Vec2 kOnButton(150.0f, 150.0f);
const Vec2 kOnTextButton(450.0f, 120.0f);
// Lies outside both panels, so a touch that ends here is cancelled.
const Vec2 kOff(1800.0f, 900.0f);

class ButtonTest : public WidgetsFixture
{
protected:
    void SetUp() override
    {
        WidgetsFixture::SetUp();
        _layout = Load("Test/Controls.csb");
        // A fatal failure in SetUp keeps the test body from running, so no test works on a button
        // without its nodes.
        ASSERT_NE(_layout, nullptr);
        _button.Init(Below(_layout, "Button"));
        // The event owns the callback from here on, so the test must not delete it.
        _button._touchedEvent += _hits.Callback();
    }

    Node* _layout = nullptr;
    CButtonWidget _button;
    SHits _hits;
};

TEST_F(ButtonTest, ClickFiresWhenPushOutEnds)
{
    EXPECT_NE(_button.GetPanel(), nullptr);
    EXPECT_NE(_button.GetBackground(), nullptr);
    EXPECT_EQ(_button.GetIcon(), nullptr);
    _button.Show();
    EXPECT_EQ(_button.GetState(), CWidget::STATE_SHOWN);  // the default timeline has no "Show"

    TouchBegin(kOnButton);
    EXPECT_TRUE(_button.IsPushed());
    EXPECT_TRUE(Playing(&_button, "PushIn"));
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click1.ogg"}));
    _button.OnTouchEvent(nullptr, cocos2d::ui::Widget::TouchEventType::BEGAN);  // pushed: ignored
    EXPECT_EQ(Played().size(), 1u);

    TouchEnd(kOnButton);
    EXPECT_TRUE(Playing(&_button, "PushOut"));
    // The release alone fires nothing: the hit comes once the frames of "PushOut" have been
    // stepped.
    EXPECT_EQ(_hits.count, 0);
    step(kAnimFrames);
    EXPECT_EQ(_hits.count, 1);
    EXPECT_EQ(_hits.last, &_button);
    EXPECT_FALSE(_button.IsPushed());
    EXPECT_EQ(Played().size(), 1u);  // the click sounds on the press only
}

TEST_F(ButtonTest, CancelledTouchPlaysPushOutAndFiresNothing)
{
    _button.Show();
    TouchBegin(kOnButton);
    // Moving off the button before the release turns the end into a cancel, which still has to
    // play "PushOut" to clear the pushed state.
    TouchMove(kOff);
    TouchEnd(kOff);
    EXPECT_TRUE(Playing(&_button, "PushOut"));
    step(kAnimFrames);
    EXPECT_EQ(_hits.count, 0);
    EXPECT_FALSE(_button.IsPushed());

    // The flags are clear: the next click works.
    Click(kOnButton);
    step(kAnimFrames);
    EXPECT_EQ(_hits.count, 1);
}

TEST_F(ButtonTest, HiddenButtonOrOneWithoutCallbacksIgnoresTouches)
{
    Click(kOnButton);  // hidden
    _button._touchedEvent.Clear();
    _button.Show();
    Click(kOnButton);  // no callbacks
    step(kAnimFrames);
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(_button.IsPushed());
}

TEST_F(ButtonTest, DisabledPressPlaysDoorSoundOnlyAndEnableRestoresTheCallbacks)
{
    _button.Show();
    _button.Disable();
    EXPECT_TRUE(_button.IsDisabled());
    EXPECT_TRUE(_button.GetRootNode()->isVisible());
    SHits late;
    // The pointer is kept because Enable will drop this callback without deleting it, which leaves
    // that to the test.
    IWidgetCallback* lateCallback = late.Callback();
    _button._touchedEvent += lateCallback;  // added while disabled: dropped by Enable

    Click(kOnButton);
    step(kAnimFrames);
    // The press while disabled only sounds: it neither sets the pushed state nor starts "PushIn",
    // so nothing is left over for Enable.
    EXPECT_EQ(Played(), (std::vector<std::string>{"door3.ogg"}));
    EXPECT_FALSE(_button.IsPushed());
    EXPECT_FALSE(Playing(&_button, "PushIn"));
    EXPECT_EQ(_hits.count, 0);

    // Disable sets the callbacks aside and Enable puts back that set, replacing whatever was added
    // since. The second call must change nothing: the click below still counts one hit, not two
    // and not none.
    _button.Enable();
    _button.Enable();  // already enabled
    Click(kOnButton);
    step(kAnimFrames);
    EXPECT_EQ(_hits.count, 1);
    EXPECT_EQ(late.count, 0);
    delete lateCallback;  // dropped from the event, so no longer owned by it
}

TEST_F(ButtonTest, DisableBetweenPressAndReleaseKeepsThePressPending)
{
    _button.Show();
    TouchBegin(kOnButton);
    _button.Disable();
    // The disabled button ignores the release, so "PushOut" never starts and the pushed state
    // stays set.
    TouchEnd(kOnButton);
    EXPECT_FALSE(Playing(&_button, "PushOut"));
    step(kAnimFrames);
    EXPECT_TRUE(_button.IsPushed());

    _button.Enable();
    TouchBegin(kOnButton);  // still pushed: no sound, no "PushIn"
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click1.ogg"}));
    EXPECT_FALSE(Playing(&_button, "PushIn"));
    // This release completes the press from before Disable, so two touches give one sound and one
    // hit.
    TouchEnd(kOnButton);
    EXPECT_TRUE(Playing(&_button, "PushOut"));
    step(kAnimFrames);
    EXPECT_EQ(_hits.count, 1);
    EXPECT_FALSE(_button.IsPushed());
}

TEST_F(ButtonTest, EnableAndDisableLeaveAHiddenButtonsNodeVisible)
{
    _button.GetRootNode()->setVisible(false);
    _button.Disable();
    // Disable shows the node but leaves the widget's state at hidden, so a visible node does not
    // prove that the widget is shown.
    EXPECT_TRUE(_button.GetRootNode()->isVisible());
    EXPECT_EQ(_button.GetState(), CWidget::STATE_HIDDEN);
}

TEST_F(ButtonTest, TextButtonClicksAndKeepsItsCallbacksWhileDisabled)
{
    CTextButtonWidget text;
    text.Init(Below(_layout, "TextButton"));
    ASSERT_NE(text.GetText(), nullptr);
    text.SetText("Continue");
    EXPECT_EQ(text.GetText()->getString(), "Continue");
    SHits hits;
    text._touchedEvent += hits.Callback();

    text.Show();
    // Unlike the default button, this one has a "Show" timeline and takes no touches until it has
    // run.
    Click(kOnTextButton);  // showing: ignored
    EXPECT_TRUE(Played().empty());
    step(kAnimFrames);
    ASSERT_EQ(text.GetState(), CWidget::STATE_SHOWN);

    Click(kOnTextButton);
    EXPECT_TRUE(Playing(&text, "PushOut"));
    step(kAnimFrames);
    EXPECT_EQ(hits.count, 1);

    text.Disable();
    Click(kOnTextButton);
    step(kAnimFrames);
    EXPECT_EQ(hits.count, 1);
    // Enable brings the same callback back without a new subscription: the next click raises the
    // count from 1 to 2.
    text.Enable();
    Click(kOnTextButton);
    step(kAnimFrames);
    EXPECT_EQ(hits.count, 2);
    // One sound per accepted press: a click, the door while disabled, and a click again. The touch
    // during showing left none.
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click1.ogg", "door3.ogg", "Click1.ogg"}));
}

} // namespace
