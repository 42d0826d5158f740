// The game played on a view that records every frame: a still screen stops being drawn, and no
// frame that was not drawn would have shown anything else than the last drawn picture, through
// the menu's animations, the options, the start of a game and whole fights.
#include <gtest/gtest.h>

#include <string>

#include "Support/EncounterWorld.h"
#include "Redraw/PictureRecorder.h"
#include "Support/GameHarness.h"
#include "cocos2d.h"

using namespace cocos2d;

namespace
{

// A recording view of the design size on which the Director runs an empty scene.
CRecordingView* RecordAnEmptyScene()
{
    CRecordingView* view = CRecordingView::create();
    view->setDesignResolutionSize(1920.0f, 1080.0f, ResolutionPolicy::SHOW_ALL);
    Director::getInstance()->setOpenGLView(view);
    Director::getInstance()->runWithScene(Scene::create());
    return view;
}

TEST(RedrawPlay, TheMenuTheOptionsAndTheStartOfAGameNeverShowAStalePicture)
{
    CGameHarness harness({"Galdmere", "--nosound"});
    CRecordingView* view = CRecordingView::create();
    Director::getInstance()->setOpenGLView(view);
    ASSERT_TRUE(harness.Launch(3));

    view->SetPhase("the main menu's show");
    harness.Step(300);
    EXPECT_GT(view->ShownQuads(), 0) << "the menu shows nothing";
    // The bottom panel's mist keeps moving under the menu, which covers the whole window: the
    // settled menu is not drawn again.
    view->SetPhase("the settled main menu");
    const unsigned int drawn = Director::getInstance()->getDrawnFrames();
    harness.Step(120);
    EXPECT_EQ(Director::getInstance()->getDrawnFrames(), drawn) << "the still menu is drawn again";

    view->SetPhase("the options");
    ASSERT_TRUE(harness.Click("OptionsButton"));
    harness.Step(120);
    harness.Click("ConfirmButton");
    harness.Step(300);

    view->SetPhase("a new game");
    ASSERT_TRUE(harness.Click("PlayButton"));
    // A player taps on through what the story shows.
    for (int i = 0; i < 20; ++i)
    {
        harness.Step(45);
        GLView* glView = Director::getInstance()->getOpenGLView();
        glView->handleTouchBegin(0, 960.0f, 540.0f);
        glView->handleTouchEnd(0, 960.0f, 540.0f);
    }
    harness.Step(120);

    EXPECT_TRUE(view->NeverStale());
    harness.Shutdown();
}

TEST(RedrawPlay, FightsNeverShowAStalePicture)
{
    CRecordingView* view = RecordAnEmptyScene();
    Director* director = Director::getInstance();
    FileUtils::getInstance()->setSearchPaths({GALDMERE_LAYOUTS_DIR});
    {
        CEncounterWorld world;
        for (unsigned int seed = 1; seed <= 4; ++seed)
        {
            view->SetPhase("fight " + std::to_string(seed));
            EXPECT_TRUE(world.PlayRandomFight(seed)) << "fight " << seed << " does not end";
        }
    }
    EXPECT_TRUE(view->NeverStale());
    EXPECT_GT(view->Skipped(), 0);
    director->end();
    director->mainLoop(0.0f);
}

// Endless particles are ambient motion: drawn at most every fifth frame (twelve pictures a second),
// and counted apart from the frames drawn for a change.
TEST(RedrawPlay, AmbientMotionIsDrawnAtItsOwnRateAndCountedApart)
{
    RecordAnEmptyScene();
    Director* director = Director::getInstance();
    ParticleSystem* particles = ParticleSystem::createWithTotalParticles(40);
    particles->setEmissionRate(30.0f);
    particles->setLife(1.0f);
    particles->setSpeed(120.0f);
    particles->setStartSize(8.0f);
    particles->setPosition(960.0f, 540.0f);
    director->getRunningScene()->addChild(particles);
    particles->start();
    for (int i = 0; i < 30; ++i)
        director->mainLoop(1.0f / 60.0f);
    const unsigned int drawn = director->getDrawnFrames();
    const unsigned int ambient = director->getAmbientDrawnFrames();
    for (int i = 0; i < 60; ++i)
        director->mainLoop(1.0f / 60.0f);
    EXPECT_GE(director->getDrawnFrames() - drawn, 10u);
    EXPECT_LE(director->getDrawnFrames() - drawn, 13u);
    EXPECT_EQ(director->getAmbientDrawnFrames() - ambient, director->getDrawnFrames() - drawn);
    // A change that is not ambient is drawn at once and counted as such.
    particles->setVisible(false);
    director->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(director->getAmbientDrawnFrames() - ambient, director->getDrawnFrames() - drawn - 1);
    director->end();
    director->mainLoop(0.0f);
}

} // namespace
