#include "ItemWidgetsFixture.h"

#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/ItemListWidget.h"
#include "GUI/Widgets/ItemSlot.h"
#include "Shaders/ShaderSystem.h"
#include "UI/ImageView.h"

#include <cmath>

namespace
{

using TouchType = cocos2d::ui::Widget::TouchEventType;

// Writes which event fired and the list's current item at that moment.
struct SEventLog
{
    void Selected(CWidget* widget) { Note("selected", widget); }
    void Picked(CWidget* widget) { Note("picked", widget); }
    void Used(CWidget* widget) { Note("used", widget); }
    void Note(const char* what, CWidget* widget)
    {
        CItem* item = static_cast<CItemListWidget*>(widget)->GetCurrentItem();
        entries.push_back(std::string(what) + " " + (item != nullptr ? item->GetName() : "<none>"));
    }

    std::vector<std::string> entries;
};

class ItemListTest : public ItemWidgetsFixture
{
protected:
    void SetUp() override
    {
        ItemWidgetsFixture::SetUp();
        _node = Load("Widgets/ItemListWidget.csb");
        ASSERT_NE(_node, nullptr);
    }

    // The list as a screen sets it up: flags first, then bound, injected and given its entries.
    void Build(bool excludeEquipped = false, bool allowUse = false)
    {
        _list.SetExcludeEquipped(excludeEquipped);
        _list.SetAllowUse(allowUse);
        _list.Init(_node);
        _list.InitItemsManager(&_world->itemsManager);
        _list.SetPlayer(&player());
        _list.GenerateItemListEntries();
        _list.Show();
        _list._itemSelectedEvent += new CWidgetCallback<SEventLog, &SEventLog::Selected>(&_events);
        _list._itemPickedEvent += new CWidgetCallback<SEventLog, &SEventLog::Picked>(&_events);
        _list._itemUsedEvent += new CWidgetCallback<SEventLog, &SEventLog::Used>(&_events);
    }

    void Fill(EItemType filter)
    {
        _list.InitItems();
        _list.SetFilter(filter);
    }

    // The tiles as "name amount", in list order.
    std::vector<std::string> Tiles()
    {
        std::vector<std::string> tiles;
        for (SItemTile* tile : _list.GetTiles())
            tiles.push_back(tile->item->GetName() + " " + Text(tile, "Amount"));
        return tiles;
    }

    static cocos2d::Node* Part(SItemTile* tile, const std::string& name)
    {
        return tile->node->getChildByName("Container")->getChildByName(name);
    }
    static std::string Text(SItemTile* tile, const std::string& name)
    {
        return static_cast<cocos2d::ui::Text*>(Part(tile, name))->getString();
    }
    SItemTile* Tile(const std::string& item) { return _list.GetItemTile(Item(item)); }

