/*
 * Turns the player's inventory into a scrolling column of touchable tiles. The steps build on each
 * other: Init finds the list view and the template, GenerateItemListEntries clones the template
 * into shared entries, InitItems counts the copies, and Refresh or SetFilter builds tiles from
 * both. AddItem skips an item without an entry or a count, so a step left out shows as missing
 * tiles, not as an error. Later count changes update or add a single tile. A touch is traced from
 * its node back to the tile's item, which is stored in _currentItem before an event fires.
 */
#include "GUI/Widgets/ItemListWidget.h"

#include "Audio/AudioSystem.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/ItemSlot.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Game/Item.h"
#include "Game/ItemsManager.h"
#include "Game/Player/Inventory.h"
#include "Game/Player/Player.h"
#include "Localization/LocalizationSystem.h"
#include "Utils/Utils.h"
#include "cocos2d.h"

#include <algorithm>
#include <cmath>

std::list<SItemIconData*>& CItemListWidget::_iconData = *new std::list<SItemIconData*>();

// Gives back the reference GenerateItemListEntries took on each entry. Tiles are separate clones,
// so those on show keep their nodes. The emptied list lets the next GenerateItemListEntries call
// prepare entries afresh.
void CItemListWidget::ReleaseItemListEntries()
{
    for (SItemIconData* data : _iconData)
    {
        if (data->entry)
            data->entry->release();
        delete data;
    }
    _iconData.clear();
}

const char* const CItemListWidget::LAYOUT_FILE = "Widgets/ItemListWidget.csb";

namespace {
// Null passes through this and the helpers below, so a lookup for a part that a layout lacks ends
// in no action, with no check needed at the call.
cocos2d::Node* GetContainer(cocos2d::Node* entry)
{
    return entry != nullptr ? entry->getChildByName("Container") : nullptr;
}

// A node of an entry's "Container", or null.
cocos2d::Node* GetEntryPart(cocos2d::Node* entry, const char* name)
{
    cocos2d::Node* container = GetContainer(entry);
    return container != nullptr ? container->getChildByName(name) : nullptr;
}

// A node that is null or not a Text fails the cast and is left alone.
void SetText(cocos2d::Node* node, const std::string& text)
{
    if (cocos2d::ui::Text* textNode = dynamic_cast<cocos2d::ui::Text*>(node))
    {
        textNode->setString(text);
    }
}

void SetNodeVisible(cocos2d::Node* node, bool visible)
{
    if (node != nullptr)
    {
        node->setVisible(visible);
    }
}

void ApplyGrayscale(cocos2d::Node* node)
{
    if (node != nullptr)
    {
        CWidget::ApplyGrayscaleShader(node);
    }
}

// The "Icon" of a loaded item layout, or null.
cocos2d::Node* FindIcon(cocos2d::Node* itemNode)
{
    return itemNode != nullptr ? itemNode->getChildByName("Icon") : nullptr;
}
} // namespace

CItemListWidget::CItemListWidget()
    : CWidget(LAYOUT_FILE, false)
    , _itemsManager(nullptr)
    , _player(nullptr)
    , _template(nullptr)
    , _listView(nullptr)
    , _buttonPosition(SCROLL_BUTTON_POSITION_CENTER)
    , _filter(ITEM_TYPE_USABLE)
    , _sliderCenterUp(nullptr)
    , _sliderCenterDown(nullptr)
    , _sliderSideUp(nullptr)
    , _sliderSideDown(nullptr)
    , _scrollStep(600.0f)
    , _allowUse(false)
    , _excludeEquipped(false)
    , _currentItem(nullptr)
{
}

CItemListWidget::~CItemListWidget()
{
    for (SItemTile* tile : _tiles)
    {
        delete tile;
    }
}

void CItemListWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _listView = dynamic_cast<cocos2d::ui::ListView*>(GetChildByName("ListView"));
    if (_listView != nullptr)
    {
        _listView->setScrollBarEnabled(false);
    }
    _template = dynamic_cast<cocos2d::ui::Widget*>(GetChildByName("DefaultItem"));
    if (_template != nullptr)
    {
        // Clones copy this hidden state, which is why AddItem makes each tile visible again.
        _template->setVisible(false);
        // So that the first and the last tile can reach the middle of the list.
        const float padding = _template->getContentSize().height / 2.0f;
        if (_listView != nullptr)
        {
            _listView->setTopPadding(padding);
            _listView->setBottomPadding(padding);
        }
    }
}

void CItemListWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    // The centre and side pairs share the same two handlers; Show decides which pair can be seen.
    _sliderCenterUp = RegisterChild<CButtonWidget>("SliderCenterUp", std::string());
    _sliderCenterUp->_touchedEvent += new CWidgetCallback<CItemListWidget, &CItemListWidget::OnSliderButtonUp>(this);
    _sliderCenterDown = RegisterChild<CButtonWidget>("SliderCenterDown", std::string());
    _sliderCenterDown->_touchedEvent += new CWidgetCallback<CItemListWidget, &CItemListWidget::OnSliderButtonDown>(this);
    _sliderSideUp = RegisterChild<CButtonWidget>("SliderSideUp", std::string());
    _sliderSideUp->_touchedEvent += new CWidgetCallback<CItemListWidget, &CItemListWidget::OnSliderButtonUp>(this);
    _sliderSideDown = RegisterChild<CButtonWidget>("SliderSideDown", std::string());
    _sliderSideDown->_touchedEvent += new CWidgetCallback<CItemListWidget, &CItemListWidget::OnSliderButtonDown>(this);
}

void CItemListWidget::Show()
{
    CWidget::Show();
    // Chosen at each Show, so a position set while the list is open takes effect the next time it
    // is shown. With the centre position the two side buttons are hidden and the two centre ones
    // shown; any other value does the reverse.
    const bool center = _buttonPosition == SCROLL_BUTTON_POSITION_CENTER;
    CButtonWidget* hidden[] = {center ? _sliderSideDown : _sliderCenterDown, center ? _sliderSideUp : _sliderCenterUp};
    CButtonWidget* shown[] = {center ? _sliderCenterDown : _sliderSideDown, center ? _sliderCenterUp : _sliderSideUp};
    for (CButtonWidget* button : hidden)
    {
        button->Hide();
    }
    for (CButtonWidget* button : shown)
    {
        button->Show();
    }
}

void CItemListWidget::GenerateItemListEntries()
{
    // The entries are shared, so the first list to get here prepares them for the others. It needs
    // the items manager and the template, and without either it leaves the list empty so that a
    // later call can still do the work.
    if (!_iconData.empty() || _itemsManager == nullptr || _template == nullptr)
    {
        return;
    }
    std::vector<CItem*> items;
    _itemsManager->GetAllItems(items);
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    for (CItem* item : items)
    {
        SItemIconData* data = new SItemIconData();
        data->item = item;
        data->entry = _template->clone();
        SetText(GetEntryPart(data->entry, "ItemName"), texts->Get(item->GetName().c_str()));
        // A long name shrinks to the lines of its box, clear of the amount below it.
        if (auto* name = dynamic_cast<cocos2d::ui::Text*>(GetEntryPart(data->entry, "ItemName")))
            ShrinkToBox(name, name->getFontSize(), 0.7f * name->getFontSize());
        // Every tile writes its own amount over this.
        SetText(GetEntryPart(data->entry, "Amount"), "XX");

        // A clone is autoreleased and has no parent here, so without this reference it would be
        // gone after the frame.
        data->entry->retain();
        _iconData.push_back(data);
    }
}

CInventory* CItemListWidget::GetInventory() const
{
    return _player != nullptr ? _player->GetInventory() : nullptr;
}

// Counts the copies this list may offer. With 5 held and 2 equipped, a list that excludes equipped
// items stores 3; with 1 held and 1 equipped it stores nothing, and AddItem then skips the item.
// Refresh does not recount, so call this first when the inventory or the equipment has changed.
void CItemListWidget::InitItems()
{
    _listCounts.clear();
    CInventory* inventory = GetInventory();
    if (inventory == nullptr)
    {
        return;
    }
    std::vector<CItem*> items;
    inventory->GetAllItems(items);
    for (CItem* item : items)
    {
        int count = inventory->GetItemSlot(item)->GetCount();
        if (_excludeEquipped)
        {
            // _player cannot be null here, because GetInventory would have returned null.
            count -= _player->GetEquippedCount(item);
        }
        if (count > 0)
        {
            _listCounts[item] = static_cast<unsigned>(count);
        }
    }
}

