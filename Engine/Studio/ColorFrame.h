/*
 * Stores a colour as a key-frame value, with the static functions that mix two such values and
 * show one on a node.
 */
#pragma once

#include "Base/Color3B.h"
#include "Studio/ValueFrame.h"

namespace cocostudio {
namespace timeline {

class ColorFrame : public ValueFrame<ColorFrame, cocos2d::Color3B>
{
public:
    void setColor(const cocos2d::Color3B& color) { _value = color; }
    const cocos2d::Color3B& getColor() const { return _value; }

    static cocos2d::Color3B blend(const cocos2d::Color3B& from, const cocos2d::Color3B& to, float percent);
    static void applyValue(cocos2d::Node* node, const cocos2d::Color3B& color);

protected:
    // Gives the base template access to the protected constructor.
    friend class ValueFrame<ColorFrame, cocos2d::Color3B>;
    // White until a colour is set.
    ColorFrame() { _value = cocos2d::Color3B(255, 255, 255); }
};

} // namespace timeline
} // namespace cocostudio
