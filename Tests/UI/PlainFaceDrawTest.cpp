/*
 * Checks how layouts, check boxes and sliders without pictures are drawn as plain coloured
 * rectangles. Draw visits a node with a renderer that keeps the quads in the order they are drawn,
 * back to front, so an index in the result says which part lies on top. The tests then compare
 * rectangles, tints, programs and textures, where a colour's texture stands for the face.
 */
#include "Support/EngineFixture.h"
#include "UI/PlainFace.h"

#include <string>
#include <vector>

using namespace cocos2d;

namespace {

// One drawn quad: its corners, the picture it shows, its tint and the program it was drawn with.
struct SQuad
{
    Rect rect;
    Texture2D* texture;
    // Taken from the bottom left corner alone.
    Color4B color;
    // Null when the widget was given no program, as the cloned panel's child shows.
    GLProgramState* program;
};

class QuadRenderer : public Renderer
{
public:
    bool isDrawing() const override { return true; }
    void drawQuad(const V2F_C4B_T2F_Quad& quad, Texture2D* texture, GLProgramState* program,
                  const BlendFunc&) override
    {
        _quads.push_back({Rect(quad.bl.vertices.x, quad.bl.vertices.y, quad.tr.vertices.x - quad.bl.vertices.x,
                               quad.tr.vertices.y - quad.bl.vertices.y),
                          texture, quad.bl.colors, program});
    }
    std::vector<SQuad> _quads;
};

::testing::AssertionResult Same(const Rect& actual, const Rect& expected)
{
    if (actual.equals(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rect " << actual.origin.x << "," << actual.origin.y << " "
                                         << actual.size.width << "x" << actual.size.height << ", expected "
                                         << expected.origin.x << "," << expected.origin.y << " "
                                         << expected.size.width << "x" << expected.size.height;
}

// Asking for the same colour again gives the same texture object, so faces can be compared by
// pointer.
Texture2D* Face(GLubyte r, GLubyte g, GLubyte b) { return ui::plainColorTexture(Color3B(r, g, b)); }

class PlainFaceDrawTest : public EngineFixture
{
protected:
    std::vector<SQuad> Draw(Node* node)
    {
        QuadRenderer renderer;
        node->visit(&renderer, AffineTransform::IDENTITY, 0);
        return renderer._quads;
    }
};

TEST_F(PlainFaceDrawTest, LayoutFillsItsRectangleWithItsBackgroundColourUnderItsChildren)
{
    std::string error;
    Node* root = CSLoader::createNodeFromText(R"({ "node": { "name": "Screen", "children": [
        { "type": "Layout", "name": "Frame", "size": [200, 100], "position": [10, 20],
          "backgroundColor": [200, 180, 40], "backgroundOpacity": 128, "children": [
            { "type": "Layout", "name": "Inner", "size": [100, 50], "position": [5, 5], "backgroundColor": [10, 20, 30] }
        ] },
        { "type": "Layout", "name": "Bare", "size": [50, 50] }
    ] } })",
                                              "Faces.csb", &error);
    // Ends the test with the loader's message, as the lines below need the tree.
    ASSERT_NE(root, nullptr) << error;
    std::vector<SQuad> quads = Draw(root);
    ASSERT_EQ(quads.size(), 2u) << "a panel without a background colour draws nothing";
    EXPECT_TRUE(Same(quads[0].rect, Rect(10.0f, 20.0f, 200.0f, 100.0f)));
    EXPECT_EQ(quads[0].texture, Face(200, 180, 40));
    // The background's opacity reaches the quad as its alpha, while the colour itself is in the
    // texture.
    EXPECT_EQ(quads[0].color.a, 128);
    // The child's position adds to its parent's: 10 + 5 and 20 + 5.
    EXPECT_TRUE(Same(quads[1].rect, Rect(15.0f, 25.0f, 100.0f, 50.0f)));
    EXPECT_EQ(quads[1].texture, Face(10, 20, 30));
    // The inner panel's opacity is its own background's (255) times its parent's displayed opacity.
    EXPECT_EQ(quads[1].color.a, 255);

    // A fade of the panel fades its background and, cascading, the child's; a tint tints it.
    ui::Layout* frame = root->getChildByName<ui::Layout*>("Frame");
    frame->setOpacity(128);
    frame->setColor(Color3B(255, 0, 0));
    quads = Draw(root);
    ASSERT_EQ(quads.size(), 2u);
    // Background opacity and panel opacity multiply: 128 * 128 / 255 is 64.
    EXPECT_EQ(quads[0].color.a, 64);
    // The tint goes into the quad's vertex colour and doesn't replace the face's texture.
    EXPECT_EQ(quads[0].color.r, 255);
    EXPECT_EQ(quads[0].color.g, 0);
    // The child takes the panel's opacity of 128 but not the 128 of the panel's background,
    // otherwise it would be 64 too.
    EXPECT_EQ(quads[1].color.a, 128);

    // A clone keeps the face; a grey-scale program reaches the face as it would a picture.
    ui::Widget* copy = frame->clone();
    GLProgramState* grey = GLProgramState::getOrCreateWithGLProgram(
        GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_GRAYSCALE));
    copy->setGLProgramState(grey);
    quads = Draw(copy);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].texture, Face(200, 180, 40));
    EXPECT_EQ(quads[0].program, grey);
    // A program set on a widget isn't passed down to its children, unlike opacity.
    EXPECT_EQ(quads[1].program, nullptr);
}

