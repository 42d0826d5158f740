#pragma once

#include "GUI/Widgets/Widget.h"
#include "Utils/MiscTools.h"

#include <string>

class CItemSlotGlow;

namespace cocos2d {
class Node;
class Vec2;
namespace ui {
class Text;
}
} // namespace cocos2d

// A place in a layout that shows one item's picture: the item's own layout node is loaded into
// the child "Slot" (or the root node when there is none). An optional "Label" carries a text and
// an optional "Glow" overlay marks a filled slot. Bound to a node of its parent's layout, so it
// has no timeline of its own.
class CItemSlot : public CWidget
{
public:
    CItemSlot();

    void Init(cocos2d::Node* node) override;
    void RegisterChildren() override;

    // Added virtual operations, in this order.
    // Shows the picture of an item of that type and node name; the label text comes localised.
    virtual void Set(EItemType type, const std::string& nodeName, const std::string& labelText);
    // The glow's timeline layout; must be set before Init.
    virtual void SetGlowFile(const std::string& fileName);
    virtual void Clear();
    virtual bool IsEmpty() const;
    virtual void ShowGlow();
    virtual void HideGlow();

    cocos2d::Node* GetSlotNode() const { return _slotNode; }
    cocos2d::Node* GetItemNode() const { return _itemNode; }
    cocos2d::ui::Text* GetLabel() const { return _label; }
    CItemSlotGlow* GetGlow() const { return _glow; }
    void ClearLabel();

    // The picture layout of an item: "Items/Nodes/" + the type's folder + node name + ".csb".
    static std::string GetItemNodePath(EItemType type, const std::string& nodeName);
    // Loads that layout, or the default item node when it does not exist; null when neither
    // can be loaded. The item list prepares its entries the same way.
    static cocos2d::Node* LoadItemNode(EItemType type, const std::string& nodeName);

    static const char* const DEFAULT_ITEM_NODE;

protected:
    // Whether a world point lies in the panel's box, taken in the root node's space; false
    // without a panel. Shared by the slots that can be dragged from.
    bool PanelContains(cocos2d::Node* panel, const cocos2d::Vec2& point);

    std::string _glowFile;
    cocos2d::Node* _itemNode;
    cocos2d::Node* _slotNode;
    cocos2d::ui::Text* _label;
    CItemSlotGlow* _glow;
};
