#pragma once

class CItem;

namespace cocos2d {
class Node;
namespace ui {
class Widget;
}
} // namespace cocos2d

// One prepared item-list entry: its name set once per run and the item's picture loaded when a
// list first shows the item, so that list tiles are clones and a screen loads each item's layout
// at most once.
struct SItemIconData
{
    CItem* item = nullptr;
    // Retained for the whole run.
    cocos2d::ui::Widget* entry = nullptr;
    // The item layout's "Icon", moved into the entry; null until a list first shows the item, and
    // when there was none.
    cocos2d::Node* icon = nullptr;
    bool iconLoaded = false;
};
