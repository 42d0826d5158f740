#include "Support/EngineFixture.h"

#include <vector>

using namespace cocos2d;

namespace {

class NodeTest : public EngineFixture
{
};

void expectNear(const Vec2& actual, const Vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(NodeTest, WorldAndNodeSpaceRoundTrip)
{
    struct Case
    {
        Vec2 parentPosition;
        float parentScale;
        Vec2 childAnchor;
        Size childSize;
        Vec2 childPosition;
        float childScaleX;
        float childScaleY;
        float childRotation;
        Vec2 nodePoint;
        Vec2 expectedWorld;
    };
    const Case cases[] = {
        // Plain translation.
        {Vec2(100, 100), 1.0f, Vec2(0, 0), Size(50, 50), Vec2(10, 20), 1.0f, 1.0f, 0.0f, Vec2(0, 0), Vec2(110, 120)},
        // The anchor point is what the position places.
        {Vec2(0, 0), 1.0f, Vec2(0.5f, 0.5f), Size(100, 40), Vec2(200, 200), 1.0f, 1.0f, 0.0f, Vec2(50, 20),
         Vec2(200, 200)},
        // Parent scale doubles distances; child scale about its anchor.
        {Vec2(100, 0), 2.0f, Vec2(0.5f, 0.5f), Size(100, 100), Vec2(50, 50), 3.0f, 0.5f, 0.0f, Vec2(100, 100),
         Vec2(100 + 2 * (50 + 3 * 50), 2 * (50 + 0.5f * 50))},
        // Clockwise rotation by 90 degrees turns +x into -y.
        {Vec2(0, 0), 1.0f, Vec2(0, 0), Size(10, 10), Vec2(0, 0), 1.0f, 1.0f, 90.0f, Vec2(10, 0), Vec2(0, -10)},
    };
    for (const Case& c : cases)
    {
        Node* parent = Node::create();
        parent->setPosition(c.parentPosition);
        parent->setScale(c.parentScale);
        _scene->addChild(parent);
        Node* child = Node::create();
        child->setAnchorPoint(c.childAnchor);
        child->setContentSize(c.childSize);
        child->setPosition(c.childPosition);
        child->setScale(c.childScaleX, c.childScaleY);
        child->setRotation(c.childRotation);
        parent->addChild(child);

        Vec2 world = child->convertToWorldSpace(c.nodePoint);
        expectNear(world, c.expectedWorld);
        expectNear(child->convertToNodeSpace(world), c.nodePoint);
        expectNear(child->convertToNodeSpace(child->convertToWorldSpace(Vec2(-7, 13))), Vec2(-7, 13));
        parent->removeFromParent();
    }
}

TEST_F(NodeTest, BoundingBoxIsTheContentInTheParentsSpace)
{
    Node* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setPosition(300, 200);
    node->setScale(2.0f);
    Rect box = node->getBoundingBox();
    EXPECT_TRUE(box.equals(Rect(200, 150, 200, 100)));
}

TEST(Rect, TheIntersectionIsThePartBothCoverAndEmptyWhereTheyOnlyTouch)
{
    const Rect a(0, 0, 100, 50);
    EXPECT_TRUE(a.intersectionWithRect(Rect(60, 20, 100, 100)).equals(Rect(60, 20, 40, 30)));
    EXPECT_TRUE(a.intersectionWithRect(Rect(10, 10, 20, 20)).equals(Rect(10, 10, 20, 20)));
    EXPECT_TRUE(a.intersectionWithRect(Rect(100, 0, 10, 10)).equals(Rect()));
    EXPECT_TRUE(a.intersectionWithRect(Rect(-50, -50, 10, 10)).equals(Rect()));
}

TEST_F(NodeTest, ChildrenKeepZOrderThenArrivalAndNamesFindDirectChildrenOnly)
{
    Node* root = Node::create();
    _scene->addChild(root);
    const char* names[] = {"a", "b", "c", "d"};
    const int zs[] = {2, -1, 2, 0};
    for (int i = 0; i < 4; ++i)
    {
        Node* child = Node::create();
        child->setName(names[i]);
        root->addChild(child, zs[i]);
    }
    std::vector<std::string> order;
    for (Node* child : root->getChildren())
    {
        order.push_back(child->getName());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "a", "c"}));

    Node* grandchild = Node::create();
    grandchild->setName("deep");
    root->getChildByName("a")->addChild(grandchild);
    EXPECT_EQ(root->getChildByName("deep"), nullptr);
    EXPECT_EQ(root->getChildByName("a")->getChildByName("deep"), grandchild);

    root->getChildByName("b")->setLocalZOrder(5);
    EXPECT_EQ(root->getChildren().back()->getName(), "b");
}

TEST_F(NodeTest, ColourAndOpacityCascadeOnlyWhereEnabled)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setColor(Color3B(128, 255, 0));
    parent->setOpacity(128);
    child->setColor(Color3B(255, 128, 255));
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 128, 255));
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeColorEnabled(true);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 128, 0));
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, UpdateRunsOnlyWhileInTheRunningScene)
{
    class Counter : public Node
    {
    public:
        int updates = 0;
        void update(float) override { ++updates; }
    };
    // Owned here: outside the scene nothing else holds it across frames.
    Counter* counter = new Counter();
    counter->scheduleUpdate();
    step(3);
    EXPECT_EQ(counter->updates, 0);
    _scene->addChild(counter);
    step(3);
    EXPECT_EQ(counter->updates, 3);
    counter->removeFromParentAndCleanup(true);
    step(3);
    EXPECT_EQ(counter->updates, 3);
    counter->release();
}

} // namespace
