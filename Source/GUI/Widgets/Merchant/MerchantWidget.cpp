/*
 * Runs a barter between the player's item list and a merchant's wares over two trade tables. Show
 * sets _merchant, empties both tables, then fills the list, wares, portraits and money, in an
 * order the steps depend on. A drag records _dragSource and, for slots, _sourceSlot; OnTouchEnded
 * uses the source to pick the drop handler, which moves the item between its table and its home.
 * Pay balances the tables with money, and OnTrade checks them, settles money and inventory and
 * empties them. Drops, trades, opening and closing are reported to _plot, which may be null.
 */
#include "GUI/Widgets/Merchant/MerchantWidget.h"

#include <algorithm>
#include <utility>

#include "Audio/AudioSystem.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CurrencyWidget.h"
#include "GUI/Widgets/CursorItemSlot.h"
#include "GUI/Widgets/ItemListWidget.h"
#include "GUI/Widgets/Merchant/MerchantTradeWidget.h"
#include "GUI/Widgets/Merchant/PlayerTradeWidget.h"
#include "GUI/Widgets/Merchant/WaresWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Game/Achievements/AchievementsManager.h"
#include "Game/Character.h"
#include "Game/CharactersManager.h"
#include "Game/Item.h"
#include "Game/ItemsManager.h"
#include "Game/Merchants/Merchant.h"
#include "Game/Player/Inventory.h"
#include "Game/Player/Player.h"
#include "Game/Plot/Plot.h"
#include "Localization/LocalizationSystem.h"

namespace {

// The story's trade introduction shows the young hero.
constexpr int kTradeTutorialChapter = 0;
constexpr int kTradeTutorialStep = 13;

// The items' names as the player reads them, in slot order.
std::string NamesOf(const std::vector<std::string>& items)
{
    // The separator is added only once names has text, so one item reads "X" and two copies of it
    // read "X, X".
    std::string names;
    for (const std::string& item : items)
        names += (names.empty() ? "" : ", ") + CLocalizationSystem::GetInstance()->Get(item.c_str());
    return names;
}

} // namespace

const char* const CMerchantWidget::LAYOUT_FILE = "Widgets/MerchantWidget/MerchantWidget.csb";

// The child pointers stay null until RegisterChildren runs. _wareNames starts with WARE_COUNT
// empty names, so GetWareNames has five entries even before the first Show.
CMerchantWidget::CMerchantWidget()
    : CDraggableItemScreenWidget(LAYOUT_FILE, true)
    , _acceptButton(nullptr)
    , _tradeButton(nullptr)
    , _waresWidget(nullptr)
    , _playerCurrency(nullptr)
    , _playerCharacterSlot(nullptr)
    , _playerPayButton(nullptr)
    , _playerTradeWidget(nullptr)
    , _merchant(nullptr)
    , _merchantCurrency(nullptr)
    , _merchantCharacterSlot(nullptr)
    , _merchantPayButton(nullptr)
    , _merchantTradeWidget(nullptr)
    , _wareNames(WARE_COUNT)
    , _merchantMoney(0)
{
}

