/*
 * Exercises a drop-down list of screen sizes: filling it, picking an entry, opening and closing,
 * hiding, disabling and wheel scrolling. The fixture binds the widget to its layout, attaches a
 * counter to its change event and shows it; each test then calls InitValues before anything else.
 * Opening and closing are animated, so tests step kAnimFrames before checking the final state.
 * While the list is opening it counts as animating but not yet as open.
 */
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/DropdownWidget.h"
#include "MenuWidgetsFixture.h"
#include "Shaders/ShaderSystem.h"

#include "UI/ListView.h"
#include "UI/Text.h"

#include <string>
#include <vector>

using cocos2d::Size;

namespace {

// The order matters, since tests refer to entries by index: 0 is 1024 x 768, 1 is 1280 x 720 and 2
// is 1920 x 1080.
const std::vector<Size> kSizes = {Size(1024.0f, 768.0f), Size(1280.0f, 720.0f), Size(1920.0f, 1080.0f)};

class DropdownTest : public MenuWidgetsFixture
{
protected:
    void SetUp() override
    {
        MenuWidgetsFixture::SetUp();
        cocos2d::Node* node = Bind(_dropdown, CDropdownWidget::LAYOUT_FILE);
        ASSERT_NE(node, nullptr);
        node->setPosition(500.0f, 700.0f);
        // Attached before any values are filled in, so a change event raised by InitValues itself
        // would be counted.
        _dropdown._changedEvent += _changes.Callback();
        _dropdown.Show();
    }

    void PressButton() { ClickOn(_dropdown.GetButton()->GetPanel()); }
    // Gives null for an index past the end or an item that is not a text. Callers use the result
    // unchecked, so pass only indices that were filled.
    cocos2d::ui::Text* Entry(unsigned int index)
    {
        return dynamic_cast<cocos2d::ui::Text*>(_dropdown.GetList()->getItem(index));
    }
    // Reads the texts from the list's items, whereas GetEntries asks the drop-down itself; the
    // filling test compares both with the same strings.
    std::vector<std::string> EntryTexts()
    {
        std::vector<std::string> texts;
        for (cocos2d::ui::Widget* item : _dropdown.GetList()->getItems())
            texts.push_back(dynamic_cast<cocos2d::ui::Text*>(item)->getString());
        return texts;
    }
    std::string Selected() { return _dropdown.GetSelectedEntry()->getString(); }