// Without an inventory the item vector stays empty, and BuildList then just clears the list. New
// tiles start at the entry's plain scale and colour, hence the pass at the end.
void CItemListWidget::Refresh()
{
    std::vector<CItem*> items;
    if (CInventory* inventory = GetInventory())
    {
        inventory->GetItems(_filter, items);
    }
    BuildList(items);
    RefreshColorAndScale();
}

void CItemListWidget::SetFilter(EItemType filter)
{
    _filter = filter;
    Refresh();
}

void CItemListWidget::BuildList(const std::vector<CItem*>& items)
{
    RemoveAllItems();
    for (CItem* item : items)
    {
        AddItem(item, IsDisabled(item));
        if (!_excludeEquipped)
        {
            RefreshEquipStatus(item);
        }
    }
}

// Builds one tile from the item's shared entry and puts it at the end of the list. What is done to
// the tile's node, such as greying or listeners, stays with this clone and does not reach the
// entry.
void CItemListWidget::AddItem(CItem* item, bool disabled)
{
    SItemIconData* data = GetItemIconData(item);
    const unsigned count = static_cast<unsigned>(GetItemListCount(item));
    if (data == nullptr || count == 0 || _listView == nullptr)
    {
        return;
    }
    // Must come before the clone below, which copies the entry as it stands at that moment.
    LoadEntryIcon(data);
    SItemTile* tile = new SItemTile();
    tile->item = item;
    tile->node = data->entry->clone();
    tile->node->setVisible(true);

    using TouchType = cocos2d::ui::Widget::TouchEventType;
    cocos2d::ui::ImageView* indicator = dynamic_cast<cocos2d::ui::ImageView*>(GetEntryPart(tile->node, "EquipIndicator"));
    if (indicator != nullptr)
    {
        if (cocos2d::Sprite* sprite = dynamic_cast<cocos2d::Sprite*>(indicator->getVirtualRenderer()))
        {
            // Additive blending adds the indicator's colours to what is drawn beneath it.
            sprite->setBlendFunc(cocos2d::BlendFunc::ADDITIVE);
        }
    }
    cocos2d::Node* slot = GetEntryPart(tile->node, "ItemSlot");
    if (disabled)
    {
        ApplyGrayscale(GetEntryPart(tile->node, "Background"));
        ApplyGrayscale(slot != nullptr ? slot->getChildByName("Icon") : nullptr);
    }
    SetAmountText(tile, count);
    // A disabled tile can be neither selected nor picked.
    cocos2d::ui::Widget* touchPanel = dynamic_cast<cocos2d::ui::Widget*>(GetEntryPart(tile->node, "TouchPanel"));
    if (!disabled && touchPanel != nullptr)
    {
        touchPanel->addTouchEventListener([this](cocos2d::Ref* sender, TouchType type) { OnTouchItem(sender, type); });
    }

    cocos2d::ui::Widget* useButton = dynamic_cast<cocos2d::ui::Widget*>(GetEntryPart(tile->node, "UseItemButton"));
    if (useButton != nullptr)
    {
        // The use button depends on the list's setting and the item, not on `disabled`: a greyed
        // tile can still offer it.
        const bool usable = _allowUse && item->GetUsable();
        useButton->setVisible(usable);
        if (usable)
        {
            // The button says what it does to the item.
            const char* word = item->GetSubtype() == ITEM_SUBTYPE_OPENABLE ? "ITEM_LIST_OPEN"
                               : item->GetSubtype() == ITEM_SUBTYPE_POTION ? "ITEM_LIST_DRINK"
                                                                           : "ITEM_LIST_USE";
            SetText(useButton->getChildByName("UseCaption"), CLocalizationSystem::GetInstance()->Get(word));
            bool canUse = true;
            if (item->GetSubtype() == ITEM_SUBTYPE_OPENABLE)
            {
                cocos2d::Node* openIcon = useButton->getChildByName("OpenIcon");
                // Each branch sets the visibility of its own icon; the other icon keeps the state
                // it has in the layout.
                SetNodeVisible(openIcon, true);
                // Opening needs the paired item (its key).
                canUse = item->OwnerHasPairedItem();
                if (!canUse)
                {
                    ApplyGrayscale(openIcon);
                }
            }
            else
            {
                // The bottle is for what is drunk; the word alone says the rest.
                SetNodeVisible(useButton->getChildByName("DrinkIcon"), item->GetSubtype() == ITEM_SUBTYPE_POTION);
            }
            if (canUse)
            {
                useButton->addTouchEventListener([this](cocos2d::Ref* sender, TouchType type) { OnUseItem(sender, type); });
            }
            else
            {
                // The button stays touchable without the paired item, so that a press is answered
                // with a sound.
                useButton->addTouchEventListener(
                    [this](cocos2d::Ref* sender, TouchType type) { OnUseDisabledItem(sender, type); });
            }
        }
    }

    // The list view now holds the node. The tile record keeps a bare pointer to it, so the two
    // must be dropped together.
    _listView->pushBackCustomItem(tile->node);
    _tiles.push_back(tile);
}

