/*
 * Binds the three coin icons and the amount text of a slot layout and shows the icon that matches
 * the type; nodes the layout lacks are skipped.
 */
#include "GUI/Widgets/CoinSlotWidget.h"

#include "UI/Text.h"
#include "cocos2d.h"

const char* const CCoinSlotWidget::LAYOUT_FILE = "Widgets/CurrencyInputWidget/CoinSlotWidget.csb";

CCoinSlotWidget::CCoinSlotWidget()
    : CWidget(LAYOUT_FILE, false)
    , _coinType(COIN_TYPE_NONE)
    , _copperIcon(nullptr)
    , _silverIcon(nullptr)
    , _goldIcon(nullptr)
    , _amount(nullptr)
{
}

void CCoinSlotWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _copperIcon = GetChildByName("IconCopper");
    _silverIcon = GetChildByName("IconSilver");
    _goldIcon = GetChildByName("IconGold");
    _amount = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Amount"));

    // Only the icon of this slot's coin shows; an unknown type shows none.
    const struct
    {
        cocos2d::Node* icon;
        ECoinType type;
    } icons[] = {{_copperIcon, COIN_TYPE_COPPER}, {_silverIcon, COIN_TYPE_SILVER}, {_goldIcon, COIN_TYPE_GOLD}};
    for (const auto& entry : icons)
    {
        if (entry.icon != nullptr)
        {
            // For COIN_TYPE_SILVER the three comparisons give false, true, false, overriding
            // whatever visibility the layout set.
            entry.icon->setVisible(entry.type == _coinType);
        }
    }
}

void CCoinSlotWidget::SetAmount(int amount)
{
    // An amount given before Init is lost, as it is kept nowhere but in the text.
    if (_amount != nullptr)
    {
        _amount->setString(std::to_string(amount));
    }
}