void CMerchantWidget::RegisterChildren()
{
    CDraggableItemScreenWidget::RegisterChildren();

    _playerCurrency = RegisterChild<CCurrencyWidget>("PlayerCurrency");
    _merchantCurrency = RegisterChild<CCurrencyWidget>("MerchantCurrency");
    _playerCharacterSlot = RegisterChild<CCharacterSlot>("PlayerCharacterSlot");
    _merchantCharacterSlot = RegisterChild<CCharacterSlot>("MerchantCharacterSlot");

    _acceptButton = RegisterChild<CButtonWidget>("AcceptButton", std::string());
    _acceptButton->_touchedEvent += new CWidgetDefaultCallback<CMerchantWidget, &CMerchantWidget::OnAccept>(this);
    _playerPayButton = RegisterChild<CButtonWidget>("PlayerPayButton", std::string());
    _playerPayButton->_touchedEvent += new CWidgetDefaultCallback<CMerchantWidget, &CMerchantWidget::OnPlayerPay>(this);
    _merchantPayButton = RegisterChild<CButtonWidget>("MerchantPayButton", std::string());
    _merchantPayButton->_touchedEvent +=
        new CWidgetDefaultCallback<CMerchantWidget, &CMerchantWidget::OnMerchantPay>(this);
    _tradeButton = RegisterChild<CButtonWidget>("TradeButton", std::string());
    _tradeButton->_touchedEvent += new CWidgetDefaultCallback<CMerchantWidget, &CMerchantWidget::OnTrade>(this);

    _waresWidget = RegisterChild<CWaresWidget>("WaresWidget");
    _waresWidget->InitMerchantWidget(this);
    _waresWidget->_dragEvent +=
        new CWidgetDefaultCallback<CMerchantWidget, &CMerchantWidget::OnDragMerchantItem>(this);

    _playerTradeWidget = RegisterChild<CPlayerTradeWidget>("PlayerTradeWidget");
    _playerTradeWidget->InitFileName("Widgets/MerchantWidget/PlayerTradeWidget");
    // Without this pointer Price finds no merchant and the table would value its items at 0; the
    // same holds for the merchant's table below.
    _playerTradeWidget->InitMerchantWidget(this);
    _playerTradeWidget->_dragEvent +=
        new CWidgetDefaultCallback<CMerchantWidget, &CMerchantWidget::OnDragPlayerTradeItem>(this);

    _merchantTradeWidget = RegisterChild<CMerchantTradeWidget>("MerchantTradeWidget");
    _merchantTradeWidget->InitFileName("Widgets/MerchantWidget/MerchantTradeWidget");
    _merchantTradeWidget->InitMerchantWidget(this);
    _merchantTradeWidget->_dragEvent +=
        new CWidgetDefaultCallback<CMerchantWidget, &CMerchantWidget::OnDragMerchantTradeItem>(this);
}

// Both tables must be registered by now, since they are used without a check.
void CMerchantWidget::InitTableLabels()
{
    _playerTradeWidget->InitLabels();
    _merchantTradeWidget->InitLabels();
}

// The order matters. _merchant is set before anything reads it; the tables are emptied before
// ShowPlayerItems, which counts what lies on the player's table; ShowWares runs before the
// merchant's money is displayed, because RollWares supplies that amount. A null merchant leaves
// the screen as it was.
void CMerchantWidget::Show(CMerchant* merchant)
{
    // Nothing to trade with: the game flow found no merchant of the name it was given.
    if (merchant == nullptr)
    {
        return;
    }
    _merchant = merchant;
    CWidget::Show();
    _merchantTradeWidget->Clear();
    _playerTradeWidget->Clear();
    // An empty text hides the note left by a trade of the previous visit.
    SetTradeNote(std::string());
    ShowPlayerItems();
    ShowWares();
    ShowPortraits();
    // The display starts from the player's real money. Pay changes only the display, and OnTrade
    // writes it back.
    _playerCurrency->SetValue(_player != nullptr ? _player->GetCurrency() : 0);
    _merchantCurrency->SetValue(_merchantMoney);
    if (_merchant->GetItemType() == ITEM_TYPE_VALUABLE)
    {
        OnValuablesButton();
    }
    // Only the story enables it again.
    if (_merchant->GetSpecialExitCondition())
    {
        _acceptButton->Disable();
    }
    _cursorSlot->Hide();
}

