#pragma once

#include "Input/EventListener.h"

#include <vector>

namespace cocos2d {

class Touch;

// Hears touches one at a time. A listener whose onTouchBegan returns true
// claims the touch and hears its moves and its end; a swallowing listener
// that claims a touch keeps it from every listener after it.
class EventListenerTouchOneByOne : public EventListener
{
public:
    static const std::string LISTENER_ID;

    CREATE_FUNC(EventListenerTouchOneByOne)

    void setSwallowTouches(bool needSwallow) { _needSwallow = needSwallow; }
    bool isSwallowTouches() const { return _needSwallow; }

    bool checkAvailable() override;
    EventListenerTouchOneByOne* clone() override;

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

protected:
    EventListenerTouchOneByOne();
    bool init();

    std::vector<Touch*> _claimedTouches;
    bool _needSwallow;

    friend class EventDispatcher;
};

} // namespace cocos2d
