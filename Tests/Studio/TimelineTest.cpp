#include "Studio/LayoutFixture.h"

#include <cmath>
#include <string>
#include <vector>

using namespace cocos2d;
using namespace cocostudio::timeline;

namespace {

class TimelineTest : public LayoutFixture
{
protected:
    // The widget layout in the scene with its own timeline running on it, every callback logged.
    ActionTimeline* loadLogged(Node** rootOut)
    {
        Node* root = CSLoader::createNode("Widget.csb");
        EXPECT_NE(root, nullptr);
        _scene->addChild(root);
        ActionTimeline* timeline = CSLoader::createTimeline("Widget.csb");
        EXPECT_NE(timeline, nullptr);
        root->runAction(timeline);
        timeline->setFrameEventCallFunc([this](Frame* frame) {
            _log.push_back(static_cast<EventFrame*>(frame)->getEvent() + "@" + std::to_string(frame->getFrameIndex()));
        });
        for (const char* name : {"Show", "Idle", "Hide"})
        {
            std::string key = std::string("On") + name + "AnimEnd";
            timeline->addFrameEndCallFunc(timeline->getAnimationInfo(name).endIndex, key,
                                          [this, key, timeline] {
                                              _log.push_back(key + "@" + std::to_string(timeline->getCurrentFrame()));
                                          });
        }
        timeline->setLastFrameCallFunc([this] { _log.push_back("last"); });
        *rootOut = root;
        return timeline;
    }

    static Node* panelOf(Node* root) { return root->getChildByName("Root")->getChildByName("Panel"); }

    std::vector<std::string> _log;
};

size_t countOf(const std::vector<std::string>& log, const std::string& entry)
{
    size_t count = 0;
    for (const std::string& logged : log)
    {
        count += logged == entry ? 1 : 0;
    }
    return count;
}

TEST_F(TimelineTest, CallbacksFireAtTheirFramesInOrderUnderOneOrSeveralFramesPerStep)
{
    for (int framesPerStep : {1, 3, 7, 42})
    {
        SCOPED_TRACE("frames per step: " + std::to_string(framesPerStep));
        const float dt = framesPerStep * kFrame;
        Node* root = nullptr;
        ActionTimeline* timeline = loadLogged(&root);
        _log.clear();

        timeline->play("Show", false);
        EXPECT_EQ(stepUntilStopped(timeline, dt), static_cast<int>(std::ceil(10.0 / framesPerStep)));
        EXPECT_EQ(_log, (std::vector<std::string>{"PlaySound@5", "OnShowAnimEnd@10", "last"}));
        EXPECT_EQ(panelOf(root)->getPosition(), Vec2(100.0f, 50.0f));
        EXPECT_EQ(panelOf(root)->getOpacity(), 255);
        EXPECT_TRUE(root->getChildByName("Root")->getChildByName("Icon")->isVisible());
        EXPECT_EQ(root->getChildByName("Root")->getChildByName("Picture")->getContentSize(), Size(3.0f, 6.0f));

        _log.clear();
        timeline->play("Hide", false);
        stepUntilStopped(timeline, dt);
        EXPECT_EQ(_log, (std::vector<std::string>{"SkillImpact@25", "OnHideAnimEnd@30", "last"}));
        EXPECT_EQ(panelOf(root)->getPosition(), Vec2(0.0f, 0.0f));

        // 42 frames of a looped 10-frame "Idle" after its first frame: 12..20, three whole loops, 11..13.
        _log.clear();
        timeline->play("Idle", true);
        step(42 / framesPerStep, dt);
        EXPECT_TRUE(timeline->isPlaying());
        EXPECT_EQ(timeline->getCurrentFrame(), 13);
        EXPECT_EQ(countOf(_log, "OnIdleAnimEnd@20"), 4u);
        EXPECT_EQ(countOf(_log, "IdleBeat@15"), 4u);
        EXPECT_EQ(countOf(_log, "last"), 4u);
        root->removeFromParent();
    }
}

TEST_F(TimelineTest, CallbacksMayReplayClearOrDropTheTimeline)
{
    Node* root = nullptr;
    ActionTimeline* timeline = loadLogged(&root);
    _log.clear();
    // The widget pattern: the end of "Show" starts the looped "Idle"; the glow's: a last-frame callback clears itself.
    timeline->addFrameEndCallFunc(10, "OnShowAnimEnd", [timeline] { timeline->play("Idle", true); });
    int lastCalls = 0;
    timeline->setLastFrameCallFunc([timeline, &lastCalls] {
        timeline->clearLastFrameCallFunc();
        ++lastCalls;
    });
    timeline->play("Show", false);
    step(1, 30 * kFrame);
    EXPECT_EQ(lastCalls, 1);
    EXPECT_TRUE(timeline->isPlaying());
    // The rest of that long frame belonged to "Show": "Idle" starts at its first frame.
    EXPECT_EQ(timeline->getCurrentFrame(), 11);
    step(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 16);
    EXPECT_EQ(lastCalls, 1);

    // Dropping the node, and with it the timeline, from inside a callback.
    root->retain();
    timeline->addFrameEndCallFunc(20, "OnIdleAnimEnd", [root] { root->removeFromParent(); });
    step(10);
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(root->getNumberOfRunningActions(), 0);
    root->release();
}

TEST_F(TimelineTest, StoppedTimelineStaysWhereItIsAndPlaysAgain)
{
    Node* root = nullptr;
    ActionTimeline* timeline = loadLogged(&root);
    timeline->play("Show", false);
    step(4);
    timeline->stop();
    step(10);
    EXPECT_EQ(timeline->getCurrentFrame(), 4);
    EXPECT_EQ(panelOf(root)->getPosition(), Vec2(40.0f, 20.0f));
    timeline->play("Show", false);
    EXPECT_EQ(stepUntilStopped(timeline, kFrame), 10);

    // From the end of "PushIn"-like frames to the end of the timeline, looping.
    timeline->gotoFrameAndPlay(35);
    step(10);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getStartFrame(), 35);
    EXPECT_EQ(timeline->getEndFrame(), 40);
    EXPECT_EQ(timeline->getCurrentFrame(), 39);
}

