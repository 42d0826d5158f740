/*
 * Routes each mouse event to the handler for its kind: down, up, move or scroll.
 */
#include "Input/EventListenerMouse.h"

#include "Input/EventMouse.h"

namespace cocos2d {

const std::string EventListenerMouse::LISTENER_ID = "__cc_mouse";

EventListenerMouse::EventListenerMouse() {}

bool EventListenerMouse::init()
{
    return EventListener::init(Type::MOUSE, LISTENER_ID, [this](Event* event) {
        EventMouse* mouse = static_cast<EventMouse*>(event);
        // Stays null for any other kind of mouse event, which is then ignored, as is a kind whose
        // handler is empty.
        const std::function<void(EventMouse*)>* handler = nullptr;
        switch (mouse->getMouseEventType())
        {
        case EventMouse::MouseEventType::MOUSE_DOWN: handler = &onMouseDown; break;
        case EventMouse::MouseEventType::MOUSE_UP: handler = &onMouseUp; break;
        case EventMouse::MouseEventType::MOUSE_MOVE: handler = &onMouseMove; break;
        case EventMouse::MouseEventType::MOUSE_SCROLL: handler = &onMouseScroll; break;
        default: break;
        }
        if (handler != nullptr && *handler)
        {
            (*handler)(mouse);
        }
    });
}

// Registration is accepted even with no handler set, so handlers may be assigned later.
bool EventListenerMouse::checkAvailable()
{
    return true;
}

EventListenerMouse* EventListenerMouse::clone()
{
    // The copy gets its own wrapper from init, since the original's captures the original; only
    // the four handlers are carried over.
    EventListenerMouse* copy = create();
    if (copy != nullptr)
    {
        copy->onMouseDown = onMouseDown;
        copy->onMouseUp = onMouseUp;
        copy->onMouseMove = onMouseMove;
        copy->onMouseScroll = onMouseScroll;
    }
    return copy;
}

} // namespace cocos2d