void CMerchantWidget::ShowWares()
{
    _waresWidget->Clear();
    // Resetting the names keeps the last merchant's wares out of slots that RollWares leaves
    // alone.
    _wareNames.assign(WARE_COUNT, std::string());
    _merchantMoney = _merchant->RollWares(_wareNames);
    for (int i = 0; i < WARE_COUNT; ++i)
    {
        // An empty name, a missing manager or a null lookup leads to a cleared slot: with three
        // usable names, two of the five slots end up empty.
        CItem* item = _wareNames[i].empty() || _itemsManager == nullptr ? nullptr : _itemsManager->Get(_wareNames[i]);
        if (item != nullptr)
        {
            _waresWidget->SetItem(i, item, false);
        }
        else
        {
            _waresWidget->ClearItem(i);
        }
    }
}

// The young hero appears only at chapter 0, step 13. Step 12 of that chapter gives the usual hero,
// and so does a missing story, whose chapter and step read as -1. If no hero is found, the
// player's portrait slot is left untouched. _merchant must not be null here.
void CMerchantWidget::ShowPortraits()
{
    const bool young = PlotChapter() == kTradeTutorialChapter && PlotStep() == kTradeTutorialStep;
    CCharacter* hero =
        _charactersManager != nullptr ? _charactersManager->Get(young ? "PlayerCharacterYoung" : "PlayerCharacter")
                                      : nullptr;
    if (hero != nullptr)
    {
        _playerCharacterSlot->Set(hero->GetCharacterName(), hero->GetNode(), false);
    }
    _merchantCharacterSlot->Set(_merchant->GetMerchantName(), _merchant->GetGUINode(), false);
}

// _merchant can still be null if the screen is opened through the inherited Show before a merchant
// was given. No visit is counted then, but the story still hears of the opening.
void CMerchantWidget::OnShow()
{
    CDraggableItemScreenWidget::OnShow();
    if (_achievementsManager != nullptr && _merchant != nullptr)
    {
        _achievementsManager->OnMerchantVisited(_merchant->GetName());
    }
    PlotOnMerchantScreenOpened();
}

// The tables are not emptied here; the next Show with a merchant does that.
void CMerchantWidget::OnHide()
{
    CWidget::OnHide();
    PlotOnMerchantScreenClosed();
}

// A non-empty buy list decides alone, so even a valuable is refused when its name is not on it.
// Without a list a valuable is accepted whatever the merchant's own type, while other items must
// match that type and also its subtype, unless the subtype is ITEM_SUBTYPE_UNDEFINED, which admits
// the whole type.
bool CMerchantWidget::IsAccepted(CItem* item, const std::vector<std::string>& buyList) const
{
    if (!buyList.empty())
    {
        return std::find(buyList.begin(), buyList.end(), item->GetName()) != buyList.end();
    }
    if (item->GetType() == ITEM_TYPE_VALUABLE)
    {
        return true;
    }
    const EItemSubtype subtype = _merchant->GetItemSubtype();
    return item->GetType() == _merchant->GetItemType() &&
           (subtype == ITEM_SUBTYPE_UNDEFINED || subtype == item->GetSubtype());
}

// Rebuilds the list and marks what this merchant refuses. Only copies that could still be offered
// count: 3 held, 1 worn and 1 on the table leave 1 free, so a refused item is marked; with 2 on
// the table none is free and it gets no mark.
void CMerchantWidget::ShowPlayerItems()
{
    // Old marks go first, since this merchant may buy what the last one refused.
    _itemList->ClearDisabled();
    _itemList->InitItems();
    if (_player != nullptr && _merchant != nullptr)
    {
        CInventory* inventory = _player->GetInventory();
        std::vector<CItem*> items;
        inventory->GetAllItems(items);
        const std::vector<std::string> buyList = _merchant->GetBuyList();
        for (CItem* item : items)
        {
            // Copies that are all worn or all on the table are not shown, so they are not marked.
            const int freeCount = inventory->GetItemSlot(item)->GetCount() - _player->GetEquippedCount(item) -
                                  _playerTradeWidget->CountItem(item);
            if (freeCount > 0 && !IsAccepted(item, buyList))
            {
                _itemList->AddDisabled(item);
            }
        }
    }
    _itemList->SetFilter(_filter);
}

