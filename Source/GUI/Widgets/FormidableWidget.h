#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

namespace cocos2d {
namespace ui {
class Widget;
}
} // namespace cocos2d

// One of the two decoration panels (back, front) that stand around a stats display while its
// actor is formidable; mirrored on the enemy's side.
class CFormidableWidget : public CWidget
{
public:
    CFormidableWidget();

    void Init(cocos2d::Node* node) override;

    void InitFileName(const std::string& fileName) { SetFileName(fileName); }
    void SetFlipped(bool flipped);

private:
    cocos2d::ui::Widget* _container;
};
