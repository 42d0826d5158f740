/*
 * Checks which drawing calls a clipping panel makes, and in what order, without a graphics
 * backend. The test visits a panel with a renderer that turns each call into a line of text, then
 * compares the whole log, so a missing, extra or misplaced call fails.
 */
#include "Support/EngineFixture.h"

#include <sstream>
#include <string>
#include <vector>

using namespace cocos2d;

namespace {

// Stands in for the GL backend and writes down what a visit asks of it.
class RecordingRenderer : public Renderer
{
public:
    bool isDrawing() const override { return true; }
    // Notes the bottom left and top right corners; texture, program and blending are left out of
    // the log.
    void drawQuad(const V2F_C4B_T2F_Quad& quad, Texture2D*, GLProgramState*, const BlendFunc&) override
    {
        std::ostringstream line;
        line << "quad " << quad.bl.vertices.x << "," << quad.bl.vertices.y << " " << quad.tr.vertices.x << ","
             << quad.tr.vertices.y;
        _log.push_back(line.str());
    }
    void pushClip(float alphaThreshold, bool inverted) override
    {
        _log.push_back(std::string("clip ") + (alphaThreshold >= 1.0f ? "whole quads" : "by alpha") +
                       (inverted ? " inverted" : ""));
    }
    void beginClippedContent() override { _log.push_back("content"); }
    void popClip() override { _log.push_back("pop"); }

    std::vector<std::string> _log;
};

class ClippingDrawTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The search path belongs to a shared FileUtils instance, so TearDown empties it again.
        FileUtils::getInstance()->setSearchPaths({GALDMERE_LAYOUT_TEST_DATA});
    }

    void TearDown() override
    {
        FileUtils::getInstance()->setSearchPaths({});
        EngineFixture::TearDown();
    }
};

TEST_F(ClippingDrawTest, ClippingLayoutMasksItsChildrenToItsRectangle)
{
    ui::Layout* panel = ui::Layout::create();
    panel->setContentSize(Size(100.0f, 50.0f));
    panel->setPosition(Vec2(10.0f, 20.0f));
    ui::ImageView* picture = ui::ImageView::create("Gfx/Wide.png");
    picture->setPosition(Vec2(4.0f, 2.0f));
    panel->addChild(picture);

    RecordingRenderer renderer;
    panel->visit(&renderer, AffineTransform::IDENTITY, 0);
    // The picture is placed by its middle: 10 + 4 and 20 + 2 give the centre 14,22, and its size
    // of 8 by 4 then spans 10,20 to 18,24.
    EXPECT_EQ(renderer._log, (std::vector<std::string>{"quad 10,20 18,24"}));

    renderer._log.clear();
    panel->setClippingEnabled(true);
    panel->visit(&renderer, AffineTransform::IDENTITY, 0);
    // The mask's quad is the panel's own rectangle and must come between the clip and the content;
    // the children follow, and the pop ends the clipping.
    EXPECT_EQ(renderer._log, (std::vector<std::string>{"clip whole quads", "quad 10,20 110,70", "content",
                                                       "quad 10,20 18,24", "pop"}));

    // A hidden panel draws nothing, mask included.
    renderer._log.clear();
    panel->setVisible(false);
    panel->visit(&renderer, AffineTransform::IDENTITY, 0);
    EXPECT_TRUE(renderer._log.empty());
}

} // namespace
