#pragma once

class CItem;

namespace cocos2d {
class Node;
namespace ui {
class Widget;
}
} // namespace cocos2d

// One prepared item-list entry: the item's picture loaded and its name set once per run, so that
// list tiles are clones and opening a screen never loads a layout.
struct SItemIconData
{
    CItem* item = nullptr;
    // Retained for the whole run.
    cocos2d::ui::Widget* entry = nullptr;
    // The item layout's "Icon", moved into the entry; null when there was none.
    cocos2d::Node* icon = nullptr;
};
