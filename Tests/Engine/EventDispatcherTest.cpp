/*
 * Checks which listeners hear touches, keys, wheel, focus and custom events, and in what order.
 * Events sent through the view or the dispatcher end in lambdas that append to _heard, which a
 * test compares with the expected list. Fixed listeners with negative priority come before those
 * tied to nodes, and node listeners follow the drawing order from the top. A test that clicks more
 * than once clears _heard in between.
 */
#include "Support/EngineFixture.h"

#include <string>
#include <vector>

using namespace cocos2d;

namespace {

class EventDispatcherTest : public EngineFixture
{
protected:
    // A 200 x 200 node at the given place that records the touches it hears
    // and claims, and swallows, those that begin on it.
    Node* addPanel(Node* parent, const std::string& name, const Vec2& position, int z)
    {
        Node* panel = Node::create();
        panel->setName(name);
        panel->setContentSize(Size(200.0f, 200.0f));
        panel->setPosition(position);
        parent->addChild(panel, z);
        EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // The touch is turned into the panel's own coordinates, so the positions of its parents
        // count too. Returning true claims it, and only a claiming listener gets the matching end.
        listener->onTouchBegan = [this, panel](Touch* touch, Event*) {
            Vec2 local = panel->convertToNodeSpace(touch->getLocation());
            bool inside = Rect(Vec2::ZERO, panel->getContentSize()).containsPoint(local);
            if (inside)
            {
                _heard.push_back(panel->getName() + " began");
            }
            return inside;
        };
        listener->onTouchEnded = [this, panel](Touch*, Event*) { _heard.push_back(panel->getName() + " ended"); };
        _director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, panel);
        return panel;
    }

    void addSceneListener()
    {
        EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch*, Event*) {
            _heard.push_back("scene began");
            return true;
        };
        listener->onTouchEnded = [this](Touch*, Event*) { _heard.push_back("scene ended"); };
        // Runs before the node listeners and does not swallow, so the touch goes on to the panels
        // even though this listener claims it.
        _director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
    }

    // A click at a design point, through the view as the window system would send it.
    void click(const Vec2& designPoint)
    {
        // The view takes window coordinates, so the design point is converted first; begin and end
        // share id 0, which ties them into one touch.
        Vec2 frame = _view->convertDesignToFrame(designPoint);
        _view->handleTouchBegin(0, frame.x, frame.y);
        _view->handleTouchEnd(0, frame.x, frame.y);
    }

    std::vector<std::string> _heard;
};

TEST_F(EventDispatcherTest, FixedPriorityHearsFirstThenTheTopmostVisibleNode)
{
    addSceneListener();
    Node* group = Node::create();
    // The group's order of 5 against 1 puts its child on top, although the child's own order is 0.
    _scene->addChild(group, 5);
    addPanel(_scene, "below", Vec2(100.0f, 100.0f), 1);
    addPanel(group, "above", Vec2(150.0f, 150.0f), 0);

    // The panels cover 100 to 300 and 150 to 350 on both axes, so this point lies on both and the
    // upper one swallows the touch.
    click(Vec2(200.0f, 200.0f));
    EXPECT_EQ(_heard, (std::vector<std::string>{"scene began", "above began", "scene ended", "above ended"}));

    _heard.clear();
    // Hiding the parent is enough to silence the child, whose own visible flag is not touched.
    group->setVisible(false);
    click(Vec2(200.0f, 200.0f));
    EXPECT_EQ(_heard, (std::vector<std::string>{"scene began", "below began", "scene ended", "below ended"}));

    _heard.clear();
    click(Vec2(1000.0f, 1000.0f));
    EXPECT_EQ(_heard, (std::vector<std::string>{"scene began", "scene ended"}));
}

TEST_F(EventDispatcherTest, SwallowingFixedListenerKeepsTheTouchFromTheScene)
{
    addPanel(_scene, "panel", Vec2(0.0f, 0.0f), 0);
    EventListenerTouchOneByOne* blocker = EventListenerTouchOneByOne::create();
    blocker->setSwallowTouches(true);
    blocker->onTouchBegan = [this](Touch*, Event*) {
        _heard.push_back("blocker began");
        return true;
    };
    _director->getEventDispatcher()->addEventListenerWithFixedPriority(blocker, -2);
    click(Vec2(50.0f, 50.0f));
    // blocker sets no onTouchEnded, so its claimed touch leaves no end in the list.
    EXPECT_EQ(_heard, (std::vector<std::string>{"blocker began"}));

    _heard.clear();
    _director->getEventDispatcher()->removeEventListener(blocker);
    click(Vec2(50.0f, 50.0f));
    EXPECT_EQ(_heard, (std::vector<std::string>{"panel began", "panel ended"}));
}

