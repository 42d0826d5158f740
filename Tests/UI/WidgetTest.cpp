/*
 * Drives cocos2d widgets through the view's touch entry points and checks which listeners hear
 * what, and in which order. The tests place widgets on the fixture's scene in design coordinates;
 * click() turns a design point into frame coordinates and sends a begin and an end, and the
 * listeners that listen() attaches append to _heard, which is compared with an exact sequence.
 * Since _heard only grows, a test that goes on to another touch clears it first. The last tests
 * cover cloning, flipping, the slider and the check box.
 */
#include "Support/EngineFixture.h"

#include <string>
#include <vector>

using namespace cocos2d;

namespace {

class WidgetTest : public EngineFixture
{
protected:
    // Both calls use touch id 0, so the end belongs to the begin. No move is sent in between,
    // which is why the logs of plain clicks hold no MOVED entry.
    void click(const Vec2& designPoint)
    {
        Vec2 frame = _view->convertDesignToFrame(designPoint);
        _view->handleTouchBegin(0, frame.x, frame.y);
        _view->handleTouchEnd(0, frame.x, frame.y);
    }

    // A touch-enabled widget that logs "name TYPE" for every touch event it hears.
    ui::Widget* addLogged(Node* parent, const std::string& name, const Vec2& position, const Size& size)
    {
        ui::Widget* widget = ui::Widget::create();
        widget->setName(name);
        widget->setContentSize(size);
        widget->setPosition(position);
        widget->setTouchEnabled(true);
        listen(widget);
        parent->addChild(widget);
        return widget;
    }

    // The lambda captures the fixture, so it must not run once the test object is gone. It reads
    // the name from the sender and not from the widget given here, which lets a cloned widget log
    // under its own name through the same listener.
    void listen(ui::Widget* widget)
    {
        // The event type is used as an index, so these texts must keep the enumeration's order:
        // BEGAN is 0, CANCELED is 3.
        static const char* const kTypes[] = {"BEGAN", "MOVED", "ENDED", "CANCELED"};
        widget->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type) {
            _heard.push_back(static_cast<Node*>(sender)->getName() + " " + kTypes[static_cast<int>(type)]);
        });
    }

    // Ten items of 200 by 100 in a 200 by 300 list at (100, 100).
    ui::ListView* addList()
    {
        ui::ListView* list = ui::ListView::create();
        list->setContentSize(Size(200.0f, 300.0f));
        list->setPosition(Vec2(100.0f, 100.0f));
        _scene->addChild(list);
        // The items are 10 * 100 = 1000 high in a window of 300, so the content can scroll by 700.
        for (int i = 0; i < 10; ++i)
        {
            ui::Widget* item = ui::Widget::create();
            item->setName("Item" + std::to_string(i));
            item->setContentSize(Size(200.0f, 100.0f));
            item->setTouchEnabled(true);
            listen(item);
            list->pushBackCustomItem(item);
        }
        return list;
    }

    std::vector<std::string> _heard;
};

TEST_F(WidgetTest, TouchOnAScrolledListHitsTheItemUnderItAndNotAClippedOne)
{
    ui::ListView* list = addList();
    // Half way: item i's centre is at world y 700 - 100 i; the list shows y 100 to 400.
    list->jumpToPercentVertical(50.0f);
    // Item 4 has its centre at 700 - 400 = 300 and so covers y 250 to 350, which holds 270.
    click(Vec2(150.0f, 270.0f));
    EXPECT_EQ(_heard, (std::vector<std::string>{"Item4 BEGAN", "Item4 ENDED"}));

    // Item 2 lies at y 450 to 550, above the list's top: cut away, it is not hit.
    _heard.clear();
    click(Vec2(150.0f, 480.0f));
    EXPECT_TRUE(_heard.empty());

    // Scrolled to the bottom, the last item is under the list's lowest row.
    _heard.clear();
    list->jumpToBottom();
    // At the bottom the last item fills y 100 to 200 of the world, the lowest 100 of the window.
    click(Vec2(150.0f, 150.0f));
    EXPECT_EQ(_heard, (std::vector<std::string>{"Item9 BEGAN", "Item9 ENDED"}));
}

