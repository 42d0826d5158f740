/*
 * Rebuilds the bound node so that its children draw through a stencil: "Mask" is taken out, a
 * clipping node is made from it, and the remaining children move under that. From then on name
 * lookups go to the clipper, where those children now are.
 */
#include "GUI/Widgets/ClippingWidget.h"

#include "Scene/ClippingNode.h"

#include <cstdio>
#include <vector>

using cocos2d::Node;

namespace {

// Moves a node to a new parent without stopping its actions (instanced layouts run timelines).
void Reparent(Node* node, Node* parent)
{
    // The old parent may hold the last reference; this one keeps the node alive until the new
    // parent has it.
    node->retain();
    node->removeFromParentAndCleanup(false);
    if (parent != nullptr)
        parent->addChild(node);
    node->release();
}

} // namespace

CClippingWidget::CClippingWidget()
    : CWidget(std::string(), false)
    , _clipper(nullptr)
{
}

void CClippingWidget::Init(Node* node)
{
    CWidget::Init(node);
    Node* stencil = CWidget::GetChildByName("Mask");
    if (stencil == nullptr)
    {
        std::fprintf(stderr, "Layout error: \"%s\" has no \"Mask\" node\n", node->getName().c_str());
        return;
    }
    stencil->retain();
    stencil->removeFromParentAndCleanup(false);
    _clipper = cocos2d::ClippingNode::create(stencil);
    stencil->release();
    const auto& children = node->getChildren();
    // A copy, because reparenting shrinks the node's own child list during the walk.
    const std::vector<Node*> remaining(children.begin(), children.end());
    for (Node* child : remaining)
        Reparent(child, _clipper);
    node->addChild(_clipper);
    _clipper->setAlphaThreshold(0.5f);
}

Node* CClippingWidget::GetChildByName(const std::string& name)
{
    if (_clipper != nullptr)
        return _clipper->getChildByName(name);
    return CWidget::GetChildByName(name);
}
