/*
 * Checks how Init binds registered children to the nodes of a layout, wraps a "Clipper" node in a
 * clipping widget, finds nodes by name and deletes children with their parent. CProbeWidget
 * registers the children it is given as a list, and Init walks the layout breadth first to find a
 * node for each name. Since wrapping moves nodes about, a test that needs one from its old place
 * fetches it before Init.
 */
#include "GUI/Widgets/ClippingWidget.h"
#include "Support/WidgetsFixture.h"

#include "Scene/ClippingNode.h"

using cocos2d::Node;

namespace {

using InitChildrenTest = WidgetsFixture;

// Must equal the user data that the wrapping sets on a clipper node. It is only compared and never
// followed as a pointer.
const void* const kClipperMarker = reinterpret_cast<void*>(static_cast<uintptr_t>(0xdeaddeadu));

// Counts its own deletion.
class CCountedWidget : public CWidget
{
public:
    explicit CCountedWidget(int* deleted) : CWidget("", false), _deleted(deleted) {}
    ~CCountedWidget() override { ++*_deleted; }

private:
    // Belongs to the test and must outlive the widget, whose destructor writes to it. Several
    // widgets can share one counter.
    int* _deleted;
};

TEST_F(InitChildrenTest, BindsBreadthFirstInRegistrationOrder)
{
    // Two children of the same name: the first registered takes the shallower "Item".
    Node* layout = Load("Test/Tree.csb");
    CProbeWidget tree("", {{"Item", "", {}}, {"Item", "", {}}, {"Anim", "Test/Animated.csb", {}}});
    tree.Init(layout);

    ASSERT_EQ(tree.GetChildren().size(), 4u);  // three registered and the wrapped "Clipper"
    // The search starts at the child node "Root", not at the loaded layout node itself.
    EXPECT_EQ(tree.SearchRoot(), layout->getChildByName("Root"));
    // The tags tell the two nodes named "Item" apart: 1 is the shallower, 2 the deeper one inside
    // "Box".
    EXPECT_EQ(tree.Child(0)->GetRootNode()->getTag(), 1);
    EXPECT_EQ(tree.Child(1)->GetRootNode()->getTag(), 2);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(tree.Child(i)->IsInitalized());
        EXPECT_EQ(tree.Child(i)->GetParent(), &tree);
    }
    EXPECT_NE(tree.Child(2)->GetTimeline(), nullptr);
}

TEST_F(InitChildrenTest, WrapsClipperOnceAndMovesItsChildrenUnderTheStencil)
{
    Node* layout = Load("Test/Tree.csb");
    Node* clipperNode = Below(layout, "Frame")->getChildByName("Clipper");
    // Fetched before Init, because the mask leaves the child list when it becomes the stencil.
    Node* mask = clipperNode->getChildByName("Mask");

    // "Frame" is bound to a child, which wraps the clipper first; the parent's walk passes it by.
    CProbeWidget tree("", {{"Frame", "", {}}});
    tree.Init(layout);
    ASSERT_EQ(tree.GetChildren().size(), 1u);
    CProbeWidget* frame = tree.Child(0);
    ASSERT_EQ(frame->GetChildren().size(), 1u);
    auto* clipping = dynamic_cast<CClippingWidget*>(frame->GetChildren()[0]);
    ASSERT_NE(clipping, nullptr);
    EXPECT_EQ(clipping->GetParent(), frame);
    // This mark is how a later walk knows that the node is already wrapped.
    EXPECT_EQ(clipperNode->getUserData(), kClipperMarker);

    cocos2d::ClippingNode* clipper = clipping->GetClipper();
    ASSERT_NE(clipper, nullptr);
    EXPECT_EQ(clipper->getParent(), clipperNode);
    EXPECT_EQ(clipper->getStencil(), mask);
    EXPECT_FLOAT_EQ(clipper->getAlphaThreshold(), 0.5f);
    ASSERT_EQ(clipper->getChildren().size(), 2u);
    EXPECT_EQ(clipper->getChildren().at(0)->getName(), "First");
    EXPECT_EQ(clipper->getChildren().at(1)->getName(), "Second");
    // The new clipping node is the only child left. The former children now hang below it in their
    // old order, while the mask is held as the stencil and can no longer be found by name.
    EXPECT_EQ(clipperNode->getChildrenCount(), 1);
    EXPECT_EQ(clipping->GetChildByName("Second"), clipper->getChildren().at(1));
    EXPECT_EQ(clipping->GetChildByName("Mask"), nullptr);

    // A second walk over the same nodes wraps nothing again.
    CProbeWidget again("");
    again.Init(layout);
    EXPECT_TRUE(again.GetChildren().empty());
}

TEST_F(InitChildrenTest, ChildWithoutNodeStaysUninitialised)
{
    CProbeWidget tree("", {{"Nowhere", "", {}}, {"Item", "", {}}});
    // The missing node is reported on stderr, so the output is caught to look for the name. Init
    // does not stop there: the next child is still bound.
    testing::internal::CaptureStderr();
    tree.Init(Load("Test/Tree.csb"));
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(tree.Child(0)->IsInitalized());
    EXPECT_EQ(tree.Child(0)->GetState(), CWidget::STATE_NOT_INITIALIZED);
    EXPECT_TRUE(tree.Child(1)->IsInitalized());
    EXPECT_NE(printed.find("\"Nowhere\""), std::string::npos);
}

TEST_F(InitChildrenTest, LookupsSearchBreadthFirstBelowTheSearchRoot)
{
    Node* layout = Load("Test/Tree.csb");
    CProbeWidget tree("");
    tree.Init(layout);
    EXPECT_EQ(tree.GetChildByName("Item")->getTag(), 1);
    EXPECT_EQ(tree.GetChildByName("Mask"), nullptr);  // moved out of the tree into the stencil
    EXPECT_NE(tree.GetChildByName("First"), nullptr);
    EXPECT_EQ(tree.GetChildByName("Root"), nullptr);  // the start node is never a match
    // Starting at "Box" leaves the shallower "Item" out of the search, so the one with tag 2 is
    // found.
    EXPECT_EQ(tree.GetChildByNameBFS("Item", Below(layout, "Box"))->getTag(), 2);
    EXPECT_EQ(tree.GetChildByNameBFS("Item", nullptr), nullptr);

    // InitChild binds by the child's node name, whatever node it is given.
    CProbeWidget* child = tree.RegisterChild<CProbeWidget>("Box", std::string());
    tree.InitChild(child, layout);
    EXPECT_EQ(child->GetRootNode(), Below(layout, "Box"));
    EXPECT_EQ(child->GetParent(), &tree);
}

TEST_F(InitChildrenTest, DeletingAWidgetDeletesTheChildrenItRegisteredAtEveryDepth)
{
    int deleted = 0;
    // Created with new so that it can be deleted before the count is read.
    auto* tree = new CProbeWidget("", {{"Frame", "", {}}});
    tree->Init(Load("Test/Tree.csb"));
    // One counter sits directly below the tree and one below its child "Frame". Neither was ever
    // bound to a node, yet both are deleted with the tree, which makes 2.
    tree->RegisterChild<CCountedWidget>("Box", &deleted);
    tree->Child(0)->RegisterChild<CCountedWidget>("Item", &deleted);
    delete tree;
    EXPECT_EQ(deleted, 2);
}

} // namespace
