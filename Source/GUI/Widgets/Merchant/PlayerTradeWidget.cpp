/*
 * Adds the merchant's buying price to the slot handling of CTradeWidget, worked out afresh on
 * placing and on removal, and 0 without a merchant or an item.
 */
#include "GUI/Widgets/Merchant/PlayerTradeWidget.h"

#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "Game/Merchants/Merchant.h"

void CPlayerTradeWidget::SetItem(int index, CItem* item)
{
    PutItem(index, item, Price(item));
}

void CPlayerTradeWidget::ClearItem(int index)
{
    TakeItem(index, Price(GetItem(index)));
}

int CPlayerTradeWidget::Price(CItem* item) const
{
    CMerchant* merchant = _merchantWidget != nullptr ? _merchantWidget->GetMerchant() : nullptr;
    return merchant != nullptr && item != nullptr ? merchant->ComputeBuyPrice(item) : 0;
}
