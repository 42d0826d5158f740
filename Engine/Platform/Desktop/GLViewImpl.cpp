#include "Platform/Desktop/GLViewImpl.h"

namespace cocos2d {

namespace {
// Without a monitor to ask, full screen means the design resolution the game uses.
const Rect kDefaultScreen(0.0f, 0.0f, 1920.0f, 1080.0f);
} // namespace

GLViewImpl::GLViewImpl() : _fullscreen(false), _resizable(false), _ended(false) {}

GLViewImpl* GLViewImpl::create(const std::string& viewName)
{
    return createWithRect(viewName, Rect(0.0f, 0.0f, 960.0f, 640.0f));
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
    GLViewImpl* view = createWithRect(viewName, kDefaultScreen);
    if (view != nullptr)
    {
        view->_fullscreen = true;
    }
    return view;
}

bool GLViewImpl::initWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor, bool resizable)
{
    setViewName(viewName);
    _frameZoomFactor = frameZoomFactor;
    _resizable = resizable;
    setFrameSize(rect.size.width, rect.size.height);
    return true;
}

void GLViewImpl::end()
{
    _ended = true;
}

bool GLViewImpl::isOpenGLReady()
{
    return !_ended;
}

void GLViewImpl::swapBuffers() {}

bool GLViewImpl::windowShouldClose()
{
    return false;
}

} // namespace cocos2d
