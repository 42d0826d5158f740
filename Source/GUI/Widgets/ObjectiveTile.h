#pragma once

namespace cocos2d {
namespace ui {
class Widget;
}
} // namespace cocos2d

// One tile of the achievements list: the achievement or quest it shows
// (untyped, the list's filter says which) and its clone of the template node.
struct SObjectiveTile
{
    void* object;
    cocos2d::ui::Widget* node;
};
