#pragma once

#include "Actions/ActionInterval.h"
#include "Base/Vec2.h"

namespace cocos2d {

// Moves the target in a straight line from where it stands at the start.
class MoveTo : public ActionInterval
{
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);

    MoveTo* clone() const override;
    MoveTo* reverse() const override;
    std::string description() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    Vec2 _startPosition;
    Vec2 _endPosition;
};

} // namespace cocos2d
