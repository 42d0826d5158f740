/*
 * Checks the layout, the item bookkeeping and the scrolling of a vertical list view. makeList
 * builds a list of equal items named by their index and puts it in the scene, where step advances
 * the timed scrolls. The container's y runs from the view height minus the container height at the
 * top of the list up to 0 at its bottom, and the percentages map onto that range.
 */
#include "Support/EngineFixture.h"

#include <string>
#include <vector>

using namespace cocos2d;

namespace {

class ListViewTest : public EngineFixture
{
protected:
    // The view is always 200 wide and the items 100, which the horizontal expectations rely on.
    ui::ListView* makeList(float viewHeight, int items, float itemHeight, float margin, float top, float bottom)
    {
        ui::ListView* list = ui::ListView::create();
        list->setContentSize(Size(200.0f, viewHeight));
        list->setItemsMargin(margin);
        list->setTopPadding(top);
        list->setBottomPadding(bottom);
        for (int i = 0; i < items; ++i)
        {
            list->pushBackCustomItem(makeItem("Item" + std::to_string(i), itemHeight));
        }
        _scene->addChild(list);
        return list;
    }

    static ui::Widget* makeItem(const std::string& name, float height)
    {
        ui::Widget* item = ui::Widget::create();
        item->setName(name);
        item->setContentSize(Size(100.0f, height));
        return item;
    }
};

TEST_F(ListViewTest, ScrollArithmetic)
{
    struct Case
    {
        float viewHeight;
        int items;
        float itemHeight;
        float margin;
        float top;
        float bottom;
        float percent;
        // Expected container height: the items, the margins between them and both paddings, but
        // never less than the view's height.
        float innerHeight;
        // Expected container position. It is negative while there is more to see below and 0 at
        // the bottom.
        float innerY;
        float scrolledPercent;
    };
    // The fourth row worked out: 5 items of 100, 4 margins of 10 and two paddings of 50 make 640.
    // The range is 640 - 300 = 340, and a quarter of it moves the container from -340 to -255.
    const Case cases[] = {
        {300, 10, 100, 0, 0, 0, 0, 1000, -700, 0},
        {300, 10, 100, 0, 0, 0, 50, 1000, -350, 50},
        {300, 10, 100, 0, 0, 0, 100, 1000, 0, 100},
        {300, 5, 100, 10, 50, 50, 25, 640, -255, 25},
        // Out of range percentages stop at the ends.
        {300, 10, 100, 0, 0, 0, 150, 1000, 0, 100},
        {300, 10, 100, 0, 0, 0, -20, 1000, -700, 0},
        // Nothing to scroll: the container is the view's size and the percentage is 0, not undefined.
        {300, 2, 100, 0, 0, 0, 60, 300, 0, 0},
        {300, 0, 100, 0, 0, 0, 60, 300, 0, 0},
    };
    for (const Case& c : cases)
    {
        // Names the row in a failure message, as the expectations are shared by the whole table.
        SCOPED_TRACE("items " + std::to_string(c.items) + ", percent " + std::to_string(c.percent));
        ui::ListView* list = makeList(c.viewHeight, c.items, c.itemHeight, c.margin, c.top, c.bottom);
        list->jumpToPercentVertical(c.percent);
        EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, c.innerHeight);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, c.innerY);
        EXPECT_FLOAT_EQ(list->getScrolledPercentVertical(), c.scrolledPercent);
        list->removeFromParent();
    }
}

TEST_F(ListViewTest, ItemsAreLaidOutFromTheTopWithPaddingsMarginAndGravity)
{
    ui::ListView* list = makeList(300, 3, 100, 10, 50, 50);
    // Items are anchored at their middle: the first centre sits a padding and half an item below the top.
    const float innerHeight = 50 + 300 + 20 + 50;
    // The container is 420 high, so the first centre is at 320. The next is 110 lower, an item's
    // height plus the margin, at 210.
    EXPECT_FLOAT_EQ(list->getItem(0)->getPositionY(), innerHeight - 50 - 50);
    EXPECT_FLOAT_EQ(list->getItem(1)->getPositionY(), innerHeight - 50 - 50 - 110);
    EXPECT_FLOAT_EQ(list->getItem(0)->getPositionX(), 50.0f);

    // The new padding shows in the next position read, without a call to lay the list out.
    list->setLeftPadding(20.0f);
    EXPECT_FLOAT_EQ(list->getItem(0)->getPositionX(), 70.0f);
    list->setRightPadding(10.0f);
    list->setGravity(ui::ListView::Gravity::RIGHT);
    EXPECT_FLOAT_EQ(list->getItem(2)->getPositionX(), 200.0f - 10.0f - 50.0f);
    list->setGravity(ui::ListView::Gravity::CENTER_HORIZONTAL);
    // The middle of what the paddings leave free: from 20 to 190, so 105.
    EXPECT_FLOAT_EQ(list->getItem(2)->getPositionX(), (200.0f + 20.0f - 10.0f) / 2.0f);
}

