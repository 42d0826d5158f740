#include "Base/Director.h"

#include "Actions/Action.h"
#include "Actions/ActionManager.h"
#include "Audio/AudioEngine.h"
#include "Base/AffineTransform.h"
#include "Base/PoolManager.h"
#include "Base/Redraw.h"
#include "Base/Scheduler.h"
#include "Input/EventDispatcher.h"
#include "Platform/GLView.h"
#include "Renderer/PictureFingerprint.h"
#include "Renderer/Renderer.h"
#include "Renderer/TextureCache.h"
#include "Scene/Scene.h"

#include <algorithm>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <time.h>
#endif

namespace cocos2d {

namespace {
// Zero-initialised before any constructor runs, so static data of the game
// may ask for the director during start-up.
Director* s_director = nullptr;

// Processor time of the whole process (every thread's: a software renderer draws in threads of its
// own), in seconds.
double processSeconds()
{
#ifdef _WIN32
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return 0.0;
    auto seconds = [](const FILETIME& time) {
        return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
#else
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
#endif
}
} // namespace

Director* Director::getInstance()
{
    if (s_director == nullptr)
    {
        s_director = new Director();
    }
    return s_director;
}

Director::Director()
    : _scheduler(new Scheduler()), _actionManager(new ActionManager()), _eventDispatcher(new EventDispatcher()),
      _nullRenderer(new Renderer()), _fingerprint(new PictureFingerprint()), _shownPicture(0), _textureCache(new TextureCache()), _openGLView(nullptr), _runningScene(nullptr), _nextScene(nullptr),
      _animationInterval(1.0f / 60.0f), _deltaTime(0.0f), _totalFrames(0), _drawnFrames(0), _partlyDrawnFrames(0), _ambientDrawnFrames(0), _drawnWindows(0.0), _ambientDrawnSeconds(0.0), _partDrawing(PartDrawing::PARTS), _drawOnlyWhenChanged(true), _drawingFrames(true),
      _invalid(false), _displayStats(false),
      _purgeInNextLoop(false), _ended(false), _hasLastFrameTime(false)
{
    scheduleActions();
}

void Director::scheduleActions()
{
    _scheduler->scheduleUpdate(_actionManager, Scheduler::PRIORITY_SYSTEM, false);
    // Its actions say themselves when they are due (getQuietTime).
    _scheduler->setQuietWhile(_actionManager, [] { return true; });
}

Director::~Director()
{
    // The director lives for the whole process; this is never reached in practice.
    delete _nullRenderer;
    delete _fingerprint;
    _textureCache->release();
}

void Director::runWithScene(Scene* scene)
{
    if (scene == nullptr || scene == _runningScene)
    {
        return;
    }
    scene->retain();
    Scene* previous = _runningScene;
    _runningScene = scene;
    _ended = false;
    _purgeInNextLoop = false;
    if (previous != nullptr)
    {
        previous->onExitTransitionDidStart();
        previous->onExit();
        previous->cleanup();
        previous->release();
    }
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
    Redraw::mark();
}

void Director::replaceScene(Scene* scene)
{
    if (scene == nullptr)
    {
        return;
    }
    scene->retain();
    CC_SAFE_RELEASE(_nextScene);
    _nextScene = scene;
}

void Director::enterNextScene()
{
    Scene* next = _nextScene;
    _nextScene = nullptr;
    runWithScene(next);
    next->release();
}

void Director::end()
{
    _purgeInNextLoop = true;
}

void Director::setAnimationInterval(float interval)
{
    if (interval > 0.0f)
    {
        _animationInterval = interval;
    }
}

void Director::startAnimation()
{
    _invalid = false;
    Redraw::force();
    // The pause is not frame time.
    _hasLastFrameTime = false;
}

void Director::stopAnimation()
{
    _invalid = true;
}

Size Director::getWinSize() const
{
    return _openGLView != nullptr ? _openGLView->getDesignResolutionSize() : Size::ZERO;
}

Size Director::getVisibleSize() const
{
    return _openGLView != nullptr ? _openGLView->getVisibleSize() : Size::ZERO;
}

Vec2 Director::getVisibleOrigin() const
{
    return _openGLView != nullptr ? _openGLView->getVisibleOrigin() : Vec2::ZERO;
}

Vec2 Director::convertToGL(const Vec2& uiPoint) const
{
    return _openGLView != nullptr ? _openGLView->convertFrameToDesign(uiPoint) : uiPoint;
}

Vec2 Director::convertToUI(const Vec2& glPoint) const
{
    return _openGLView != nullptr ? _openGLView->convertDesignToFrame(glPoint) : glPoint;
}

Renderer* Director::getRenderer() const
{
    Renderer* backend = _openGLView != nullptr ? _openGLView->getRenderer() : nullptr;
    return backend != nullptr ? backend : _nullRenderer;
}

void Director::setOpenGLView(GLView* openGLView)
{
    if (openGLView == _openGLView)
    {
        return;
    }
    CC_SAFE_RETAIN(openGLView);
    CC_SAFE_RELEASE(_openGLView);
    _openGLView = openGLView;
    Redraw::force();
}

void Director::setDrawOnlyWhenChanged(bool drawOnlyWhenChanged)
{
    _drawOnlyWhenChanged = drawOnlyWhenChanged;
    Redraw::force();
}

void Director::setDrawingFrames(bool drawingFrames)
{
    _drawingFrames = drawingFrames;
    Redraw::force();
}

bool Director::pictureChanged(bool ambientOnly)
{
    Renderer* renderer = getRenderer();
    // Without a picture (the windowless view) every marked frame counts as a change.
    if (_runningScene == nullptr || !renderer->isDrawing())
    {
        return true;
    }
    // Ambient motion is looked at only now and then, also while a drift waits to show; the frames
    // between are not even looked at.
    if (!_ambient.lookDue(ambientOnly))
    {
        return false;
    }
    _fingerprint->setShownArea(Rect(getVisibleOrigin(), getVisibleSize()));
    _fingerprint->beginFrame();
    _runningScene->visit(_fingerprint, AffineTransform::IDENTITY, 0);
    _fingerprint->endFrame();
    // A drift too small to see waits: the shown picture stays what the next frames are compared
    // with, so the drift adds up until it shows.
    if (!_ambient.seen(ambientOnly, _fingerprint->getValue() == _shownPicture,
                       [this] { return _fingerprint->closeToShown(1.0f, 2); }))
    {
        return false;
    }
    _changedParts = _fingerprint->changedParts();
    _shownPicture = _fingerprint->getValue();
    _fingerprint->keepTextures();
    return true;
}

void Director::drawPicture(bool forced)
{
    Renderer* renderer = getRenderer();
    const Rect shown(getVisibleOrigin(), getVisibleSize());
    std::vector<Rect> changed = _changedParts;
    if (_partDrawing == PartDrawing::ONE_BOX || _partDrawing == PartDrawing::ONE_BOX_VISITED)
    {
        Rect box = changed.empty() ? shown : changed.front();
        for (const Rect& part : changed)
        {
            box = box.unionWithRect(part);
        }
        changed.assign(1, box);
    }
    // A frame drawn in parts keeps the rest of the last one; a window that cannot keep it (its
    // back buffer is lost at each swap) is drawn whole.
    const bool parts = !forced && _partDrawing != PartDrawing::WHOLE && _openGLView != nullptr &&
                       _openGLView->canShowParts() && !(changed.size() == 1 && changed.front().equals(shown));
    // The steps of this frame's fingerprint visit are drawn again without a second visit; a forced
    // frame (a lost window, a read-back) is visited afresh.
    const bool replay = !forced && _fingerprint->canReplay() &&
                        (_partDrawing == PartDrawing::PARTS || _partDrawing == PartDrawing::ONE_BOX);
    std::vector<Rect> pixels;
    if (parts)
    {
        for (const Rect& part : changed)
        {
            renderer->beginFrameIn(part);
            if (replay)
            {
                _fingerprint->replay(renderer, part);
            }
            else if (_runningScene != nullptr)
            {
                _runningScene->visit(renderer, AffineTransform::IDENTITY, 0);
            }
            renderer->endFrame();
            pixels.push_back(renderer->toWindowPixels(part));
            _drawnWindows += (part.size.width * part.size.height) / std::max(1.0f, shown.size.width * shown.size.height);
        }
        ++_partlyDrawnFrames;
    }
    else
    {
        renderer->beginFrame();
        if (replay)
        {
            _fingerprint->replay(renderer, shown);
        }
        else if (_runningScene != nullptr)
        {
            _runningScene->visit(renderer, AffineTransform::IDENTITY, 0);
        }
        renderer->endFrame();
        _drawnWindows += 1.0;
    }
    // Read-backs asked for while drawing see the whole frame.
    renderer->render();
    if (_openGLView != nullptr)
    {
        // No parts: the whole window.
        _openGLView->showParts(pixels);
    }
    ++_drawnFrames;
}

void Director::setPartDrawing(PartDrawing how)
{
    _partDrawing = how;
    Redraw::force();
}

void Director::drawAmbientPicture()
{
    // What it costs is known once the window has drawn it (the renderer may draw behind the game).
    const double before = processSeconds();
    drawPicture(false);
    if (_openGLView != nullptr)
    {
        _openGLView->finishDrawing();
    }
    // Without a picture (the windowless view) nothing was drawn.
    const double cost = getRenderer()->isDrawing() ? std::max(0.0, processSeconds() - before) : 0.0;
    _ambient.pictureCost(cost, _animationInterval);
    _ambientDrawnSeconds += cost;
    ++_ambientDrawnFrames;
}

void Director::mainLoop()
{
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    float dt = 0.0f;
    if (_hasLastFrameTime)
    {
        dt = std::chrono::duration<float>(now - _lastFrameTime).count();
    }
    _lastFrameTime = now;
    _hasLastFrameTime = true;
    _ambient.beginFrame(dt, _animationInterval);
    mainLoop(dt);
    _ambient.endFrame();
}

float Director::getQuietTime() const
{
    if (_purgeInNextLoop || _nextScene != nullptr)
    {
        return 0.0f;
    }
    if (_invalid)
    {
        // Stopped: frames do nothing.
        return Action::kForever;
    }
    if (_ambient.lastFrameMarked() || Redraw::isMarked())
    {
        return 0.0f;
    }
    bool ambient = _drawingFrames && _drawOnlyWhenChanged && _ambient.moving(Redraw::isAmbientMarked());
    float quiet = std::min(_actionManager->getQuietTime(ambient), _scheduler->getQuietTime());
    quiet = std::min(quiet, experimental::AudioEngine::getQuietTime());
    if (ambient)
    {
        // The next look at ambient motion.
        quiet = std::min(quiet, _ambient.untilNextLook(_animationInterval));
    }
    return quiet;
}

void Director::runFrame()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point frameStart = Clock::now();
    if (_openGLView != nullptr && _openGLView->windowShouldClose())
    {
        end();
    }
    mainLoop();
    const Clock::duration interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(_animationInterval));
    const float quiet = getQuietTime();
    if (_ended || _openGLView == nullptr || quiet <= _animationInterval)
    {
        std::this_thread::sleep_until(frameStart + interval);
        return;
    }
    const Clock::time_point until =
        frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(AmbientPacing::sleepFor(quiet)));
    _actionManager->beginSleep(_animationInterval);
    // Input that changes nothing (the pointer moved over nothing) does not end the sleep.
    while (Clock::now() < until && !_openGLView->windowShouldClose())
    {
        _openGLView->waitEvents(until);
        if (getQuietTime() <= 0.0f)
        {
            break;
        }
    }
    _ambient.slept();
}