void CItemListWidget::SetAmountText(SItemTile* tile, unsigned count)
{
    SetText(GetEntryPart(tile->node, "Amount"), "x" + std::to_string(count));
}

// The usable filter is wider than its own type: it also takes weapons, garb and accessories. With
// ITEM_TYPE_USABLE set, a garb item passes; with ITEM_TYPE_WEAPON set, an accessory does not.
// RefreshItemCount asks this before it adds a tile, while Refresh relies on what the inventory
// returns for the filter.
bool CItemListWidget::FilterAccepts(EItemType type) const
{
    if (type == _filter)
    {
        return true;
    }
    return _filter == ITEM_TYPE_USABLE &&
           (type == ITEM_TYPE_WEAPON || type == ITEM_TYPE_GARB || type == ITEM_TYPE_ACCESSORY);
}

// The indicator is on when the item is the player's current weapon, garb or accessory. It is not
// updated by itself, so call this for both the old and the new item after an equipment change.
void CItemListWidget::RefreshEquipStatus(CItem* item)
{
    SItemTile* tile = GetItemTile(item);
    if (tile == nullptr)
    {
        return;
    }
    const bool equipped = !_excludeEquipped && _player != nullptr && item != nullptr &&
                          (item == _player->GetWeaponItem() || item == _player->GetGarbItem() ||
                           item == _player->GetAccessoryItem());
    SetNodeVisible(GetEntryPart(tile->node, "EquipIndicator"), equipped);
}

void CItemListWidget::IncreaseItemCount(CItem* item)
{
    // An item not yet in the map starts at 0, so its first copy gives 1 and RefreshItemCount can
    // add a tile for it.
    ++_listCounts[item];
    RefreshItemCount(item);
}

// The map entry stays when it reaches 0, and so does the tile, which then reads "x0" until
// RemoveItem or a rebuild.
void CItemListWidget::DecreaseItemCount(CItem* item)
{
    auto entry = _listCounts.find(item);
    // An unsigned count must not wrap below 0.
    if (entry != _listCounts.end() && entry->second > 0)
    {
        --entry->second;
    }
    RefreshItemCount(item);
}

// Brings one tile in line with its count. An existing tile gets new text; a missing one is added
// if the count is above 0 and the filter takes the type. An added tile goes to the end of the
// list, and it is neither scaled nor greyed until the next RefreshColorAndScale.
void CItemListWidget::RefreshItemCount(CItem* item)
{
    const unsigned count = static_cast<unsigned>(GetItemListCount(item));
    SItemTile* tile = GetItemTile(item);
    if (tile != nullptr)
    {
        // A count of 0 stays on show until the owner removes the tile.
        SetAmountText(tile, count);
        return;
    }
    if (item == nullptr || count == 0 || !FilterAccepts(item->GetType()))
    {
        return;
    }
    AddItem(item, IsDisabled(item));
    // AddItem may have declined, for instance when the item has no prepared entry, so the tile is
    // looked up again.
    if (SItemTile* added = GetItemTile(item))
    {
        SetAmountText(added, count);
    }
}

// Uses find, as operator[] would insert an entry for each item merely asked about. An absent item
// counts as 0.
int CItemListWidget::GetItemListCount(CItem* item) const
{
    auto entry = _listCounts.find(item);
    return entry != _listCounts.end() ? static_cast<int>(entry->second) : 0;
}