TEST_F(WidgetTest, HiddenAncestorsAndSwallowingDecideWhoHears)
{
    Node* holder = Node::create();
    _scene->addChild(holder);
    // Both widgets cover the same square, 0 to 100 on each axis. The one added last lies on top
    // and is asked first; it swallows touches by default, so "under" hears nothing.
    addLogged(holder, "under", Vec2(50.0f, 50.0f), Size(100.0f, 100.0f));
    ui::Widget* top = addLogged(holder, "top", Vec2(50.0f, 50.0f), Size(100.0f, 100.0f));
    click(Vec2(50.0f, 50.0f));
    EXPECT_EQ(_heard, (std::vector<std::string>{"top BEGAN", "top ENDED"}));

    _heard.clear();
    // Without swallowing, the touch goes on to the widget beneath. Both have then taken the begin,
    // so both also hear the end, again from the top down.
    top->setSwallowTouches(false);
    click(Vec2(50.0f, 50.0f));
    EXPECT_EQ(_heard, (std::vector<std::string>{"top BEGAN", "under BEGAN", "top ENDED", "under ENDED"}));

    _heard.clear();
    // Only the parent is hidden. The two widgets keep their own visible flag, so the hit test has
    // to look at the ancestors too.
    holder->setVisible(false);
    click(Vec2(50.0f, 50.0f));
    EXPECT_TRUE(_heard.empty());
}

TEST_F(WidgetTest, TouchEndingOutsideIsCanceledAndClickFollowsEnded)
{
    ui::Widget* button = addLogged(_scene, "button", Vec2(50.0f, 50.0f), Size(100.0f, 100.0f));
    // The click is logged into the same list as the touch events, which pins its place after
    // ENDED.
    button->addClickEventListener([this](Ref*) { _heard.push_back("click"); });
    click(Vec2(60.0f, 60.0f));
    EXPECT_EQ(_heard, (std::vector<std::string>{"button BEGAN", "button ENDED", "click"}));

    _heard.clear();
    Vec2 inside = _view->convertDesignToFrame(Vec2(60.0f, 60.0f));
    Vec2 outside = _view->convertDesignToFrame(Vec2(500.0f, 500.0f));
    _view->handleTouchBegin(0, inside.x, inside.y);
    // The button took the begin, so it keeps hearing the touch after it has left its area. The end
    // then counts as CANCELED, and the click listener stays silent.
    _view->handleTouchMove(0, outside.x, outside.y);
    _view->handleTouchEnd(0, outside.x, outside.y);
    EXPECT_EQ(_heard, (std::vector<std::string>{"button BEGAN", "button MOVED", "button CANCELED"}));
}

