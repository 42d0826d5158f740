// A label drawn into a real window: its picture lands in its box the right
// way up. Skipped without a display, like the other window tests.
#include "TextFixture.h"

#include "Support/WindowFixture.h"

using namespace cocos2d;
using namespace WindowTest;

namespace {

class LabelWindowTest : public CWindowFixture
{
};

TEST_F(LabelWindowTest, PictureFillsTheBoxFromItsTopLeft)
{
    Label* label = makeLabel("Hg", 42.0f);
    label->setTextColor(Color4B::WHITE);
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    label->setPosition(100.0f, 100.0f);
    _scene->addChild(label);
    const TextRasterizer::Picture picture = label->renderPicture();
    ASSERT_GT(picture.width, 0);
    const SFrame frame = DrawFrame();
    int opaque = 0;
    int mismatches = 0;
    for (int y = 0; y < picture.height; ++y)
    {
        for (int x = 0; x < picture.width; ++x)
        {
            const unsigned char alpha = picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4 + 3];
            if (alpha != 0 && alpha != 255)
            {
                continue;
            }
            // Picture rows run from the top; the frame's from the bottom.
            const Color4B seen = frame.At(100 + x, 100 + picture.height - 1 - y);
            const bool white = seen.r > 200;
            opaque += alpha == 255;
            mismatches += white != (alpha == 255);
        }
    }
    EXPECT_GT(opaque, 100);
    EXPECT_EQ(mismatches, 0);
}

} // namespace