// _dragSource must be set before DragItem, which reads it to decide whether the list gives up a
// copy. _sourceSlot is left alone, as DropFromPlayerList does not use it.
void CMerchantWidget::OnDragPlayerItem()
{
    _dragSource = DRAG_SOURCE_PLAYER_LIST;
    DragItem(_itemList->GetCurrentItem());
}

void CMerchantWidget::OnDragMerchantItem()
{
    BeginSlotDrag(_waresWidget->GetCurrentSlot(), DRAG_SOURCE_WARES, _waresWidget->GetCurrentItem());
}

// The table stored its current slot and item before triggering the event that leads here, so both
// getters describe this drag.
void CMerchantWidget::OnDragPlayerTradeItem()
{
    BeginSlotDrag(_playerTradeWidget->GetCurrentSlot(), DRAG_SOURCE_PLAYER_TABLE,
                  _playerTradeWidget->GetCurrentItem());
}

void CMerchantWidget::OnDragMerchantTradeItem()
{
    BeginSlotDrag(_merchantTradeWidget->GetCurrentSlot(), DRAG_SOURCE_MERCHANT_TABLE,
                  _merchantTradeWidget->GetCurrentItem());
}

// Both fields are written before DragItem: it reads _dragSource at once, and the drop handler
// needs _sourceSlot to empty or refill the slot the item came from.
void CMerchantWidget::BeginSlotDrag(int sourceSlot, int dragSource, CItem* item)
{
    _sourceSlot = sourceSlot;
    _dragSource = dragSource;
    DragItem(item);
}

void CMerchantWidget::DragItem(CItem* item)
{
    // The ware or table item stays in its slot until the drop; only the list gives up a copy.
    BeginDrag(item, _dragSource == DRAG_SOURCE_PLAYER_LIST);
}

void CMerchantWidget::OnTouchMoved(const cocos2d::Vec2& position)
{
    MoveCursorSlot(position);
}

void CMerchantWidget::OnTouchCancelled(const cocos2d::Vec2&)
{
}

// Each source is matched only with the table of its own side: the list and the player's table look
// for a player's slot, the wares and the merchant's table for a merchant's slot. A ware released
// over the player's table therefore gets -1, the same as a release outside both tables.
void CMerchantWidget::OnTouchEnded(const cocos2d::Vec2& position)
{
    if (IsDropPending())
    {
        // The story hears of each table as it was before the drop.
        std::vector<CItem*> merchantItems;
        std::vector<CItem*> playerItems;
        // The vectors get one entry per slot, null for an empty one, so the story receives the
        // gaps too.
        _merchantTradeWidget->GetItems(merchantItems);
        _playerTradeWidget->GetItems(playerItems);
        switch (_dragSource)
        {
        case DRAG_SOURCE_PLAYER_LIST:
            DropFromPlayerList(_playerTradeWidget->GetSlotForPosition(position), merchantItems);
            break;
        case DRAG_SOURCE_WARES:
            DropFromWares(_merchantTradeWidget->GetSlotForPosition(position), playerItems);
            break;
        case DRAG_SOURCE_PLAYER_TABLE:
            DropFromPlayerTable(_playerTradeWidget->GetSlotForPosition(position), merchantItems);
            break;
        case DRAG_SOURCE_MERCHANT_TABLE:
            DropFromMerchantTable(_merchantTradeWidget->GetSlotForPosition(position), playerItems);
            break;
        default:
            break;
        }
    }
    // Comes after the drop, whose handlers still read _draggedItem, and also runs when no drop was
    // pending.
    EndDrag();
}