    cocos2d::Node* _node = nullptr;
    CItemListWidget _list;
    SEventLog _events;
};

// The entries are prepared at start-up with their names; an item's picture is loaded the first time
// a list shows the item, so start-up loads no picture and an item nobody holds never loads one.
TEST_F(ItemListTest, PreparedEntriesCarryTheNameOfEveryItemAndTheIconOfEachListedItemOnce)
{
    Give("Sword");
    Give("Gem");
    Build();
    std::vector<CItem*> items;
    _world->itemsManager.GetAllItems(items);
    ASSERT_EQ(CItemListWidget::_iconData.size(), items.size());
    auto data = CItemListWidget::_iconData.begin();
    for (CItem* item : items)
    {
        EXPECT_EQ((*data)->item, item);
        cocos2d::Node* container = (*data)->entry->getChildByName("Container");
        EXPECT_EQ(static_cast<cocos2d::ui::Text*>(container->getChildByName("ItemName"))->getString(),
                  CLocalizationSystem::GetInstance()->Get(item->GetName().c_str()));
        EXPECT_EQ((*data)->icon, nullptr) << item->GetName() << " was loaded before any list showed it";
        ++data;
    }

    Fill(ITEM_TYPE_USABLE);
    // The tile shows the picture the entry was given.
    EXPECT_EQ(Part(Tile("Sword"), "ItemSlot")->getChildByName("Icon")->getColor().r, 200);
    _list.SetFilter(ITEM_TYPE_VALUABLE);
    // Every listed item has an icon: its own layout's, else the default node's; the others none yet.
    for (SItemIconData* prepared : CItemListWidget::_iconData)
    {
        const bool listed = prepared->item == Item("Sword") || prepared->item == Item("Gem");
        if (!listed)
        {
            EXPECT_EQ(prepared->icon, nullptr) << prepared->item->GetName();
            continue;
        }
        ASSERT_NE(prepared->icon, nullptr) << prepared->item->GetName();
        EXPECT_EQ(prepared->icon->getParent(), prepared->entry->getChildByName("Container")->getChildByName("ItemSlot"));
    }
    // At the frame's end the loaded item layouts go; the entries and their moved icons stay.
    step(2);
    for (SItemIconData* prepared : CItemListWidget::_iconData)
        EXPECT_EQ(prepared->entry->getReferenceCount(), 1u) << prepared->item->GetName();
    // The sword's own icon; the gem's picture has none, so the default node's stands in.
    cocos2d::Node* swordIcon = CItemListWidget::GetItemIconData(Item("Sword"))->icon;
    EXPECT_EQ(swordIcon->getColor().r, 200);
    cocos2d::Node* defaultNode = cocos2d::CSLoader::createNode(CItemSlot::DEFAULT_ITEM_NODE);
    ASSERT_NE(defaultNode, nullptr);
    EXPECT_EQ(CItemListWidget::GetItemIconData(Item("Gem"))->icon->getColor(),
              defaultNode->getChildByName("Icon")->getColor());

    // A second list, a second call or a second filling prepares and loads nothing new.
    _list.GenerateItemListEntries();
    EXPECT_EQ(CItemListWidget::_iconData.size(), items.size());
    Fill(ITEM_TYPE_USABLE);
    EXPECT_EQ(CItemListWidget::GetItemIconData(Item("Sword"))->icon, swordIcon);
}

TEST_F(ItemListTest, TilesFollowFilterCountsAndEquipment)
{
    Give("Sword");
    Give("Robe");
    Give("Potion", 2);
    Give("Gem");
    player().SetWeapon("Sword");
    Build();
    Fill(ITEM_TYPE_USABLE);
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"Sword x1", "Robe x1"}));
    EXPECT_TRUE(Part(Tile("Sword"), "EquipIndicator")->isVisible());
    // A mark with a picture: one with none left the worn sword unmarked in the list.
    auto* mark = dynamic_cast<cocos2d::ui::ImageView*>(Part(Tile("Sword"), "EquipIndicator"));
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->getTextureFile().empty());
    EXPECT_FALSE(Part(Tile("Robe"), "EquipIndicator")->isVisible());
    EXPECT_EQ(_list.GetListView()->getItems().size(), 2u);

    _list.SetFilter(ITEM_TYPE_MISC);
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"Potion x2"}));
    _list.DecreaseItemCount(Item("Potion"));
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"Potion x1"}));
    _list.DecreaseItemCount(Item("Potion"));
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"Potion x0"}));  // until the owner removes it
    _list.DecreaseItemCount(Item("Potion"));
    EXPECT_EQ(_list.GetItemListCount(Item("Potion")), 0);  // never below zero
    _list.RemoveItem(Item("Potion"));
    EXPECT_TRUE(Tiles().empty());
    EXPECT_TRUE(_list.GetListView()->getItems().empty());

    // A new copy of a matching type gets a tile at the end; another type does not.
    _list.IncreaseItemCount(Item("Key"));
    _list.IncreaseItemCount(Item("Ring"));
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"Key x1"}));
    _list.SetFilter(ITEM_TYPE_VALUABLE);
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"Gem x1"}));
    _list.SetFilter(ITEM_TYPE_USABLE);
    _list.IncreaseItemCount(Item("Ring"));
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"Sword x1", "Robe x1", "Ring x2"}));
}

TEST_F(ItemListTest, ExcludingEquippedLeavesOutWornCopies)
{
    Give("Sword");
    Give("Ring", 2);
    player().SetWeapon("Sword");
    player().SetAccessory("Ring");
    Build(true);
    Fill(ITEM_TYPE_USABLE);
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"Ring x1"}));
    EXPECT_EQ(_list.GetItemListCount(Item("Sword")), 0);
    EXPECT_FALSE(Part(Tile("Ring"), "EquipIndicator")->isVisible());  // the template's look
}

