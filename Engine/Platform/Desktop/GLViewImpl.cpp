#include "Platform/Desktop/GLViewImpl.h"

#include "Base/Redraw.h"
#include "Renderer/GLContext.h"
#include "Renderer/GLHeaders.h"
#include "Renderer/GLRenderer.h"
#include "Platform/Desktop/WindowPart.h"

#include <GLFW/glfw3.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <thread>

namespace cocos2d {

namespace {

// Whether the window library is initialised; it stays so once it is.
bool s_libraryReady = false;

const Rect kDefaultRect(0.0f, 0.0f, 960.0f, 640.0f);

std::string s_openFailure;

// A window that could not be opened is said in one line; the program may say it again its own way.
void reportOpenFailure(const std::string& reason)
{
    s_openFailure = reason;
    std::printf("GLViewImpl: %s\n", reason.c_str());
}

// GLFW key to engine key. Keys missing here arrive as KEY_NONE.
#define GDM_KEYS(X)                                                                                           \
    X(GLFW_KEY_PAUSE, KEY_PAUSE) X(GLFW_KEY_SCROLL_LOCK, KEY_SCROLL_LOCK) X(GLFW_KEY_PRINT_SCREEN, KEY_PRINT)   \
    X(GLFW_KEY_ESCAPE, KEY_ESCAPE) X(GLFW_KEY_BACKSPACE, KEY_BACKSPACE) X(GLFW_KEY_TAB, KEY_TAB)               \
    X(GLFW_KEY_ENTER, KEY_ENTER) X(GLFW_KEY_KP_ENTER, KEY_ENTER) X(GLFW_KEY_CAPS_LOCK, KEY_CAPS_LOCK)         \
    X(GLFW_KEY_LEFT_SHIFT, KEY_LEFT_SHIFT) X(GLFW_KEY_RIGHT_SHIFT, KEY_RIGHT_SHIFT)                            \
    X(GLFW_KEY_LEFT_CONTROL, KEY_LEFT_CTRL) X(GLFW_KEY_RIGHT_CONTROL, KEY_RIGHT_CTRL)                          \
    X(GLFW_KEY_LEFT_ALT, KEY_LEFT_ALT) X(GLFW_KEY_RIGHT_ALT, KEY_RIGHT_ALT) X(GLFW_KEY_INSERT, KEY_INSERT)     \
    X(GLFW_KEY_DELETE, KEY_DELETE) X(GLFW_KEY_HOME, KEY_HOME) X(GLFW_KEY_END, KEY_END)                         \
    X(GLFW_KEY_PAGE_UP, KEY_PG_UP) X(GLFW_KEY_PAGE_DOWN, KEY_PG_DOWN) X(GLFW_KEY_LEFT, KEY_LEFT_ARROW)         \
    X(GLFW_KEY_RIGHT, KEY_RIGHT_ARROW) X(GLFW_KEY_UP, KEY_UP_ARROW) X(GLFW_KEY_DOWN, KEY_DOWN_ARROW)           \
    X(GLFW_KEY_SPACE, KEY_SPACE)

EventKeyboard::KeyCode engineKey(int key)
{
    using KeyCode = EventKeyboard::KeyCode;
    // Runs of consecutive codes on both sides.
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z)
    {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_A) + (key - GLFW_KEY_A));
    }
    if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9)
    {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_0) + (key - GLFW_KEY_0));
    }
    if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F12)
    {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::KEY_F1) + (key - GLFW_KEY_F1));
    }
    switch (key)
    {
#define GDM_KEY_CASE(glfwKey, engineKeyCode) \
    case glfwKey: return KeyCode::engineKeyCode;
        GDM_KEYS(GDM_KEY_CASE)
#undef GDM_KEY_CASE
    default: return KeyCode::KEY_NONE;
    }
}

GLViewImpl* viewOf(GLFWwindow* window)
{
    return static_cast<GLViewImpl*>(glfwGetWindowUserPointer(window));
}

void mouseButtonCallback(GLFWwindow* window, int button, int action, int)
{
    viewOf(window)->onGLFWMouseButton(button, action);
}

void cursorPosCallback(GLFWwindow* window, double x, double y)
{
    viewOf(window)->onGLFWCursorPos(x, y);
}

