/*
 * Tests that CSLoader turns layout files and JSON texts into node trees and timelines, and refuses
 * unsound ones with a usable message. The fixture points the search path at small test layouts and
 * empties the loader's cache around each test, so no test sees what another loaded. A refused load
 * returns null; createNode leaves its message in getLastError, while createNodeFromText writes it
 * to the string it is given. The last test checks the validator, which compares a layout with the
 * node and animation names expected of it.
 */
#include "Studio/LayoutFixture.h"
#include "Scene/Label.h"

#include <string>
#include <vector>

using namespace cocos2d;
using namespace cocostudio::timeline;

namespace {

class LoaderTest : public LayoutFixture
{
};

// Goes down one direct child per name and gives null as soon as a name is not found, so a wrong
// path fails the caller's ASSERT_NE instead of crashing. An empty list gives the node itself.
Node* path(Node* node, std::initializer_list<const char*> names)
{
    for (const char* name : names)
    {
        if (node == nullptr)
        {
            return nullptr;
        }
        node = node->getChildByName(name);
    }
    return node;
}

TEST_F(LoaderTest, LayoutBuildsTypedNamedNodes)
{
    Node* root = CSLoader::createNode("Widget.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "WidgetRoot");
    EXPECT_EQ(root->getContentSize(), Size(400.0f, 200.0f));
    // The cast gives null both for a missing node and for one of another type, so the assertion
    // below covers the two.
    ui::Layout* panel = dynamic_cast<ui::Layout*>(path(root, {"Root", "Panel"}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), Vec2(10.0f, 20.0f));
    EXPECT_TRUE(panel->isTouchEnabled());
    ui::Text* text = dynamic_cast<ui::Text*>(path(root, {"Root", "Panel", "Text"}));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Hello");
    EXPECT_EQ(text->getFontSize(), 20.0f);
    // The text takes the size of what it shows.
    ASSERT_NE(text->getLabel(), nullptr);
    // Without this check the equality below would also pass if both sizes were zero.
    EXPECT_GT(text->getContentSize().width, 0.0f);
    EXPECT_EQ(text->getContentSize(), text->getLabel()->getContentSize());
    ui::ImageView* icon = dynamic_cast<ui::ImageView*>(path(root, {"Root", "Icon"}));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(icon->getContentSize(), Size(64.0f, 64.0f));
    EXPECT_NE(path(root, {"Root", "Clipper", "Mask"}), nullptr);
    // Without a size of its own an image takes its picture's.
    ui::ImageView* picture = dynamic_cast<ui::ImageView*>(path(root, {"Root", "Picture"}));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getContentSize(), Size(8.0f, 4.0f));
    picture->loadTexture("Gfx/Tall.png");
    EXPECT_EQ(picture->getContentSize(), Size(3.0f, 6.0f));
    // The icon has a size of its own in the layout, so the same 3 by 6 picture that resized the
    // node above leaves it at 64 by 64.
    icon->loadTexture("Gfx/Tall.png");
    EXPECT_EQ(icon->getContentSize(), Size(64.0f, 64.0f));
    EXPECT_TRUE(CSLoader::getLastError().empty());
}

TEST_F(LoaderTest, InstancedLayoutBindsItsNamesAndRunsItsTimelineOnTheInstance)
{
    Node* parent = CSLoader::createNode("Parent.csb");
    ASSERT_NE(parent, nullptr);
    // The tree has to be in the running scene, whose frames advance the timelines started below.
    _scene->addChild(parent);
    Node* child = path(parent, {"Root", "Child"});
    ASSERT_NE(child, nullptr);
    // The parent's entry renames and places the instance; the instanced tree keeps its own names.
    EXPECT_EQ(child->getPosition(), Vec2(300.0f, 400.0f));
    EXPECT_EQ(child->getContentSize(), Size(400.0f, 200.0f));
    Node* panel = path(child, {"Root", "Panel"});
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(path(parent, {"Root", "Second"})->isVisible());
    // The instance's timeline came with it, showing frame 0.
    EXPECT_EQ(child->getNumberOfRunningActions(), 1);
    // The layout itself places the panel at (10, 20), as the test above shows; (0, 0) therefore
    // proves that frame 0 of the timeline has been applied and not merely loaded.
    EXPECT_EQ(panel->getPosition(), Vec2(0.0f, 0.0f));
    EXPECT_EQ(panel->getOpacity(), 0);

    // A widget bound to the instance runs the instanced file's timeline on it.
    ActionTimeline* own = CSLoader::createTimeline("Widget.csb");
    // This is a second timeline on a node that already runs the one it came with; the panel must
    // follow the one that is played.
    child->runAction(own);
    std::vector<int> ends;
    own->addFrameEndCallFunc(10, "OnShowAnimEnd", [&ends, own] { ends.push_back(own->getCurrentFrame()); });
    own->play("Show", false);
    // The parent's timeline addresses the instance by its path.
    ActionTimeline* outer = CSLoader::createTimeline("Parent.csb");
    parent->runAction(outer);
    outer->play("Show", false);
    step(10);
    // A single entry means that the callback ran once, on the frame where "Show" ends, although
    // two timelines of the same file run on the instance.
    EXPECT_EQ(ends, std::vector<int>{10});
    EXPECT_EQ(panel->getPosition(), Vec2(100.0f, 50.0f));
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_EQ(child->getScale(), 1.0f);
    // The other instance's nodes are its own.
    EXPECT_EQ(path(parent, {"Root", "Second", "Root", "Panel"})->getPosition(), Vec2(0.0f, 0.0f));
}

TEST_F(LoaderTest, LabelsShowTheirTextsThroughTheResolverWhileOneIsSet)
{
    const std::string layout = R"({ "node": { "name": "Root", "children": [
        { "type": "Text", "name": "Key", "text": "GREETING" }, { "type": "Text", "name": "Empty", "text": "" } ] } })";
    std::vector<std::string> asked;
    // The resolver is shared by all loading and holds a reference to a local vector, so it must be
    // cleared before this test ends. That happens right after the first build, ahead of the
    // assertions, because a failing ASSERT leaves the function at once.
    CSLoader::setTextResolver([&asked](const std::string& text) {
        asked.push_back(text);
        return text == "GREETING" ? std::string("Dzień dobry") : text;
    });
    Node* resolved = CSLoader::createNodeFromText(layout, "Texts.csb", nullptr);
    CSLoader::setTextResolver(nullptr);
    // The same text built again without a resolver shows the key as written.
    Node* written = CSLoader::createNodeFromText(layout, "Texts.csb", nullptr);
    ASSERT_NE(resolved, nullptr);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(dynamic_cast<ui::Text*>(resolved->getChildByName("Key"))->getString(), "Dzień dobry");
    EXPECT_EQ(dynamic_cast<ui::Text*>(resolved->getChildByName("Empty"))->getString(), "");
    // Each text is asked for once, in layout order, the empty one included; the second build adds
    // nothing.
    EXPECT_EQ(asked, (std::vector<std::string>{"GREETING", ""}));
    EXPECT_EQ(dynamic_cast<ui::Text*>(written->getChildByName("Key"))->getString(), "GREETING");
}