TEST_F(ItemListTest, TouchingATileSelectsThenPicksUnlessItIsDisabled)
{
    Give("Potion");
    Give("Key");
    Build();
    _list.AddDisabled(Item("Key"));
    Fill(ITEM_TYPE_MISC);
    ASSERT_EQ(Tiles().size(), 2u);

    TouchBegin(Middle(Part(Tile("Potion"), "TouchPanel")));
    TouchEnd(Middle(Part(Tile("Potion"), "TouchPanel")));
    EXPECT_EQ(_events.entries, (std::vector<std::string>{"selected Potion", "picked Potion"}));

    // The disabled tile is grey and deaf.
    SItemTile* key = Tile("Key");
    EXPECT_EQ(Part(key, "Background")->getGLProgram(), CShaderSystem::GetGrayscale());
    EXPECT_EQ(Part(key, "ItemSlot")->getChildByName("Icon")->getGLProgram(), CShaderSystem::GetGrayscale());
    EXPECT_NE(Part(Tile("Potion"), "Background")->getGLProgram(), CShaderSystem::GetGrayscale());
    TouchBegin(Middle(Part(key, "TouchPanel")));
    TouchEnd(Middle(Part(key, "TouchPanel")));
    EXPECT_EQ(_events.entries.size(), 2u);
    EXPECT_EQ(_list.GetCurrentItem(), Item("Potion"));

    // The current item survives rebuilds; enabling takes a rebuild to show.
    _list.RemoveDisabled(Item("Key"));
    EXPECT_EQ(Part(Tile("Key"), "Background")->getGLProgram(), CShaderSystem::GetGrayscale());
    _list.Refresh();
    EXPECT_EQ(_list.GetCurrentItem(), Item("Potion"));
    TouchBegin(Middle(Part(Tile("Key"), "TouchPanel")));
    EXPECT_EQ(_events.entries.back(), "picked Key");
}

TEST_F(ItemListTest, UseButtonsDrinkOpenOrRefuse)
{
    Give("Potion");
    Give("Chest");
    Build(false, true);
    Fill(ITEM_TYPE_MISC);
    cocos2d::Node* drink = Part(Tile("Potion"), "UseItemButton");
    cocos2d::Node* open = Part(Tile("Chest"), "UseItemButton");
    ASSERT_TRUE(drink->isVisible());
    ASSERT_TRUE(open->isVisible());
    EXPECT_TRUE(drink->getChildByName("DrinkIcon")->isVisible());
    EXPECT_FALSE(drink->getChildByName("OpenIcon")->isVisible());
    EXPECT_TRUE(open->getChildByName("OpenIcon")->isVisible());
    EXPECT_EQ(open->getChildByName("OpenIcon")->getGLProgram(), CShaderSystem::GetGrayscale());

    // Without its key the chest only buzzes.
    TouchBegin(Middle(open));
    TouchEnd(Middle(open));
    EXPECT_TRUE(_events.entries.empty());
    EXPECT_EQ(Played(), (std::vector<std::string>{"bzzt.ogg"}));

    // The use is reported on release, with no selection before it.
    TouchBegin(Middle(drink));
    EXPECT_TRUE(_events.entries.empty());
    TouchEnd(Middle(drink));
    EXPECT_EQ(_events.entries, (std::vector<std::string>{"used Potion"}));

    Give("Key");
    _list.InitItems();
    _list.Refresh();
    open = Part(Tile("Chest"), "UseItemButton");
    EXPECT_NE(open->getChildByName("OpenIcon")->getGLProgram(), CShaderSystem::GetGrayscale());
    TouchBegin(Middle(open));
    TouchEnd(Middle(open));
    EXPECT_EQ(_events.entries.back(), "used Chest");
    EXPECT_FALSE(Part(Tile("Key"), "UseItemButton")->isVisible());  // not usable
}

TEST_F(ItemListTest, UseButtonsStayHiddenWhereUseIsNotAllowed)
{
    Give("Potion");
    Build();
    Fill(ITEM_TYPE_MISC);
    EXPECT_FALSE(Part(Tile("Potion"), "UseItemButton")->isVisible());
}

