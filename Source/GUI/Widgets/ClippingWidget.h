#pragma once

#include "GUI/Widgets/Widget.h"

namespace cocos2d {
class ClippingNode;
}

// Made by InitChildren for a "Clipper" node: its children move under a
// clipping node whose stencil is the node's "Mask".
class CClippingWidget : public CWidget
{
public:
    CClippingWidget();

    void Init(cocos2d::Node* node) override;
    cocos2d::Node* GetChildByName(const std::string& name) override;

    cocos2d::ClippingNode* GetClipper() const { return _clipper; }

protected:
    cocos2d::ClippingNode* _clipper;
};
