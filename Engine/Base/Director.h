#pragma once

#include "Base/AmbientPacing.h"
#include "Base/Rect.h"
#include "Base/Ref.h"
#include "Base/Size.h"
#include "Base/Vec2.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace cocos2d {

class ActionManager;
class EventDispatcher;
class GLView;
class PictureFingerprint;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

// Runs the frames. One frame: the scheduler advances (actions first, then
// per-frame updates, then timed callbacks), the running scene is drawn, the
// window's input is delivered, and the autorelease pool is emptied.
// mainLoop() measures the frame time; mainLoop(dt) steps by a chosen time,
// for tests and headless runs.
//
// The scene is drawn and the window's buffers swapped only when the picture
// changed since the last drawn frame: nothing is looked at while no change
// was marked (see Redraw), and a marked change is drawn only when it shows
// (the frame's PictureFingerprint differs from the last drawn one's). The
// window keeps showing its last frame meanwhile, while the scheduler, the
// actions and the input still run every frame. Where the window can show
// parts of a frame, a change is drawn and shown in the parts of the window it
// touches alone (a glow that pulses costs its own few pixels, not the whole
// window's), from the steps the fingerprint's visit kept. Ambient motion (see
// Redraw) is drawn at most every fifth frame, only once it has moved
// something by a pixel or changed a colour by more than a shade, and no more
// often than its pictures' own cost allows (kAmbientShare of a core), so a
// slow drift or a glow's pulse costs a few frames a second on any path.
//
// runFrame() is the application loop's frame: after it, the loop waits out the rest of the frame
// interval or, while nothing can change (no action, timer, sound's end or ambient motion due and
// nothing marked), sleeps until the next due moment, woken at once by input.
class Director : public Ref
{
public:
    static Director* getInstance();

    // Takes effect at once: the scene enters and becomes the running scene.
    void runWithScene(Scene* scene);
    // Takes effect at the start of the next frame.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }
    // Ends at the next frame: the scene leaves, the view closes, every
    // callback, action and listener is dropped, and isEnded() becomes true.
    void end();
    bool isEnded() const { return _ended; }

    void setAnimationInterval(float interval);
    float getAnimationInterval() const { return _animationInterval; }
    // While stopped, frames neither advance nor draw.
    void startAnimation();
    void stopAnimation();
    bool isAnimationStopped() const { return _invalid; }

    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Window pixels (origin upper left) to design coordinates, and back.
    Vec2 convertToGL(const Vec2& uiPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;

    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
    Renderer* getRenderer() const;
    // The textures read from files, shared by every sprite.
    TextureCache* getTextureCache() const { return _textureCache; }

    void setOpenGLView(GLView* openGLView);
    GLView* getOpenGLView() const { return _openGLView; }

    void setDisplayStats(bool displayStats) { _displayStats = displayStats; }
    bool isDisplayStats() const { return _displayStats; }

    float getDeltaTime() const { return _deltaTime; }
    // Every frame stepped, drawn or not.
    unsigned int getTotalFrames() const { return _totalFrames; }
    // The frames that were drawn and shown.
    unsigned int getDrawnFrames() const { return _drawnFrames; }
    // Of them, those drawn in parts of the window, and the share of the window's area all the
    // drawn frames covered, in whole windows (a frame drawn whole counts one).
    unsigned int getPartlyDrawnFrames() const { return _partlyDrawnFrames; }
    // Of them, those drawn for ambient motion alone (see Redraw): a screen whose other frames have
    // stopped has settled.
    unsigned int getAmbientDrawnFrames() const { return _ambientDrawnFrames; }
    // The processor time those frames took (the window's drawing of them included), and the looks
    // at ambient motion that found the picture changed, drawn or not yet: motion that shows.
    double getAmbientDrawnSeconds() const { return _ambientDrawnSeconds; }
    unsigned int getAmbientSeenLooks() const { return _ambient.seenLooks(); }
    double getDrawnWindows() const { return _drawnWindows; }
    // On (the default): frames in which nothing changed are not drawn. Off: every frame is drawn.
    void setDrawOnlyWhenChanged(bool drawOnlyWhenChanged);
    bool isDrawingOnlyWhenChanged() const { return _drawOnlyWhenChanged; }
    // Off: no frame is drawn into the window while the game steps on (a program that takes its own
    // pictures of the scene, such as a test shooting screens, spares the drawing of the others).
    // On again, the next frame is drawn.
    void setDrawingFrames(bool drawingFrames);
    // How a changed frame is drawn where the window keeps the rest of the last one: in the parts
    // that changed, from the steps the fingerprint's visit kept (the default); in one box around
    // all of them, from those steps or from a second visit; or whole. For measuring them.
    enum class PartDrawing
    {
        PARTS,
        ONE_BOX,
        ONE_BOX_VISITED,
        WHOLE,
    };
    void setPartDrawing(PartDrawing how);

    void mainLoop();
    void mainLoop(float dt);
    // One frame as the application loop runs it, then the wait for the next (see above).
    void runFrame();
    // Seconds from now before anything can change unless input comes: 0 when the next frame is due
    // at the usual time; Action::kForever when nothing at all is due.
    float getQuietTime() const;
    // Whether the loop slept before this frame: its frame time is long, and what input started
    // meanwhile began only just now.
    bool isAfterSleep() const { return _ambient.afterSleep(); }

private:
    Director();
    ~Director() override;

    void enterNextScene();
    void drawScene(float dt);
    // Whether the running scene's picture differs from the last drawn one (remembered when it does);
    // with only ambient motion marked, a difference too small to see counts as none for a while.
    bool pictureChanged(bool ambientOnly);
    // Draws the frame: the parts that changed, or, when forced, all of it from a fresh visit.
    void drawPicture(bool forced);
    // Draws a frame that only ambient motion changed, and sets from what it cost when ambient
    // motion is looked at next.
    void drawAmbientPicture();
    void purge();
    void scheduleActions();

    Scheduler* _scheduler;
    ActionManager* _actionManager;
    EventDispatcher* _eventDispatcher;
    Renderer* _nullRenderer;
    PictureFingerprint* _fingerprint;
    uint64_t _shownPicture;
    // Where the last new picture differs from the one before (design coordinates).
    std::vector<Rect> _changedParts;
    TextureCache* _textureCache;
    GLView* _openGLView;
    Scene* _runningScene;
    Scene* _nextScene;
    float _animationInterval;
    float _deltaTime;
    unsigned int _totalFrames;
    unsigned int _drawnFrames;
    unsigned int _partlyDrawnFrames;
    unsigned int _ambientDrawnFrames;
    double _drawnWindows;
    // When ambient motion is looked at and drawn, and how long the loop may sleep.
    AmbientPacing _ambient;
    double _ambientDrawnSeconds;
    PartDrawing _partDrawing;
    bool _drawOnlyWhenChanged;
    bool _drawingFrames;
    bool _invalid;
    bool _displayStats;
    bool _purgeInNextLoop;
    bool _ended;
    bool _hasLastFrameTime;
    std::chrono::steady_clock::time_point _lastFrameTime;
};

} // namespace cocos2d
