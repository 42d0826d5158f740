#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

// Holds the small animated picture of a place, loaded by node name from
// "Places/Nodes/" below the slot's root node. Bound to a node of its parent's
// layout; it has no layout file of its own.
class CPlaceSlot : public CWidget
{
public:
    CPlaceSlot();

    // Added virtual operations, in this order.
    // Replaces the picture with the place layout of that name, or the default one when the
    // named layout does not exist.
    virtual void Set(const std::string& nodeName);
    // Removes the picture, if any.
    virtual void Clear();

    cocos2d::Node* GetPlaceNode() const { return _placeNode; }

    static const char* const PLACE_NODES_FOLDER;
    static const char* const DEFAULT_PLACE_NODE;

protected:
    cocos2d::Node* _placeNode;
};