TEST_F(LoaderTest, MissingFilesGiveNull)
{
    EXPECT_EQ(CSLoader::createTimeline("Widgets/NoSuchWidget.csb"), nullptr);
    EXPECT_EQ(CSLoader::createTimeline("Widgets/MerchantWidget/PlayerTradeWidget"), nullptr);
    EXPECT_EQ(CSLoader::createNode("Widgets/NoSuchWidget.csb"), nullptr);
    EXPECT_NE(CSLoader::getLastError().find("Widgets/NoSuchWidget.csb"), std::string::npos);

    // A layout asked for before its folder is searched is found once it is.
    FileUtils::getInstance()->setSearchPaths({});
    // The cache was emptied in SetUp and this test has not loaded the file yet, so the lookup
    // really misses. The load after the path is restored then shows that a miss is not remembered.
    EXPECT_EQ(CSLoader::createNode("Widget.csb"), nullptr);
    FileUtils::getInstance()->setSearchPaths({GALDMERE_LAYOUT_TEST_DATA});
    EXPECT_NE(CSLoader::createNode("Widget.csb"), nullptr);
}

TEST_F(LoaderTest, UnsoundFilesAreRefusedWithMessagesNamingFileAndPlace)
{
    struct Case
    {
        const char* file;
        // Every fragment has to occur in the one message, in any order.
        std::vector<std::string> fragments;
    };
    const Case cases[] = {
        {"BadAnimation.csb", {"BadAnimation.csb", "animation \"Burn\"", "outside the timeline"}},
        {"SelfInstance.csb", {"SelfInstance.csb", "instances itself"}},
        {"MissingInstance.csb", {"MissingInstance.csb", "Ghost", "NoSuchLayout.csb"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        // The whole file is refused: "BadAnimation.csb" gives no node tree although its fault lies
        // in an animation, and at the end of the test no timeline either.
        EXPECT_EQ(CSLoader::createNode(c.file), nullptr);
        for (const std::string& fragment : c.fragments)
        {
            EXPECT_NE(CSLoader::getLastError().find(fragment), std::string::npos) << CSLoader::getLastError();
        }
    }
    EXPECT_EQ(CSLoader::createTimeline("BadAnimation.csb"), nullptr);
}

TEST_F(LoaderTest, MalformedTextsGiveClearMessages)
{
    struct Case
    {
        const char* text;
        const char* fragment;
    };
    // Each text breaks one rule, and its fragment is the part of the message that names it. The
    // misspelt "warnign" and "posiiton" are intended: unknown words must be reported, not skipped.
    // In [1, 2, 300] the count is right but 300 exceeds a colour component's 255. An animation
    // from 8 to 2 has no frames, just like one without a range, and frame 11 lies past a duration
    // of 10. "#0/B" is the child at index 0 named "B".
    const Case cases[] = {
        {"", "not a valid JSON text"},
        {"{\"node\": {\"name\": \"A\"", "not a valid JSON text"},
        {"[1, 2]", "must be a JSON object"},
        {"{}", "has no \"node\""},
        {"{\"node\": {}, \"extra\": 1}", "unknown property \"extra\""},
        {"{\"node\": {\"name\": 5}}", "\"name\" must be a text"},
        {"{\"node\": {\"position\": [1]}}", "\"position\" must be an array of 2 numbers"},
        {"{\"node\": {\"color\": [1, 2, 300]}}", "\"color\" must be an array of 3 whole numbers"},
        {"{\"node\": {\"type\": \"Button\"}}", "\"type\" has the unknown value \"Button\""},
        {"{\"node\": {\"leaves\": \"lesson warnign\"}}", "\"leaves\" has the unknown word \"warnign\""},
        {"{\"node\": {\"leaves\": 1}}", "\"leaves\" must be a text of words"},
        {"{\"node\": {\"children\": [{\"name\": \"B\", \"posiiton\": [0, 0]}]}}", "node \"#0/B\": unknown property"},
        {"{\"node\": {\"type\": \"Instance\"}}", "needs the \"file\""},
        {"{\"node\": {\"type\": \"Instance\", \"file\": \"Widgets/../../secret.csb\"}}",
         "\"file\" must be a relative resource name"},
        {"{\"node\": {\"type\": \"Sprite\", \"texture\": \"/dev/stdin\"}}", "\"texture\" must be a relative resource name"},
        {"{\"node\": {}, \"timeline\": {\"animations\": []}}", "\"duration\""},
        {"{\"node\": {}, \"timeline\": {\"duration\": 10, \"animations\": [{\"name\": \"Show\"}]}}",
         "animation \"Show\": the animation has no frames"},
        {"{\"node\": {}, \"timeline\": {\"duration\": 10, \"animations\": [{\"name\": \"Hide\", \"start\": 8, \"end\": 2}]}}",
         "animation \"Hide\": the animation has no frames"},
        {"{\"node\": {}, \"timeline\": {\"duration\": 10, \"animations\": [{\"name\": \"Idle\", \"start\": -1, \"end\": 2}]}}",
         "animation \"Idle\": frames -1 to 2 lie outside the timeline"},
        {"{\"node\": {}, \"timeline\": {\"duration\": 10, \"animations\": [{\"name\": \"A\", \"start\": 0, \"end\": 2},"
         " {\"name\": \"A\", \"start\": 3, \"end\": 4}]}}",
         "used twice"},
        {"{\"node\": {}, \"timeline\": {\"duration\": 10, \"tracks\": [{\"property\": \"position\", \"frames\":"
         " [{\"frame\": 11, \"value\": [0, 0]}]}]}}",
         "\"frame\" must be a frame of the timeline"},
        {"{\"node\": {}, \"timeline\": {\"duration\": 10, \"tracks\": [{\"property\": \"visible\", \"frames\":"
         " [{\"frame\": 1, \"value\": 3}]}]}}",
         "\"value\" must be true or false"},
        {"{\"node\": {}, \"timeline\": {\"duration\": 10, \"tracks\": [{\"property\": \"skew\"}]}}",
         "unknown value \"skew\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // A fresh string for each case keeps an earlier message from satisfying the checks.
        std::string error;
        EXPECT_EQ(CSLoader::createNodeFromText(c.text, "Bad.csb", &error), nullptr);
        // Searching backwards from position 0 can match only at the very start, so the message has
        // to begin with the file name.
        EXPECT_EQ(error.rfind("Bad.csb", 0), 0u) << error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }

    std::string deep;
    for (int i = 0; i < 100; ++i)
    {
        deep += "{\"children\": [";
    }
    // The text is well-formed JSON, so only its depth can be refused. With two levels instead of
    // 100 it would read {"node": {"children": [{"children": [{}]}]}}.
    deep = "{\"node\": " + deep + "{}";
    for (int i = 0; i < 100; ++i)
    {
        deep += "]}";
    }
    deep += "}";
    std::string error;
    EXPECT_EQ(CSLoader::createNodeFromText(deep, "Deep.csb", &error), nullptr);
    EXPECT_NE(error.find("deeper than"), std::string::npos) << error;
}

TEST_F(LoaderTest, ValidatorReportsMissingNodesAndAnimations)
{
    // A node may be asked for by its bare name at any depth, as "Mask" inside "Clipper", or by a
    // path, as "Root/Icon".
    EXPECT_TRUE(LayoutValidator::validate("Widget.csb", {"Panel", "Root/Icon", "Mask"}, {"Show", "Hide", "Idle"})
                    .empty());
    // The panel belongs to the instance, so only the path through "Child" finds it. "Idle" exists
    // in the instanced file, but the parent's own table lacks it. Missing nodes are listed before
    // missing animations.
    std::vector<std::string> problems =
        LayoutValidator::validate("Parent.csb", {"Child", "Root/Panel", "Root/Child/Root/Panel"}, {"Show", "Idle"});
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "Parent.csb: the node \"Root/Panel\" is missing");
    EXPECT_EQ(problems[1], "Parent.csb: the animation \"Idle\" is missing");
    // With no names to look for, the one problem is the loader's refusal of the file.
    problems = LayoutValidator::validate("BadAnimation.csb", {}, {});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Burn"), std::string::npos);
}

} // namespace
