// A small scene drawn into a real window and read back: sprites with their
// tint, blending, flips and texture parts, nine-slice stretching, letterboxing
// and particles.
#include "Support/WindowFixture.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "Renderer/GLContext.h"

using namespace cocos2d;
using namespace WindowTest;

namespace
{
// Draws small scenes through the fixture's window, reads the frame back and compares single pixels
// with colours that can be worked out by hand. A test hangs its nodes on _scene, calls DrawFrame
// and probes points a few pixels to either side of an expected edge, with y counted from the
// bottom of the window. Some tests then change a state, the GL context or the whole window and
// draw again, to see what has to be built anew. The textures are flat colours or a few hard-edged
// pixels, so a wrong pixel points at placement, order or blending.
const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kBlack(0, 0, 0, 255);
const Color4B kWhite(255, 255, 255, 255);
} // namespace

class WindowDrawTest : public CWindowFixture
{
};

TEST_F(WindowDrawTest, SpriteCoversItsBoxOnly)
{
    _scene->addChild(SpriteAt(SolidTexture(kRed), 100, 50, 40, 30));
    SFrame frame = DrawFrame();
    // The box spans x 100 to 140 and y 50 to 80. Two probes lie just inside opposite corners, the
    // other three 2 pixels outside the left, right and top edges, so a shift or a wrong size of a
    // few pixels shows.
    EXPECT_TRUE(Near(frame.At(101, 51), kRed));
    EXPECT_TRUE(Near(frame.At(138, 78), kRed));
    EXPECT_TRUE(Near(frame.At(98, 60), kBlack));
    EXPECT_TRUE(Near(frame.At(142, 60), kBlack));
    EXPECT_TRUE(Near(frame.At(120, 82), kBlack));
}

TEST_F(WindowDrawTest, ChildrenFollowTheParentsTransformAndOrder)
{
    // A parent moved and scaled; its child's box lands under that transform, and a child
    // with a negative z-order is drawn behind the parent.
    Sprite* parent = SpriteAt(SolidTexture(kBlue), 0, 0, 100, 100);
    // The parent covers 50 to 150 on both axes. The children's positions are scaled by 25 with it,
    // so their numbers are not window pixels.
    parent->setPosition(50, 50);
    _scene->addChild(parent);
    Sprite* front = Sprite::createWithTexture(SolidTexture(kGreen));
    front->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    front->setPosition(2, 2); // texture pixels: the parent scales by 25
    parent->addChild(front, 1);
    // Left at the parent's origin, the red child covers the same 50 to 150 as the parent. Only the
    // draw order then decides whether (60, 60) is red or blue.
    Sprite* behind = Sprite::createWithTexture(SolidTexture(kRed));
    behind->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    parent->addChild(behind, -1);
    SFrame frame = DrawFrame();
    EXPECT_TRUE(Near(frame.At(60, 60), kBlue));   // the red child is hidden behind the parent
    // The green child starts at 50 + 2 * 25 = 100, so this point lies on both it and the parent,
    // and green shows that z-order 1 is drawn on top.
    EXPECT_TRUE(Near(frame.At(110, 110), kGreen)); // (50 + 2 * 25, ...) onwards
    EXPECT_TRUE(Near(frame.At(149, 149), kGreen));
}

