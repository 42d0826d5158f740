#pragma once

#include "Platform/GLView.h"

namespace cocos2d {

// The program's window. Until the windowing backend is built this view
// opens no window: it keeps the requested frame size and draws nothing.
class GLViewImpl : public GLView
{
public:
    static GLViewImpl* create(const std::string& viewName);
    static GLViewImpl* createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor = 1.0f,
                                      bool resizable = false);
    static GLViewImpl* createWithFullScreen(const std::string& viewName);

    void end() override;
    bool isOpenGLReady() override;
    void swapBuffers() override;
    bool windowShouldClose() override;

    bool isFullscreen() const { return _fullscreen; }
    bool isResizable() const { return _resizable; }

protected:
    GLViewImpl();
    bool initWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor, bool resizable);

    bool _fullscreen;
    bool _resizable;
    bool _ended;
};

} // namespace cocos2d
