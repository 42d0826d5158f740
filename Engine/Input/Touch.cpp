/*
 * Tracks a touch's start, previous and current positions across successive reports.
 */
#include "Input/Touch.h"

namespace cocos2d {

Touch::Touch() : _id(0), _started(false) {}

void Touch::setTouchInfo(int id, const Vec2& location, const Vec2& viewLocation)
{
    _id = id;
    if (!_started)
    {
        _started = true;
        _startPoint = location;
        _startViewPoint = viewLocation;
        // Previous equals current on the first report, so getDelta() gives zero.
        _previousPoint = location;
        _previousViewPoint = viewLocation;
    }
    else
    {
        // Must run before _point is overwritten: going from x 10 to 15 leaves 10 here and a delta
        // of 5.
        _previousPoint = _point;
        _previousViewPoint = _viewPoint;
    }
    _point = location;
    _viewPoint = viewLocation;
}

} // namespace cocos2d
