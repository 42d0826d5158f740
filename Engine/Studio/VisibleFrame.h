/*
 * Key frame that switches a node between shown and hidden.
 */
#pragma once

#include "Studio/ValueFrame.h"

namespace cocostudio {
namespace timeline {

class VisibleFrame : public ValueFrame<VisibleFrame, bool>
{
public:
    void setVisible(bool visible) { _value = visible; }
    bool isVisible() const { return _value; }

    using ValueFrame<VisibleFrame, bool>::blend;
    static void applyValue(cocos2d::Node* node, bool visible);

protected:
    friend class ValueFrame<VisibleFrame, bool>;
    // Shown unless set otherwise; with tweening off, apply puts on this frame's own value whatever
    // the percent.
    VisibleFrame() { _value = true; _tween = false; }
};

} // namespace timeline
} // namespace cocostudio
