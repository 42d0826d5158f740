/*
 * Turns a node to the angle its rotation track yields.
 */
#include "Studio/RotationFrame.h"

#include "Scene/Node.h"

namespace cocostudio {
namespace timeline {

void RotationFrame::applyValue(cocos2d::Node* node, float rotation)
{
    node->setRotation(rotation);
}

} // namespace timeline
} // namespace cocostudio
