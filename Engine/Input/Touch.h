#pragma once

#include "Base/Ref.h"
#include "Base/Vec2.h"

namespace cocos2d {

// One finger or the mouse button, from press to release. Locations are in
// design coordinates (origin lower left); view locations are window pixels
// (origin upper left).
class Touch : public Ref
{
public:
    Touch();

    int getID() const { return _id; }
    Vec2 getLocation() const { return _point; }
    Vec2 getPreviousLocation() const { return _previousPoint; }
    Vec2 getStartLocation() const { return _startPoint; }
    Vec2 getDelta() const { return _point - _previousPoint; }
    Vec2 getLocationInView() const { return _viewPoint; }
    Vec2 getPreviousLocationInView() const { return _previousViewPoint; }
    Vec2 getStartLocationInView() const { return _startViewPoint; }

    // The first call also fixes the start location.
    void setTouchInfo(int id, const Vec2& location, const Vec2& viewLocation);

private:
    int _id;
    bool _started;
    Vec2 _point;
    Vec2 _previousPoint;
    Vec2 _startPoint;
    Vec2 _viewPoint;
    Vec2 _previousViewPoint;
    Vec2 _startViewPoint;
};

} // namespace cocos2d
