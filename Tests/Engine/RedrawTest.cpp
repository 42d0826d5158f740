// Drawing only when something changed: a frame is drawn after a change that shows, and a still
// scene costs no drawing while the scheduler, the actions and the input go on every frame.
#include "Support/EngineFixture.h"

#include "Base/Redraw.h"
#include "Renderer/GLProgram.h"
#include "Renderer/GLProgramCache.h"
#include "Renderer/GLProgramState.h"
#include "Renderer/PictureFingerprint.h"
#include "Renderer/Renderer.h"
#include "Scene/ClippingNode.h"
#include "Scene/Label.h"
#include "Scene/ParticleSystem.h"
#include "Studio/ActionTimeline.h"
#include "UI/CheckBox.h"
#include "UI/Layout.h"
#include "UI/Scale9Sprite.h"
#include "UI/Slider.h"

#include <functional>
#include <string>
#include <vector>

using namespace cocos2d;

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

Texture2D* SolidTexture(const Color4B& color)
{
    std::vector<Color4B> pixels(16, color);
    Texture2D* texture = new Texture2D();
    texture->initWithData(pixels.data(), 4, 4);
    texture->autorelease();
    return texture;
}

GLProgramState* GrayState()
{
    return GLProgramState::getOrCreateWithGLProgram(
        GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_GRAYSCALE));
}

class RedrawTest : public EngineFixture
{
public:
    using EngineFixture::_director;
    using EngineFixture::_scene;
    using EngineFixture::_view;

protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        _sprite = Sprite::createWithTexture(SolidTexture(Color4B(200, 40, 40, 255)));
        _scene->addChild(_sprite);
        _other = Sprite::createWithTexture(SolidTexture(Color4B(40, 200, 40, 255)));
        _scene->addChild(_other, 1);
        _label = Label::createWithTTF("Still", kFont, 24.0f);
        ASSERT_NE(_label, nullptr);
        _scene->addChild(_label);
        _clipping = ClippingNode::create(Sprite::createWithTexture(SolidTexture(Color4B::WHITE)));
        _scene->addChild(_clipping);
        _panel = ui::Scale9Sprite::createWithTexture(SolidTexture(Color4B(40, 40, 200, 255)));
        _scene->addChild(_panel);
        _layout = ui::Layout::create();
        _scene->addChild(_layout);
        _checkBox = ui::CheckBox::create();
        _checkBox->setContentSize(Size(40.0f, 40.0f));
        _checkBox->setPosition(Vec2(100.0f, 100.0f));
        _scene->addChild(_checkBox);
        _slider = ui::Slider::create();
        _slider->setContentSize(Size(200.0f, 30.0f));
        _slider->setPosition(Vec2(200.0f, 100.0f));
        _scene->addChild(_slider);
        // The first frames show the new scene.
        step(2);
    }

public:
    // How many of the next frames are drawn.
    unsigned int DrawnIn(int frames)
    {
        const unsigned int before = _director->getDrawnFrames();
        step(frames);
        return _director->getDrawnFrames() - before;
    }

    Sprite* _sprite = nullptr;
    Sprite* _other = nullptr;
    Label* _label = nullptr;
    ClippingNode* _clipping = nullptr;
    ui::Scale9Sprite* _panel = nullptr;
    ui::Layout* _layout = nullptr;
    ui::CheckBox* _checkBox = nullptr;
    ui::Slider* _slider = nullptr;
};

TEST_F(RedrawTest, AStillSceneIsNotDrawnWhileTheSchedulerKeepsStepping)
{
    int updates = 0;
    _scene->schedule([&updates](float) { ++updates; }, "count");
    const unsigned int total = _director->getTotalFrames();
    EXPECT_EQ(DrawnIn(30), 0u);
    EXPECT_EQ(updates, 30);
    EXPECT_EQ(_director->getTotalFrames(), total + 30);
}