TEST_F(PlainFaceDrawTest, CheckBoxShowsAMarkOnlyWhileSelected)
{
    ui::CheckBox* box = ui::CheckBox::create();
    // With the anchor at the corner, the drawn rectangles start at 0,0.
    box->setAnchorPoint(Vec2::ZERO);
    box->setContentSize(Size(60.0f, 60.0f));
    std::vector<SQuad> quads = Draw(box);
    // Unselected, there are two faces, the frame and then the box on it. Selecting adds the mark
    // as a third on top.
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_TRUE(Same(quads[0].rect, Rect(0.0f, 0.0f, 60.0f, 60.0f)));
    // Asks only that the box overlaps the frame, so its exact inset is left open.
    EXPECT_TRUE(Rect(0.0f, 0.0f, 60.0f, 60.0f).intersectsRect(quads[1].rect));
    EXPECT_NE(quads[0].texture, quads[1].texture) << "the frame and the box differ";

    box->setSelected(true);
    quads = Draw(box);
    ASSERT_EQ(quads.size(), 3u);
    // The mark is half the box's size and centred: (60 - 30) / 2 = 15.
    EXPECT_TRUE(Same(quads[2].rect, Rect(15.0f, 15.0f, 30.0f, 30.0f)));
    EXPECT_NE(quads[2].texture, quads[1].texture) << "the mark stands out from the box";
}

TEST_F(PlainFaceDrawTest, SliderThumbFollowsThePercentInsideTheBar)
{
    ui::Slider* slider = ui::Slider::create();
    slider->setAnchorPoint(Vec2::ZERO);
    slider->setContentSize(Size(400.0f, 40.0f));
    struct SCase
    {
        int percent;
        float thumbLeft;
        // Expected width of the filled part, which reaches to the middle of the thumb.
        float filled;
    };
    // The thumb is 20 wide and stays inside the 400 of the bar.
    for (const SCase& c : {SCase{0, 0.0f, 10.0f}, SCase{50, 190.0f, 200.0f}, SCase{100, 380.0f, 390.0f}})
    {
        // The thumb's left edge has 400 - 20 = 380 to travel, so 50 percent puts it at 190. The
        // filled part adds half a thumb, which makes 200.
        slider->setPercent(c.percent);
        std::vector<SQuad> quads = Draw(slider);
        // The order is the bar, the filled part and then the thumb. Even at 0 percent the filled
        // part is drawn, 10 wide.
        ASSERT_EQ(quads.size(), 3u) << c.percent;
        EXPECT_EQ(quads[0].rect.size.width, 400.0f) << "the whole bar";
        EXPECT_FLOAT_EQ(quads[1].rect.size.width, c.filled) << c.percent;
        EXPECT_TRUE(Same(quads[2].rect, Rect(c.thumbLeft, 0.0f, 20.0f, 40.0f))) << c.percent;
    }
}

} // namespace
