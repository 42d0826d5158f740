/*
 * Shows or hides a node as its visibility track says.
 */
#include "Studio/VisibleFrame.h"

#include "Scene/Node.h"

namespace cocostudio {
namespace timeline {

void VisibleFrame::applyValue(cocos2d::Node* node, bool visible)
{
    node->setVisible(visible);
}

} // namespace timeline
} // namespace cocostudio