// The loop may sleep only while nothing can change: not while a change is marked, an action moves
// or a per-frame call may do work; a wait lets it sleep to the wait's end, an idle loop to the next
// look at ambient motion, and once the loop has gone round without changing anything, for ever.
TEST_F(RedrawTest, TheLoopSleepsOnlyUntilTheNextDueMoment)
{
    constexpr float kNothingDue = Action::kForever;
    EXPECT_EQ(_director->getQuietTime(), kNothingDue);
    _sprite->setPosition(Vec2(5.0f, 5.0f));
    EXPECT_EQ(_director->getQuietTime(), 0.0f) << "a marked change";
    step(2);
    _scene->schedule([](float) {}, "poll");
    EXPECT_EQ(_director->getQuietTime(), 0.0f) << "a per-frame call that may do work";
    _director->getScheduler()->setQuietWhile(_scene, [] { return true; });
    EXPECT_EQ(_director->getQuietTime(), kNothingDue) << "a per-frame call that says it waits";
    _scene->unschedule("poll");

    _sprite->runAction(Sequence::create(DelayTime::create(2.0f), MoveTo::create(10 * kFrame, Vec2(300, 0)), nullptr));
    step(1);
    EXPECT_NEAR(_director->getQuietTime(), 2.0f - kFrame, 1e-3f) << "a wait";
    step(1, 2.0f);
    EXPECT_EQ(_director->getQuietTime(), 0.0f) << "a move";
    step(20);
    EXPECT_EQ(_director->getQuietTime(), kNothingDue);

    auto* idle = cocostudio::timeline::ActionTimeline::create();
    idle->setDuration(10);
    _other->runAction(idle);
    idle->gotoFrameAndPlay(0, 10, true);
    step(1);
    EXPECT_NEAR(_director->getQuietTime(), 5 * kFrame, 1e-4f) << "an idle loop, looked at as ambient motion";
    step(12);
    EXPECT_EQ(_director->getQuietTime(), kNothingDue) << "an idle loop that changes nothing";
}

// Every change that shows draws exactly the next frame; making a setter's change again changes
// nothing and draws nothing, while an event (input, a read-back, new pixels) always draws.
TEST_F(RedrawTest, EachChangeThatShowsDrawsTheNextFrame)
{
    struct Change
    {
        const char* name;
        std::function<void(RedrawTest&)> make;
        bool again; // making it a second time draws again
    };
    const Change changes[] = {
        {"position", [](RedrawTest& t) { t._sprite->setPosition(10.0f, 20.0f); }, false},
        {"position x", [](RedrawTest& t) { t._sprite->setPositionX(30.0f); }, false},
        {"position y", [](RedrawTest& t) { t._sprite->setPositionY(40.0f); }, false},
        {"scale", [](RedrawTest& t) { t._sprite->setScale(2.0f); }, false},
        {"scale x and y", [](RedrawTest& t) { t._sprite->setScale(2.0f, 3.0f); }, false},
        {"scale x", [](RedrawTest& t) { t._sprite->setScaleX(0.5f); }, false},
        {"scale y", [](RedrawTest& t) { t._sprite->setScaleY(0.5f); }, false},
        {"rotation", [](RedrawTest& t) { t._sprite->setRotation(45.0f); }, false},
        {"anchor point", [](RedrawTest& t) { t._sprite->setAnchorPoint(Vec2(0.0f, 1.0f)); }, false},
        {"anchor ignored", [](RedrawTest& t) { t._sprite->setIgnoreAnchorPointForPosition(true); }, false},
        {"content size", [](RedrawTest& t) { t._panel->setContentSize(Size(80.0f, 30.0f)); }, false},
        {"hidden", [](RedrawTest& t) { t._sprite->setVisible(false); }, false},
        {"colour", [](RedrawTest& t) { t._sprite->setColor(Color3B(10, 20, 30)); }, false},
        {"opacity", [](RedrawTest& t) { t._sprite->setOpacity(128); }, false},
        {"cascading colour", [](RedrawTest& t) { t._scene->setCascadeColorEnabled(true); }, false},
        {"cascading opacity", [](RedrawTest& t) { t._scene->setCascadeOpacityEnabled(true); }, false},
        {"drawing order", [](RedrawTest& t) { t._other->setLocalZOrder(-1); }, false},
        {"texture", [](RedrawTest& t) { t._sprite->setTexture(t._other->getTexture()); }, false},
        {"flipped", [](RedrawTest& t) { t._sprite->setFlippedX(true); }, false},
        {"blending", [](RedrawTest& t) { t._sprite->setBlendFunc(BlendFunc::ADDITIVE); }, false},
        {"program", [](RedrawTest& t) { t._sprite->setGLProgramState(GrayState()); }, false},
        {"text", [](RedrawTest& t) { t._label->setString("Moved"); }, false},
        {"text colour", [](RedrawTest& t) { t._label->setTextColor(Color4B(0, 0, 255, 255)); }, false},
        {"text alignment", [](RedrawTest& t) { t._label->setHorizontalAlignment(TextHAlignment::RIGHT); }, false},
        {"clipping inverted", [](RedrawTest& t) { t._clipping->setInverted(true); }, false},
        {"clipping threshold", [](RedrawTest& t) { t._clipping->setAlphaThreshold(0.5f); }, false},
        {"clipping stencil", [](RedrawTest& t) { t._clipping->setStencil(t._other); }, false},
        {"panel state", [](RedrawTest& t) { t._panel->setState(ui::Scale9Sprite::State::GRAY); }, false},
        {"panel stretching", [](RedrawTest& t) { t._panel->setScale9Enabled(false); }, false},
        {"layout clipping", [](RedrawTest& t) { t._layout->setClippingEnabled(true); }, false},
        {"layout background", [](RedrawTest& t) {
             t._layout->setContentSize(Size(50.0f, 50.0f));
             t._layout->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
         }, false},
        {"layout background colour", [](RedrawTest& t) { t._layout->setBackGroundColor(Color3B(9, 8, 7)); }, false},
        {"layout background opacity", [](RedrawTest& t) { t._layout->setBackGroundColorOpacity(99); }, false},
        {"checkbox selected", [](RedrawTest& t) { t._checkBox->setSelected(true); }, false},
        {"slider moved", [](RedrawTest& t) { t._slider->setPercent(70); }, false},
        {"slider's range", [](RedrawTest& t) { t._slider->setMaxPercent(200); }, false},
        {"uniform", [](RedrawTest& t) { t._sprite->getGLProgramState()->setUniformFloat("u_amount", 0.25f); }, false},
        {"child added", [](RedrawTest& t) { t._scene->addChild(Node::create()); }, true},
        {"child removed", [](RedrawTest& t) { t._scene->removeChild(t._scene->getChildren().back()); }, true},
        {"new pixels", [](RedrawTest& t) {
             std::vector<Color4B> pixels(16, Color4B::BLACK);
             t._sprite->getTexture()->initWithData(pixels.data(), 4, 4);
         }, true},
        {"read-back", [](RedrawTest& t) { t._director->getRenderer()->addCommand([] {}); }, true},
        {"touch", [](RedrawTest& t) {
             t._view->handleTouchBegin(0, 5.0f, 5.0f);
             t._view->handleTouchEnd(0, 5.0f, 5.0f);
         }, true},
        {"wheel", [](RedrawTest& t) { t._view->handleMouseScroll(5.0f, 5.0f, 0.0f, 1.0f); }, true},
        {"key", [](RedrawTest& t) { t._view->handleKey(EventKeyboard::KeyCode::KEY_A, true); }, true},
        {"focus", [](RedrawTest& t) { t._view->handleFocus(false); }, true},
        {"window size", [](RedrawTest& t) { t._view->setFrameSize(1280.0f, 720.0f); }, true},
    };
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.name);
        ASSERT_EQ(DrawnIn(2), 0u);
        change.make(*this);
        EXPECT_EQ(DrawnIn(3), 1u);
        change.make(*this);
        EXPECT_EQ(DrawnIn(3), change.again ? 1u : 0u);
    }
}