    CDropdownWidget _dropdown;
    SHits _changes;
};

TEST_F(DropdownTest, FillingShowsEverySizeAndMarksTheCurrentOneBlue)
{
    _dropdown.InitValues(kSizes, Size(1280.0f, 720.0f));
    const std::vector<std::string> texts = {"1024 x 768", "1280 x 720", "1920 x 1080"};
    EXPECT_EQ(_dropdown.GetEntries(), texts);
    EXPECT_EQ(EntryTexts(), texts);
    EXPECT_EQ(_dropdown.GetCurrentEntry(), 1u);
    EXPECT_EQ(Selected(), "1280 x 720");
    EXPECT_EQ(Entry(0)->getTextColor(), cocos2d::Color4B::BLACK);
    EXPECT_EQ(Entry(1)->getTextColor(), cocos2d::Color4B(30, 144, 255, 255));
    EXPECT_EQ(Entry(2)->getTextColor(), cocos2d::Color4B::BLACK);
    // Three entries of the closed text's height, plus the closed control's margin around it.
    EXPECT_EQ(_dropdown.GetListBackground()->getContentSize(), Size(400.0f, 3 * 50.0f + 10.0f));
    // The top padding of 5 is half of the 10 added to the background's height, which comes to 3 *
    // 50 + 10 = 160.
    EXPECT_EQ(_dropdown.GetList()->getLeftPadding(), 20.0f);
    EXPECT_EQ(_dropdown.GetList()->getTopPadding(), 5.0f);
    // Choosing the initial entry is not reported as a change.
    EXPECT_EQ(_changes.count, 0);
}

TEST_F(DropdownTest, ASizeThatIsNotOfferedLeavesNoEntryChosen)
{
    _dropdown.InitValues(kSizes, Size(800.0f, 600.0f));
    EXPECT_EQ(_dropdown.GetCurrentEntry(), CDropdownWidget::NO_ENTRY);
    EXPECT_EQ(Selected(), "");
    for (unsigned int i = 0; i < kSizes.size(); ++i)
        EXPECT_EQ(Entry(i)->getTextColor(), cocos2d::Color4B::BLACK);

    // Out of range and the unmatched index itself are ignored.
    for (unsigned int index : {3u, CDropdownWidget::NO_ENTRY})
        _dropdown.SetCurrentEntry(index);
    // With three sizes the valid indices are 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ(_dropdown.GetCurrentEntry(), CDropdownWidget::NO_ENTRY);
    EXPECT_EQ(_changes.count, 0);
}

TEST_F(DropdownTest, OpenPickAndCloseWithTheMouse)
{
    _dropdown.InitValues(kSizes, Size(1280.0f, 720.0f));
    EXPECT_FALSE(_dropdown.GetList()->isVisible());

    // The list starts opening when the button's release ends; a second press meanwhile is ignored.
    Click(On(_dropdown.GetButton()->GetPanel()));
    // Steps one frame at a time to stop just as the animation begins, which leaves the list caught
    // halfway. The limit of kAnimFrames makes a list that never opens fail the assertion below
    // instead of looping forever.
    for (int frame = 0; frame < kAnimFrames && !_dropdown.IsListAnimating(); ++frame)
        step(1);
    ASSERT_TRUE(_dropdown.IsListAnimating());
    EXPECT_TRUE(Playing(&_dropdown, "OpenList"));
    EXPECT_FALSE(_dropdown.IsListOpen());
    // Calls the handler directly while the list is still opening; if it acted as a toggle,
    // OpenList would no longer be the animation playing.
    _dropdown.OnButtonPushed();
    EXPECT_TRUE(Playing(&_dropdown, "OpenList"));
    step(kAnimFrames);
    EXPECT_TRUE(_dropdown.IsListOpen());
    EXPECT_FALSE(_dropdown.IsListAnimating());
    EXPECT_TRUE(_dropdown.GetList()->isVisible());

    // The current entry again: nothing, the list stays open.
    ClickOn(Entry(1));
    EXPECT_TRUE(_dropdown.IsListOpen());
    EXPECT_FALSE(_dropdown.IsListAnimating());
    EXPECT_EQ(_changes.count, 0);

    ClickOn(Entry(2));
    // The event, the shown text and the colours have all changed before the closing animation is
    // stepped; only the list's disappearance has to wait for it.
    EXPECT_EQ(_changes.count, 1);
    EXPECT_EQ(_changes.last, &_dropdown);
    EXPECT_EQ(_dropdown.GetCurrentEntry(), 2u);
    EXPECT_EQ(Selected(), "1920 x 1080");
    EXPECT_EQ(Entry(2)->getTextColor(), cocos2d::Color4B(30, 144, 255, 255));
    EXPECT_EQ(Entry(1)->getTextColor(), cocos2d::Color4B::BLACK);
    step(kAnimFrames);
    EXPECT_FALSE(_dropdown.IsListOpen());
    EXPECT_FALSE(_dropdown.GetList()->isVisible());

    // The button closes an open list too.
    PressButton();
    step(kAnimFrames);
    ASSERT_TRUE(_dropdown.IsListOpen());
    PressButton();
    step(kAnimFrames);
    EXPECT_FALSE(_dropdown.IsListOpen());
    EXPECT_FALSE(_dropdown.GetList()->isVisible());
}

TEST_F(DropdownTest, HidingResetsTheListIntoItsCloseAnimationFromAnyState)
{
    _dropdown.InitValues(kSizes, Size(1280.0f, 720.0f));
    // 3 frames catches the list partway through opening, kAnimFrames catches it fully open.
    for (int framesIntoOpen : {3, kAnimFrames})
    {
        SCOPED_TRACE(framesIntoOpen);
        // Undoes the Hide of the previous round.
        _dropdown.Show();
        _dropdown.OpenList();
        step(framesIntoOpen);
        _dropdown.Hide();
        EXPECT_EQ(_dropdown.GetState(), CWidget::STATE_HIDDEN);
        EXPECT_TRUE(Playing(&_dropdown, "CloseList"));
        // Hiding does not cut the list off at once: the widget is already hidden while its list
        // still counts as animating, until the frames below have run.
        EXPECT_TRUE(_dropdown.IsListAnimating());
        step(kAnimFrames);
        EXPECT_FALSE(_dropdown.IsListOpen());
        EXPECT_FALSE(_dropdown.IsListAnimating());
    }
}

TEST_F(DropdownTest, DisabledListIsGreyAndItsButtonDoesNothing)
{
    _dropdown.InitValues(kSizes, Size(1280.0f, 720.0f));
    // Found by node names, so the layout has to keep this path; a renamed node would yield null in
    // the middle of the chain.
    cocos2d::Node* background =
        _dropdown.GetRootNode()->getChildByName("Root")->getChildByName("SelectedContainer")->getChildByName(
            "SelectedBackground");
    // The shader sits on the renderer that draws the widget, not on the widget node, so that is
    // where grey is looked for.
    cocos2d::Node* renderer = static_cast<cocos2d::ui::Widget*>(background)->getVirtualRenderer();

    _dropdown.Disable();
    EXPECT_TRUE(_dropdown.GetButton()->IsDisabled());
    EXPECT_EQ(renderer->getGLProgram(), CShaderSystem::GetGrayscale());
    PressButton();
    step(kAnimFrames);
    EXPECT_FALSE(_dropdown.IsListAnimating() || _dropdown.IsListOpen());
    // A press on the disabled button still plays a sound, even though the list does not move.
    EXPECT_EQ(Played().back(), "door3.ogg");

    _dropdown.Enable();
    EXPECT_FALSE(_dropdown.IsDisabled());
    EXPECT_FALSE(_dropdown.GetButton()->IsDisabled());
    EXPECT_EQ(renderer->getGLProgram(), CShaderSystem::GetDefault());
    PressButton();
    step(kAnimFrames);
    EXPECT_TRUE(_dropdown.IsListOpen());
}

} // namespace

