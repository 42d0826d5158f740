#pragma once

#include "GUI/Widgets/Widget.h"

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

// The coin a slot of the currency input shows.
enum ECoinType
{
    COIN_TYPE_NONE = 0,
    COIN_TYPE_COPPER = 1,
    COIN_TYPE_SILVER = 2,
    COIN_TYPE_GOLD = 3,
};

// One coin of the currency input: the coin's icon and a number.
class CCoinSlotWidget : public CWidget
{
public:
    static const char* const LAYOUT_FILE;

    CCoinSlotWidget();

    void Init(cocos2d::Node* node) override;

    // Must precede binding: Init shows the icon of the type.
    void SetType(ECoinType type) { _coinType = type; }
    ECoinType GetType() const { return _coinType; }
    void SetAmount(int amount);
    cocos2d::ui::Text* GetAmountText() const { return _amount; }

private:
    ECoinType _coinType;
    cocos2d::Node* _copperIcon;
    cocos2d::Node* _silverIcon;
    cocos2d::Node* _goldIcon;
    cocos2d::ui::Text* _amount;
};
