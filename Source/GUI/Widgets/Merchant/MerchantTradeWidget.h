#pragma once

#include "GUI/Widgets/Merchant/TradeWidget.h"

// The merchant's table: an item is worth what the merchant asks for it.
class CMerchantTradeWidget : public CTradeWidget
{
public:
    void SetItem(int index, CItem* item) override;
    void ClearItem(int index) override;

private:
    int Price(CItem* item) const;
};