// More sizes than the open list shows: the background stays the list's height, and a wheel notch over
// the open list moves it by one entry, down and back up; anywhere else, or with the list closed, the
// notch does nothing.
TEST_F(DropdownTest, ALongListKeepsItsBackgroundToItsViewAndTurnsWithTheWheel)
{
    // Fourteen widths from 800 to 1840 in steps of 80. At 50 per entry plus the margin of 10 the
    // background would be 710 high if it followed the entries.
    std::vector<Size> sizes;
    for (int i = 0; i < 14; ++i)
        sizes.emplace_back(800.0f + 80.0f * static_cast<float>(i), 600.0f);
    _dropdown.InitValues(sizes, sizes[0]);
    cocos2d::ui::ListView* list = _dropdown.GetList();
    const float view = list->getContentSize().height;
    EXPECT_EQ(_dropdown.GetListBackground()->getContentSize().height, view);

    // A point halfway up the list, in world coordinates. Adding 1000 to its x later keeps the
    // height but leaves the list sideways.
    const cocos2d::Vec2 over = list->convertToWorldSpace(cocos2d::Vec2(50.0f, 0.5f * view));
    EXPECT_FALSE(_dropdown.OnMouseScrolled(over, true)) << "the list is closed";
    _dropdown.OpenList();
    step(kAnimFrames);
    ASSERT_TRUE(_dropdown.IsListOpen());
    EXPECT_FALSE(_dropdown.OnMouseScrolled(over + cocos2d::Vec2(1000.0f, 0.0f), true)) << "not over the list";
    // The inner container's y rises as the list scrolls down, so a notch down adds one entry's
    // height, 50, and a notch up takes it away again.
    const float top = list->getInnerContainerPosition().y;
    EXPECT_TRUE(_dropdown.OnMouseScrolled(over, true));
    EXPECT_NEAR(list->getInnerContainerPosition().y - top, 50.0f, 0.01f);
    EXPECT_TRUE(_dropdown.OnMouseScrolled(over, false));
    EXPECT_NEAR(list->getInnerContainerPosition().y, top, 0.01f);
}
