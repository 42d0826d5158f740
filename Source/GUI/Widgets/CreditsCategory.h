#pragma once

#include <string>

namespace cocos2d {
namespace ui {
class Layout;
}
} // namespace cocos2d

// One titled category of the credits: its heading and the layout node that holds the heading
// label and the entry labels.
struct SCreditsCategory
{
    std::string heading;
    cocos2d::ui::Layout* layout;
};