TEST_F(WindowDrawTest, ColourOpacityAndBlendFunctions)
{
    // One sprite setting and the colour it must leave on the blue backdrop. With half opacity,
    // white adds 255 * 128 / 255 = 128 to each channel and blue keeps 127 of its own, which gives
    // (128, 128, 255). With blending disabled the source is copied, so opacity 128 does not weaken
    // the green.
    struct SCase
    {
        const char* name;
        Color3B tint;
        GLubyte opacity;
        BlendFunc blend;
        Color4B expected;
    };
    // Drawn over blue.
    const SCase cases[] = {
        {"tint halves white", Color3B(128, 128, 128), 255, BlendFunc::ALPHA_NON_PREMULTIPLIED, Color4B(128, 128, 128, 255)},
        {"half opacity mixes", Color3B::WHITE, 128, BlendFunc::ALPHA_NON_PREMULTIPLIED, Color4B(128, 128, 255, 255)},
        {"additive adds", Color3B(255, 0, 0), 255, BlendFunc::ADDITIVE, Color4B(255, 0, 255, 255)},
        {"opaque replaces", Color3B(0, 255, 0), 128, BlendFunc::DISABLE, Color4B(0, 255, 0, 255)},
    };
    for (const SCase& item : cases)
    {
        SCOPED_TRACE(item.name);
        // Starts each case from an empty scene; a sprite left from the case before would be
        // blended in as well.
        _scene->removeAllChildren();
        _scene->addChild(SpriteAt(SolidTexture(kBlue), 0, 0, kWidth, kHeight));
        Sprite* sprite = SpriteAt(SolidTexture(kWhite), 10, 10, 50, 50);
        sprite->setColor(item.tint);
        sprite->setOpacity(item.opacity);
        sprite->setBlendFunc(item.blend);
        _scene->addChild(sprite);
        SFrame frame = DrawFrame();
        EXPECT_TRUE(Near(frame.At(30, 30), item.expected));
        // Outside the sprite's 10 to 60 box the backdrop must be untouched, whatever the blend
        // function.
        EXPECT_TRUE(Near(frame.At(100, 100), kBlue));
    }
}

TEST_F(WindowDrawTest, PictureFilesAreDecodedWhenFirstDrawnAndReadAgainForANewContext)
{
    // The file's pixels are dropped once GL holds them; a new context must get them from the file.
    const Color4B pixels[] = {kRed, kGreen, kBlue, kWhite};
    Image image;
    // The colours are handed over as raw bytes, r, g, b, a for each pixel, with the top row first:
    // red and green above blue and white.
    ASSERT_TRUE(image.initWithRawData(&pixels[0].r, 2, 2));
    // A writable array and not a string constant, because mkdtemp writes the folder's real name
    // over the X's.
    char folder[] = "/tmp/galdmere-draw-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/quarters.png";
    ASSERT_TRUE(image.saveToFile(path, false));
    Texture2D* quarters = Director::getInstance()->getTextureCache()->addImage(path);
    ASSERT_NE(quarters, nullptr);
    quarters->setAliasTexParameters();
    _scene->addChild(SpriteAt(quarters, 0, 0, 100, 100));
    // The first pass draws from the file as loaded. The call at the end of the pass announces a
    // new context, so the second pass can only show the same four colours if the pixels were read
    // from the file again. The file must therefore stay in place until the loop is over.
    for (const char* context : {"the first", "a new"})
    {
        SCOPED_TRACE(context);
        SFrame frame = DrawFrame();
        EXPECT_TRUE(Near(frame.At(25, 75), kRed));
        EXPECT_TRUE(Near(frame.At(75, 75), kGreen));
        EXPECT_TRUE(Near(frame.At(25, 25), kBlue));
        EXPECT_TRUE(Near(frame.At(75, 25), kWhite));
        GLContext::onCreated();
    }
    Director::getInstance()->getTextureCache()->removeTexture(quarters);
    // The file goes before its folder, since rmdir only removes an empty one.
    std::remove(path.c_str());
    rmdir(folder);
}

TEST_F(WindowDrawTest, LabelsArePaintedAgainForANewContext)
{
    // A label's pixels go to GL only; a new context has none of them until the label paints again.
    Label* label = Label::createWithTTF("MMMM", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 40.0f);
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    label->setPosition(10, 10);
    _scene->addChild(label);
    // Negative means that no pass has been counted yet. The first pass stores its own count and so
    // compares equal to itself; the second is the one that is really compared.
    int litFirst = -1;
    for (const char* context : {"the first", "a new"})
    {
        SCOPED_TRACE(context);
        SFrame frame = DrawFrame();
        int lit = 0;
        for (const Color4B& pixel : frame.pixels)
            lit += pixel.r > 128 ? 1 : 0;
        // Without this lower bound, two frames with no text at all would have equal counts and
        // pass.
        EXPECT_GT(lit, 200);
        if (litFirst < 0)
            litFirst = lit;
        EXPECT_EQ(lit, litFirst);
        GLContext::onCreated();
    }
}