// The list gave up one copy when the drag began. A miss puts it back; a hit moves it to the table
// and returns the item displaced there, if any.
void CMerchantWidget::DropFromPlayerList(int target, const std::vector<CItem*>& merchantItems)
{
    if (target < 0)
    {
        _itemList->IncreaseItemCount(_draggedItem);
        return;
    }
    if (CItem* displaced = _playerTradeWidget->GetItem(target))
    {
        _itemList->IncreaseItemCount(displaced);
        PlotOnRemovePlayerItemFromTrade(displaced, merchantItems);
    }
    _playerTradeWidget->SetItem(target, _draggedItem);
    PlotOnAddPlayerItemToTrade(_draggedItem, merchantItems);
    // Checked after a displaced item went back. If the last copy of X lands on a slot already
    // holding X, the count rises from 0 to 1 and the entry stays; on an empty slot the count is
    // still 0 and the entry is removed.
    if (_itemList->GetItemListCount(_draggedItem) == 0)
    {
        _itemList->RemoveItem(_draggedItem);
    }
}

// A displaced ware takes the slot the dragged one leaves, so neither is lost or shown twice.
void CMerchantWidget::DropFromWares(int target, const std::vector<CItem*>& playerItems)
{
    // Anywhere but the merchant's table: the ware never left its slot.
    if (target < 0)
    {
        return;
    }
    if (CItem* displaced = _merchantTradeWidget->GetItem(target))
    {
        _waresWidget->SetItem(_sourceSlot, displaced, true);
        PlotOnRemoveMerchantItemFromTrade(displaced, playerItems);
    }
    else
    {
        _waresWidget->ClearItem(_sourceSlot);
    }
    _merchantTradeWidget->SetItem(target, _draggedItem);
    PlotOnAddMerchantItemToTrade(_draggedItem, playerItems);
}

// A release on one of the player's slots only rearranges the table and is not reported to the
// story. A release elsewhere takes the item off and gives the copy back to the list.
void CMerchantWidget::DropFromPlayerTable(int target, const std::vector<CItem*>& merchantItems)
{
    if (target >= 0)
    {
        MoveWithinTable(_playerTradeWidget, target);
        return;
    }
    _playerTradeWidget->ClearItem(_sourceSlot);
    _itemList->IncreaseItemCount(_draggedItem);
    PlotOnRemovePlayerItemFromTrade(_draggedItem, merchantItems);
}

void CMerchantWidget::DropFromMerchantTable(int target, const std::vector<CItem*>& playerItems)
{
    if (target >= 0)
    {
        MoveWithinTable(_merchantTradeWidget, target);
        return;
    }
    _merchantTradeWidget->ClearItem(_sourceSlot);
    // The slot the ware first came from is not remembered, so it goes to whichever empty one the
    // widget names.
    _waresWidget->SetItem(_waresWidget->GetEmptySlot(), _draggedItem, true);
    PlotOnRemoveMerchantItemFromTrade(_draggedItem, playerItems);
}

// With A dragged from slot 0 onto B in slot 2, slot 0 gets B and then slot 2 gets A. B is read
// first because SetItem clears the slot it fills. Dropping A back on slot 0 finds A itself, and
// both calls place it there again, so nothing changes.
void CMerchantWidget::MoveWithinTable(CTradeWidget* table, int target)
{
    if (CItem* displaced = table->GetItem(target))
    {
        table->SetItem(_sourceSlot, displaced);
    }
    else
    {
        table->ClearItem(_sourceSlot);
    }
    table->SetItem(target, _draggedItem);
}

// Treats the payer's money on the table and in its display as one sum and splits it anew, so
// paying twice gives the same result. Say the other table totals 100 and the payer's items 30:
// need is 70. With 20 on the table and 60 in the display, 80 is available, so 70 lies on the table
// and 10 stays. With only 50 available, all of it goes down and the display shows 0.
void CMerchantWidget::Pay(CTradeWidget* payerTable, CCurrencyWidget* payerMoney, CTradeWidget* otherTable)
{
    const int need = otherTable->GetCurrencyTotal() - payerTable->GetCurrencyInItems();
    const int available = payerTable->GetCurrencyAdditional() + payerMoney->GetValue();
    if (need < 1)
    {
        // The payer's items already cover the other side: all its money goes back.
        payerMoney->SetValue(available);
        payerTable->SetCurrencyAdditional(0);
    }
    else if (available < need)
    {
        payerMoney->SetValue(0);
        payerTable->SetCurrencyAdditional(available);
    }
    else
    {
        payerMoney->SetValue(available - need);
        payerTable->SetCurrencyAdditional(need);
    }
}