TEST_F(EventDispatcherTest, NestedNodesHearInDrawingOrderFromTheTop)
{
    // Listeners that claim nothing, so every one hears the touch begin, topmost first.
    auto listenOn = [this](Node* parent, const std::string& name, int z) {
        Node* node = Node::create();
        node->setName(name);
        parent->addChild(node, z);
        EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, name](Touch*, Event*) {
            _heard.push_back(name);
            return false;
        };
        _director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    };
    // Siblings of equal order are drawn as they were added, so second lies above first. A child
    // with negative order is drawn before its parent and so hears after it.
    Node* first = listenOn(_scene, "first", 0);
    listenOn(first, "first's child", 0);
    Node* second = listenOn(_scene, "second", 0);
    listenOn(second, "below second", -1);
    Node* above = listenOn(second, "above second", 2);
    listenOn(above, "deepest", 0);
    listenOn(second, "between", 1);
    listenOn(_scene, "under all", -5);

    click(Vec2(10.0f, 10.0f));
    EXPECT_EQ(_heard, (std::vector<std::string>{"deepest", "above second", "between", "second", "below second",
                                                "first's child", "first", "under all"}));

    _heard.clear();
    // Takes the whole subtree out: five of the eight listeners fall silent.
    second->setVisible(false);
    click(Vec2(10.0f, 10.0f));
    EXPECT_EQ(_heard, (std::vector<std::string>{"first's child", "first", "under all"}));
}

TEST_F(EventDispatcherTest, ClaimedTouchEndsEvenWhenTheNodeHidesMeanwhile)
{
    Node* panel = addPanel(_scene, "panel", Vec2(0.0f, 0.0f), 0);
    Vec2 frame = _view->convertDesignToFrame(Vec2(50.0f, 50.0f));
    // Begin and end are sent apart so that the panel can hide in between: the claim made at the
    // begin decides who gets the end, not the visibility at that moment.
    _view->handleTouchBegin(0, frame.x, frame.y);
    panel->setVisible(false);
    _view->handleTouchEnd(0, frame.x, frame.y);
    EXPECT_EQ(_heard, (std::vector<std::string>{"panel began", "panel ended"}));
}

TEST_F(EventDispatcherTest, ListenerOfARemovedNodeHearsNothing)
{
    addSceneListener();
    Node* panel = addPanel(_scene, "panel", Vec2(0.0f, 0.0f), 0);
    // Keeps the panel alive after it leaves the scene, so the silence comes from the removal and
    // not from its destruction.
    panel->retain();
    panel->removeFromParent();
    click(Vec2(50.0f, 50.0f));
    EXPECT_EQ(_heard, (std::vector<std::string>{"scene began", "scene ended"}));
    panel->release();
}

TEST_F(EventDispatcherTest, FocusWheelAndKeysReachTheirListeners)
{
    EventDispatcher* dispatcher = _director->getEventDispatcher();
    dispatcher->addCustomEventListener(GLView::EVENT_WINDOW_FOCUSED, [this](EventCustom*) { _heard.push_back("focused"); });
    dispatcher->addCustomEventListener(GLView::EVENT_WINDOW_UNFOCUSED,
                                       [this](EventCustom*) { _heard.push_back("unfocused"); });
    EventListenerMouse* mouse = EventListenerMouse::create();
    mouse->onMouseScroll = [this](EventMouse* event) {
        _heard.push_back(event->getScrollY() > 0.0f ? "wheel towards" : "wheel away");
    };
    dispatcher->addEventListenerWithFixedPriority(mouse, -1);
    EventListenerKeyboard* keyboard = EventListenerKeyboard::create();
    keyboard->onKeyPressed = [this](EventKeyboard::KeyCode code, Event*) {
        _heard.push_back("pressed " + std::to_string(static_cast<int>(code)));
    };
    dispatcher->addEventListenerWithFixedPriority(keyboard, -1);

    _view->handleFocus(false);
    _view->handleFocus(true);
    _view->handleMouseScroll(10.0f, 10.0f, 0.0f, 1.0f);
    _view->handleMouseScroll(10.0f, 10.0f, 0.0f, -1.0f);
    _view->handleKey(EventKeyboard::KeyCode::KEY_PRINT, true);
    _view->handleKey(EventKeyboard::KeyCode::KEY_PRINT, false);
    // KEY_PRINT has the value 3. The key's release adds nothing, as the listener sets only
    // onKeyPressed.
    EXPECT_EQ(_heard, (std::vector<std::string>{"unfocused", "focused", "wheel towards", "wheel away", "pressed 3"}));
}

TEST_F(EventDispatcherTest, ListenerRemovingItselfMidDispatchIsSafe)
{
    EventDispatcher* dispatcher = _director->getEventDispatcher();
    EventListenerCustom* first = nullptr;
    // The lambda holds first by reference and reads it only when ping is sent, after this
    // assignment; a copy would still be null.
    first = dispatcher->addCustomEventListener("ping", [&](EventCustom*) {
        _heard.push_back("first");
        dispatcher->removeEventListener(first);
    });
    dispatcher->addCustomEventListener("ping", [this](EventCustom*) { _heard.push_back("second"); });
    dispatcher->dispatchCustomEvent("ping");
    // The first ping must still reach second although first left in the middle of it; this one
    // finds second alone.
    dispatcher->dispatchCustomEvent("ping");
    EXPECT_EQ(_heard, (std::vector<std::string>{"first", "second", "second"}));
}

} // namespace
