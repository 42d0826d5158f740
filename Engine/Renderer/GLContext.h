#pragma once

namespace cocos2d {

// Whether a GL context is current on this thread, and which one: GL names
// made under one context mean nothing under the next, so objects that keep
// names remember the generation they were made in.
class GLContext
{
public:
    static bool isCurrent() { return _current; }
    // Changes whenever a context is made or destroyed.
    static unsigned int generation() { return _generation; }

    // Called by the window when its context becomes current or goes away.
    static void onCreated();
    static void onDestroyed();

private:
    static bool _current;
    static unsigned int _generation;
};

} // namespace cocos2d
