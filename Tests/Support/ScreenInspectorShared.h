#pragma once

// What the screen inspector's checks share: its measures of what counts as a fault, and how it
// reads rectangles, texts and pictures off the node tree.

#include <algorithm>
#include <cmath>
#include <string>

#include "cocos2d.h"

namespace ScreenInspection {

using cocos2d::Label;
using cocos2d::Node;
using cocos2d::Rect;
using cocos2d::Sprite;
namespace ui = cocos2d::ui;

// Less than this much of a line or an edge is not seen as a fault: fonts leave room above and
// below their letters, and positions are rounded.
inline constexpr float EDGE = 2.0f;
inline constexpr float LINE_SLACK = 0.3f;
// Two things overlap when they share at least this much in both directions.
inline constexpr float OVERLAP = 4.0f;
// What is drawn at least this opaque hides what lies under it, or dims it (a popup's veil) so that
// what is drawn over it reads.
inline constexpr int OPAQUE = 128;
// What is drawn at least this opaque hides what lies under it for good: under a veil that only dims,
// a line or a portrait still reads through what a popup draws over it.
inline constexpr int HIDES = 224;

inline Rect WorldRect(const Node* node, const Rect& local)
{
    return node->getNodeToWorldTransform().apply(local);
}

inline Rect Intersection(const Rect& a, const Rect& b)
{
    return a.intersectionWithRect(b);
}

inline bool Overlaps(const Rect& a, const Rect& b, float by = OVERLAP)
{
    const Rect common = Intersection(a, b);
    return common.size.width >= by && common.size.height >= by;
}

inline bool Contains(const Rect& outer, const Rect& inner, float slackX, float slackY)
{
    return inner.getMinX() >= outer.getMinX() - slackX && inner.getMaxX() <= outer.getMaxX() + slackX &&
           inner.getMinY() >= outer.getMinY() - slackY && inner.getMaxY() <= outer.getMaxY() + slackY;
}

// Whether a node or one below it is a text, shown or not.
inline bool HoldsText(const Node* node)
{
    if (dynamic_cast<const Label*>(node) != nullptr)
        return true;
    const auto& children = node->getChildren();
    return std::any_of(children.begin(), children.end(), [](const Node* child) { return HoldsText(child); });
}

inline std::string Number(float value)
{
    return std::to_string(static_cast<int>(std::lround(value)));
}

inline std::string Describe(const Rect& rect)
{
    return "(" + Number(rect.getMinX()) + ", " + Number(rect.getMinY()) + ")-(" + Number(rect.getMaxX()) + ", " +
           Number(rect.getMaxY()) + ")";
}

inline std::string Quote(const std::string& text)
{
    std::string shown = text.size() > 60 ? text.substr(0, 57) + "..." : text;
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return "\"" + shown + "\"";
}

inline bool IsSpace(char32_t code)
{
    return code == U' ' || code == U'\n' || code == U'\t' || code == U'\r' || code == 0xA0;
}

// A frame: a panel's colour or a framed picture, which holds content; a picture of its own (a
// figure, a card's picture, a backdrop) is content.
inline bool IsFrame(Node* node)
{
    auto* image = dynamic_cast<ui::ImageView*>(node);
    return dynamic_cast<ui::Layout*>(node) != nullptr || dynamic_cast<ui::Scale9Sprite*>(node) != nullptr ||
           (image != nullptr &&
            (image->isScale9Enabled() || image->getTextureFile().find("Frames/") != std::string::npos));
}

inline bool IsPictureNode(Node* node)
{
    if (dynamic_cast<ui::ImageView*>(node) != nullptr || dynamic_cast<Sprite*>(node) != nullptr)
        return true;
    // An image view's own renderer is the image view.
    if (dynamic_cast<ui::Scale9Sprite*>(node) != nullptr)
        return dynamic_cast<ui::ImageView*>(node->getParent()) == nullptr;
    auto* layout = dynamic_cast<ui::Layout*>(node);
    return layout != nullptr && dynamic_cast<ui::ScrollView*>(node) == nullptr &&
           layout->getBackGroundColorType() != ui::Layout::BackGroundColorType::NONE &&
           layout->getBackGroundColorOpacity() > 0;
}

// The stats a figure stands for, as the nodes that hold their figures are named.
inline const std::string STATS[] = {"Fortitude", "Defense", "Willpower"};

} // namespace ScreenInspection