// Money only moves between display and table here; the player's real money changes in OnTrade.
void CMerchantWidget::OnPlayerPay()
{
    CAudioSystem::PlayEffect("coins.ogg");
    Pay(_playerTradeWidget, _playerCurrency, _merchantTradeWidget);
}

// The same balance with the sides exchanged, so the merchant can give change when the player's
// items are worth more.
void CMerchantWidget::OnMerchantPay()
{
    CAudioSystem::PlayEffect("coins.ogg");
    Pay(_merchantTradeWidget, _merchantCurrency, _playerTradeWidget);
}

// The player's table must be worth at least the merchant's: 80 against 80 passes, 79 does not. A
// merchant's table with neither items nor money is allowed only if GetAcceptsFree says so. These
// checks refuse silently, while a refusal by the inventory plays a sound.
void CMerchantWidget::OnTrade()
{
    if (_merchant == nullptr || _player == nullptr)
    {
        return;
    }
    const bool merchantOffersSomething = _merchant->GetAcceptsFree() || _merchantTradeWidget->GetItemCount() > 0 ||
                                         _merchantTradeWidget->GetCurrencyTotal() > 0;
    if (!merchantOffersSomething ||
        _playerTradeWidget->GetCurrencyTotal() < _merchantTradeWidget->GetCurrencyTotal())
    {
        return;
    }
    // The items are copied out now because Clear empties the slots before they change hands. Empty
    // slots come along as null, hence the checks in the loops below.
    std::vector<CItem*> received;
    std::vector<CItem*> given;
    _merchantTradeWidget->GetItems(received);
    _playerTradeWidget->GetItems(given);
    // The given items are passed to CanTake as well, since they leave the inventory before the
    // received ones come in.
    CInventory* inventory = _player->GetInventory();
    // Nothing is paid for what the inventory would refuse (a full stack): the trade does not happen
    // and both tables stay as they are.
    if (!inventory->CanTake(received, given))
    {
        CAudioSystem::PlayEffect("bzzt.ogg");
        return;
    }

    // Each side's money on the table goes to the other; a surplus of the player's items is not refunded.
    _merchantCurrency->SetValue(_merchantCurrency->GetValue() + _playerTradeWidget->GetCurrencyAdditional());
    // The money on the tables must be read before Clear, which sets it to 0.
    _playerCurrency->SetValue(_playerCurrency->GetValue() + _merchantTradeWidget->GetCurrencyAdditional());
    _merchantMoney = _merchantCurrency->GetValue();
    // Pay already took the laid-out amount off the display, so storing the display's value is what
    // charges the player. Starting with 100, paying 70 and getting 5 in change stores 35.
    _player->SetCurrency(_playerCurrency->GetValue());

    _merchantTradeWidget->Clear();
    _playerTradeWidget->Clear();

    std::vector<std::string> givenNames;
    for (CItem* item : given)
    {
        if (item != nullptr)
        {
            givenNames.push_back(item->GetName());
            inventory->RemoveItem(item);
        }
    }
    std::vector<std::string> receivedNames;
    for (CItem* item : received)
    {
        if (item != nullptr)
        {
            receivedNames.push_back(item->GetName());
            inventory->AddItem(item);
            PlotOnItemAdded(item);
        }
    }
    CAudioSystem::PlayEffect("trade_complete.ogg");
    // What changed hands is said: the tables empty at once, and a bought item may stand under
    // another filter of the list than the one shown.
    std::string note;
    if (!receivedNames.empty())
        note = CLocalizationSystem::GetInstance()->Get("MERCHANT_TRADE_BOUGHT", NamesOf(receivedNames));
    // Purchases and sales get a line each when both took place. If no item changed hands the note
    // stays empty and is hidden.
    if (!givenNames.empty())
        note += (note.empty() ? "" : "\n") +
                CLocalizationSystem::GetInstance()->Get("MERCHANT_TRADE_SOLD", NamesOf(givenNames));
    SetTradeNote(note);
    PlotOnTradeCompleted(givenNames, receivedNames);

    // The disabled marks of the last ShowPlayerItems stay.
    _itemList->InitItems();
    _itemList->Refresh();
}

