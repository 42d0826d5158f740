/*
 * Shows a player's money, valuables and usable items, and handles what is done with them. Init
 * binds the child widgets and hooks up the list's callbacks; Show then reads everything afresh
 * from the player given to SetPlayer, so the setters belong before it. Selecting a list row fills
 * the description; using one goes through the player and then brings list, description and message
 * line into step. The shown valuables and the described item are plain pointers that this class
 * does not delete.
 */
#include "GUI/Widgets/ValuablesWidget.h"

#include "Audio/AudioSystem.h"
#include "Events/EventSystem.h"
#include "Events/GUIEvents.h"
#include "GUI/Widgets/CurrencyWidget.h"
#include "GUI/Widgets/ItemDescriptionWidget.h"
#include "GUI/Widgets/ItemListWidget.h"
#include "GUI/Widgets/ItemSlot.h"
#include "Game/Item.h"
#include "Game/Player/Inventory.h"
#include "Game/Player/Player.h"
#include "Localization/LocalizationSystem.h"
#include "cocos2d.h"

#include <string>

using namespace cocos2d;

const char* const CValuablesWidget::LAYOUT_FILE = "Widgets/ValuablesWidget/ValuablesWidget.csb";
const char* const CValuablesWidget::SLOT_GLOW_FILE = "Widgets/ValuablesWidget/ValuableSlotGlow.csb";

CValuablesWidget::CValuablesWidget()
    : CWidget(LAYOUT_FILE, false)
    , _title(nullptr)
    , _itemsManager(nullptr)
    , _itemList(nullptr)
    , _description(nullptr)
    , _player(nullptr)
    , _currency(nullptr)
    , _valuableSlots(VALUABLE_SLOT_COUNT, nullptr)
{
}

// Runs within CWidget::Init ahead of the binding, so the list's settings and callbacks are in
// place before its node is initialised.
void CValuablesWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _itemList = RegisterChild<CItemListWidget>("ItemList");
    _itemList->SetAllowUse(true);
    _itemList->SetButtonPosition(SCROLL_BUTTON_POSITION_CENTER);
    _itemList->_itemSelectedEvent += new CWidgetDefaultCallback<CValuablesWidget, &CValuablesWidget::OnSetItem>(this);
    _itemList->_itemUsedEvent += new CWidgetDefaultCallback<CValuablesWidget, &CValuablesWidget::OnUseItem>(this);
    _description = RegisterChild<CItemDescriptionWidget>("ItemDescription");
    _currency = RegisterChild<CCurrencyWidget>("Currency");
    for (int i = 0; i < VALUABLE_SLOT_COUNT; ++i)
    {
        CItemSlot* slot = RegisterChild<CItemSlot>("ValuableSlot" + std::to_string(i));
        // Before the slot is initialised, so that its glow child is made.
        slot->SetGlowFile(SLOT_GLOW_FILE);
        _valuableSlots[i] = slot;
    }
}

void CValuablesWidget::Init(Node* node)
{
    // The base call registers and binds the children; without it the slot pointers used below
    // would still be null.
    CWidget::Init(node);
    _title = dynamic_cast<ui::Text*>(GetChildByName("ValuablesLabel"));
    if (_title)
        _title->setString(CLocalizationSystem::GetInstance()->Get("VALUABLES"));
    _emptyListLabel = dynamic_cast<ui::Text*>(GetChildByName("EmptyListLabel"));
    _usedLabel = dynamic_cast<ui::Text*>(GetChildByName("UsedLabel"));
    for (size_t i = 0; i < _valuableSlots.size(); ++i)
    {
        Node* root = _valuableSlots[i]->GetRootNode();
        auto* frame = root != nullptr ? dynamic_cast<ui::Widget*>(root->getChildByName("SlotFrame")) : nullptr;
        if (frame == nullptr)
            continue;
        frame->setTouchEnabled(true);
        // The listener keeps the slot's index, not its item. OnTouchValuable looks the item up at
        // the press, so refilling the panel needs no new listener.
        frame->addTouchEventListener([this, i](Ref*, ui::Widget::TouchEventType type) {
            if (type == ui::Widget::TouchEventType::ENDED)
                OnTouchValuable(i);
        });
    }
}

void CValuablesWidget::OnTouchValuable(size_t index)
{
    CItem* item = GetShownValuable(index);
    if (item == nullptr || !IsVisible())
        return;
    auto* event = new CShowItemInfoEvent();
    event->Item = item;
    event->Price = item->GetPrice();
    CEventSystem<CGUIEventSystem>::GetInstance()->Enqueue(event);
}

void CValuablesWidget::InitItemsManager(CItemsManager* manager)
{
    _itemsManager = manager;
    _itemList->InitItemsManager(manager);
}

void CValuablesWidget::SetPlayer(CPlayer* player)
{
    _player = player;
    _itemList->SetPlayer(player);
}