TEST_F(WindowDrawTest, PictureIsUprightAndFlipsAndTextureRectsPickTheirPart)
{
    // Two by two: red top left, green top right, blue bottom left, white bottom right.
    Texture2D* quarters = MakeTexture({kRed, kGreen, kBlue, kWhite}, 2, 2);
    // Nearest-pixel sampling keeps the borders between the four colours hard. With smoothing, the
    // probe at (230, 10) would fall 1.1 pixels into the texture and mix blue into the white.
    quarters->setAliasTexParameters();
    Sprite* plain = SpriteAt(quarters, 0, 0, 100, 100);
    Sprite* flipped = SpriteAt(quarters, 110, 0, 100, 100);
    // Both flips together amount to half a turn. The top left of this sprite, probed at (135, 75),
    // shows the picture's bottom right, white, and its bottom right at (185, 25) shows red.
    flipped->setFlippedX(true);
    flipped->setFlippedY(true);
    Sprite* part = SpriteAt(quarters, 220, 0, 100, 100);
    // The rectangle is counted from the picture's top left. It also shrinks the sprite's own size
    // from 2 x 2 to 1 x 1, so the scale has to be set again: 100 instead of 50 to fill the same
    // 100 x 100 box.
    part->setTextureRect(Rect(1, 1, 1, 1)); // the bottom right pixel only
    part->setScale(100.0f);
    _scene->addChild(plain);
    _scene->addChild(flipped);
    _scene->addChild(part);
    SFrame frame = DrawFrame();
    EXPECT_TRUE(Near(frame.At(25, 75), kRed));
    EXPECT_TRUE(Near(frame.At(75, 75), kGreen));
    EXPECT_TRUE(Near(frame.At(25, 25), kBlue));
    EXPECT_TRUE(Near(frame.At(75, 25), kWhite));
    EXPECT_TRUE(Near(frame.At(135, 75), kWhite));
    EXPECT_TRUE(Near(frame.At(185, 25), kRed));
    EXPECT_TRUE(Near(frame.At(230, 10), kWhite));
    EXPECT_TRUE(Near(frame.At(310, 90), kWhite));
}

TEST_F(WindowDrawTest, Scale9KeepsItsCapsAndStretchesTheMiddle)
{
    // 30 x 30: a red border of 10 around a green centre.
    std::vector<Color4B> pixels;
    for (int y = 0; y < 30; ++y)
    {
        for (int x = 0; x < 30; ++x)
        {
            // Columns and rows 0 to 9 and 20 to 29 are border, which leaves 10 to 19 for the green
            // centre.
            bool border = x < 10 || x >= 20 || y < 10 || y >= 20;
            pixels.push_back(border ? kRed : kGreen);
        }
    }
    Texture2D* texture = MakeTexture(pixels, 30, 30);
    texture->setAliasTexParameters();
    ui::Scale9Sprite* panel = ui::Scale9Sprite::createWithTexture(texture);
    // The rectangle names the middle part that stretches; what lies around it, 10 pixels on each
    // side, becomes the caps.
    panel->setCapInsets(Rect(10, 10, 10, 10));
    panel->setContentSize(Size(300, 100));
    panel->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    panel->setPosition(10, 10);
    _scene->addChild(panel);
    SFrame frame = DrawFrame();
    // The panel covers x 10 to 310 and y 10 to 110, so the caps end at x 20 and begin again at x
    // 300. Were the picture stretched as a whole, its left border would be 100 wide and (25, 60)
    // would be red.
    EXPECT_TRUE(Near(frame.At(15, 60), kRed));    // left cap, 10 wide
    EXPECT_TRUE(Near(frame.At(25, 60), kGreen));  // the middle starts right after it
    EXPECT_TRUE(Near(frame.At(295, 60), kGreen));
    EXPECT_TRUE(Near(frame.At(305, 60), kRed));   // right cap
    EXPECT_TRUE(Near(frame.At(160, 15), kRed));   // bottom cap
    EXPECT_TRUE(Near(frame.At(160, 105), kRed));  // top cap
    EXPECT_TRUE(Near(frame.At(160, 60), kGreen));

    panel->setState(ui::Scale9Sprite::State::GRAY);
    frame = DrawFrame();
    // Red weighs 0.299 in the usual grey formula, and 255 * 0.299 is about 76.
    const Color4B greyOfRed(76, 76, 76, 255);
    EXPECT_TRUE(Near(frame.At(15, 60), greyOfRed));
}

