/*
 * Blends two key-frame colours channel by channel and sets the result on the node.
 */
#include "Studio/ColorFrame.h"

#include "Scene/Node.h"

#include <cmath>

namespace cocostudio {
namespace timeline {

namespace {

cocos2d::GLubyte blendChannel(cocos2d::GLubyte from, cocos2d::GLubyte to, float percent)
{
    // The difference may be negative: 200 to 100 at percent 0.25 gives 200 - 25 = 175. With
    // percent from 0 to 1 the result stays within a byte.
    return static_cast<cocos2d::GLubyte>(std::lround(from + (static_cast<float>(to) - from) * percent));
}

} // namespace

cocos2d::Color3B ColorFrame::blend(const cocos2d::Color3B& from, const cocos2d::Color3B& to, float percent)
{
    return cocos2d::Color3B(blendChannel(from.r, to.r, percent), blendChannel(from.g, to.g, percent),
                            blendChannel(from.b, to.b, percent));
}

void ColorFrame::applyValue(cocos2d::Node* node, const cocos2d::Color3B& color)
{
    node->setColor(color);
}

} // namespace timeline
} // namespace cocostudio
