/*
 * Draws a node's content through a mask made by a second node, the stencil. The stencil is held by
 * a counted reference and not as a child, so this class passes on the enter and exit calls itself
 * and visits it separately. In visit the order is fixed: open the clip, draw the stencil, switch
 * to content, draw the node, close the clip.
 */
#include "Scene/ClippingNode.h"

#include "Base/Macros.h"
#include "Renderer/Renderer.h"

#include <new>

namespace cocos2d {

ClippingNode::ClippingNode() : _stencil(nullptr), _alphaThreshold(1.0f), _inverted(false) {}

ClippingNode::~ClippingNode()
{
    if (_stencil != nullptr)
    {
        // The stencil is not among the children, so it is cleaned up here before its reference
        // goes.
        _stencil->cleanup();
        _stencil->release();
    }
}

ClippingNode* ClippingNode::create()
{
    return create(nullptr);
}

ClippingNode* ClippingNode::create(Node* stencil)
{
    ClippingNode* node = new (std::nothrow) ClippingNode();
    if (node != nullptr && node->init(stencil))
    {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool ClippingNode::init()
{
    return init(nullptr);
}

bool ClippingNode::init(Node* stencil)
{
    // Should Node::init fail, create deletes the node and the destructor gives back the reference
    // taken here.
    setStencil(stencil);
    return Node::init();
}

void ClippingNode::setStencil(Node* stencil)
{
    // Leaving early also keeps the release below from destroying the very node being set.
    if (stencil == _stencil)
    {
        return;
    }
    if (_stencil != nullptr)
    {
        if (_running)
        {
            _stencil->onExitTransitionDidStart();
            _stencil->onExit();
        }
        _stencil->release();
    }
    _stencil = stencil;
    Redraw::mark();
    if (_stencil != nullptr)
    {
        _stencil->retain();
        // A stencil set while this node runs has missed its enter calls, so it gets both now, in
        // the usual order.
        if (_running)
        {
            _stencil->onEnter();
            _stencil->onEnterTransitionDidFinish();
        }
    }
}

void ClippingNode::onEnter()
{
    Node::onEnter();
    if (_stencil != nullptr)
    {
        _stencil->onEnter();
    }
}

void ClippingNode::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    if (_stencil != nullptr)
    {
        _stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onExitTransitionDidStart()
{
    // On the way out the stencil goes first, the reverse of entering.
    if (_stencil != nullptr)
    {
        _stencil->onExitTransitionDidStart();
    }
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit()
{
    if (_stencil != nullptr)
    {
        _stencil->onExit();
    }
    Node::onExit();
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    if (!_visible)
    {
        return;
    }
    // Without drawing there is no mask to make, but the node and its children are still visited.
    if (!renderer->isDrawing())
    {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // Without a stencil the mask is empty: nothing shows, or everything when inverted.
    if (_stencil == nullptr)
    {
        if (_inverted)
        {
            Node::visit(renderer, parentTransform, parentFlags);
        }
        return;
    }
    // The stencil needs this node's own transform included, while Node::visit below is handed the
    // parent's. Passing it this one would apply the node's transform twice.
    AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
    renderer->pushClip(_alphaThreshold, _inverted);
    _stencil->visit(renderer, transform, parentFlags);
    renderer->beginClippedContent();
    Node::visit(renderer, parentTransform, parentFlags);
    renderer->popClip();
}

} // namespace cocos2d