TEST_F(TimelineTest, ATimelinePlayedAfterRestingRunsFrameForFrameAsOneWhoseNodeNeverRested)
{
    // Each resting timeline is played from the end of a driving timeline's "Show"; a node whose
    // actions all rest is passed by in the frame, and one run before the driver's or after it must
    // still take the same frames as a node kept awake by a long wait beside its timeline.
    struct SWoken
    {
        const char* order;
        bool keptAwake;
        ActionTimeline* timeline;
    };
    std::vector<SWoken> woken;
    auto add = [this, &woken](const char* order, bool keptAwake) {
        Node* root = CSLoader::createNode("Widget.csb");
        _scene->addChild(root);
        ActionTimeline* timeline = CSLoader::createTimeline("Widget.csb");
        root->runAction(timeline);
        if (keptAwake)
            root->runAction(DelayTime::create(1000.0f));
        woken.push_back({order, keptAwake, timeline});
    };
    add("before", false);
    add("before", true);
    Node* driverRoot = nullptr;
    ActionTimeline* driver = loadLogged(&driverRoot);
    add("after", false);
    add("after", true);
    step(3);
    driver->addFrameEndCallFunc(10, "OnShowAnimEnd", [&woken] {
        for (const SWoken& each : woken)
            each.timeline->play("Show", false);
    });
    driver->play("Show", false);
    for (int frame = 0; frame < 20; ++frame)
    {
        step(1);
        for (size_t i = 0; i < woken.size(); i += 2)
        {
            SCOPED_TRACE(std::string("run ") + woken[i].order + " the driver, frame " + std::to_string(frame));
            EXPECT_EQ(woken[i].timeline->isPlaying(), woken[i + 1].timeline->isPlaying());
            EXPECT_EQ(woken[i].timeline->getCurrentFrame(), woken[i + 1].timeline->getCurrentFrame());
        }
    }
    for (const SWoken& each : woken)
        EXPECT_EQ(each.timeline->getCurrentFrame(), 10) << each.order << (each.keptAwake ? ", kept awake" : "");
}

TEST_F(TimelineTest, KeyFramesOfATrackCanBeMoved)
{
    Node* root = nullptr;
    ActionTimeline* timeline = loadLogged(&root);
    ASSERT_FALSE(timeline->getTimelines().empty());
    Timeline* positions = timeline->getTimelines().at(0);
    ASSERT_EQ(positions->getFrames().size(), 4u);
    for (Frame* frame : positions->getFrames())
    {
        PositionFrame* position = dynamic_cast<PositionFrame*>(frame);
        ASSERT_NE(position, nullptr);
        position->setPosition(Vec2(7.0f, 8.0f));
    }
    timeline->play("Show", false);
    step(3);
    EXPECT_EQ(panelOf(root)->getPosition(), Vec2(7.0f, 8.0f));
    // A fresh timeline of the same file still has the layout's frames.
    ActionTimeline* fresh = CSLoader::createTimeline("Widget.csb");
    EXPECT_EQ(static_cast<PositionFrame*>(fresh->getTimelines().at(0)->getFrames().at(1))->getPosition(),
              Vec2(100.0f, 50.0f));
}

TEST_F(TimelineTest, AnimationTableReadsBack)
{
    ActionTimeline* timeline = CSLoader::createTimeline("Widget.csb");
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(timeline->IsAnimationInfoExists("Idle"));
    EXPECT_FALSE(timeline->IsAnimationInfoExists("Burn"));
    AnimationInfo hide = timeline->getAnimationInfo("Hide");
    EXPECT_EQ(hide.name, "Hide");
    EXPECT_EQ(hide.startIndex, 21);
    EXPECT_EQ(hide.endIndex, 30);
    EXPECT_EQ(timeline->getDuration(), 40);
    // Playing a name the table lacks does nothing.
    timeline->play("Burn", false);
    EXPECT_FALSE(timeline->isPlaying());
}

} // namespace