TEST_F(WidgetTest, CloneCopiesTreeAndListeners)
{
    ui::Layout* model = ui::Layout::create();
    model->setName("Tile");
    model->setContentSize(Size(200.0f, 100.0f));
    ui::ImageView* icon = ui::ImageView::create();
    icon->setName("Icon");
    // Makes the size set next the icon's real size. While the widget adapts to its content, it
    // would report the size of its image instead.
    icon->ignoreContentAdaptWithSize(false);
    icon->setContentSize(Size(80.0f, 80.0f));
    icon->setPosition(Vec2(50.0f, 50.0f));
    model->addChild(icon);
    Node* label = Node::create();
    label->setName("Label");
    label->setVisible(false);
    icon->addChild(label);
    // The panel sits inside the icon, two levels below the model, so the clone has to copy
    // listeners through the whole tree and not just at its root.
    addLogged(icon, "TouchPanel", Vec2(40.0f, 40.0f), Size(80.0f, 80.0f));

    ui::ListView* list = ui::ListView::create();
    list->setContentSize(Size(200.0f, 300.0f));
    _scene->addChild(list);
    // The model itself is never added to the scene, so the click further down can only reach the
    // copy.
    ui::Widget* copy = model->clone();
    list->pushBackCustomItem(copy);

    ASSERT_NE(dynamic_cast<ui::Layout*>(copy), nullptr);
    EXPECT_EQ(copy->getName(), "Tile");
    Node* copiedIcon = copy->getChildByName("Icon");
    ASSERT_NE(dynamic_cast<ui::ImageView*>(copiedIcon), nullptr);
    EXPECT_EQ(copiedIcon->getContentSize(), Size(80.0f, 80.0f));
    EXPECT_NE(copiedIcon, icon);
    ASSERT_NE(copiedIcon->getChildByName("Label"), nullptr);
    EXPECT_FALSE(copiedIcon->getChildByName("Label")->isVisible());
    // One renderer each: the model's is not copied as a child.
    EXPECT_EQ(copiedIcon->getChildrenCount(), icon->getChildrenCount());

    // The copy's touch panel answers with the model's listener, the copy as sender.
    ui::Widget* panel = dynamic_cast<ui::Widget*>(copiedIcon->getChildByName("TouchPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isTouchEnabled());
    // (40, 40) is the middle of the 80 by 80 panel in its own space, which click() needs as a
    // point of the scene.
    Vec2 centre = panel->convertToWorldSpace(Vec2(40.0f, 40.0f));
    click(centre);
    EXPECT_EQ(_heard, (std::vector<std::string>{"TouchPanel BEGAN", "TouchPanel ENDED"}));
    EXPECT_EQ(list->getIndex(copy), 0);
}

TEST_F(WidgetTest, FlippingMirrorsThroughTheScaleWithoutShowingIt)
{
    // Widget's getScaleX hides the sign that the flip puts on the scale, while the qualified Node
    // call shows the stored value. A scale of 2 is stored as -2 when flipped, a later 3 as -3, and
    // taking the flip away stores 3 again.
    ui::Widget* container = ui::Widget::create();
    container->setScale(2.0f);
    container->setFlippedX(true);
    EXPECT_TRUE(container->isFlippedX());
    EXPECT_EQ(container->getScaleX(), 2.0f);
    EXPECT_EQ(container->Node::getScaleX(), -2.0f);
    container->setScaleX(3.0f);
    EXPECT_EQ(container->Node::getScaleX(), -3.0f);
    container->setFlippedX(false);
    EXPECT_EQ(container->Node::getScaleX(), 3.0f);
}

TEST_F(WidgetTest, SliderFollowsTheTouchAndCheckBoxToggles)
{
    std::vector<std::string> events;
    ui::Slider* slider = ui::Slider::create();
    // Puts the left edge at x 0, so a touch at x 150 of 200 is at 75 percent.
    slider->setAnchorPoint(Vec2::ZERO);
    slider->setContentSize(Size(200.0f, 20.0f));
    _scene->addChild(slider);
    slider->addEventListener([&events](Ref* sender, ui::Slider::EventType type) {
        events.push_back(std::to_string(static_cast<int>(type)) + ":" +
                         std::to_string(static_cast<ui::Slider*>(sender)->getPercent()));
    });
    click(Vec2(150.0f, 10.0f));
    // Type 1 is the press, 0 the change and 2 the release. The press already reports 75, so the
    // percentage is set before the first event goes out.
    EXPECT_EQ(events, (std::vector<std::string>{"1:75", "0:75", "2:75"}));
    // Lowering the maximum pulls the current 75 down to 2, and a negative percentage is raised to
    // 0.
    slider->setMaxPercent(2);
    EXPECT_EQ(slider->getPercent(), 2);
    slider->setPercent(-5);
    EXPECT_EQ(slider->getPercent(), 0);

    ui::CheckBox* box = ui::CheckBox::create();
    box->setContentSize(Size(40.0f, 40.0f));
    box->setPosition(Vec2(500.0f, 500.0f));
    _scene->addChild(box);
    events.clear();
    box->addTouchEventListener([&events](Ref*, ui::Widget::TouchEventType type) {
        if (type == ui::Widget::TouchEventType::ENDED)
        {
            events.push_back("ended");
        }
    });
    box->addEventListener([&events](Ref*, ui::CheckBox::EventType type) {
        events.push_back(type == ui::CheckBox::EventType::SELECTED ? "selected" : "unselected");
    });
    click(Vec2(500.0f, 500.0f));
    click(Vec2(500.0f, 500.0f));
    // The touch listener hears ENDED before the box reports its new state. Two clicks bring the
    // box back to unselected.
    EXPECT_EQ(events, (std::vector<std::string>{"ended", "selected", "ended", "unselected"}));
    EXPECT_FALSE(box->isSelected());
}

} // namespace
