#pragma once

#include "Base/Rect.h"
#include "Base/Ref.h"
#include "Base/Size.h"
#include "Base/Vec2.h"
#include "Input/EventKeyboard.h"
#include "Platform/GLContextAttrs.h"
#include "Platform/ResolutionPolicy.h"

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace cocos2d {

class Renderer;
class Touch;

// The window the game draws into, behind one interface: a backend derives
// and feeds the window system's input to the handle* functions, which turn
// it into engine events. The design resolution maps window pixels to the
// coordinates the scene is laid out in.
class GLView : public Ref
{
public:
    // Custom events sent through the director's dispatcher.
    static const std::string EVENT_WINDOW_RESIZED;
    static const std::string EVENT_WINDOW_FOCUSED;
    static const std::string EVENT_WINDOW_UNFOCUSED;

    static void setGLContextAttrs(GLContextAttrs& glContextAttrs);
    static GLContextAttrs getGLContextAttrs();

    ~GLView() override;

    // Closes the window; the view is not used afterwards.
    virtual void end() = 0;
    virtual bool isOpenGLReady() = 0;
    virtual void swapBuffers() = 0;
    // Whether the window can show parts of the drawn frame alone (showParts), keeping the rest of
    // what it shows and the whole drawn frame for the next one to draw over.
    virtual bool canShowParts() const { return false; }
    // Shows these parts of the drawn frame, in window pixels from the lower left; none: all of it.
    virtual void showParts(const std::vector<Rect>&) { swapBuffers(); }
    // Waits until the frame just shown has been drawn (a renderer may draw behind the caller).
    virtual void finishDrawing() {}
    // Delivers the input that arrived since the last frame.
    virtual void pollEvents();
    // Waits until the time or until input comes (delivered before it returns), whichever first.
    virtual void waitEvents(std::chrono::steady_clock::time_point until);
    // Ends a waitEvents early, from any thread (a sound that ended).
    static void wakeFromAnyThread();
    // True once the user asked to close the window.
    virtual bool windowShouldClose();
    // The backend's drawing, or null for none.
    virtual Renderer* getRenderer();

    virtual void setFrameSize(float width, float height);
    virtual Size getFrameSize() const { return _screenSize; }
    virtual void setFrameZoomFactor(float zoomFactor) { _frameZoomFactor = zoomFactor; }
    virtual float getFrameZoomFactor() const { return _frameZoomFactor; }
    virtual void setCursorVisible(bool) {}

    virtual void setDesignResolutionSize(float width, float height, ResolutionPolicy resolutionPolicy);
    virtual const Size& getDesignResolutionSize() const { return _designResolutionSize; }
    ResolutionPolicy getResolutionPolicy() const { return _resolutionPolicy; }
    // The part of the design area that the window shows.
    virtual Size getVisibleSize() const;
    virtual Vec2 getVisibleOrigin() const;
    Rect getVisibleRect() const;
    // Where the design area lands in the window, in pixels from the lower left.
    const Rect& getViewPortRect() const { return _viewPortRect; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    void setViewName(const std::string& viewname) { _viewName = viewname; }
    const std::string& getViewName() const { return _viewName; }

    // Window pixels (origin upper left) to design coordinates (origin lower left), and back.
    Vec2 convertFrameToDesign(const Vec2& framePoint) const;
    Vec2 convertDesignToFrame(const Vec2& designPoint) const;

    // Input from the window system, in window pixels.
    void handleTouchBegin(int id, float x, float y);
    void handleTouchMove(int id, float x, float y);
    void handleTouchEnd(int id, float x, float y);
    void handleTouchCancel(int id, float x, float y);
    // scrollY is positive when the wheel turns towards the user.
    void handleMouseScroll(float x, float y, float scrollX, float scrollY);
    // The pointer moved with no button held (a held button moves a touch instead).
    void handleMouseMove(float x, float y);
    void handleKey(EventKeyboard::KeyCode keyCode, bool pressed);
    void handleFocus(bool focused);

protected:
    GLView();

    // How the window system is woken from another thread; null: nothing to wake.
    static std::atomic<void (*)()> s_wake;

    void updateDesignResolutionSize();

    Size _screenSize;
    Size _designResolutionSize;
    Rect _viewPortRect;
    float _scaleX;
    float _scaleY;
    float _frameZoomFactor;
    ResolutionPolicy _resolutionPolicy;
    std::string _viewName;

private:
    enum class TouchPhase
    {
        BEGAN,
        MOVED,
        ENDED,
        CANCELLED
    };
    void handleTouch(TouchPhase phase, int id, float x, float y);

    std::map<int, Touch*> _activeTouches;
};

} // namespace cocos2d
