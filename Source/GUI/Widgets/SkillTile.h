#pragma once

#include "Game/Player/Player.h"

namespace cocos2d {
namespace ui {
class Widget;
}
} // namespace cocos2d

// One tile of the skill list: the skill and its clone of the tile template.
// The list owns the record, its list view owns the node.
struct SSkillTile
{
    SSkillInfo info;
    cocos2d::ui::Widget* node = nullptr;
};