void scrollCallback(GLFWwindow* window, double x, double y)
{
    viewOf(window)->onGLFWScroll(x, y);
}

void keyCallback(GLFWwindow* window, int key, int, int action, int)
{
    viewOf(window)->onGLFWKey(key, action);
}

void focusCallback(GLFWwindow* window, int focused)
{
    viewOf(window)->onGLFWFocus(focused == GLFW_TRUE);
}

// The window system lost the window's picture (mapped, uncovered, restored).
void refreshCallback(GLFWwindow* window)
{
    viewOf(window)->onGLFWRefresh();
}

void framebufferSizeCallback(GLFWwindow* window, int wide, int high)
{
    viewOf(window)->onGLFWFramebufferSize(wide, high);
}

void postEmptyEvent()
{
    glfwPostEmptyEvent();
}

void printWindowLibraryError(int code, const char* description)
{
    std::printf("GLViewImpl: window library error %d: %s\n", code, description != nullptr ? description : "");
}


// Initialised once and kept: a display server may reset itself when its last client leaves, and
// a window opened during that reset would fail (or wait for the reset, a third of a second under
// Xvfb). A failed first connection is tried again briefly for the same reason, but only where a
// display is named at all.
bool initWindowLibrary()
{
    if (s_libraryReady)
    {
        return true;
    }
    const char* display = std::getenv("DISPLAY");
    const int attempts = display != nullptr && display[0] != '\0' ? 20 : 1;
    for (int attempt = 0; attempt < attempts && !s_libraryReady; ++attempt)
    {
        if (attempt > 0)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        s_libraryReady = glfwInit() == GLFW_TRUE;
    }
    if (!s_libraryReady)
    {
        return false;
    }
    // From here on the library's own messages say why a window or context could not be made.
    glfwSetErrorCallback(printWindowLibraryError);
    return true;
}

} // namespace

GLViewImpl::GLViewImpl()
    : _window(nullptr), _renderer(nullptr), _showPart(nullptr), _partCopyHidden(false), _picture(0), _pictureColour(0), _pictureStencil(0),
      _pictureWide(0), _pictureHigh(0), _pictureFresh(false), _pixelsWide(0), _pixelsHigh(0), _shownWide(0), _shownHigh(0), _frameDrawn(nullptr), _fullscreen(false), _resizable(false), _mousePressed(false),
      _cursorX(0.0), _cursorY(0.0)
{
}

GLViewImpl::~GLViewImpl()
{
    end();
}

const char* const GLViewImpl::NO_WINDOW_SYSTEM = "the window system cannot be reached (no display?); no window opened";

const std::string& GLViewImpl::getOpenFailure()
{
    return s_openFailure;
}

bool GLViewImpl::isWindowLibraryInUse()
{
    return s_libraryReady;
}

Size GLViewImpl::getPrimaryScreenSize()
{
    if (!initWindowLibrary())
    {
        return Size(0.0f, 0.0f);
    }
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
    return mode != nullptr ? Size(static_cast<float>(mode->width), static_cast<float>(mode->height)) : Size(0.0f, 0.0f);
}

bool GLViewImpl::reachWindowLibrary()
{
    if (initWindowLibrary())
    {
        return true;
    }
    reportOpenFailure(NO_WINDOW_SYSTEM);
    return false;
}

GLViewImpl* GLViewImpl::create(const std::string& viewName)
{
    return createWithRect(viewName, kDefaultRect);
}

