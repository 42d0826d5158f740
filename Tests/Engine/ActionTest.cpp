/*
 * Checks how actions advance frame by frame and how the director treats frames, its pool and scene
 * changes. The tests use the scene, director and step helper inherited from EngineFixture: they
 * attach an action to a node, step some frames and compare positions, counters or lists of calls.
 * Expected values come from elapsed time, so the number of frames and their length both matter.
 * StepFade is a custom interval action used to see that stop comes once for each run.
 */
#include "Support/EngineFixture.h"

#include <string>
#include <vector>

using namespace cocos2d;

namespace {

class ActionTest : public EngineFixture
{
protected:
    // Steps until the flag is set; returns the frame it was set in, or -1.
    int framesUntil(const bool& flag, float dt, int limit = 1000)
    {
        for (int frame = 1; frame <= limit; ++frame)
        {
            _director->mainLoop(dt);
            if (flag)
            {
                return frame;
            }
        }
        return -1;
    }
};

TEST_F(ActionTest, SequenceEndsOnExpectedFrame)
{
    struct Case
    {
        float dt;
        int expectedFrame;
    };
    // 0.5 s of movement and 0.25 s of delay: 0.75 s in all.
    const Case cases[] = {{1.0f / 60.0f, 45}, {0.1f, 8}, {0.25f, 3}, {0.75f, 1}, {5.0f, 1}};
    // The expected frame is the total divided by dt, rounded up: 0.75 / 0.1 = 7.5 gives frame 8,
    // and a frame of 5 s finishes everything in frame 1.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dt);
        Node* node = Node::create();
        _scene->addChild(node);
        bool finished = false;
        node->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(100.0f, 50.0f)), DelayTime::create(0.25f),
                                         CallFunc::create([&finished] { finished = true; }), nullptr));
        EXPECT_EQ(framesUntil(finished, c.dt), c.expectedFrame);
        EXPECT_EQ(node->getPosition(), Vec2(100.0f, 50.0f));
        EXPECT_EQ(node->getNumberOfRunningActions(), 0);
        node->removeFromParent();
    }
}

TEST_F(ActionTest, LongFrameRunsEveryStepInOrder)
{
    Node* node = Node::create();
    _scene->addChild(node);
    std::vector<std::string> calls;
    node->runAction(Sequence::create(CallFunc::create([&] { calls.push_back("a"); }), DelayTime::create(0.3f),
                                     CallFunc::create([&] { calls.push_back("b"); }), DelayTime::create(0.3f),
                                     CallFunc::create([&] { calls.push_back("c"); }), DelayTime::create(0.3f),
                                     CallFunc::create([&] { calls.push_back("d"); }), nullptr));
    // The callbacks are due at 0, 0.3, 0.6 and 0.9 s. One frame of 0.65 s passes the first three;
    // 0.3 s more makes 0.95 s and passes the last.
    step(1, 0.65f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    step(1, 0.3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(ActionTest, ActionsOfANodeOutsideTheSceneWaitUntilItEnters)
{
    Node* node = Node::create();
    node->runAction(MoveTo::create(0.1f, Vec2(10.0f, 0.0f)));
    // The node has no parent yet, so these ten frames must use up none of the 0.1 s move, which
    // then needs its own six frames.
    step(10);
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    _scene->addChild(node);
    step(6);
    EXPECT_EQ(node->getPosition(), Vec2(10.0f, 0.0f));
}

TEST_F(ActionTest, RemovingTheTargetFromInsideItsSequenceStopsTheRest)
{
    Node* node = Node::create();
    _scene->addChild(node);
    bool afterRemoval = false;
    // The node goes away while its sequence is still in the first step; the second callback has no
    // delay before it and would show if the rest ran on.
    node->runAction(Sequence::create(CallFunc::create([node] { node->removeFromParentAndCleanup(true); }),
                                     CallFunc::create([&afterRemoval] { afterRemoval = true; }), nullptr));
    step(3);
    EXPECT_FALSE(afterRemoval);
    EXPECT_EQ(_scene->getChildrenCount(), 0);
}

// Shaped like the game's volume fades: a fixed amount per frame whatever the
// fraction, exact level and callback in stop, and reused for every fade.
class StepFade : public ActionInterval
{
public:
    static StepFade* create(float duration, float* level)
    {
        StepFade* fade = new (std::nothrow) StepFade();
        fade->initWithDuration(duration);
        fade->_level = level;
        fade->_step = Director::getInstance()->getAnimationInterval();
        fade->autorelease();
        return fade;
    }
    // Ignores the fraction passed in: with a step of 1/60 s and a duration of 3 s the level rises
    // by 1/180 a frame, capped at 1.
    void update(float) override { *_level = std::min(1.0f, *_level + _step / _duration); }
    // Sets the level outright, since the steps summed in update carry rounding errors, and calls
    // back last, when the level is final.
    void stop() override
    {
        ActionInterval::stop();
        *_level = 1.0f;
        if (_onFinish)
        {
            _onFinish();
        }
    }
    float* _level = nullptr;
    float _step = 0.0f;
    std::function<void()> _onFinish;
};

TEST_F(ActionTest, SubclassedIntervalIsStoppedOnceAtItsEndAndCanRunAgain)
{
    Node* entity = Node::create();
    entity->retain();
    float level = 0.0f;
    int finishes = 0;
    StepFade* fade = StepFade::create(3.0f, &level);
    // The callback removes the fade from the manager, so this reference keeps it alive for the
    // second run.
    fade->retain();
    ActionManager* manager = _director->getActionManager();
    fade->_onFinish = [&] {
        ++finishes;
        // Runs from inside stop, so removing the fade here must not stop it a second time.
        manager->removeAction(fade);
    };
    manager->addAction(fade, entity, false);
    step(179);
    EXPECT_EQ(finishes, 0);
    EXPECT_NEAR(level, 179.0f / 180.0f, 1e-4f);
    step(1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(level, 1.0f);
    step(5);
    EXPECT_EQ(finishes, 1);

    level = 0.0f;
    manager->addAction(fade, entity, false);
    step(180);
    EXPECT_EQ(finishes, 2);
    fade->release();
    entity->release();
}

} // namespace

namespace {

class DirectorTest : public EngineFixture
{
};

TEST_F(DirectorTest, StoppedAnimationFreezesFramesButStillDrainsThePool)
{
    Node* node = Node::create();
    _scene->addChild(node);
    node->runAction(MoveTo::create(1.0f, Vec2(60.0f, 0.0f)));
    step(30);
    _director->stopAnimation();
    unsigned int frames = _director->getTotalFrames();
    // Left to the pool with no other owner, so an empty pool later shows that stopped frames still
    // drain it.
    Node::create();
    step(30);
    EXPECT_EQ(_director->getTotalFrames(), frames);
    EXPECT_EQ(PoolManager::getInstance()->getCurrentPool()->size(), 0u);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    _director->startAnimation();
    step(30);
    EXPECT_EQ(node->getPositionX(), 60.0f);
}

TEST_F(DirectorTest, ReplacedSceneTakesOverAtTheNextFrame)
{
    Scene* next = Scene::create();
    _director->replaceScene(next);
    // The old scene stays the running one until a frame is stepped.
    EXPECT_EQ(_director->getRunningScene(), _scene);
    step(1);
    EXPECT_EQ(_director->getRunningScene(), next);
    EXPECT_TRUE(next->isRunning());
    EXPECT_TRUE(next->getContentSize().equals(Size(1920.0f, 1080.0f)));
}

} // namespace