// Takes away the tile but leaves the item's count, so a later IncreaseItemCount goes on from the
// old number.
void CItemListWidget::RemoveItem(CItem* item)
{
    SItemTile* tile = GetItemTile(item);
    if (tile == nullptr)
    {
        return;
    }
    _tiles.remove(tile);
    if (_listView != nullptr)
    {
        // The index has to be found while the node is still in the list view. Removing it there
        // may destroy the node, so tile->node is not read afterwards.
        const ptrdiff_t index = _listView->getIndex(tile->node);
        if (index >= 0)
        {
            _listView->removeItem(index);
        }
    }
    delete tile;
}

// Clears nodes and records together. Counts and disabled marks stay, which lets BuildList call
// this first and then fill the list from them.
void CItemListWidget::RemoveAllItems()
{
    if (_listView != nullptr)
    {
        _listView->removeAllItems();
    }
    for (SItemTile* tile : _tiles)
    {
        delete tile;
    }
    _tiles.clear();
}

// The mark is read when a tile is built. A tile already on show keeps its look and its touch
// listener until Refresh rebuilds it; the same goes for RemoveDisabled and ClearDisabled.
void CItemListWidget::AddDisabled(CItem* item)
{
    _disabledItems.insert(item);
}

void CItemListWidget::RemoveDisabled(CItem* item)
{
    _disabledItems.erase(item);
}

bool CItemListWidget::IsDisabled(CItem* item) const
{
    return _disabledItems.count(item) > 0;
}

void CItemListWidget::ClearDisabled()
{
    _disabledItems.clear();
}

void CItemListWidget::SetCurrentItem(CItem* item)
{
    // Stored before the events, so that their handlers can read it through GetCurrentItem.
    _currentItem = item;
    _itemSelectedEvent.Trigger(this);
    _itemPickedEvent.Trigger(this);
}

// Moves by a step based on _scrollStep, whereas the slider buttons run to the end of the list.
void CItemListWidget::ScrollUp()
{
    if (_listView == nullptr)
    {
        return;
    }
    const float percent = CalculateScrollPercent(_listView, _scrollStep, true);
    // Ends a scroll still under way before the new one starts; the target was worked out from the
    // list as it stood before the stop.
    _listView->stopOverallScroll();
    _listView->scrollToPercentVertical(percent, SCROLL_TIME, true);
}

void CItemListWidget::ScrollDown()
{
    if (_listView == nullptr)
    {
        return;
    }
    const float percent = CalculateScrollPercent(_listView, _scrollStep, false);
    _listView->stopOverallScroll();
    _listView->scrollToPercentVertical(percent, SCROLL_TIME, true);
}

void CItemListWidget::OnSliderButtonUp(CWidget*)
{
    if (_listView != nullptr)
    {
        _listView->scrollToTop(SCROLL_TIME, true);
    }
}

void CItemListWidget::OnSliderButtonDown(CWidget*)
{
    if (_listView != nullptr)
    {
        _listView->scrollToBottom(SCROLL_TIME, true);
    }
}

// Gives the list its drum look: tiles shrink and darken with their distance from the middle. The
// result depends on the scroll position, so it has to be repeated as the list moves.
void CItemListWidget::RefreshColorAndScale()
{
    if (_listView == nullptr || _template == nullptr)
    {
        return;
    }
    const double innerY = _listView->getInnerContainerPosition().y;
    const double innerH = _listView->getInnerContainerSize().height;
    const double entryH = _template->getContentSize().height;
    for (SItemTile* tile : _tiles)
    {
        const double posY = tile->node->getPositionY();
        // Adding innerY turns a position inside the scrolled container into one relative to the
        // list view. With posY 300, entryH 200, innerH 2160 and innerY 100, the middle term is
        // only 0.00125 and y is about 400. The distance below is then |496.52 - 540|, about 43.5,
        // which gives a scale of about 0.97 and a grey of 240.
        const double y = posY - (posY / entryH - 1.0) * (DESIGN_HEIGHT / innerH / entryH) + innerY;
        // Distance from the middle of the screen, in design units.
        const double distance = std::fabs(y * 1.2413 - DESIGN_HEIGHT / 2.0);
        if (cocos2d::Node* container = GetContainer(tile->node))
        {
            // Scales the container and not the tile's node, so the size and position by which the
            // list view spaces its rows stay as they are.
            container->setScale(static_cast<float>(1.0 - 0.0007 * distance));
        }
        // At distance 0 the grey is 255, full colour. At 540, half the design height, 255 - 177.98
        // is cut to 77, the lower limit, so tiles farther out get no darker. The range also fits
        // the colour's byte type.
        const int grey = std::clamp(static_cast<int>(255.0 - 0.3296 * distance), 77, 255);
        const auto value = static_cast<decltype(cocos2d::Color3B::r)>(grey);
        tile->node->setColor(cocos2d::Color3B(value, value, value));
    }
}

