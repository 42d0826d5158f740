/*
 * Maps window pixels to design coordinates and turns raw window input into engine events.
 * setFrameSize and setDesignResolutionSize both end in updateDesignResolutionSize, which derives
 * the scales and the viewport that the two convert functions use. Press, move, release and cancel
 * all pass through handleTouch, which keeps one Touch per id in _activeTouches while it is down.
 * Scroll, pointer, key and focus input goes straight to the director's dispatcher.
 */
#include "Platform/GLView.h"

#include "Base/Director.h"
#include "Base/Redraw.h"
#include "Input/EventDispatcher.h"
#include "Input/EventMouse.h"
#include "Input/EventTouch.h"
#include "Input/Touch.h"

#include <algorithm>

#include <thread>

namespace cocos2d {

const std::string GLView::EVENT_WINDOW_RESIZED = "glview_window_resized";
const std::string GLView::EVENT_WINDOW_FOCUSED = "glview_window_focused";
const std::string GLView::EVENT_WINDOW_UNFOCUSED = "glview_window_unfocused";

namespace {
// In the struct's field order: four colour depths, depth, stencil, multisampling. Used until
// setGLContextAttrs replaces the whole set.
GLContextAttrs s_glContextAttrs = {8, 8, 8, 8, 24, 8, 0};
}

void GLView::setGLContextAttrs(GLContextAttrs& glContextAttrs)
{
    s_glContextAttrs = glContextAttrs;
}

GLContextAttrs GLView::getGLContextAttrs()
{
    return s_glContextAttrs;
}

GLView::GLView()
    : _scaleX(1.0f), _scaleY(1.0f), _frameZoomFactor(1.0f), _resolutionPolicy(ResolutionPolicy::UNKNOWN)
{
}

GLView::~GLView()
{
    // Touches still down hold the reference taken by new in handleTouch; it is given back here
    // without sending a cancel.
    for (auto& active : _activeTouches)
    {
        active.second->release();
    }
}

void GLView::pollEvents() {}

std::atomic<void (*)()> GLView::s_wake{nullptr};

void GLView::waitEvents(std::chrono::steady_clock::time_point until)
{
    // The base view has no event queue to watch, so it sleeps out the full time; a time already
    // past returns at once.
    std::this_thread::sleep_until(until);
}

void GLView::wakeFromAnyThread()
{
    // Loaded once into a local, so the pointer that was tested is the one called even if another
    // thread changes s_wake in between.
    if (void (*wake)() = s_wake.load())
    {
        wake();
    }
}

bool GLView::windowShouldClose()
{
    return false;
}

Renderer* GLView::getRenderer()
{
    return nullptr;
}

void GLView::setFrameSize(float width, float height)
{
    _screenSize = Size(width, height);
    // The first frame size serves as the design size until one is set. With 800x600 first and
    // 1600x1200 later, the design area stays 800x600 and both scales become 2.
    if (_designResolutionSize.equals(Size::ZERO))
    {
        _designResolutionSize = _screenSize;
    }
    updateDesignResolutionSize();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy resolutionPolicy)
{
    // A refused size leaves the former policy in place too.
    if (width <= 0.0f || height <= 0.0f)
    {
        return;
    }
    _designResolutionSize = Size(width, height);
    _resolutionPolicy = resolutionPolicy;
    updateDesignResolutionSize();
}

void GLView::updateDesignResolutionSize()
{
    // A new frame size or design area places everything anew.
    Redraw::force();
    // With either area empty the last scales and viewport stay, so the convert functions do not
    // come to divide by a zero scale.
    if (_screenSize.width <= 0.0f || _screenSize.height <= 0.0f || _designResolutionSize.width <= 0.0f ||
        _designResolutionSize.height <= 0.0f)
    {
        return;
    }
    _scaleX = _screenSize.width / _designResolutionSize.width;
    _scaleY = _screenSize.height / _designResolutionSize.height;
    // For a 1920x1080 window and a 960x640 design the scales start as 2 and 1.6875. NO_BORDER
    // takes 2, making the viewport 1920x1280 with its origin at y -100; SHOW_ALL takes 1.6875,
    // making it 1620x1080 with its origin at x 150. EXACT_FIT and UNKNOWN keep both scales.
    switch (_resolutionPolicy)
    {
    case ResolutionPolicy::NO_BORDER: _scaleX = _scaleY = std::max(_scaleX, _scaleY); break;
    case ResolutionPolicy::SHOW_ALL: _scaleX = _scaleY = std::min(_scaleX, _scaleY); break;
    case ResolutionPolicy::FIXED_HEIGHT:
        // The requested design width is overwritten, but a later resize under this policy works
        // from the height alone, so nothing drifts. FIXED_WIDTH mirrors this with the height.
        _scaleX = _scaleY;
        _designResolutionSize.width = _screenSize.width / _scaleX;
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        _scaleY = _scaleX;
        _designResolutionSize.height = _screenSize.height / _scaleY;
        break;
    default: break;
    }
    float viewPortWidth = _designResolutionSize.width * _scaleX;
    float viewPortHeight = _designResolutionSize.height * _scaleY;
    // Centred in the window; the origin turns negative where the area overflows it.
    _viewPortRect.setRect((_screenSize.width - viewPortWidth) / 2.0f, (_screenSize.height - viewPortHeight) / 2.0f,
                          viewPortWidth, viewPortHeight);
}

Size GLView::getVisibleSize() const
{
    if (_resolutionPolicy == ResolutionPolicy::NO_BORDER)
    {
        // The cropped case: 1920x1080 at scale 2 shows 960x540 of a 960x640 design.
        return Size(_screenSize.width / _scaleX, _screenSize.height / _scaleY);
    }
    return _designResolutionSize;
}

Vec2 GLView::getVisibleOrigin() const
{
    Size visible = getVisibleSize();
    // Half of what is cropped, so (640 - 540) / 2 = 50 in that example; zero under the other
    // policies, where the visible size is the design size.
    return Vec2((_designResolutionSize.width - visible.width) / 2.0f,
                (_designResolutionSize.height - visible.height) / 2.0f);
}

Rect GLView::getVisibleRect() const
{
    return Rect(getVisibleOrigin(), getVisibleSize());
}

Vec2 GLView::convertFrameToDesign(const Vec2& framePoint) const
{
    float fromLeft = framePoint.x - _viewPortRect.origin.x;
    // Window y runs down and design y runs up, so y is flipped before the viewport's offset is
    // taken off. In the SHOW_ALL example the window's centre (960, 540) gives (480, 320), the
    // design's centre.
    float fromBottom = _screenSize.height - framePoint.y - _viewPortRect.origin.y;
    return Vec2(fromLeft / _scaleX, fromBottom / _scaleY);
}

Vec2 GLView::convertDesignToFrame(const Vec2& designPoint) const
{
    // The steps of convertFrameToDesign undone in reverse order: scale, offset, then flip.
    float x = designPoint.x * _scaleX + _viewPortRect.origin.x;
    float fromBottom = designPoint.y * _scaleY + _viewPortRect.origin.y;
    return Vec2(x, _screenSize.height - fromBottom);
}

void GLView::handleTouchBegin(int id, float x, float y)
{
    handleTouch(TouchPhase::BEGAN, id, x, y);
}

void GLView::handleTouchMove(int id, float x, float y)
{
    handleTouch(TouchPhase::MOVED, id, x, y);
}

void GLView::handleTouchEnd(int id, float x, float y)
{
    handleTouch(TouchPhase::ENDED, id, x, y);
}

void GLView::handleTouchCancel(int id, float x, float y)
{
    handleTouch(TouchPhase::CANCELLED, id, x, y);
}

void GLView::handleTouch(TouchPhase phase, int id, float x, float y)
{
    // Input is answered on screen; the frame that follows is drawn.
    Redraw::mark();
    auto active = _activeTouches.find(id);
    if (phase == TouchPhase::BEGAN && active != _activeTouches.end())
    {
        // A press whose release never arrived: end it as cancelled before the new one.
        handleTouch(TouchPhase::CANCELLED, id, x, y);
        // The nested call may have erased the entry, so the old iterator must not be used again.
        active = _activeTouches.end();
    }
    if (phase != TouchPhase::BEGAN && active == _activeTouches.end())
    {
        // A move or release without a known press is dropped, for example one that follows a
        // cancel.
        return;
    }
    Touch* touch = nullptr;
    if (phase == TouchPhase::BEGAN)
    {
        touch = new Touch();
        // The map owns the reference that comes with new, until the touch ends or the view is
        // destroyed.
        _activeTouches[id] = touch;
    }
    else
    {
        touch = active->second;
    }
    Vec2 viewPoint(x, y);
    touch->setTouchInfo(id, convertFrameToDesign(viewPoint), viewPoint);

    // Indexed by TouchPhase, so both must keep the same order.
    static const EventTouch::EventCode codes[] = {EventTouch::EventCode::BEGAN, EventTouch::EventCode::MOVED,
                                                  EventTouch::EventCode::ENDED, EventTouch::EventCode::CANCELLED};
    EventTouch event;
    event.setEventCode(codes[static_cast<int>(phase)]);
    event.setTouches(std::vector<Touch*>(1, touch));
    // The touch outlives the dispatch even if a listener ends it meanwhile.
    touch->retain();
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    if (phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED)
    {
        // Looked up afresh because a listener may have changed the map during the dispatch.
        // Comparing the pointer keeps a newer touch under the same id from being erased.
        auto finished = _activeTouches.find(id);
        if (finished != _activeTouches.end() && finished->second == touch)
        {
            _activeTouches.erase(finished);
            touch->release();
        }
    }
    // Pairs with the retain before the dispatch; for a finished touch this can be the last
    // reference.
    touch->release();
}

void GLView::handleMouseScroll(float x, float y, float scrollX, float scrollY)
{
    Redraw::mark();
    EventMouse event(EventMouse::MouseEventType::MOUSE_SCROLL);
    Vec2 location = convertFrameToDesign(Vec2(x, y));
    event.setCursorPosition(location.x, location.y);
    // Only the cursor position is converted; the scroll amounts go on as they came.
    event.setScrollData(scrollX, scrollY);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void GLView::handleMouseMove(float x, float y)
{
    // Nothing is marked for redrawing: a listener that changes what is shown marks it by the change.
    EventMouse event(EventMouse::MouseEventType::MOUSE_MOVE);
    Vec2 location = convertFrameToDesign(Vec2(x, y));
    event.setCursorPosition(location.x, location.y);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void GLView::handleKey(EventKeyboard::KeyCode keyCode, bool pressed)
{
    Redraw::mark();
    EventKeyboard event(keyCode, pressed);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void GLView::handleFocus(bool focused)
{
    Redraw::mark();
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(focused ? EVENT_WINDOW_FOCUSED
                                                                               : EVENT_WINDOW_UNFOCUSED);
}

} // namespace cocos2d