TEST_F(ItemListTest, TilesShrinkAndDarkenAwayFromTheMiddleOfTheScreen)
{
    Give("Potion");
    Build();
    Fill(ITEM_TYPE_MISC);
    SItemTile* tile = Tile("Potion");
    cocos2d::ui::ListView* view = _list.GetListView();
    const float innerY = view->getInnerContainerPosition().y;
    const float innerH = view->getInnerContainerSize().height;
    const float entryH = _list.GetTemplate()->getContentSize().height;
    const float k = 1080.0f / innerH / entryH;
    // The tile position whose drum distance from the middle is d.
    auto placeAt = [&](float d) {
        const float y = (540.0f + d) / 1.2413f;
        tile->node->setPositionY((y - innerY - k) / (1.0f - k / entryH));
    };
    const struct
    {
        float distance;
        float scale;
        int grey;
    } cases[] = {
        {0.0f, 1.0f, 255},
        {100.0f, 0.93f, 222},
        {540.0f, 0.622f, 77},
        {900.0f, 0.37f, 77},  // the colour stops at 77, the scale goes on
    };
    for (const auto& c : cases)
    {
        placeAt(c.distance);
        _list.RefreshColorAndScale();
        EXPECT_NEAR(tile->node->getChildByName("Container")->getScale(), c.scale, 1e-3) << c.distance;
        EXPECT_NEAR(tile->node->getColor().r, c.grey, 1) << c.distance;
        EXPECT_EQ(tile->node->getColor().g, tile->node->getColor().r);
    }
}

TEST_F(ItemListTest, WheelStepsSixHundredUnitsOfTheInnerHeightAndSlidersGoToTheEnds)
{
    for (int i = 1; i <= 10; ++i)
        Give(std::string("Pebble") + (i < 10 ? "0" : "") + std::to_string(i));
    Build();
    Fill(ITEM_TYPE_MISC);
    cocos2d::ui::ListView* view = _list.GetListView();
    view->setContentSize(cocos2d::Size(400.0f, 300.0f));
    view->jumpToTop();
    const float range = view->getInnerContainerSize().height - view->getContentSize().height;
    ASSERT_GT(range, 1200.0f);
    const float step600 = 600.0f * 100.0f / view->getInnerContainerSize().height;

    _list.ScrollDown();
    step(125);  // two seconds and a little
    EXPECT_NEAR(view->getScrolledPercentVertical(), step600, 0.5f);
    _list.ScrollDown();
    step(125);
    EXPECT_NEAR(view->getScrolledPercentVertical(), 2 * step600, 0.5f);
    _list.ScrollUp();
    step(125);
    EXPECT_NEAR(view->getScrolledPercentVertical(), step600, 0.5f);

    _list.OnSliderButtonDown(nullptr);
    step(125);
    EXPECT_NEAR(view->getScrolledPercentVertical(), 100.0f, 0.5f);
    _list.ScrollDown();  // never past the end
    step(125);
    EXPECT_NEAR(view->getScrolledPercentVertical(), 100.0f, 0.5f);
    _list.OnSliderButtonUp(nullptr);
    step(125);
    EXPECT_NEAR(view->getScrolledPercentVertical(), 0.0f, 0.5f);
}

TEST_F(ItemListTest, ShowDisplaysOnlyThePairOfSliderButtonsAsked)
{
    for (const auto position : {SCROLL_BUTTON_POSITION_CENTER, SCROLL_BUTTON_POSITION_SIDE})
    {
        CItemListWidget list;
        list.SetButtonPosition(position);
        list.Init(cocos2d::CSLoader::createNode("Widgets/ItemListWidget.csb"));
        list.Show();
        const bool center = position == SCROLL_BUTTON_POSITION_CENTER;
        EXPECT_EQ(list.GetSliderCenterUp()->IsVisible(), center);
        EXPECT_EQ(list.GetSliderCenterDown()->IsVisible(), center);
        EXPECT_EQ(list.GetSliderSideUp()->IsVisible(), !center);
        EXPECT_EQ(list.GetSliderSideDown()->IsVisible(), !center);
    }
}

} // namespace