// CWidget::Show returns at once when already visible, but the refreshes around it still run, so a
// second call brings the screen up to date. The message of an earlier use is hidden, and the
// description goes if its item was lost meanwhile.
void CValuablesWidget::Show()
{
    _itemList->InitItems();
    _itemList->SetFilter(ITEM_TYPE_MISC);
    CWidget::Show();
    if (_player)
        _currency->SetValue(_player->GetCurrency());
    RefreshValuablePanel();
    RefreshEmptyListLabel();
    if (_described != nullptr)
        ForgetIfGone(_described);
    SayUsed(nullptr, nullptr);
}

void CValuablesWidget::SayUsed(const char* key, CItem* item)
{
    if (_usedLabel == nullptr)
        return;
    _usedLabel->setVisible(key != nullptr && item != nullptr);
    if (key != nullptr && item != nullptr)
    {
        CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
        // The inner Get translates the item's name, and the outer one takes the result as an
        // argument for the key's line.
        SetTextWrapped(_usedLabel, texts->Get(key, texts->Get(item->GetName().c_str())));
    }
}

void CValuablesWidget::RefreshEmptyListLabel()
{
    if (_emptyListLabel == nullptr)
        return;
    const bool empty = _itemList->GetListView() == nullptr || _itemList->GetListView()->getItems().empty();
    if (empty)
        SetTextWrapped(_emptyListLabel, CLocalizationSystem::GetInstance()->Get("VALUABLES_LIST_EMPTY"));
    _emptyListLabel->setVisible(empty);
}

void CValuablesWidget::OnShowAnimEnd()
{
    CWidget::OnShowAnimEnd();
    // Every child ends in the final state too.
    ForceShow();
}

void CValuablesWidget::OnHideAnimEnd()
{
    CWidget::OnHideAnimEnd();
    ForceHide();
}

bool CValuablesWidget::IsActive()
{
    return IsVisible();
}

void CValuablesWidget::OnMouseScrolled(EScrollDirection direction)
{
    if (direction == SCROLL_UP)
        _itemList->ScrollUp();
    else if (direction == SCROLL_DOWN)
        _itemList->ScrollDown();
}

void CValuablesWidget::RefreshValuablePanel()
{
    // Without a player or inventory this stays empty and every slot is cleared. With two
    // valuables, slots 0 and 1 are filled while 2 to 4 keep a null in _shown, which makes
    // OnTouchValuable ignore them.
    std::vector<CItem*> valuables;
    if (_player && _player->GetInventory())
        _player->GetInventory()->GetUniqueItems(ITEM_TYPE_VALUABLE, valuables);
    // One slot per held copy; copies beyond the panel are not shown.
    _shown.assign(_valuableSlots.size(), nullptr);
    for (size_t i = 0; i < _valuableSlots.size(); ++i)
    {
        CItemSlot* slot = _valuableSlots[i];
        slot->Clear();
        if (i < valuables.size())
        {
            slot->Set(ITEM_TYPE_VALUABLE, valuables[i]->GetGUINode(), std::string());
            _shown[i] = valuables[i];
        }
    }
}

void CValuablesWidget::OnSetItem()
{
    // Cleared first, so that an empty selection leaves no old description behind. The message line
    // goes too, as it speaks of an item used before.
    _description->Clear();
    _described = _itemList->GetCurrentItem();
    if (_described != nullptr)
        _description->Set(_described);
    SayUsed(nullptr, nullptr);
}

// Nothing changes when another item is described or the player still holds this one. Without a
// player nothing counts as held, so the description goes.
void CValuablesWidget::ForgetIfGone(CItem* item)
{
    // The description of an item no longer held would stand for nothing.
    if (item != _described || (_player != nullptr && _player->HasItem(item->GetName())))
        return;
    _description->Clear();
    _described = nullptr;
}

// The item object must outlive its use, because its name is read again afterwards for the held
// check and the message line.
void CValuablesWidget::OnUseItem()
{
    CItem* item = _itemList->GetCurrentItem();
    if (!item)
        return;
    if (item->GetSubtype() == ITEM_SUBTYPE_OPENABLE)
    {
        // Opening may change several items: the whole list is rebuilt.
        UseItem(item);
        _itemList->InitItems();
        _itemList->Refresh();
        RefreshEmptyListLabel();
        ForgetIfGone(item);
        SayUsed("VALUABLES_ITEM_OPENED", item);
        return;
    }
    // Changes the row in place instead of rebuilding the list: a count of 3 becomes 2 and the row
    // stays, a count of 1 becomes 0 and the row is removed. The empty label is refreshed after
    // that, since it may have been the last row.
    _itemList->DecreaseItemCount(item);
    if (_itemList->GetItemListCount(item) < 1)
        _itemList->RemoveItem(item);
    CAudioSystem::GetInstance(false);
    CAudioSystem::PlayEffect("drink_potion.ogg");
    UseItem(item);
    RefreshEmptyListLabel();
    ForgetIfGone(item);
    SayUsed("VALUABLES_ITEM_USED", item);
}

void CValuablesWidget::UseItem(CItem* item)
{
    if (_player)
        _player->UseItem(item->GetName());
}