GLViewImpl* GLViewImpl::createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor,
                                       bool resizable)
{
    GLViewImpl* view = new (std::nothrow) GLViewImpl();
    if (view && view->initWithRect(viewName, rect, frameZoomFactor, resizable))
    {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

GLViewImpl* GLViewImpl::createWithFullScreen(const std::string& viewName)
{
    GLViewImpl* view = new (std::nothrow) GLViewImpl();
    if (view && view->initWithFullScreen(viewName))
    {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool GLViewImpl::initWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor, bool resizable)
{
    if (rect.size.width < 1.0f || rect.size.height < 1.0f || frameZoomFactor <= 0.0f)
    {
        return false;
    }
    setViewName(viewName);
    _frameZoomFactor = frameZoomFactor;
    _resizable = resizable;
    if (!reachWindowLibrary())
    {
        return false;
    }
    if (!openWindow(static_cast<int>(rect.size.width * frameZoomFactor),
                    static_cast<int>(rect.size.height * frameZoomFactor)))
    {
        return false;
    }
    setFrameSize(rect.size.width, rect.size.height);
    return true;
}

bool GLViewImpl::initWithFullScreen(const std::string& viewName)
{
    setViewName(viewName);
    if (!reachWindowLibrary())
    {
        return false;
    }
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
    if (mode == nullptr)
    {
        reportOpenFailure("no monitor to show a full-screen window on");
        return false;
    }
    // Opened as a hidden window of the screen's size and put on the screen with its first picture
    // (swapInPicture): the window library maps a full-screen window as it creates it, black until
    // the driver has loaded and the first frame is drawn.
    if (!openWindow(mode->width, mode->height))
    {
        return false;
    }
    _fullscreen = true;
    setFrameSize(static_cast<float>(mode->width), static_cast<float>(mode->height));
    return true;
}

bool GLViewImpl::openWindow(int width, int height)
{
    GLContextAttrs attrs = getGLContextAttrs();
    glfwWindowHint(GLFW_RED_BITS, attrs.redBits);
    glfwWindowHint(GLFW_GREEN_BITS, attrs.greenBits);
    glfwWindowHint(GLFW_BLUE_BITS, attrs.blueBits);
    glfwWindowHint(GLFW_ALPHA_BITS, attrs.alphaBits);
    glfwWindowHint(GLFW_DEPTH_BITS, attrs.depthBits);
    glfwWindowHint(GLFW_STENCIL_BITS, attrs.stencilBits);
    glfwWindowHint(GLFW_SAMPLES, attrs.multisamplingCount);
    glfwWindowHint(GLFW_RESIZABLE, _resizable ? GLFW_TRUE : GLFW_FALSE);
    // Shown with its first picture (showParts), not black before it.
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    _window = glfwCreateWindow(width, height, getViewName().c_str(), nullptr, nullptr);
    glfwDefaultWindowHints();
    if (_window == nullptr)
    {
        reportOpenFailure("the window \"" + getViewName() + "\" cannot be created");
        return false;
    }
    glfwMakeContextCurrent(_window);
    glewExperimental = GL_TRUE;
    // Windows' own OpenGL 1.1 loads, but has neither shaders nor frame buffers, which the
    // renderer calls without asking.
    if (glewInit() != GLEW_OK || glCreateShader == nullptr || glGenFramebuffers == nullptr)
    {
        reportOpenFailure("the GL functions cannot be loaded");
        glfwDestroyWindow(_window);
        _window = nullptr;
        return false;
    }
    // GLEW may leave an error behind on some drivers; it is not ours.
    glGetError();
    glfwSwapInterval(1);
    GLContext::onCreated();
    glfwSetWindowUserPointer(_window, this);
    glfwSetMouseButtonCallback(_window, mouseButtonCallback);
    glfwSetCursorPosCallback(_window, cursorPosCallback);
    glfwSetScrollCallback(_window, scrollCallback);
    glfwSetKeyCallback(_window, keyCallback);
    glfwSetWindowFocusCallback(_window, focusCallback);
    glfwSetWindowRefreshCallback(_window, refreshCallback);
    glfwSetFramebufferSizeCallback(_window, framebufferSizeCallback);
    glfwGetFramebufferSize(_window, &_pixelsWide, &_pixelsHigh);
    s_wake = postEmptyEvent;
    _renderer = new GLRenderer();
    _showPart = findWindowPartCopy(_window);
    dropPointerLeaveWatch(_window);
    _partCopyHidden = std::getenv("GALDMERE_NO_PART_COPY") != nullptr;
    return true;
}

void GLViewImpl::end()
{
    if (_window == nullptr)
    {
        return;
    }
    // The renderer's GL objects go while the context still exists.
    releasePicture();
    if (_frameDrawn != nullptr)
    {
        glDeleteSync(_frameDrawn);
        _frameDrawn = nullptr;
    }
    delete _renderer;
    _renderer = nullptr;
    s_wake = nullptr;
    glfwDestroyWindow(_window);
    _window = nullptr;
    _showPart = nullptr;
    _shownWide = 0;
    _shownHigh = 0;
    GLContext::onDestroyed();
}

bool GLViewImpl::isOpenGLReady()
{
    return _window != nullptr;
}

void GLViewImpl::swapBuffers()
{
    if (_window != nullptr)
    {
        glfwSwapBuffers(_window);
        waitForFrameBefore();
    }
}

void GLViewImpl::waitForFrameBefore()
{
    // A renderer on the processor (Mesa's llvmpipe) takes frames in a queue of its own while the
    // game draws on; run at full speed, the game gets ahead by dozens of frames, each holding the
    // memory of its drawing, and the queue's memory stays taken for good. So one frame at most
    // waits to be drawn while the next is made.
    if (!GLEW_ARB_sync)
    {
        return;
    }
    if (_frameDrawn != nullptr)
    {
        const GLuint64 kSecond = 1000000000;
        glClientWaitSync(_frameDrawn, GL_SYNC_FLUSH_COMMANDS_BIT, kSecond);
        glDeleteSync(_frameDrawn);
    }
    _frameDrawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void GLViewImpl::finishDrawing()
{
    if (_window == nullptr)
    {
        return;
    }
    if (!GLEW_ARB_sync || _frameDrawn == nullptr)
    {
        glFinish();
        return;
    }
    // The fence stays for waitForFrameBefore, which finds it passed.
    glClientWaitSync(_frameDrawn, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000);
}

void GLViewImpl::setPartCopyHidden(bool hidden)
{
    _partCopyHidden = hidden;
    // The back buffer is the window's picture on one path and a spent one on the other.
    Redraw::force();
}

void GLViewImpl::showParts(const std::vector<Rect>& pixels)
{
    if (_window == nullptr)
    {
        return;
    }
    const int wide = _pixelsWide;
    const int high = _pixelsHigh;
    const bool resized = wide != _shownWide || high != _shownHigh;
    _shownWide = wide;
    _shownHigh = high;
    if (_picture != 0)
    {
        // The kept picture, whole, to the back buffer; the frame buffer is the window's again for
        // whoever reads it.
        showKeptPicture();
        _pictureFresh = false;
        if (resized)
        {
            Redraw::force();
        }
    }
    else if (!canShowParts() || resized)
    {
        // Without a part copy nor a kept picture each frame is drawn whole and swapped in; what the
        // back buffer holds after the swap does not matter, since the next frame covers all of it.
        // A window of a new size takes its new buffers at a swap too, and the buffer that the part
        // copy draws into next may then hold anything, so that frame is drawn whole.
        swapInPicture();
        if (canShowParts())
        {
            Redraw::force();
        }
    }
    else
    {
        // No parts: the whole window, copied too (a swap would lose the back buffer the next parts
        // are drawn into).
        if (pixels.empty())
        {
            _showPart(_window, 0, 0, wide, high);
        }
        for (const Rect& part : pixels)
        {
            _showPart(_window, static_cast<int>(part.origin.x), static_cast<int>(part.origin.y),
                      static_cast<int>(part.size.width), static_cast<int>(part.size.height));
        }
    }
    waitForFrameBefore();
}

void GLViewImpl::pollEvents()
{
    if (_window != nullptr)
    {
        glfwPollEvents();
    }
}

void GLViewImpl::waitEvents(std::chrono::steady_clock::time_point until)
{
    if (_window == nullptr)
    {
        GLView::waitEvents(until);
        return;
    }
    const double seconds = std::chrono::duration<double>(until - std::chrono::steady_clock::now()).count();
    if (seconds > 0.0)
    {
        glfwWaitEventsTimeout(seconds);
    }
}

bool GLViewImpl::windowShouldClose()
{
    return _window == nullptr || glfwWindowShouldClose(_window) == GLFW_TRUE;
}

Renderer* GLViewImpl::getRenderer()
{
    if (_renderer == nullptr)
    {
        return nullptr;
    }
    const int pixelsWide = _pixelsWide;
    const int pixelsHigh = _pixelsHigh;
    const unsigned int target = pictureFor(pixelsWide, pixelsHigh);
    // The view port is in frame points; the frame buffer may have more pixels per point.
    float ratioX = _screenSize.width > 0.0f ? static_cast<float>(pixelsWide) / _screenSize.width : 1.0f;
    float ratioY = _screenSize.height > 0.0f ? static_cast<float>(pixelsHigh) / _screenSize.height : 1.0f;
    Rect viewport(_viewPortRect.origin.x * ratioX, _viewPortRect.origin.y * ratioY,
                  _viewPortRect.size.width * ratioX, _viewPortRect.size.height * ratioY);
    _renderer->setWindowTarget(Size(static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh)), viewport,
                               _designResolutionSize, target);
    return _renderer;
}

unsigned int GLViewImpl::pictureFor(int wide, int high)
{
    if (usesPartCopy() || wide < 1 || high < 1)
    {
        releasePicture();
        return 0;
    }
    if (_picture != 0 && wide == _pictureWide && high == _pictureHigh)
    {
        return _picture;
    }
    releasePicture();
    // A GL without the copy between frame buffers draws each changed frame whole into the back
    // buffer instead.
    if (glBlitFramebuffer == nullptr)
    {
        return 0;
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenRenderbuffers(1, &_pictureColour);
    glBindRenderbuffer(GL_RENDERBUFFER, _pictureColour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, wide, high);
    glGenFramebuffers(1, &_picture);
    glBindFramebuffer(GL_FRAMEBUFFER, _picture);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _pictureColour);
    // Clipping draws its masks into the stencil; nothing reads a depth. A stencil of its own is a
    // quarter of one beside a depth, where the driver takes it.
    glGenRenderbuffers(1, &_pictureStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _pictureStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, wide, high);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _pictureStencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, wide, high);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _pictureStencil);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete)
    {
        releasePicture();
        return 0;
    }
    _pictureWide = wide;
    _pictureHigh = high;
    _pictureFresh = true;
    return _picture;
}

