// Cost of one stepped frame on the windowless backend: a scene of groups of
// nodes, every leaf running a move, every group updated each frame.
#include "cocos2d.h"

#include <benchmark/benchmark.h>

using namespace cocos2d;

namespace {

class Spinner : public Node
{
public:
    void update(float dt) override { setRotation(getRotation() + 90.0f * dt); }
};

// Builds groups x leaves nodes under a new running scene.
void buildScene(int groups, int leaves)
{
    Director* director = Director::getInstance();
    NullGLView* view = NullGLView::create("Bench", Size(1920.0f, 1080.0f));
    view->setDesignResolutionSize(1920.0f, 1080.0f, ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    Scene* scene = Scene::create();
    for (int g = 0; g < groups; ++g)
    {
        Spinner* group = new Spinner();
        group->autorelease();
        group->setPosition(Vec2(static_cast<float>(g % 40) * 48.0f, static_cast<float>(g / 40) * 48.0f));
        group->setContentSize(Size(48.0f, 48.0f));
        group->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        scene->addChild(group, g % 3);
        group->scheduleUpdate();
        for (int l = 0; l < leaves; ++l)
        {
            Node* leaf = Node::create();
            leaf->setContentSize(Size(8.0f, 8.0f));
            group->addChild(leaf, l % 2);
            // Long enough never to finish during the run.
            leaf->runAction(Sequence::create(MoveTo::create(1.0e6f, Vec2(1000.0f, 1000.0f)),
                                             CallFunc::create([] {}), nullptr));
        }
    }
    director->runWithScene(scene);
    director->mainLoop(0.0f);
}

void tearDownScene()
{
    Director* director = Director::getInstance();
    director->end();
    director->mainLoop(0.0f);
}

void BM_SteppedFrame(benchmark::State& state)
{
    int groups = static_cast<int>(state.range(0));
    int leaves = static_cast<int>(state.range(1));
    buildScene(groups, leaves);
    Director* director = Director::getInstance();
    for (auto _ : state)
    {
        director->mainLoop(1.0f / 60.0f);
    }
    state.counters["nodes"] = static_cast<double>(groups * (leaves + 1));
    state.counters["actions"] = static_cast<double>(director->getActionManager()->getNumberOfRunningActions());
    tearDownScene();
}

BENCHMARK(BM_SteppedFrame)->Args({25, 40})->Args({100, 40})->Args({200, 40})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
