#pragma once

#include "Scene/Node.h"

namespace cocos2d {

// Shows its children only where its stencil node draws (outside it when
// inverted). With an alpha threshold below 1 only the stencil's fragments
// whose alpha is above the threshold count; at 1 the stencil's whole quads
// count. The stencil is not a child: it is drawn under this node's
// transform, runs its actions while this node is in the running scene, and
// is never shown itself.
class ClippingNode : public Node
{
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    bool init() override;
    virtual bool init(Node* stencil);

    Node* getStencil() const { return _stencil; }
    void setStencil(Node* stencil);
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float alphaThreshold) { Redraw::set(_alphaThreshold, alphaThreshold); }
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { Redraw::set(_inverted, inverted); }

    using Node::visit;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

    ClippingNode();
    ~ClippingNode() override;

private:
    Node* _stencil;
    float _alphaThreshold;
    bool _inverted;
};

} // namespace cocos2d