TEST_F(ListViewTest, InsertRemoveAndIndex)
{
    ui::ListView* list = makeList(300, 4, 100, 0, 0, 0);
    // Kept as pointers because the indexes shift with the insertions and removals below.
    ui::Widget* first = list->getItem(0);
    ui::Widget* third = list->getItem(2);
    ui::Widget* inserted = makeItem("Inserted", 100);
    list->insertCustomItem(inserted, 2);
    EXPECT_EQ(list->getItems().size(), 5u);
    EXPECT_EQ(list->getIndex(inserted), 2);
    EXPECT_EQ(list->getIndex(third), 3);
    // The container has grown to 500 and the widget now has index 3, so its centre lies 350 below
    // the top.
    EXPECT_FLOAT_EQ(third->getPositionY(), 500.0f - 350.0f);
    // An index past the end appends: with five items present, 99 becomes 5.
    list->insertCustomItem(makeItem("Last", 100), 99);
    EXPECT_EQ(list->getItem(5)->getName(), "Last");

    list->removeItem(0);
    // -1 stands for a widget that isn't in the list. The inserted one moves up from 2 to 1.
    EXPECT_EQ(list->getIndex(first), -1);
    EXPECT_EQ(list->getIndex(inserted), 1);
    // Indexes outside the list are ignored, at both ends.
    list->removeItem(42);
    list->removeItem(-1);
    EXPECT_EQ(list->getItems().size(), 5u);
    EXPECT_EQ(list->getChildrenCount(), 5);
    // Removing the child the tree way takes it out of the items too.
    list->removeChild(inserted);
    EXPECT_EQ(list->getIndex(inserted), -1);
    EXPECT_EQ(list->getItems().size(), 4u);
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getItem(0), nullptr);
    // Without items the container shrinks back to the view's height.
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 300.0f);
}

TEST_F(ListViewTest, ClosestItemAndScrollToItem)
{
    ui::ListView* list = makeList(300, 10, 100, 0, 0, 0);
    const Vec2 middle(0.5f, 0.5f);
    // At the top, the left middle of the view is 150 below the top: item 1's centre (850 of 1000).
    EXPECT_EQ(list->getClosestItemToPositionInCurrentView(Vec2::ANCHOR_MIDDLE_LEFT, middle)->getName(), "Item1");
    list->jumpToBottom();
    // At the bottom the view's middle is at y 150 of the container, which is item 8's centre: 1000
    // - 850.
    EXPECT_EQ(list->getClosestItemToPositionInCurrentView(Vec2::ANCHOR_MIDDLE_LEFT, middle)->getName(), "Item8");
    // Item tops against the view's top edge (y 300 of the container): item 7's top is there.
    EXPECT_EQ(list->getClosestItemToPositionInCurrentView(Vec2::ANCHOR_MIDDLE_TOP, Vec2::ANCHOR_MIDDLE_TOP)->getName(),
              "Item7");

    // Item 5's centre (y 450) brought to the view's middle: the container at -300.
    list->scrollToItem(5, Vec2::ANCHOR_MIDDLE_LEFT, middle);
    // A scroll takes time and leaves the list moving, whereas the jumps take effect at once.
    EXPECT_TRUE(list->isAutoScrolling());
    // Sixty steps make one second, so 61 go just past the end of this scroll.
    step(61);
    EXPECT_FALSE(list->isAutoScrolling());
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -300.0f);
    EXPECT_EQ(list->getClosestItemToPositionInCurrentView(Vec2::ANCHOR_MIDDLE_LEFT, middle)->getName(), "Item5");
    // The first item can come no lower than the scroll range allows.
    list->jumpToItem(0, Vec2::ANCHOR_MIDDLE_LEFT, middle);
    // Item 0's centre is at y 950, so bringing it to the view's middle at 150 would need -800. The
    // range ends at -700.
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -700.0f);

    ui::ListView* empty = makeList(300, 0, 100, 0, 0, 0);
    // An empty list has no closest item, so callers must expect null.
    EXPECT_EQ(empty->getClosestItemToPositionInCurrentView(Vec2::ANCHOR_MIDDLE_LEFT, middle), nullptr);
    empty->scrollToItem(0, Vec2::ANCHOR_MIDDLE_LEFT, middle);
    EXPECT_FALSE(empty->isAutoScrolling());
}

TEST_F(ListViewTest, TimedScrollsEaseOutAndCanBeStopped)
{
    ui::ListView* list = makeList(300, 10, 100, 0, 0, 0);
    list->scrollToPercentVertical(100.0f, 2.0f, true);
    step(60);
    // Half the time, attenuated: well past half the way (1 - 0.5^5 of it).
    EXPECT_NEAR(list->getScrolledPercentVertical(), 100.0f * (1.0f - 0.03125f), 0.5f);
    // Together with the 60 steps before, 121 steps pass the two seconds.
    step(61);
    EXPECT_FLOAT_EQ(list->getScrolledPercentVertical(), 100.0f);

    list->scrollToPercentVertical(0.0f, 2.0f, false);
    step(60);
    // Without attenuation the way covered is proportional to the time.
    EXPECT_NEAR(list->getScrolledPercentVertical(), 50.0f, 0.5f);
    list->stopOverallScroll();
    float stoppedAt = list->getScrolledPercentVertical();
    step(60);
    // Stopping leaves the list where it was, neither finishing the scroll nor going back.
    EXPECT_FLOAT_EQ(list->getScrolledPercentVertical(), stoppedAt);

    list->scrollToTop(2.0f, true);
    step(121);
    EXPECT_FLOAT_EQ(list->getScrolledPercentVertical(), 0.0f);
    // A duration of zero acts as a jump, so no step is needed before the check.
    list->scrollToBottom(0.0f, true);
    EXPECT_FLOAT_EQ(list->getScrolledPercentVertical(), 100.0f);
}

} // namespace