void Director::mainLoop(float dt)
{
    if (_purgeInNextLoop)
    {
        _purgeInNextLoop = false;
        purge();
    }
    else if (!_invalid)
    {
        drawScene(dt);
    }
    PoolManager::getInstance()->getCurrentPool()->clear();
}

void Director::drawScene(float dt)
{
    if (_nextScene != nullptr)
    {
        enterNextScene();
    }
    _deltaTime = dt;
    _scheduler->update(dt);
    // Sounds that ended are reported here, on the main thread.
    experimental::AudioEngine::update();
    const bool forced = !_drawOnlyWhenChanged || Redraw::isForced();
    const bool marked = forced || Redraw::isMarked();
    const bool ambient = _ambient.frameSaw(marked, Redraw::isAmbientMarked());
    // Turning the drawing on again forces the next frame.
    bool draw = _drawingFrames && (marked || ambient);
    // Cleared first: a change made while drawing shows in the next frame.
    Redraw::clear();
    if (draw && _drawOnlyWhenChanged)
    {
        // Also when forced, so that the next frames compare with what was drawn.
        draw = pictureChanged(!marked) || forced;
    }
    if (forced)
    {
        // Another path or window size: what ambient pictures cost is found again.
        _ambient.forgetCost();
    }
    if (draw && !marked)
    {
        drawAmbientPicture();
    }
    else if (draw)
    {
        // Every frame drawn (the skip off) is visited and drawn whole, as the skip's reference.
        drawPicture(forced);
    }
    if (_openGLView != nullptr)
    {
        _openGLView->pollEvents();
    }
    ++_totalFrames;
}

void Director::purge()
{
    if (_runningScene != nullptr)
    {
        Scene* scene = _runningScene;
        _runningScene = nullptr;
        scene->onExitTransitionDidStart();
        scene->onExit();
        scene->cleanup();
        scene->release();
    }
    CC_SAFE_RELEASE_NULL(_nextScene);
    // Whatever was registered refers to objects that the end of the run may destroy.
    _scheduler->unscheduleAll();
    scheduleActions();
    _actionManager->removeAllActions();
    _eventDispatcher->removeAllEventListeners();
    if (_openGLView != nullptr)
    {
        GLView* view = _openGLView;
        _openGLView = nullptr;
        view->end();
        view->release();
    }
    _hasLastFrameTime = false;
    // A later run starts animating, whatever this one left.
    _invalid = false;
    _ended = true;
}

} // namespace cocos2d
