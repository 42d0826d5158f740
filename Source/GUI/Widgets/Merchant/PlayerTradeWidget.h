#pragma once

#include "GUI/Widgets/Merchant/TradeWidget.h"

// The player's table: an item is worth what the merchant pays for it.
class CPlayerTradeWidget : public CTradeWidget
{
public:
    void SetItem(int index, CItem* item) override;
    void ClearItem(int index) override;

private:
    int Price(CItem* item) const;
};