// The result is also null when the child exists but is not a text, since the cast fails.
cocos2d::ui::Text* CMerchantWidget::GetTradeNote()
{
    return dynamic_cast<cocos2d::ui::Text*>(GetChildByName("TradeNote"));
}

void CMerchantWidget::SetTradeNote(const std::string& text)
{
    cocos2d::ui::Text* note = GetTradeNote();
    if (note == nullptr)
        return;
    note->setString(text);
    note->setVisible(!text.empty());
}

void CMerchantWidget::OnAccept()
{
    // OnHide leaves _merchant set, so the story can still be told which merchant was left.
    Hide();
    PlotOnExitMerchantScreen();
}

// The story's part in a trade; without a story the screen behaves as outside the tutorial.
int CMerchantWidget::PlotChapter() const
{
    return _plot != nullptr ? _plot->GetChapter() : -1;
}

int CMerchantWidget::PlotStep() const
{
    return _plot != nullptr ? _plot->GetStep() : -1;
}

void CMerchantWidget::PlotOnMerchantScreenOpened()
{
    if (_plot != nullptr)
        _plot->OnMerchantScreenOpened();
}

void CMerchantWidget::PlotOnMerchantScreenClosed()
{
    if (_plot != nullptr)
        _plot->OnMerchantScreenClosed();
}

void CMerchantWidget::PlotOnExitMerchantScreen()
{
    if (_plot != nullptr)
        _plot->OnExitMerchantScreen(_merchant);
}

void CMerchantWidget::PlotOnAddPlayerItemToTrade(CItem* item, const std::vector<CItem*>& merchantItems)
{
    if (_plot != nullptr)
        _plot->OnAddPlayerItemToTrade(item, merchantItems);
}

void CMerchantWidget::PlotOnRemovePlayerItemFromTrade(CItem* item, const std::vector<CItem*>& merchantItems)
{
    if (_plot != nullptr)
        _plot->OnRemovePlayerItemFromTrade(item, merchantItems);
}

void CMerchantWidget::PlotOnAddMerchantItemToTrade(CItem* item, const std::vector<CItem*>& playerItems)
{
    if (_plot != nullptr)
        _plot->OnAddMerchantItemToTrade(item, playerItems);
}

void CMerchantWidget::PlotOnRemoveMerchantItemFromTrade(CItem* item, const std::vector<CItem*>& playerItems)
{
    if (_plot != nullptr)
        _plot->OnRemoveMerchantItemFromTrade(item, playerItems);
}

// OnTrade calls this once for each received copy, after adding it to the inventory, so the story
// can already count on it being there.
void CMerchantWidget::PlotOnItemAdded(CItem* item)
{
    if (_plot != nullptr)
        _plot->OnItemAdded(item);
}

// The lists are taken by value and moved on, so the story gets its own copies and those of OnTrade
// stay intact.
void CMerchantWidget::PlotOnTradeCompleted(std::vector<std::string> given, std::vector<std::string> received)
{
    if (_plot != nullptr)
        _plot->OnTradeCompleted(_merchant, std::move(given), std::move(received));
}
