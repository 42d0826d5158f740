#pragma once

class CItem;

namespace cocos2d {
namespace ui {
class Widget;
}
} // namespace cocos2d

// One tile of one item list: the item and the clone shown in the list view.
struct SItemTile
{
    CItem* item = nullptr;
    cocos2d::ui::Widget* node = nullptr;
};
