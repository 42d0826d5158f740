#pragma once

// Which way the mouse wheel asks a screen to move its list.
enum EScrollDirection
{
    SCROLL_UP = 0,
    SCROLL_DOWN = 1,
};

// A screen that takes the mouse wheel, as a second base next to CWidget. The scene only reaches it
// through this interface and never deletes it, hence no virtual destructor.
class IScrollingScreen
{
public:
    // The screen's IsVisible: only visible screens scroll.
    virtual bool IsActive() = 0;
    virtual void OnMouseScrolled(EScrollDirection direction) = 0;
};
