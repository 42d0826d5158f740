/*
 * An interval whose update() does nothing, so that only the inherited time counting is left,
 * reported as quiet time while it runs.
 */
#pragma once

#include "Actions/ActionInterval.h"

namespace cocos2d {

// Waits; used inside sequences.
class DelayTime : public ActionInterval
{
public:
    static DelayTime* create(float duration);

    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    std::string description() const override;
    void update(float time) override;
    float getQuietTime() const override;
};

} // namespace cocos2d