void GLViewImpl::releasePicture()
{
    if (_picture == 0 && _pictureColour == 0 && _pictureStencil == 0)
    {
        return;
    }
    glDeleteFramebuffers(1, &_picture);
    glDeleteRenderbuffers(1, &_pictureColour);
    glDeleteRenderbuffers(1, &_pictureStencil);
    _picture = 0;
    _pictureColour = 0;
    _pictureStencil = 0;
    _pictureWide = 0;
    _pictureHigh = 0;
    _pictureFresh = false;
}

void GLViewImpl::setCursorVisible(bool isVisible)
{
    if (_window != nullptr)
    {
        glfwSetInputMode(_window, GLFW_CURSOR, isVisible ? GLFW_CURSOR_NORMAL : GLFW_CURSOR_HIDDEN);
    }
}

void GLViewImpl::setFullscreen()
{
    if (_window == nullptr)
    {
        return;
    }
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
    if (mode == nullptr)
    {
        return;
    }
    glfwSetWindowMonitor(_window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    glfwGetFramebufferSize(_window, &_pixelsWide, &_pixelsHigh);
    _fullscreen = true;
    setFrameSize(static_cast<float>(mode->width), static_cast<float>(mode->height));
}

void GLViewImpl::setWindowed(int width, int height)
{
    if (_window == nullptr || width < 1 || height < 1)
    {
        return;
    }
    int windowWidth = static_cast<int>(width * _frameZoomFactor);
    int windowHeight = static_cast<int>(height * _frameZoomFactor);
    int x = 0;
    int y = 0;
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
    if (mode != nullptr)
    {
        x = (mode->width - windowWidth) / 2;
        y = (mode->height - windowHeight) / 2;
    }
    glfwSetWindowMonitor(_window, nullptr, x < 0 ? 0 : x, y < 0 ? 0 : y, windowWidth, windowHeight, GLFW_DONT_CARE);
    glfwGetFramebufferSize(_window, &_pixelsWide, &_pixelsHigh);
    _fullscreen = false;
    setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

Vec2 GLViewImpl::cursorInFrame() const
{
    return Vec2(static_cast<float>(_cursorX / _frameZoomFactor), static_cast<float>(_cursorY / _frameZoomFactor));
}

void GLViewImpl::onGLFWMouseButton(int button, int action)
{
    if (button != GLFW_MOUSE_BUTTON_LEFT)
    {
        return;
    }
    // A full-screen window opens with the pointer put at its middle, and the window library takes
    // any later move onto that very pixel for the echo of its own placing and reports none; the last
    // reported position can then be stale, so a click asks where the pointer really is.
    glfwGetCursorPos(_window, &_cursorX, &_cursorY);
    Vec2 point = cursorInFrame();
    if (action == GLFW_PRESS)
    {
        _mousePressed = true;
        handleTouchBegin(0, point.x, point.y);
    }
    else if (action == GLFW_RELEASE && _mousePressed)
    {
        _mousePressed = false;
        handleTouchEnd(0, point.x, point.y);
    }
}

void GLViewImpl::onGLFWCursorPos(double x, double y)
{
    _cursorX = x;
    _cursorY = y;
    Vec2 point = cursorInFrame();
    if (_mousePressed)
        handleTouchMove(0, point.x, point.y);
    else
        handleMouseMove(point.x, point.y);
}

void GLViewImpl::onGLFWScroll(double x, double y)
{
    Vec2 point = cursorInFrame();
    // The window system counts a turn away from the user as positive; the engine the other way.
    handleMouseScroll(point.x, point.y, static_cast<float>(x), static_cast<float>(-y));
}

void GLViewImpl::onGLFWKey(int key, int action)
{
    if (action == GLFW_REPEAT)
    {
        return;
    }
#ifdef _WIN32
    // Windows sends only the key-up of Print Screen, which the window library reports as a press
    // and a release; Wine sends its key-down too, reported the same way, so that each press took
    // two screenshots there. The report made while the key is still down is not passed on.
    if (key == GLFW_KEY_PRINT_SCREEN && (GetKeyState(VK_SNAPSHOT) & 0x8000) != 0)
    {
        return;
    }
#endif
    handleKey(engineKey(key), action == GLFW_PRESS);
}

void GLViewImpl::onGLFWFocus(bool focused)
{
    handleFocus(focused);
}

void GLViewImpl::showKeptPicture()
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _picture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, _pictureWide, _pictureHigh, 0, 0, _pictureWide, _pictureHigh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    swapInPicture();
}

void GLViewImpl::swapInPicture()
{
    const bool first = _firstShown.time_since_epoch().count() == 0;
    // A full-screen window is shown where its screen is and takes the screen once its picture is in:
    // taking it first would map the window and wait for the window system before the swap.
    GLFWmonitor* screen = first && _fullscreen && glfwGetWindowMonitor(_window) == nullptr ? glfwGetPrimaryMonitor() : nullptr;
    const GLFWvidmode* mode = screen != nullptr ? glfwGetVideoMode(screen) : nullptr;
    if (first)
    {
        // Hidden until its first picture is in the back buffer, and mapped right before it is
        // swapped in, so that it never shows black. A renderer on the processor draws the queued
        // frame at the swap, so the picture is finished before the window is mapped.
        glFinish();
        if (mode != nullptr)
        {
            int x = 0;
            int y = 0;
            glfwGetMonitorPos(screen, &x, &y);
            glfwSetWindowPos(_window, x, y);
        }
        showWindowAtOnce(_window);
        _firstShown = std::chrono::steady_clock::now();
    }
    glfwSwapBuffers(_window);
    if (mode != nullptr)
    {
        glfwSetWindowMonitor(_window, screen, 0, 0, mode->width, mode->height, mode->refreshRate);
    }
    if (first)
    {
        // The focus, which GLFW's showing gives, once the picture is in.
        glfwFocusWindow(_window);
    }
}

void GLViewImpl::onGLFWRefresh()
{
    // Between frames (events are delivered there), the last picture is still whole where the
    // window keeps it (the back buffer beside a part copy, or the kept picture): shown again as
    // it is. Otherwise it is drawn again.
    if (!canShowParts() || _firstShown.time_since_epoch().count() == 0 || _pixelsWide != _shownWide || _pixelsHigh != _shownHigh)
    {
        Redraw::force();
        return;
    }
    if (_picture != 0)
    {
        showKeptPicture();
    }
    else
    {
        _showPart(_window, 0, 0, _shownWide, _shownHigh);
    }
    waitForFrameBefore();
}

void GLViewImpl::onGLFWFramebufferSize(int wide, int high)
{
    // The window's mapping reports the size it already had.
    if (wide != _pixelsWide || high != _pixelsHigh)
    {
        _pixelsWide = wide;
        _pixelsHigh = high;
        Redraw::force();
    }
}

} // namespace cocos2d
