/*
 * Fills and empties an item popup made of a picture, a description list and a price.
 * RegisterChildren stores those three widgets, and SetItem and ClearItem use them without a null
 * check, so it must have run first. The price caption is a plain text node found in Init and may
 * be absent.
 */
#include "GUI/Widgets/ItemInfoWidget.h"

#include "GUI/Widgets/CurrencyWidget.h"
#include "GUI/Widgets/ItemDescriptionWidget.h"
#include "GUI/Widgets/ItemWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Game/Item.h"
#include "Localization/LocalizationSystem.h"
#include "cocos2d.h"

const char* const CItemInfoWidget::LAYOUT_FILE = "Widgets/ItemInfoWidget.csb";

CItemInfoWidget::CItemInfoWidget()
    : CWidget(LAYOUT_FILE, false)
    , _icon(nullptr)
    , _description(nullptr)
    , _priceLabel(nullptr)
    , _priceValue(nullptr)
{
    // A tap anywhere on the popup closes it.
    _touchedEvent += new CWidgetDefaultCallback<CWidget, &CWidget::Hide>(this);
}

void CItemInfoWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _priceLabel = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("ItemPriceLabel"));
    if (GetChildByName("TouchPanel") != nullptr)
    {
        RegisterOnTouchEvent("TouchPanel");
    }
}

void CItemInfoWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _icon = RegisterChild<CItemWidget>("ItemIcon");
    _description = RegisterChild<CItemDescriptionWidget>("ItemDescription");
    _priceValue = RegisterChild<CCurrencyWidget>("ItemPriceValue");
}

void CItemInfoWidget::ClearItem()
{
    _icon->Clear();
    _description->Clear();
    _priceValue->SetValue(0);
}

// A null item leaves the popup emptied with a price of 0.
void CItemInfoWidget::SetItem(CItem* item, int price)
{
    // The description appends to its current lines, so without this the previous item's lines
    // would stay above the new ones.
    ClearItem();
    if (item == nullptr)
    {
        return;
    }
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    if (_priceLabel != nullptr)
    {
        _priceLabel->setString(texts->Get("ITEM_INFO_PRICE"));
    }
    _icon->Set(texts->Get(item->GetName().c_str()), item->GetType(), item->GetGUINode());
    // Set writes a title too, so the title can be blanked only after it.
    _description->Set(item);
    // The name stands once, over the picture: the description's own title would say it again.
    _description->SetTitle(std::string());
    _priceValue->SetValue(price);
}