// Climbs exactly two parents, so it works for direct children of "Container", such as "TouchPanel"
// and "UseItemButton". A node nested deeper would find no tile.
SItemTile* CItemListWidget::GetTouchedTile(cocos2d::Ref* sender) const
{
    // The touched node sits in "Container", which sits in the tile.
    cocos2d::Node* node = dynamic_cast<cocos2d::Node*>(sender);
    cocos2d::Node* container = node != nullptr ? node->getParent() : nullptr;
    return container != nullptr ? GetItemTile(container->getParent()) : nullptr;
}

// Reacts to the press and not the release, so a screen can start a drag while the finger is still
// down.
void CItemListWidget::OnTouchItem(cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type)
{
    if (type != cocos2d::ui::Widget::TouchEventType::BEGAN)
    {
        return;
    }
    if (SItemTile* tile = GetTouchedTile(sender))
    {
        SetCurrentItem(tile->item);
    }
}

// Waits for the release, so a press that slides off the button before letting go uses nothing.
void CItemListWidget::OnUseItem(cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type)
{
    if (type != cocos2d::ui::Widget::TouchEventType::ENDED)
    {
        return;
    }
    SItemTile* tile = GetTouchedTile(sender);
    if (tile == nullptr)
    {
        return;
    }
    // Using is no selection: the selected and picked events stay quiet.
    _currentItem = tile->item;
    _itemUsedEvent.Trigger(this);
}

void CItemListWidget::OnUseDisabledItem(cocos2d::Ref*, cocos2d::ui::Widget::TouchEventType type)
{
    if (type == cocos2d::ui::Widget::TouchEventType::BEGAN)
    {
        CAudioSystem::PlayEffect("bzzt.ogg");
    }
}

void CItemListWidget::LoadEntryIcon(SItemIconData* data)
{
    if (data->iconLoaded)
    {
        return;
    }
    // Set before the attempt, so an item whose picture cannot be found is not loaded again each
    // time a tile is built.
    data->iconLoaded = true;
    CItem* item = data->item;
    cocos2d::Node* icon = FindIcon(CItemSlot::LoadItemNode(item->GetType(), item->GetGUINode()));
    // LoadItemNode already falls back to the default layout when the item's own cannot be loaded.
    // This second fallback also covers a layout that did load but has no child named "Icon".
    if (icon == nullptr)
    {
        icon = FindIcon(cocos2d::CSLoader::createNode(CItemSlot::DEFAULT_ITEM_NODE));
    }
    cocos2d::Node* slot = GetEntryPart(data->entry, "ItemSlot");
    if (icon != nullptr && slot != nullptr)
    {
        // Kept alive across the move: the loaded layout around it is released at frame end.
        icon->retain();
        // A node can have one parent at a time, so it must leave the loaded layout before it joins
        // the slot.
        icon->removeFromParent();
        slot->addChild(icon);
        // The slot holds its own reference by now. data->icon is a bare pointer that stays valid
        // as long as the entry keeps the picture.
        icon->release();
        data->icon = icon;
    }
}

// Null means the item was not among those the items manager listed when the entries were prepared;
// AddItem then adds no tile.
SItemIconData* CItemListWidget::GetItemIconData(CItem* item)
{
    SItemIconData* found = nullptr;
    for (SItemIconData* data : _iconData)
    {
        if (data->item == item)
        {
            found = data;
        }
    }
    return found;
}

SItemTile* CItemListWidget::GetItemTile(CItem* item) const
{
    SItemTile* found = nullptr;
    for (SItemTile* tile : _tiles)
    {
        if (tile->item == item)
        {
            found = tile;
        }
    }
    return found;
}

// Compares addresses, so it expects the tile's outermost node; GetTouchedTile climbs to that node
// before it calls this.
SItemTile* CItemListWidget::GetItemTile(const cocos2d::Node* tileNode) const
{
    SItemTile* found = nullptr;
    for (SItemTile* tile : _tiles)
    {
        if (tile->node == tileNode)
        {
            found = tile;
        }
    }
    return found;
}
