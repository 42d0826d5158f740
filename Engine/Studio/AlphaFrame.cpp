/*
 * Writes a blended opacity to a node, rounded to a byte.
 */
#include "Studio/AlphaFrame.h"

#include "Scene/Node.h"

#include <algorithm>
#include <cmath>

namespace cocostudio {
namespace timeline {

void AlphaFrame::applyValue(cocos2d::Node* node, float alpha)
{
    // Clamped before the cast, since a float outside the byte range has no defined result.
    float clamped = std::min(255.0f, std::max(0.0f, alpha));
    node->setOpacity(static_cast<cocos2d::GLubyte>(std::lround(clamped)));
}

} // namespace timeline
} // namespace cocostudio