TEST_F(WindowDrawTest, ShowAllLetterboxesTheDesignArea)
{
    // A 16:9 design in a 4:3 window: bars above and below.
    _view->setDesignResolutionSize(1920, 1080, ResolutionPolicy::SHOW_ALL);
    _scene->addChild(SpriteAt(SolidTexture(kWhite), 0, 0, 1920, 1080));
    SFrame frame = DrawFrame();
    // 320 x 180 shown, starting 30 pixels from the bottom.
    EXPECT_TRUE(Near(frame.At(160, 25), kBlack));
    // The scale is the smaller of 320 / 1920 and 240 / 1080, that is 1/6, so 1080 becomes 180 and
    // (240 - 180) / 2 = 30 is left on each side. The white runs from y 30 to 210, and the probes
    // stand 5 pixels to either side of both edges.
    EXPECT_TRUE(Near(frame.At(160, 35), kWhite));
    EXPECT_TRUE(Near(frame.At(160, 205), kWhite));
    EXPECT_TRUE(Near(frame.At(160, 215), kBlack));
}

TEST_F(WindowDrawTest, ParticlesAppearWhileEmittingAndFinishAfterStop)
{
    ParticleSystem* particles = ParticleSystem::create();
    particles->setPosition(160, 120);
    particles->setEmissionRate(100);
    particles->setLife(0.5f);
    // Without speed the particles stay on the emitter, and with equal start and end colours they
    // do not fade, so the centre pixel can be compared with plain white.
    particles->setSpeed(0);
    particles->setStartSize(20);
    particles->setStartColor(Color4F(1, 1, 1, 1));
    particles->setEndColor(Color4F(1, 1, 1, 1));
    particles->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    _scene->addChild(particles);
    Director* director = Director::getInstance();
    // Ten frames are about 0.17 seconds: enough for some 16 particles at 100 a second, and too
    // short for one to reach its life of 0.5.
    for (int i = 0; i < 10; ++i)
    {
        director->mainLoop(1.0f / 60.0f);
    }
    EXPECT_GT(particles->getParticleCount(), 0);
    SFrame frame = DrawFrame();
    EXPECT_TRUE(Near(frame.At(160, 120), kWhite));
    EXPECT_TRUE(Near(frame.At(10, 10), kBlack));

    particles->stop();
    // Forty frames are about 0.67 seconds, longer than the 0.5 that the last particle emitted
    // before the stop can live.
    for (int i = 0; i < 40; ++i)
    {
        director->mainLoop(1.0f / 60.0f);
    }
    EXPECT_EQ(particles->getParticleCount(), 0);
    EXPECT_TRUE(Near(DrawFrame().At(160, 120), kBlack));
}

