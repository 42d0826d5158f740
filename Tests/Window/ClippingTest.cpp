// Clipping by a stencil node, normal, inverted, by alpha, and nested.
#include "Support/WindowFixture.h"

using namespace cocos2d;
using namespace WindowTest;

namespace
{
// Red marks what the clipping let through, black where nothing was drawn.
const Color4B kRed(255, 0, 0, 255);
const Color4B kBlack(0, 0, 0, 255);
} // namespace

class WindowClippingTest : public CWindowFixture
{
protected:
    // A clipping node over the whole window whose child paints everything red.
    ClippingNode* ClipWithStencil(Node* stencil)
    {
        // The stencil only gives the clip its shape and is not painted itself: its white does not
        // turn up in the frames.
        ClippingNode* clipper = ClippingNode::create(stencil);
        clipper->addChild(SpriteAt(SolidTexture(kRed), 0, 0, kWidth, kHeight));
        _scene->addChild(clipper);
        return clipper;
    }
};

TEST_F(WindowClippingTest, ChildShowsOnlyInsideTheStencilOrOutsideWhenInverted)
{
    // The square covers 100 to 150 on both axes: 125 is inside, 50 outside, and 160 lies 10 beyond
    // the right edge.
    ClippingNode* clipper = ClipWithStencil(SpriteAt(SolidTexture(Color4B(255, 255, 255, 255)), 100, 100, 50, 50));
    SFrame frame = DrawFrame();
    EXPECT_TRUE(Near(frame.At(125, 125), kRed));
    EXPECT_TRUE(Near(frame.At(50, 50), kBlack));
    EXPECT_TRUE(Near(frame.At(160, 125), kBlack));

    clipper->setInverted(true);
    frame = DrawFrame();
    EXPECT_TRUE(Near(frame.At(125, 125), kBlack));
    EXPECT_TRUE(Near(frame.At(50, 50), kRed));
}

TEST_F(WindowClippingTest, AlphaThresholdLeavesOutTransparentStencilPixels)
{
    // Left half transparent, right half opaque.
    Texture2D* half = MakeTexture({Color4B(255, 255, 255, 0), Color4B(255, 255, 255, 255)}, 2, 1);
    // Nearest filtering keeps a hard edge at x 100. Linear filtering would ramp the alpha between
    // the texel centres, from x 50 to 150.
    half->setAliasTexParameters();
    ClippingNode* clipper = ClipWithStencil(SpriteAt(half, 0, 0, 200, 100));
    // Stencil pixels count only where their alpha is above 0.5: 0 at x 50 fails, 1 at x 150
    // passes.
    clipper->setAlphaThreshold(0.5f);
    SFrame frame = DrawFrame();
    EXPECT_TRUE(Near(frame.At(50, 50), kBlack));
    EXPECT_TRUE(Near(frame.At(150, 50), kRed));

    // At 1 the stencil's whole quad counts.
    clipper->setAlphaThreshold(1.0f);
    EXPECT_TRUE(Near(DrawFrame().At(50, 50), kRed));
}

TEST_F(WindowClippingTest, NestedClippersIntersectAndRestoreAfterwards)
{
    Texture2D* white = SolidTexture(Color4B(255, 255, 255, 255));
    // Outer spans x 0 to 150 and inner 100 to 320, so red can show only from 100 to 150.
    ClippingNode* outer = ClippingNode::create(SpriteAt(white, 0, 0, 150, 240));
    ClippingNode* inner = ClippingNode::create(SpriteAt(white, 100, 0, 220, 240));
    inner->addChild(SpriteAt(SolidTexture(kRed), 0, 0, kWidth, kHeight));
    outer->addChild(inner);
    _scene->addChild(outer);
    // Drawn after both levels ended: unclipped.
    _scene->addChild(SpriteAt(SolidTexture(Color4B(0, 255, 0, 255)), 0, 200, kWidth, 40));
    SFrame frame = DrawFrame();
    EXPECT_TRUE(Near(frame.At(50, 100), kBlack));  // outer only
    EXPECT_TRUE(Near(frame.At(125, 100), kRed));   // both
    EXPECT_TRUE(Near(frame.At(200, 100), kBlack)); // inner only
    // The green bar crosses the whole width. Its x 10 lies outside inner's stencil and x 310
    // outside outer's, so a stencil test left on by either level would cut one of them away.
    EXPECT_TRUE(Near(frame.At(10, 220), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(Near(frame.At(310, 220), Color4B(0, 255, 0, 255)));
}