TEST_F(RedrawTest, AMovingNodeDrawsEveryFrameUntilItArrives)
{
    // 30 frames of movement; a delay before it changes nothing that shows.
    _sprite->runAction(Sequence::create(DelayTime::create(10 * kFrame), MoveTo::create(30 * kFrame, Vec2(300, 0)), nullptr));
    EXPECT_EQ(DrawnIn(9), 0u);
    const unsigned int moving = DrawnIn(35);
    EXPECT_GE(moving, 29u);
    EXPECT_LE(moving, 31u);
    EXPECT_EQ(_sprite->getPosition(), Vec2(300, 0));
    EXPECT_EQ(DrawnIn(10), 0u);
}

TEST_F(RedrawTest, ParticlesDrawWhileAnyLivesAndOnceMoreWhenTheLastDies)
{
    ParticleSystem* particles = ParticleSystem::createWithTotalParticles(20);
    particles->setEmissionRate(120.0f);
    particles->setLife(10 * kFrame);
    particles->setLifeVar(0.0f);
    particles->setDuration(10 * kFrame);
    _scene->addChild(particles);
    particles->start();
    EXPECT_EQ(DrawnIn(15), 15u);
    // The last particles die: that frame still shows the change, then nothing moves.
    step(15);
    EXPECT_EQ(particles->getParticleCount(), 0);
    EXPECT_EQ(DrawnIn(10), 0u);
}

