#pragma once

#include "Platform/GLView.h"

#include <chrono>

struct GLFWwindow;
struct GLFWmonitor;
struct __GLsync;

namespace cocos2d {

class GLRenderer;

// The program's window, on GLFW with an OpenGL context (GLEW): full screen
// on the primary monitor or a window of a given size, never resized by the
// user unless asked. The left mouse button is the touch, the wheel scrolls,
// keys and focus changes become engine events, and asking the window to
// close makes windowShouldClose() true (the application loop then ends the
// director). Without a display the create functions print one line and
// return null.
class GLViewImpl : public GLView
{
public:
    static GLViewImpl* create(const std::string& viewName);
    static GLViewImpl* createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor = 1.0f,
                                      bool resizable = false);
    static GLViewImpl* createWithFullScreen(const std::string& viewName);

    // True once a window made here has initialised the window library, which
    // then stays initialised for the run: whoever else uses GLFW must not
    // terminate it.
    static bool isWindowLibraryInUse();
    // The size of the primary monitor's video mode, 0 x 0 without a display. It initialises the
    // window library for the run, so the window opened next needs no second connection.
    static Size getPrimaryScreenSize();
    // Why the last create function returned null, in the words of the line it printed; the first
    // of them is NO_WINDOW_SYSTEM.
    static const std::string& getOpenFailure();
    static const char* const NO_WINDOW_SYSTEM;

    void end() override;
    bool isOpenGLReady() override;
    void swapBuffers() override;
    bool canShowParts() const override { return usesPartCopy() || (_picture != 0 && !_pictureFresh); }
    void showParts(const std::vector<Rect>& pixels) override;
    void finishDrawing() override;
    void pollEvents() override;
    void waitEvents(std::chrono::steady_clock::time_point until) override;
    bool windowShouldClose() override;
    Renderer* getRenderer() override;
    void setCursorVisible(bool isVisible) override;

    // Full screen on the primary monitor at its current video mode.
    void setFullscreen();
    // A window of width x height frame points, centred on the primary monitor.
    void setWindowed(int width, int height);
    bool isFullscreen() const { return _fullscreen; }
    bool isResizable() const { return _resizable; }
    // Whether the window's GL can copy a part of the back buffer to the window (Mesa's GLX), and
    // whether that copy is left unused, as it is from the start when the environment names
    // GALDMERE_NO_PART_COPY: changes are then drawn into the kept picture, which is copied whole and
    // swapped in, as on drivers without one (NVIDIA's, EGL, Wayland, Windows), so that their path
    // can be played and measured here.
    bool hasPartCopy() const { return _showPart != nullptr; }
    void setPartCopyHidden(bool hidden);
    // When the window showed its first picture (the epoch until it has).
    std::chrono::steady_clock::time_point getFirstShownTime() const { return _firstShown; }
    // The window library's window, or null once ended.
    GLFWwindow* getWindow() const { return _window; }

    // GLFW callbacks, routed here through the window's user pointer.
    void onGLFWMouseButton(int button, int action);
    void onGLFWCursorPos(double x, double y);
    void onGLFWScroll(double x, double y);
    void onGLFWKey(int key, int action);
    void onGLFWFocus(bool focused);
    void onGLFWFramebufferSize(int wide, int high);
    void onGLFWRefresh();

protected:
    GLViewImpl();
    ~GLViewImpl() override;
    bool initWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor, bool resizable);
    bool initWithFullScreen(const std::string& viewName);
    // The window library for a window; says in one line when there is no display.
    static bool reachWindowLibrary();
    bool openWindow(int width, int height);
    Vec2 cursorInFrame() const;
    // Called after a frame is shown: waits until the frame before it has been drawn.
    void waitForFrameBefore();
    bool usesPartCopy() const { return _showPart != nullptr && !_partCopyHidden; }
    // The frame buffer that the frames are drawn into: the window's kept picture, made (or made
    // anew at a new size) when the window's part copy is not used, or 0, the back buffer.
    unsigned int pictureFor(int wide, int high);
    void releasePicture();
    // The kept picture, whole, to the back buffer, swapped in.
    void showKeptPicture();
    // Swaps the back buffer in, mapping the window first when it has shown nothing yet.
    void swapInPicture();

    GLFWwindow* _window;
    GLRenderer* _renderer;
    // Copies a part of the back buffer to the window (Mesa's GLX offers it), null where there is
    // none: the back buffer then lasts only until the next swap.
    void (*_showPart)(GLFWwindow* window, int x, int y, int width, int height);
    bool _partCopyHidden;
    // Without the part copy the window keeps its picture in a frame buffer of its own size, so
    // that a change is drawn in the parts it touches as with the copy; each changed frame is then
    // copied whole to the back buffer and swapped. Fresh: made since the last frame shown, holding
    // nothing yet (the next frame is drawn whole).
    unsigned int _picture;
    unsigned int _pictureColour;
    unsigned int _pictureStencil;
    int _pictureWide;
    int _pictureHigh;
    bool _pictureFresh;
    // The frame buffer's size as the window system last told it (asking it costs a round trip to
    // the display server).
    int _pixelsWide;
    int _pixelsHigh;
    // The frame buffer's size at the last frame shown.
    int _shownWide;
    int _shownHigh;
    // Signalled once the last frame shown has been drawn; null before the first.
    __GLsync* _frameDrawn;
    std::chrono::steady_clock::time_point _firstShown;
    bool _fullscreen;
    bool _resizable;
    bool _mousePressed;
    double _cursorX;
    double _cursorY;
};

} // namespace cocos2d
