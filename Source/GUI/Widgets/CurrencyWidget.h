#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>
#include <vector>

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

// A money display: one amount of the smallest coin shown as gold, silver and bronze, with an
// optional "Label". It has no layout of its own, so it shows and hides at once. Only the coins the
// amount holds are drawn, each figure with its coin ("GoldCoin", "SilverCoin", "BronzeCoin"),
// packed into the places the layout gives the first of them; nothing at all reads as 0 bronze.
class CCurrencyWidget : public CWidget
{
public:
    CCurrencyWidget();

    void Init(cocos2d::Node* node) override;
    void Show() override;

    void SetValue(int amount);
    int GetValue() const { return _amount; }
    void RefreshText();

    cocos2d::ui::Text* GetLabel() const { return _label; }
    cocos2d::ui::Text* GetGoldText() const { return _gold; }
    cocos2d::ui::Text* GetSilverText() const { return _silver; }
    cocos2d::ui::Text* GetBronzeText() const { return _bronze; }
    // The coins drawn, from the left: "gold", "silver", "bronze".
    std::vector<std::string> GetShownCoins() const;

    // The three coins of an amount: gold wraps at one million.
    static int GetGold(int amount) { return amount / 10000 % 100; }
    static int GetSilver(int amount) { return amount / 100 % 100; }
    static int GetBronze(int amount) { return amount % 100; }

protected:
    // One coin's figure and picture, and the place the layout gives the figure.
    struct SCoin
    {
        cocos2d::ui::Text* figure = nullptr;
        cocos2d::Node* picture = nullptr;
        cocos2d::Vec2 place;
    };
    void PackCoins();

    int _amount;
    cocos2d::ui::Text* _label;
    cocos2d::ui::Text* _gold;
    cocos2d::ui::Text* _silver;
    cocos2d::ui::Text* _bronze;
    SCoin _coins[3];
};
