#pragma once

#include "GUI/Widgets/Widget.h"

class CCurrencyWidget;
class CItem;
class CItemDescriptionWidget;
class CItemWidget;

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

// The item info popup: the item's picture and name, its description lines and its price. The
// GUI queue's item-info event fills and shows it; a tap on it closes it.
class CItemInfoWidget : public CWidget
{
public:
    CItemInfoWidget();

    void Init(cocos2d::Node* node) override;
    void RegisterChildren() override;

    void SetItem(CItem* item, int price);
    void ClearItem();

    CItemWidget* GetIcon() const { return _icon; }
    CItemDescriptionWidget* GetDescription() const { return _description; }
    cocos2d::ui::Text* GetPriceLabel() const { return _priceLabel; }
    CCurrencyWidget* GetPriceValue() const { return _priceValue; }

    static const char* const LAYOUT_FILE;

protected:
    CItemWidget* _icon;
    CItemDescriptionWidget* _description;
    cocos2d::ui::Text* _priceLabel;
    CCurrencyWidget* _priceValue;
};
