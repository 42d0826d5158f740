#pragma once

#include "Platform/GLView.h"

namespace cocos2d {

// A view without a window: the frame is a size in memory, nothing is drawn,
// and input arrives only through the handle* calls of whoever drives it.
class NullGLView : public GLView
{
public:
    static NullGLView* create(const std::string& viewName, const Size& frameSize);

    void end() override;
    bool isOpenGLReady() override;
    void swapBuffers() override;
    bool windowShouldClose() override;

    // Stands in for the user closing the window.
    void requestClose() { _closeRequested = true; }
    bool isEnded() const { return _ended; }

protected:
    NullGLView();

    bool _closeRequested;
    bool _ended;
};

} // namespace cocos2d
