// Drawing cost on the desktop backend: one frame of a screen-sized scene of
// sprites and labels at 1920 x 1080, and the time from opening the window to
// the first drawn frame. Needs a display (CI runs it under xvfb-run).
#include "Bench/DisplayMain.h"
#include "cocos2d.h"
#include "Renderer/GLHeaders.h"
#include "Renderer/GLRenderer.h"
#include "Scene/Label.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

using namespace cocos2d;

namespace
{

const float kWidth = 1920.0f;
const float kHeight = 1080.0f;

// A small picture with a soft edge, so blending does real work.
Texture2D* MakeDisc(const Color4B& color)
{
    const int size = 64;
    std::vector<Color4B> pixels;
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            float dx = (x - size / 2) / (size / 2.0f);
            float dy = (y - size / 2) / (size / 2.0f);
            float inside = 1.0f - (dx * dx + dy * dy);
            GLubyte alpha = static_cast<GLubyte>(inside <= 0.0f ? 0 : inside >= 1.0f ? 255 : inside * 255.0f);
            pixels.push_back(Color4B(color.r, color.g, color.b, alpha));
        }
    }
    Texture2D* texture = new Texture2D();
    texture->initWithData(pixels.data(), size, size);
    texture->autorelease();
    return texture;
}

class Spinner : public Sprite
{
public:
    void update(float dt) override { setRotation(getRotation() + 45.0f * dt); }
};

GLViewImpl* OpenWindow()
{
    GLViewImpl* view = GLViewImpl::createWithRect("BenchWindowFrame", Rect(0, 0, kWidth, kHeight));
    if (view == nullptr)
    {
        return nullptr;
    }
    view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::SHOW_ALL);
    Director::getInstance()->setOpenGLView(view);
    return view;
}

// sprites spinning discs in three textures over a full-screen background, and labels lines of text.
void BuildScene(int sprites, int labels)
{
    Scene* scene = Scene::create();
    Texture2D* background = MakeDisc(Color4B(40, 40, 60, 255));
    Sprite* back = Sprite::createWithTexture(background);
    back->setPosition(kWidth / 2, kHeight / 2);
    back->setScale(kWidth / 64.0f, kHeight / 64.0f);
    scene->addChild(back);
    Texture2D* discs[] = {MakeDisc(Color4B(255, 80, 80, 255)), MakeDisc(Color4B(80, 255, 80, 255)),
                          MakeDisc(Color4B(80, 80, 255, 255))};
    for (int i = 0; i < sprites; ++i)
    {
        Spinner* sprite = new Spinner();
        sprite->initWithTexture(discs[i % 3]);
        sprite->autorelease();
        sprite->setPosition(static_cast<float>((i * 97) % 1920), static_cast<float>((i * 53) % 1080));
        scene->addChild(sprite);
        sprite->scheduleUpdate();
    }
    for (int i = 0; i < labels; ++i)
    {
        Label* label = Label::createWithTTF("Fortitude 12 / Defense 7", "VTC Letterer Pro Regular.ttf", 28.0f);
        if (label == nullptr)
        {
            break;
        }
        label->setPosition(static_cast<float>(100 + (i * 131) % 1700), static_cast<float>(40 + (i * 71) % 1000));
        scene->addChild(label);
    }
    Director::getInstance()->runWithScene(scene);
}

void CloseWindow()
{
    Director* director = Director::getInstance();
    director->end();
    director->mainLoop(0.0f);
}

void BM_WindowFrame(benchmark::State& state)
{
    if (OpenWindow() == nullptr)
    {
        state.SkipWithError("no window");
        return;
    }
    BuildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Director* director = Director::getInstance();
    // The first frame uploads the textures; it is measured apart.
    director->mainLoop(1.0f / 60.0f);
    for (auto _ : state)
    {
        director->mainLoop(1.0f / 60.0f);
        // The frame is not done until GL has drawn it.
        glFinish();
    }
    GLRenderer* renderer = static_cast<GLRenderer*>(director->getRenderer());
    state.counters["drawCalls"] = renderer->getDrawCalls();
    CloseWindow();
}

// Timed by the clock: most of a frame is drawn by the GL driver's threads, so the main thread's CPU
// time would take a hundred frames to fill the measuring time.
BENCHMARK(BM_WindowFrame)
    ->Args({300, 0})
    ->Args({300, 100})
    ->Args({600, 200})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Opening the window, building the scene, and drawing and showing the first frame.
void BM_StartupToFirstFrame(benchmark::State& state)
{
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        if (OpenWindow() == nullptr)
        {
            state.SkipWithError("no window");
            return;
        }
        BuildScene(300, 100);
        Director::getInstance()->mainLoop(0.0f);
        glFinish();
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        CloseWindow();
    }
}

BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksOnDisplay(argc, argv, "BenchWindowFrame");
}