TEST_F(WindowDrawTest, TexturesAndProgramsAreMadeAgainForANewWindow)
{
    Texture2D* texture = SolidTexture(kRed);
    // Keeps the texture alive when the first scene, whose sprite also holds it, is gone; the
    // release at the end of the test balances it.
    texture->retain();
    GLProgram* grey = GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_GRAYSCALE);
    _scene->addChild(SpriteAt(texture, 0, 0, kWidth, kHeight));
    EXPECT_TRUE(Near(DrawFrame().At(10, 10), kRed));

    // The first window and its context go; the texture and program were uploaded to it.
    Director* director = Director::getInstance();
    director->end();
    // The director only notes the request to end; the next turn of its loop does the clearing up,
    // so this must come before the new window is made.
    director->mainLoop(0.0f);
    _view = GLViewImpl::createWithRect("WindowTest", Rect(0, 0, kWidth, kHeight));
    ASSERT_NE(_view, nullptr);
    director->setOpenGLView(_view);
    // The earlier scene went with the director's end, so the fixture's pointer is given a new one
    // before anything is added.
    _scene = Scene::create();
    Sprite* sprite = SpriteAt(texture, 0, 0, kWidth, kHeight);
    sprite->setGLProgram(grey);
    _scene->addChild(sprite);
    director->runWithScene(_scene);
    // The grey 76 needs both halves: the red pixels uploaded again and the grey program built
    // again in the new context.
    EXPECT_TRUE(Near(DrawFrame().At(10, 10), Color4B(76, 76, 76, 255)));
    texture->release();
}

TEST_F(WindowDrawTest, PanelBackgroundsAndControlFacesReachTheScreen)
{
    // A half-opaque red panel over a blue one, a selected check box and a slider at 0: their plain
    // faces are what a player sees until pictures are made for them.
    ui::Layout* back = ui::Layout::create();
    back->setContentSize(Size(200, 200));
    back->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    back->setBackGroundColor(Color3B(0, 0, 255));
    _scene->addChild(back);
    ui::Layout* front = ui::Layout::create();
    front->setContentSize(Size(100, 100));
    front->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    front->setBackGroundColor(Color3B(255, 0, 0));
    front->setBackGroundColorOpacity(128);
    // As a child the front panel is drawn over the back one, and only in the lower left 100 x 100
    // of its 200 x 200.
    back->addChild(front);
    ui::CheckBox* box = ui::CheckBox::create();
    box->setAnchorPoint(Vec2::ZERO);
    box->setPosition(Vec2(220, 20));
    box->setContentSize(Size(80, 80));
    box->setSelected(true);
    _scene->addChild(box);
    ui::Slider* slider = ui::Slider::create();
    slider->setAnchorPoint(Vec2::ZERO);
    slider->setPosition(Vec2(210, 150));
    slider->setContentSize(Size(100, 40));
    _scene->addChild(slider);

    SFrame frame = DrawFrame();
    EXPECT_TRUE(Near(frame.At(150, 150), kBlue));
    // Half-opaque red over blue: 128 of red and 255 - 128 = 127 of blue, with some room for
    // rounding.
    EXPECT_TRUE(Near(frame.At(50, 50), Color4B(128, 0, 127, 255), 4));
    EXPECT_TRUE(Near(frame.At(210, 10), kBlack)) << "nothing outside the faces";
    EXPECT_TRUE(Near(frame.At(260, 60), Color4B(240, 200, 80, 255))) << "the mark";
    EXPECT_TRUE(Near(frame.At(250, 30), Color4B(35, 35, 45, 255))) << "the box around the mark";
    EXPECT_TRUE(Near(frame.At(221, 21), Color4B(215, 215, 220, 255))) << "the frame";
    EXPECT_TRUE(Near(frame.At(215, 185), Color4B(235, 235, 240, 255))) << "the thumb at 0";
    EXPECT_TRUE(Near(frame.At(300, 170), Color4B(80, 80, 95, 255))) << "the empty bar";
    // The slider's box reaches up to y 190, so this point is inside it: the bar is thinner than
    // the widget, while the thumb at (215, 185) does reach this height.
    EXPECT_TRUE(Near(frame.At(300, 185), kBlack)) << "above the bar";

    // Greyed, a face shows the grey of its own colour.
    front->setGLProgram(GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_GRAYSCALE));
    // Full opacity keeps the blue panel from showing through, which would mix into the expected
    // grey.
    front->setBackGroundColorOpacity(255);
    EXPECT_TRUE(Near(DrawFrame().At(50, 50), Color4B(76, 76, 76, 255)));
}
