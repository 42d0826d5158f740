/*
 * Implements the view with two flags: end makes isOpenGLReady false, and requestClose makes
 * windowShouldClose true from then on.
 */
#include "Platform/Null/NullGLView.h"

namespace cocos2d {

NullGLView::NullGLView() : _closeRequested(false), _ended(false) {}

NullGLView* NullGLView::create(const std::string& viewName, const Size& frameSize)
{
    NullGLView* view = new (std::nothrow) NullGLView();
    if (view == nullptr)
    {
        return nullptr;
    }
    view->setViewName(viewName);
    // This first frame size also becomes the design size, so a positive size starts with both
    // scales at 1.
    view->setFrameSize(frameSize.width, frameSize.height);
    view->autorelease();
    return view;
}

void NullGLView::end()
{
    _ended = true;
}

bool NullGLView::isOpenGLReady()
{
    return !_ended;
}

void NullGLView::swapBuffers() {}

bool NullGLView::windowShouldClose()
{
    return _closeRequested;
}

} // namespace cocos2d
