#include "GUI/Widgets/CurrencyWidget.h"

#include "Localization/LocalizationSystem.h"
#include "cocos2d.h"

#include <string>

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
}

void CCurrencyWidget::RefreshText()
{
    if (_label != nullptr)
    {
        _label->setString(CLocalizationSystem::GetInstance()->Get("CURRENCY"));
    }
}