// The fingerprint's visit of the scene as it stands; the first one is the shown picture.
struct SVisits
{
    explicit SVisits(Scene* scene) : scene(scene)
    {
        fingerprint.setShownArea(Rect(0.0f, 0.0f, 1920.0f, 1080.0f));
        Visit();
        fingerprint.keepTextures();
    }
    void Visit()
    {
        fingerprint.beginFrame();
        scene->visit(&fingerprint, AffineTransform::IDENTITY, 0);
        fingerprint.endFrame();
    }
    uint64_t Picture()
    {
        Visit();
        return fingerprint.getValue();
    }
    Scene* scene;
    PictureFingerprint fingerprint;
};

// A full-screen opaque layer hides what is drawn under it, so the picture's number stays while that
// moves; a layer that lets anything through (or only might) keeps it in the number.
TEST_F(RedrawTest, WhatMovesUnderAFullScreenOpaqueLayerLeavesThePictureAsItIs)
{
    SVisits visits(_scene);
    auto picture = [&visits] { return visits.Picture(); };
    struct Cover
    {
        const char* name;
        std::function<void(ui::Layout*)> shape;
        bool hides;
    };
    const Cover covers[] = {
        {"opaque over the whole area", [](ui::Layout*) {}, true},
        {"larger than the area", [](ui::Layout* cover) { cover->setContentSize(Size(2000.0f, 1200.0f)); }, true},
        {"translucent", [](ui::Layout* cover) { cover->setBackGroundColorOpacity(254); }, false},
        {"faded as a whole", [](ui::Layout* cover) { cover->setOpacity(200); }, false},
        {"one unit short", [](ui::Layout* cover) { cover->setContentSize(Size(1919.0f, 1080.0f)); }, false},
        {"moved off an edge", [](ui::Layout* cover) { cover->setPositionY(1.0f); }, false},
        {"turned", [](ui::Layout* cover) { cover->setRotation(2.0f); }, false},
        {"another program", [](ui::Layout* cover) { cover->setGLProgramState(GrayState()); }, false},
        {"clipped", [](ui::Layout* cover) {
             cover->setBackGroundColorType(ui::Layout::BackGroundColorType::NONE);
             ui::Layout* inner = ui::Layout::create();
             inner->setContentSize(Size(1920.0f, 1080.0f));
             inner->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
             cover->setClippingEnabled(true);
             cover->addChild(inner);
         }, false},
    };
    for (const Cover& c : covers)
    {
        SCOPED_TRACE(c.name);
        ui::Layout* cover = ui::Layout::create();
        cover->setContentSize(Size(1920.0f, 1080.0f));
        cover->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
        cover->setBackGroundColor(Color3B(20, 20, 30));
        c.shape(cover);
        _scene->addChild(cover, 5);
        _sprite->setPosition(Vec2::ZERO);
        _other->setColor(Color3B::WHITE);
        const uint64_t covered = picture();
        // _sprite and _other are drawn before the cover.
        _sprite->setPosition(100.0f, 50.0f);
        _other->setColor(Color3B(1, 2, 3));
        EXPECT_EQ(picture() == covered, c.hides);
        const uint64_t moved = picture();
        _label->setLocalZOrder(6);
        EXPECT_NE(picture(), moved) << "a node above the cover always counts";
        _label->setLocalZOrder(0);
        cover->removeFromParent();
        EXPECT_NE(picture(), moved) << "what the cover hid counts when it goes";
    }
}

