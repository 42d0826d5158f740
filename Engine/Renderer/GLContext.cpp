/*
 * Counts each making and destroying: the first context is generation 1, its end 2, the next
 * context 3.
 */
#include "Renderer/GLContext.h"

namespace cocos2d {

bool GLContext::_current = false;
unsigned int GLContext::_generation = 0;

void GLContext::onCreated()
{
    _current = true;
    ++_generation;
}

void GLContext::onDestroyed()
{
    _current = false;
    ++_generation;
}

} // namespace cocos2d
