/*
 * Checks an application run, the view's resolution scaling and the scheduler. CountdownApp goes
 * through launch, frames and shutdown on a NullGLView: its launch hook sets up view, scene and
 * callback, the callback counts frames and ends the director, and run then returns to the test.
 * The scheduler tests need neither director nor view: they own a Scheduler and move its time by
 * calling update themselves.
 */
#include "cocos2d.h"

#include <gtest/gtest.h>

using namespace cocos2d;

namespace {

// A whole program on the windowless view: launch, a scene, frames at the set
// interval, and a callback that ends the run.
class CountdownApp : public Application
{
public:
    bool applicationDidFinishLaunching() override
    {
        Director* director = Director::getInstance();
        NullGLView* view = NullGLView::create("Countdown", Size(1280.0f, 720.0f));
        view->setDesignResolutionSize(1920.0f, 1080.0f, ResolutionPolicy::SHOW_ALL);
        director->setOpenGLView(view);
        director->setAnimationInterval(1.0f / 500.0f);
        _scene = Scene::create();
        // Held past the end of the run, so that the test can still ask the scene whether it is
        // running.
        _scene->retain();
        director->runWithScene(_scene);
        director->getScheduler()->schedule(
            [this](float) {
                // An interval of 0 calls this once a frame, so the twentieth frame ends the run; a
                // higher final count would mean that frames went on after end.
                if (++_frames == 20)
                {
                    Director::getInstance()->end();
                }
            },
            this, 0.0f, false, "countdown");
        return true;
    }

    ~CountdownApp() override { CC_SAFE_RELEASE(_scene); }

    int _frames = 0;
    Scene* _scene = nullptr;
};

TEST(ApplicationTest, RunsAScenetoDirectorEnd)
{
    CountdownApp app;
    EXPECT_EQ(Application::getInstance(), &app);
    EXPECT_EQ(app.run(), 0);
    Director* director = Director::getInstance();
    EXPECT_EQ(app._frames, 20);
    EXPECT_TRUE(director->isEnded());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getOpenGLView(), nullptr);
    EXPECT_FALSE(app._scene->isRunning());
    EXPECT_FALSE(director->getScheduler()->isScheduled("countdown", &app));
}

TEST(ApplicationTest, ShowAllLetterboxesTheDesignArea)
{
    NullGLView* view = NullGLView::create("View", Size(1280.0f, 1024.0f));
    view->setDesignResolutionSize(1920.0f, 1080.0f, ResolutionPolicy::SHOW_ALL);
    // The smaller ratio wins: 1280 / 1920 = 0.667 against 1024 / 1080 = 0.948. The picture is then
    // 1080 * 0.667 = 720 high, which leaves (1024 - 720) / 2 = 152 above and below.
    EXPECT_FLOAT_EQ(view->getScaleX(), 1280.0f / 1920.0f);
    EXPECT_TRUE(view->getViewPortRect().equals(Rect(0.0f, 152.0f, 1280.0f, 720.0f)));
    EXPECT_TRUE(view->getVisibleSize().equals(Size(1920.0f, 1080.0f)));
    // The window's upper-left pixel of the picture is the design area's upper-left corner.
    Vec2 corner = view->convertFrameToDesign(Vec2(0.0f, 152.0f));
    // Frame y runs downwards and design y upwards, so the top edge at 152 becomes 1080.
    EXPECT_NEAR(corner.x, 0.0f, 1e-3f);
    EXPECT_NEAR(corner.y, 1080.0f, 1e-3f);
}

class SchedulerTest : public ::testing::Test
{
protected:
    void TearDown() override { _scheduler.unscheduleAll(); }
    Scheduler _scheduler;
};

TEST_F(SchedulerTest, IntervalRepeatAndDelay)
{
    struct Case
    {
        float interval;
        unsigned int repeat;
        float delay;
        int frames;
        int expectedCalls;
    };
    const Case cases[] = {
        {0.0f, CC_REPEAT_FOREVER, 0.0f, 10, 10},
        {0.05f, CC_REPEAT_FOREVER, 0.0f, 10, 3},
        {0.0f, 2, 0.0f, 10, 3},
        {0.0f, 0, 0.1f, 10, 1},
        {0.05f, 1, 0.1f, 30, 2},
    };
    int key = 0;
    // Ten frames are about 0.167 s, room for three intervals of 0.05 s. Repeats come on top of the
    // first call, so 2 gives three calls and 0 gives one.
    for (const Case& c : cases)
    {
        int calls = 0;
        std::string name = "case" + std::to_string(key++);
        _scheduler.schedule([&calls](float) { ++calls; }, this, c.interval, c.repeat, c.delay, false, name);
        for (int i = 0; i < c.frames; ++i)
        {
            _scheduler.update(1.0f / 60.0f);
        }
        EXPECT_EQ(calls, c.expectedCalls) << name;
        // The callback refers to calls, which lives only for this round, so it must be gone before
        // the next.
        _scheduler.unschedule(name, this);
    }
}

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeTimedCallbacks)
{
    std::vector<std::string> order;
    struct Updatable
    {
        std::vector<std::string>* order;
        std::string name;
        void update(float) { order->push_back(name); }
    };
    Updatable late{&order, "late"};
    Updatable early{&order, "early"};
    Updatable normal{&order, "normal"};
    // Scheduled first, yet it must run last: the updates go before it, from the lowest priority
    // number to the highest.
    _scheduler.schedule([&order](float) { order.push_back("timer"); }, this, 0.0f, false, "timer");
    _scheduler.scheduleUpdate(&late, 10, false);
    _scheduler.scheduleUpdate(&normal, 0, false);
    _scheduler.scheduleUpdate(&early, -10, false);
    _scheduler.update(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "normal", "late", "timer"}));
}

TEST_F(SchedulerTest, CallbackMayUnscheduleItselfAndScheduleAnother)
{
    int first = 0;
    int second = 0;
    _scheduler.schedule(
        [&](float) {
            ++first;
            // The callback goes on using its captures after unscheduling itself, so it must
            // outlive this call. What it schedules next waits for the following update.
            _scheduler.unschedule("first", this);
            _scheduler.schedule([&second](float) { ++second; }, this, 0.0f, false, "second");
        },
        this, 0.0f, false, "first");
    _scheduler.update(0.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    _scheduler.update(0.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

} // namespace
