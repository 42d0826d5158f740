#pragma once

#include "GUI/Widgets/Widget.h"

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

// The stat preview beside the equipment screen: three texts that the
// equipment screen writes; no logic of its own.
class CStatAdjustmentWidget : public CWidget
{
public:
    CStatAdjustmentWidget();

    void Init(cocos2d::Node* node) override;

    cocos2d::ui::Text* GetFortitudeText() const { return _fortitude; }
    cocos2d::ui::Text* GetDefenseText() const { return _defense; }
    cocos2d::ui::Text* GetWillpowerText() const { return _willpower; }

    static const char* const LAYOUT_FILE;

private:
    cocos2d::ui::Text* _fortitude;
    cocos2d::ui::Text* _defense;
    cocos2d::ui::Text* _willpower;
};
