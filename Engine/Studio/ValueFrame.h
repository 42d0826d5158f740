#pragma once

#include "Studio/Frame.h"

#include <new>

namespace cocostudio {
namespace timeline {

// The shared body of the key frame kinds: a value, its blending and how it is
// put on a node come from the kind (TKind::blend and TKind::applyValue).
template <class TKind, class TValue>
class ValueFrame : public Frame
{
public:
    static TKind* create()
    {
        TKind* frame = new (std::nothrow) TKind();
        if (frame != nullptr)
        {
            frame->autorelease();
        }
        return frame;
    }

    const TValue& getValue() const { return _value; }
    void setValue(const TValue& value) { _value = value; }

    void apply(cocos2d::Node* node, const Frame* next, float percent) const override
    {
        if (node == nullptr)
        {
            return;
        }
        const TKind* nextOfKind = dynamic_cast<const TKind*>(next);
        if (_tween && nextOfKind != nullptr && percent > 0.0f)
        {
            TKind::applyValue(node, TKind::blend(_value, nextOfKind->_value, percent));
            return;
        }
        TKind::applyValue(node, _value);
    }

    Frame* clone() const override
    {
        TKind* frame = create();
        if (frame != nullptr)
        {
            frame->copyFrameProperties(this);
            frame->_value = _value;
        }
        return frame;
    }

protected:
    ValueFrame() : _value() {}

    // Kinds that do not blend hold the earlier value.
    static TValue blend(const TValue& from, const TValue&, float) { return from; }

    TValue _value;
};

} // namespace timeline
} // namespace cocostudio
