#pragma once

#include "GUI/Widgets/DraggableItemScreenWidget.h"

#include <string>
#include <vector>

class CButtonWidget;
class CCharacterSlot;
class CCurrencyWidget;
class CMerchant;
class CMerchantTradeWidget;
class CPlayerTradeWidget;
class CTradeWidget;
class CWaresWidget;

// The trade screen of a merchant: the player's list and money on one side, the merchant's
// portrait, money and five wares on the other, and between them two trade tables. Nothing
// reaches the inventory or the player's money before a trade: tables and money displays are the
// screen's working state, so leaving without trading changes nothing.
class CMerchantWidget : public CDraggableItemScreenWidget
{
public:
    // Where the current drag started.
    enum EDragSource
    {
        DRAG_SOURCE_NONE = 0,
        DRAG_SOURCE_PLAYER_LIST = 1,
        DRAG_SOURCE_WARES = 2,
        DRAG_SOURCE_PLAYER_TABLE = 3,
        DRAG_SOURCE_MERCHANT_TABLE = 4,
    };

    static constexpr int WARE_COUNT = 5;
    static const char* const LAYOUT_FILE;

    CMerchantWidget();

    void OnShow() override;
    void OnHide() override;
    void RegisterChildren() override;
    void OnTouchMoved(const cocos2d::Vec2& position) override;
    void OnTouchEnded(const cocos2d::Vec2& position) override;
    void OnTouchCancelled(const cocos2d::Vec2& position) override;
    void DragItem(CItem* item) override;
    void OnDragPlayerItem() override;
    void ShowPlayerItems() override;

    using CWidget::Show;
    // Added virtual operation: opens the screen for a merchant.
    virtual void Show(CMerchant* merchant);

    // Builds the tables' name labels; called once the scene is bound.
    void InitTableLabels();

    CMerchant* GetMerchant() const { return _merchant; }
    CButtonWidget* GetTradeButton() const { return _tradeButton; }
    CButtonWidget* GetAcceptButton() const { return _acceptButton; }
    CButtonWidget* GetPlayerPayButton() const { return _playerPayButton; }
    CButtonWidget* GetMerchantPayButton() const { return _merchantPayButton; }
    CPlayerTradeWidget* GetPlayerTradeWidget() const { return _playerTradeWidget; }
    CMerchantTradeWidget* GetMerchantTradeWidget() const { return _merchantTradeWidget; }
    CWaresWidget* GetWaresWidget() const { return _waresWidget; }
    CCurrencyWidget* GetPlayerCurrency() const { return _playerCurrency; }
    CCurrencyWidget* GetMerchantCurrency() const { return _merchantCurrency; }
    CCharacterSlot* GetPlayerCharacterSlot() const { return _playerCharacterSlot; }
    CCharacterSlot* GetMerchantCharacterSlot() const { return _merchantCharacterSlot; }
    int GetMerchantMoney() const { return _merchantMoney; }
    const std::vector<std::string>& GetWareNames() const { return _wareNames; }
    // The line that says what the last trade of this visit bought and sold; null when the layout
    // has none.
    cocos2d::ui::Text* GetTradeNote();

    // Lays the payer's money on its table against the other side's total.
    void Pay(CTradeWidget* payerTable, CCurrencyWidget* payerMoney, CTradeWidget* otherTable);
    void OnPlayerPay();
    void OnMerchantPay();
    void OnTrade();
    void OnAccept();

    // Drag starts from the wares and the two tables.
    void OnDragMerchantItem();
    void OnDragPlayerTradeItem();
    void OnDragMerchantTradeItem();

private:
    // Starts a drag from a ware slot or a table slot.
    void BeginSlotDrag(int sourceSlot, int dragSource, CItem* item);
    // The drops, by where the drag started; the tables as they were before the drop are handed on
    // to the story.
    void DropFromPlayerList(int target, const std::vector<CItem*>& merchantItems);
    void DropFromWares(int target, const std::vector<CItem*>& playerItems);
    void DropFromPlayerTable(int target, const std::vector<CItem*>& merchantItems);
    void DropFromMerchantTable(int target, const std::vector<CItem*>& playerItems);
    // Within one table: swaps with the target slot's item, or moves onto an empty one.
    void MoveWithinTable(CTradeWidget* table, int target);
    // Whether the merchant takes a held item of which copies are free to offer.
    bool IsAccepted(CItem* item, const std::vector<std::string>& buyList) const;
    void ShowWares();
    void ShowPortraits();
    void SetTradeNote(const std::string& text);

    // The story's part in a trade: its chapter and step, and what it hears of the screen.
    int PlotChapter() const;
    int PlotStep() const;
    void PlotOnMerchantScreenOpened();
    void PlotOnMerchantScreenClosed();
    void PlotOnExitMerchantScreen();
    void PlotOnAddPlayerItemToTrade(CItem* item, const std::vector<CItem*>& merchantItems);
    void PlotOnRemovePlayerItemFromTrade(CItem* item, const std::vector<CItem*>& merchantItems);
    void PlotOnAddMerchantItemToTrade(CItem* item, const std::vector<CItem*>& playerItems);
    void PlotOnRemoveMerchantItemFromTrade(CItem* item, const std::vector<CItem*>& playerItems);
    void PlotOnItemAdded(CItem* item);
    void PlotOnTradeCompleted(std::vector<std::string> given, std::vector<std::string> received);

    CButtonWidget* _acceptButton;
    CButtonWidget* _tradeButton;
    CWaresWidget* _waresWidget;
    CCurrencyWidget* _playerCurrency;
    CCharacterSlot* _playerCharacterSlot;
    CButtonWidget* _playerPayButton;
    CPlayerTradeWidget* _playerTradeWidget;
    CMerchant* _merchant;
    CCurrencyWidget* _merchantCurrency;
    CCharacterSlot* _merchantCharacterSlot;
    CButtonWidget* _merchantPayButton;
    CMerchantTradeWidget* _merchantTradeWidget;
    std::vector<std::string> _wareNames;
    int _merchantMoney;
};