// What an opaque face drawn later covers wholly (a glow pulsing under its button) leaves the number
// as it is; what reaches past the face, or shows through it, counts.
TEST_F(RedrawTest, WhatChangesWhollyUnderAnOpaqueFaceLeavesThePictureAsItIs)
{
    SVisits visits(_scene);
    auto picture = [&visits] { return visits.Picture(); };
    auto plain = [](const Size& size, const Vec2& position) {
        ui::Layout* layout = ui::Layout::create();
        layout->setContentSize(size);
        layout->setPosition(position);
        layout->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
        return layout;
    };
    struct Case
    {
        const char* name;
        Size glowSize;
        Vec2 glowAt;
        std::function<void(ui::Layout*)> face;
        bool hides;
    };
    const Case cases[] = {
        {"the same size", Size(400.0f, 400.0f), Vec2(500.0f, 400.0f), [](ui::Layout*) {}, true},
        {"inside it", Size(300.0f, 200.0f), Vec2(550.0f, 450.0f), [](ui::Layout*) {}, true},
        {"one unit past its edge", Size(400.0f, 400.0f), Vec2(501.0f, 400.0f), [](ui::Layout*) {}, false},
        {"under a translucent face", Size(300.0f, 200.0f), Vec2(550.0f, 450.0f),
         [](ui::Layout* face) { face->setOpacity(250); }, false},
        {"under a turned face", Size(300.0f, 200.0f), Vec2(550.0f, 450.0f),
         [](ui::Layout* face) { face->setRotation(3.0f); }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ui::Layout* glow = plain(c.glowSize, c.glowAt);
        ui::Layout* face = plain(Size(400.0f, 400.0f), Vec2(500.0f, 400.0f));
        c.face(face);
        _scene->addChild(glow, 5);
        _scene->addChild(face, 6);
        glow->setOpacity(160);
        const uint64_t bright = picture();
        glow->setOpacity(100);
        EXPECT_EQ(picture() == bright, c.hides);
        // The face hides only what was drawn before it.
        glow->setLocalZOrder(7);
        const uint64_t above = picture();
        glow->setOpacity(160);
        EXPECT_NE(picture(), above);
        glow->removeFromParent();
        face->removeFromParent();
    }
}

TEST_F(RedrawTest, WithTheSkipOffEveryFrameIsDrawn)
{
    _director->setDrawOnlyWhenChanged(false);
    EXPECT_EQ(DrawnIn(10), 10u);
    _director->setDrawOnlyWhenChanged(true);
    // Switching back draws once, then the scene is still again.
    EXPECT_EQ(DrawnIn(10), 1u);
}

TEST_F(RedrawTest, WithoutDrawingTheGameStepsOnAndTheFirstFrameAfterShowsIt)
{
    int updates = 0;
    _scene->schedule([&updates](float) { ++updates; }, "count");
    _director->setDrawingFrames(false);
    _director->setDrawOnlyWhenChanged(false);
    _sprite->setPosition(Vec2(30.0f, 30.0f));
    EXPECT_EQ(DrawnIn(10), 0u);
    EXPECT_EQ(updates, 10);
    _director->setDrawOnlyWhenChanged(true);
    _director->setDrawingFrames(true);
    EXPECT_EQ(DrawnIn(10), 1u);
}

TEST_F(RedrawTest, ANewSceneIsDrawn)
{
    Scene* next = Scene::create();
    _director->replaceScene(next);
    EXPECT_EQ(DrawnIn(3), 1u);
    EXPECT_EQ(_director->getRunningScene(), next);
}


bool Covers(const std::vector<Rect>& parts, const Rect& area)
{
    for (const Rect& part : parts)
        if (part.getMinX() <= area.getMinX() && part.getMaxX() >= area.getMaxX() && part.getMinY() <= area.getMinY() &&
            part.getMaxY() >= area.getMaxY())
            return true;
    return false;
}

bool Touches(const std::vector<Rect>& parts, const Rect& area)
{
    for (const Rect& part : parts)
        if (part.intersectsRect(area))
            return true;
    return false;
}

// A change is drawn again only where it was and where it is now: the parts of the window that
// changed hold the old and the new place of what moved, and none reaches what stood still. A clip
// that changes, or changes too large, draw the whole window.
TEST_F(RedrawTest, TheChangedPartsHoldWhatChangedAndNothingThatStoodStill)
{
    for (Node* node : std::vector<Node*>{_label, _clipping, _panel, _layout})
        node->setVisible(false);
    _sprite->setScale(10.0f);
    // Clear of the checkbox, whose opaque face would hide it.
    _sprite->setPosition(100.0f, 300.0f);
    _other->setScale(10.0f);
    _other->setPosition(1500.0f, 800.0f);
    const Rect still(1480.0f, 780.0f, 40.0f, 40.0f);

    {
        SCOPED_TRACE("moved");
        SVisits visits(_scene);
        _sprite->setPosition(130.0f, 300.0f);
        visits.Visit();
        const std::vector<Rect> parts = visits.fingerprint.changedParts();
        EXPECT_TRUE(Covers(parts, Rect(80.0f, 280.0f, 70.0f, 40.0f)));
        EXPECT_FALSE(Touches(parts, still));
        _sprite->setPosition(100.0f, 300.0f);
    }
    {
        SCOPED_TRACE("a node added and one tinted");
        SVisits visits(_scene);
        Sprite* added = Sprite::createWithTexture(SolidTexture(Color4B::WHITE));
        added->setScale(10.0f);
        added->setPosition(900.0f, 500.0f);
        _scene->addChild(added, 2);
        _sprite->setColor(Color3B(10, 20, 30));
        visits.Visit();
        const std::vector<Rect> parts = visits.fingerprint.changedParts();
        EXPECT_TRUE(Covers(parts, Rect(880.0f, 480.0f, 40.0f, 40.0f)));
        EXPECT_TRUE(Covers(parts, Rect(80.0f, 280.0f, 40.0f, 40.0f)));
        EXPECT_FALSE(Touches(parts, still));
        added->removeFromParent();
        _sprite->setColor(Color3B::WHITE);
    }
    {
        SCOPED_TRACE("a clip shown");
        SVisits visits(_scene);
        _clipping->setVisible(true);
        visits.Visit();
        const std::vector<Rect> parts = visits.fingerprint.changedParts();
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_TRUE(parts.front().equals(Rect(0.0f, 0.0f, 1920.0f, 1080.0f)));
        _clipping->setVisible(false);
    }
    {
        SCOPED_TRACE("most of the window");
        SVisits visits(_scene);
        _sprite->setScale(1000.0f);
        visits.Visit();
        const std::vector<Rect> parts = visits.fingerprint.changedParts();
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_TRUE(parts.front().equals(Rect(0.0f, 0.0f, 1920.0f, 1080.0f)));
        _sprite->setScale(10.0f);
    }
    {
        SCOPED_TRACE("many small changes");
        std::vector<Sprite*> dots;
        for (int i = 0; i < 12; ++i)
        {
            dots.push_back(Sprite::createWithTexture(SolidTexture(Color4B::WHITE)));
            dots.back()->setPosition(100.0f + 120.0f * static_cast<float>(i), 400.0f);
            _scene->addChild(dots.back());
        }
        SVisits visits(_scene);
        for (Sprite* dot : dots)
            dot->setPositionY(402.0f);
        visits.Visit();
        const std::vector<Rect> parts = visits.fingerprint.changedParts();
        EXPECT_LE(parts.size(), PictureFingerprint::kMostParts);
        for (Sprite* dot : dots)
            EXPECT_TRUE(Covers(parts, Rect(dot->getPositionX() - 2.0f, 398.0f, 4.0f, 6.0f)));
        EXPECT_FALSE(Touches(parts, still));
        for (Sprite* dot : dots)
            dot->removeFromParent();
    }
}

// Ambient motion waits while what it changed is too small to see (a fraction of a pixel, a shade
// of colour); anything more, or any other kind of change, shows.
TEST_F(RedrawTest, OnlyAChangeTooSmallToSeeCountsAsCloseToTheShownPicture)
{
    _sprite->setPosition(300.0f, 300.0f);
    struct Case
    {
        const char* name;
        std::function<void()> change;
        bool close;
    };
    Texture2D* otherTexture = SolidTexture(Color4B(1, 2, 3, 255));
    const Case cases[] = {
        {"nothing", [] {}, true},
        {"moved by half a pixel", [this] { _sprite->setPositionX(300.5f); }, true},
        {"moved by two pixels", [this] { _sprite->setPositionX(302.0f); }, false},
        {"faded by one shade", [this] { _sprite->setOpacity(254); }, true},
        {"faded by five shades", [this] { _sprite->setOpacity(250); }, false},
        {"another picture", [this, otherTexture] { _sprite->setTexture(otherTexture); }, false},
        {"hidden", [this] { _sprite->setVisible(false); }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Texture2D* texture = _sprite->getTexture();
        texture->retain();
        SVisits visits(_scene);
        c.change();
        visits.Visit();
        EXPECT_EQ(visits.fingerprint.closeToShown(1.0f, 2), c.close);
        _sprite->setPosition(300.0f, 300.0f);
        _sprite->setOpacity(255);
        _sprite->setTexture(texture);
        _sprite->setVisible(true);
        texture->release();
    }
}

// What an idle loop or endless particles change is marked as ambient, anything else as a change.
TEST_F(RedrawTest, MarksMadeByAmbientMotionCountApart)
{
    Redraw::clear();
    {
        const Redraw::Ambient ambient(true);
        _sprite->setPositionX(_sprite->getPositionX() + 1.0f);
    }
    EXPECT_TRUE(Redraw::isAmbientMarked());
    EXPECT_FALSE(Redraw::isMarked());
    {
        const Redraw::Ambient notAmbient(false);
        _sprite->setPositionX(_sprite->getPositionX() + 1.0f);
    }
    EXPECT_TRUE(Redraw::isMarked());
    Redraw::clear();
}

} // namespace
