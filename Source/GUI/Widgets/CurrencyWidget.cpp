/*
 * Shows an amount as gold, silver and bronze figures, hiding coins whose figure is zero and
 * closing the gaps. Init finds the nodes and records where the layout put each figure; SetValue
 * writes the numbers, and PackCoins then deals the recorded places out to the coins that stay
 * visible. The recorded places do not change afterwards, so each packing starts from the layout
 * and not from the previous result.
 */
#include "GUI/Widgets/CurrencyWidget.h"

#include "Localization/LocalizationSystem.h"
#include "cocos2d.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {
void SetNumber(cocos2d::ui::Text* text, int value)
{
    if (text != nullptr)
    {
        text->setString(std::to_string(value));
    }
}
} // namespace

CCurrencyWidget::CCurrencyWidget()
    : CWidget(std::string(), false)
    , _amount(0)
    , _label(nullptr)
    , _gold(nullptr)
    , _silver(nullptr)
    , _bronze(nullptr)
{
}

void CCurrencyWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _label = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Label"));
    _gold = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("GoldValue"));
    _silver = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("SilverValue"));
    _bronze = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("BronzeValue"));
    const char* pictures[] = {"GoldCoin", "SilverCoin", "BronzeCoin"};
    cocos2d::ui::Text* figures[] = {_gold, _silver, _bronze};
    for (int i = 0; i < 3; ++i)
    {
        _coins[i].figure = figures[i];
        _coins[i].picture = GetChildByName(pictures[i]);
        // Has to be read before the SetValue below, which already moves the figures.
        _coins[i].place = figures[i] != nullptr ? figures[i]->getPosition() : cocos2d::Vec2::ZERO;
    }
    RefreshText();
    SetValue(0);
}

void CCurrencyWidget::Show()
{
    CWidget::Show();
    RefreshText();
}

void CCurrencyWidget::SetValue(int amount)
{
    _amount = amount;
    SetNumber(_gold, GetGold(amount));
    SetNumber(_silver, GetSilver(amount));
    SetNumber(_bronze, GetBronze(amount));
    PackCoins();
}

// For 3 gold, 0 silver and 7 bronze, gold keeps the first place, silver is hidden and bronze moves
// into silver's place.
void CCurrencyWidget::PackCoins()
{
    const int values[] = {GetGold(_amount), GetSilver(_amount), GetBronze(_amount)};
    const bool nothing = values[0] == 0 && values[1] == 0 && values[2] == 0;
    int place = 0;
    for (int i = 0; i < 3; ++i)
    {
        SCoin& coin = _coins[i];
        if (coin.figure == nullptr)
            continue;
        // When all three are zero, bronze stays visible, so an empty purse reads 0 and not blank.
        const bool shown = values[i] != 0 || (nothing && i == 2);
        // The picture keeps its distance from its figure wherever the pair goes.
        const cocos2d::Vec2 target = _coins[place].place;
        if (coin.picture != nullptr)
        {
            // Must run before the figure moves, because the distance is taken from its current
            // position: picture at 10, figure at 30 and target 100 put the picture at 80.
            coin.picture->setPosition(coin.picture->getPosition() - coin.figure->getPosition() + target);
            coin.picture->setVisible(shown);
        }
        coin.figure->setPosition(target);
        coin.figure->setVisible(shown);
        // A hidden pair does not use up its place, so the next visible one lands there.
        if (shown)
            ++place;
    }
}

// Reads the nodes themselves and sorts by horizontal position, so the names come out from left to
// right as displayed.
std::vector<std::string> CCurrencyWidget::GetShownCoins() const
{
    const char* names[] = {"gold", "silver", "bronze"};
    std::vector<std::pair<float, std::string>> shown;
    for (int i = 0; i < 3; ++i)
        if (_coins[i].figure != nullptr && _coins[i].figure->isVisible())
            shown.emplace_back(_coins[i].figure->getPositionX(), names[i]);
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> result;
    for (const auto& coin : shown)
        result.push_back(coin.second);
    return result;
}

void CCurrencyWidget::RefreshText()
{
    if (_label != nullptr)
    {
        _label->setString(CLocalizationSystem::GetInstance()->Get("CURRENCY"));
    }
}
