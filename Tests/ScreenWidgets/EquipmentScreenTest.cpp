#include "ScreenFixture.h"

#include <utility>
#include <string>
#include <vector>

#include "GUI/MainScene.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CursorItemSlot.h"
#include "GUI/Widgets/EquipmentSlot.h"
#include "GUI/Widgets/EquipmentWidget.h"
#include "GUI/Widgets/ItemListWidget.h"
#include "GUI/Widgets/StatAdjustmentWidget.h"
#include "GUI/Widgets/StatNumberWidget.h"

using namespace cocos2d;

namespace
{
// A scene that only stands the stat preview in, as the real scene hands it over.
class CStandInScene : public CMainScene
{
public:
    // Public way to SetWidget for the fixture. A null widget empties the place again, which
    // TearDown relies on.
    void StandIn(EMainSceneWidget slot, CWidget* widget) { SetWidget(slot, widget); }
};

// Notes the story hooks the screen calls.
class CObservedEquipmentWidget : public CEquipmentWidget
{
public:
    // Joins the noted calls with "; " in the order they came and empties the log, so each check
    // sees just the calls since the previous one. Without the clearing, the "closed" check in the
    // opening test would read "opened; closed".
    std::string TakePlotCalls()
    {
        std::string joined;
        for (const std::string& call : _plotCalls)
            joined += (joined.empty() ? "" : "; ") + call;
        _plotCalls.clear();
        return joined;
    }

protected:
    // These overrides do not call the base hooks, so opening, closing or equipping leaves a note
    // and runs no story code of the base class.
    void PlotOnInventoryOpened() override { _plotCalls.push_back("opened"); }
    void PlotOnInventoryClosed() override { _plotCalls.push_back("closed"); }
    void PlotOnWeaponEquipped(const std::string& name) override { _plotCalls.push_back("weapon " + name); }
    void PlotOnArmorEquipFailed() override { _plotCalls.push_back("armor failed"); }

private:
    std::vector<std::string> _plotCalls;
};

class EquipmentScreenTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        _statAdjustment = Bind(new CStatAdjustmentWidget(), CStatAdjustmentWidget::LAYOUT_FILE);
        // Created with new and not autoreleased, so the fixture holds the one reference that
        // TearDown releases.
        _standIn = new CStandInScene();
        _standIn->StandIn(MSW_STAT_ADJUSTMENT, _statAdjustment);
        _screen = Bind(new CObservedEquipmentWidget(), CEquipmentWidget::LAYOUT_FILE);
        _screen->InitMainScene(_standIn);
        _screen->InitItemsManager(&_world->itemsManager);
        _screen->InitAchievementsManager(&_world->achievementsManager);
        _screen->SetPlayer(_player);
        _list = _screen->GetListWidget();
        _list->GenerateItemListEntries();
    }

    void TearDown() override
    {
        // The preview is the fixture's to free, not the scene's.
        _standIn->StandIn(MSW_STAT_ADJUSTMENT, nullptr);
        // Gives back the reference from SetUp. The preview's place was emptied first, while the
        // scene still existed.
        _standIn->release();
        ScreenFixture::TearDown();
    }

    // Hiding first lets the table tests call this again while the screen is still shown from the
    // row before. On a screen that is already hidden ForceHide adds no second "closed" to the plot
    // log. The 30 steps let the opening run out before a test touches anything.
    void Open()
    {
        _screen->ForceHide();
        _screen->Show();
        step(30);
    }

    // Takes off weapon, garb and accessory through script calls and drops all effects, so that a
    // table row inherits nothing from the row before. The items stay in the inventory, which is
    // why one copy of each serves every row.
    void Reset()
    {
        for (const char* slot : {"Weapon", "Garb", "Accessory"})
            Run(std::string("Player:Set") + slot + "('')");
        _player->ClearEffects();
    }

    // The touched list tile starts a drag at once.
    void Pick(const std::string& item) { _list->SetCurrentItem(Item(item)); }
    // A point 75 units in from the panel's lower left corner on both axes, converted to world
    // space because the screen's touch handlers work with world points.
    static Vec2 Centre(CEquipmentSlot* slot) { return slot->GetPanel()->convertToWorldSpace(Vec2(75.0f, 75.0f)); }

    // Weapon, garb and accessory in that order, with "-" for an empty place: a Dagger in hand over
    // a Robe reads "Dagger Robe -".
    std::string Equipped()
    {
        auto name = [](CItem* item) { return item ? item->GetName() : std::string("-"); };
        return name(_player->GetWeaponItem()) + " " + name(_player->GetGarbItem()) + " " +
               name(_player->GetAccessoryItem());
    }

    // The list's equip indicators agree with the player's equipment.
    void ExpectIndicatorsMatchEquipment()
    {
        // Walks the tiles of the current filter only, and checks both directions: a worn item must
        // show its indicator and an unworn one must not.
        for (SItemTile* tile : _list->GetTiles())
        {
            const bool equipped = _player->GetEquippedCount(tile->item) > 0;
            EXPECT_EQ(_list->GetChildByNameBFS("EquipIndicator", tile->node)->isVisible(), equipped)
                << tile->item->GetName();
        }
    }

    // Fortitude, defense and willpower as displayed. The separators stay when a text is empty, so
    // "||" means that no figure is shown at all.
    std::string Stats()
    {
        return _statAdjustment->GetFortitudeText()->getString() + "|" + _statAdjustment->GetDefenseText()->getString() +
               "|" + _statAdjustment->GetWillpowerText()->getString();
    }

    // Searches the direct children by node name and casts without a type check, so the name has to
    // belong to a button. Returns null when nothing matches; the caller asserts on that before
    // touching the button.
    CButtonWidget* Button(const std::string& name)
    {
        for (CWidget* child : _screen->GetChildren())
        {
            if (child->GetNodeName() == name)
                return static_cast<CButtonWidget*>(child);
        }
        return nullptr;
    }

    CStandInScene* _standIn = nullptr;
    CStatAdjustmentWidget* _statAdjustment = nullptr;
    // Kept as the observed type so that tests can reach TakePlotCalls.
    CObservedEquipmentWidget* _screen = nullptr;
    // Borrowed from _screen in SetUp; the fixture does not bind or free it separately.
    CItemListWidget* _list = nullptr;
};

TEST_F(EquipmentScreenTest, OpeningShowsTheWornItemsAndClosingTellsTheStory)
{
    Give("Sword");
    Give("Robe");
    Give("Dagger");
    Give("Potion");
    _player->SetWeapon("Sword");
    _player->SetGarb("Robe");
    // Pushed before SetAccessory because a Dagger in the accessory place depends on this effect;
    // the drop cases further down show it refused without.
    _player->PushEffect("Ambidexterity", 1);
    _player->SetAccessory("Dagger");

    Open();
    EXPECT_EQ(_screen->GetState(), CWidget::STATE_SHOWN);
    EXPECT_EQ(_screen->TakePlotCalls(), "opened");
    EXPECT_FALSE(_screen->GetWeaponSlot()->IsEmpty());
    EXPECT_FALSE(_screen->GetArmorSlot()->IsEmpty());
    EXPECT_FALSE(_screen->GetAccessorySlot()->IsEmpty()) << "a second weapon shows in the accessory slot";
    EXPECT_EQ(_list->GetTiles().size(), 3u) << "weapons, garb and accessories; no potion";
    ExpectIndicatorsMatchEquipment();
    EXPECT_TRUE(_statAdjustment->IsVisible());
    EXPECT_FALSE(_screen->GetCursorSlot()->GetRootNode()->isVisible());
    EXPECT_EQ(_sounds->TimesPlayed("putdown.ogg"), 0) << "the cursor is cleared before it is hidden";
    // Despite its name this highlight goes with the unfiltered list, which the filter test pairs
    // with the label "All".
    EXPECT_TRUE(_screen->GetChildByName("UsefulItemsHighlight")->isVisible());
    EXPECT_FALSE(_screen->GetChildByName("WeaponsHighlight")->isVisible());
    EXPECT_EQ(Stats(), "||") << "nothing touched yet";

    _screen->Hide();
    step(30);
    EXPECT_EQ(_screen->GetState(), CWidget::STATE_HIDDEN);
    EXPECT_EQ(_screen->TakePlotCalls(), "closed");
    EXPECT_EQ(_statAdjustment->GetState(), CWidget::STATE_HIDDEN);
}

// Every row starts with a Robe worn and no weapon or accessory, adds at most one effect, and makes
// one complete drag. A refused drop must therefore end in "- Robe -" with no "equipped" call.
TEST_F(EquipmentScreenTest, ADroppedItemIsEquippedOnlyWhereTheRulesAllow)
{
    for (const char* item : {"Sword", "Dagger", "Staff", "Robe", "Plate", "Ring"})
        Give(item);

    // The values index the array of target points in the loop, so both must keep the same order.
    enum ETarget
    {
        WEAPON,
        ARMOR,
        ACCESSORY,
        LIST
    };
    struct SCase
    {
        const char* item;
        ETarget target;
        const char* effect;  // attached before the drop, or null
        const char* equipped;  // weapon, garb, accessory afterwards
        // Sounds from pick to release in the order played, separated by spaces. Those of the
        // opening are discarded beforehand.
        const char* sounds;
        const char* plot;
        // Written by the AchWatcher script of the fixture, which notes each equipped item by name.
        const char* achievements;
    };
    // Sword and Dagger bring their own pick-up and put-down sounds; Staff, Plate and Ring have
    // none, so an accepted Ring plays slot_in.ogg alone. An accepted Dagger plays pickup.ogg when
    // lifted, slot_in.ogg when equipped and putdown.ogg when the cursor is cleared. The weapon
    // hook belongs to the weapon slot: the same Dagger equipped as accessory reaches the
    // achievements but not the story. Ambidexterity admits the Dagger there, yet not the Staff.
    const SCase cases[] = {
        {"Dagger", WEAPON, nullptr, "Dagger Robe -", "pickup.ogg slot_in.ogg putdown.ogg", "weapon Dagger", "equipped Dagger"},
        {"Dagger", ACCESSORY, nullptr, "- Robe -", "pickup.ogg putdown.ogg", "", ""},
        {"Dagger", ACCESSORY, "Ambidexterity", "- Robe Dagger", "pickup.ogg slot_in.ogg putdown.ogg", "", "equipped Dagger"},
        {"Staff", ACCESSORY, "Ambidexterity", "- Robe -", "", "", ""},
        {"Plate", ARMOR, nullptr, "- Robe -", "", "armor failed", ""},
        {"Plate", ARMOR, "AllowArmor3", "- Plate -", "slot_in.ogg", "", "equipped Plate"},
        {"Ring", ACCESSORY, nullptr, "- Robe Ring", "slot_in.ogg", "", "equipped Ring"},
        {"Ring", WEAPON, nullptr, "- Robe -", "", "", ""},
        {"Sword", LIST, nullptr, "- Robe -", "pickup.ogg putdown.ogg", "", ""},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.item) + " on target " + std::to_string(c.target));
        Reset();
        _player->SetGarb("Robe");
        if (c.effect)
            _player->PushEffect(c.effect, 1);
        Open();
        // Opening has already noted "opened", so the three logs are emptied here to leave the drag
        // alone in the comparison.
        _screen->TakePlotCalls();
        TakeCalls();
        _sounds->TakeJoined();

        Pick(c.item);
        EXPECT_EQ(_screen->GetDraggedItem(), Item(c.item));
        EXPECT_TRUE(_screen->GetCursorSlot()->IsVisible());
        // The last point stands for the list and has to lie outside all three slots, or the Sword
        // row would equip something.
        const Vec2 targets[] = {Centre(_screen->GetWeaponSlot()), Centre(_screen->GetArmorSlot()),
                                Centre(_screen->GetAccessorySlot()), Vec2(300.0f, 500.0f)};
        // Moving only carries the cursor along. The release decides by its own point, as the next
        // test shows by equipping without any move.
        _screen->OnTouchMoved(targets[c.target]);
        EXPECT_EQ(_screen->GetCursorSlot()->GetRootNode()->getPosition(), targets[c.target]);
        _screen->OnTouchEnded(targets[c.target]);

        EXPECT_EQ(Equipped(), c.equipped);
        EXPECT_EQ(_sounds->TakeJoined(), c.sounds);
        EXPECT_EQ(_screen->TakePlotCalls(), c.plot);
        EXPECT_EQ(TakeCalls(), c.achievements);
        EXPECT_EQ(_screen->GetDraggedItem(), nullptr);
        EXPECT_FALSE(_screen->GetCursorSlot()->IsVisible());
        // Slot widgets must mirror the player after refused drops as well as accepted ones.
        EXPECT_EQ(_screen->GetArmorSlot()->IsEmpty(), _player->GetGarbItem() == nullptr);
        EXPECT_EQ(_screen->GetAccessorySlot()->IsEmpty(), _player->GetAccessoryItem() == nullptr);
        EXPECT_EQ(_screen->GetWeaponSlot()->IsEmpty(), _player->GetWeaponItem() == nullptr);
        ExpectIndicatorsMatchEquipment();
    }
}

// One Sword exists and it is worn, so the list tile has no free copy to offer. The test goes from
// that refused drop to unequipping by drag, cancelling, reopening, and finally equipping the freed
// copy.
TEST_F(EquipmentScreenTest, TheOnlyCopyOfAWornItemMovesOnlyWhenDraggedOutOfItsSlot)
{
    Give("Sword");
    _player->SetWeapon("Sword");
    Open();
    CEquipmentSlot* weaponSlot = _screen->GetWeaponSlot();

    Pick("Sword");
    _screen->OnTouchEnded(Centre(weaponSlot));
    EXPECT_EQ(_sounds->TimesPlayed("slot_in.ogg"), 0);
    // No "weapon Sword" follows "opened", so the release on its own slot did not count as
    // equipping.
    EXPECT_EQ(_screen->TakePlotCalls(), "opened");

    // Dragged out of its slot the sword is unequipped at once.
    weaponSlot->OnTouchEvent(weaponSlot->GetPanel(), ui::Widget::TouchEventType::BEGAN);
    EXPECT_EQ(_player->GetWeaponItem(), nullptr);
    EXPECT_TRUE(weaponSlot->IsEmpty());
    EXPECT_EQ(_screen->GetDraggedItem(), Item("Sword"));
    ExpectIndicatorsMatchEquipment();

    // A cancelled touch puts the cursor down; the next release then equips nothing.
    _sounds->TakeJoined();
    _screen->OnTouchCancelled(Centre(weaponSlot));
    EXPECT_EQ(_sounds->TakeJoined(), "putdown.ogg");
    _screen->OnTouchEnded(Centre(weaponSlot));
    EXPECT_EQ(_player->GetWeaponItem(), nullptr);

    weaponSlot->OnTouchEvent(weaponSlot->GetPanel(), ui::Widget::TouchEventType::BEGAN);
    EXPECT_FALSE(_screen->GetCursorSlot()->IsVisible()) << "an empty slot starts no drag";
    // Nor does the cancelled drag survive closing and reopening the screen.
    _screen->Hide();
    step(30);
    Open();
    _screen->OnTouchEnded(Centre(weaponSlot));
    EXPECT_EQ(_player->GetWeaponItem(), nullptr);

    // The Sword is no longer worn, so the same gesture that did nothing at the start now equips
    // it.
    Pick("Sword");
    _screen->OnTouchEnded(Centre(weaponSlot));
    EXPECT_EQ(_player->GetWeaponItem(), Item("Sword"));
    EXPECT_FALSE(weaponSlot->IsEmpty());
    EXPECT_EQ(_sounds->TimesPlayed("slot_in.ogg"), 1);
    // The log was last emptied before the sword left its slot, so it holds the closing, the
    // reopening and the single successful drop.
    EXPECT_EQ(_screen->TakePlotCalls(), "closed; opened; weapon Sword");
}

TEST_F(EquipmentScreenTest, TheStatPreviewComparesTheTouchedItemWithTheOneWornInItsSlot)
{
    for (const char* item : {"Sword", "Dagger", "Staff", "Robe"})
        Give(item);
    _player->SetWeapon("Sword");
    Open();

    struct SCase
    {
        const char* item;
        const char* stats;  // Fortitude|Defense|Willpower, each named (by its key here, with no text table)
    };
    // Each figure is the touched item's value minus the worn one's, and a difference of zero
    // leaves its text empty. For the Staff that is 0 - 2 = -2 fortitude, 0 - 0 for defense, which
    // shows nothing, and 2 - 0 = +2 willpower.
    const SCase cases[] = {
        {"Dagger", "+3 <Fortitude>|+1 <Defense>|"},  // 5 and 1 against the sword's 2 and 0
        {"Staff", "-2 <Fortitude>||+2 <Willpower>"},
        {"Sword", "||"},                         // the worn item itself
        {"Robe", "|+2 <Defense>|"},              // no garb is worn: nothing is subtracted
    };
    for (const SCase& c : cases)
    {
        Pick(c.item);
        EXPECT_EQ(Stats(), c.stats) << c.item;
        // Each change in its stat's colour, as the stats' panels show them.
        const std::pair<cocos2d::ui::Text*, Color4B> figures[] = {
            {_statAdjustment->GetFortitudeText(), CStatNumberWidget::_colorFort},
            {_statAdjustment->GetDefenseText(), CStatNumberWidget::_colorDef},
            {_statAdjustment->GetWillpowerText(), CStatNumberWidget::_colorWp}};
        for (const auto& figure : figures)
            if (!figure.first->getString().empty())
                EXPECT_EQ(figure.first->getTextColor(), figure.second) << c.item << " " << figure.first->getString();
        // Ends the drag without equipping, so the Sword stays the item that the next row is
        // compared with.
        _screen->OnTouchCancelled(Vec2::ZERO);
    }
}

TEST_F(EquipmentScreenTest, FilterButtonsFilterTheListAndMoveTheHighlight)
{
    for (const char* item : {"Sword", "Robe", "Ring"})
        Give(item);
    Open();

    struct SCase
    {
        const char* button;
        EItemType filter;
        const char* highlight;
        const char* label;
        size_t tiles;
    };
    // One item of each kind is held, so each of the first three filters leaves one tile. None of
    // the three items is usable, yet the ITEM_TYPE_USABLE row expects all of them: on this screen
    // that filter shows everything. It comes last because it is also the state after opening, so
    // here the button has to bring about a real change.
    const SCase cases[] = {
        {"WeaponButton", ITEM_TYPE_WEAPON, "WeaponsHighlight", "Weapons", 1},
        {"ArmorButton", ITEM_TYPE_GARB, "ArmorHighlight", "Armor", 1},
        {"AccessoryButton", ITEM_TYPE_ACCESSORY, "AccessoryHighlight", "Accessories", 1},
        {"UsefulItemsButton", ITEM_TYPE_USABLE, "UsefulItemsHighlight", "All", 3},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.button);
        CButtonWidget* button = Button(c.button);
        ASSERT_NE(button, nullptr);
        // A press followed by a release makes one complete tap on the button.
        button->OnTouchEvent(button->GetPanel(), ui::Widget::TouchEventType::BEGAN);
        button->OnTouchEvent(button->GetPanel(), ui::Widget::TouchEventType::ENDED);
        step(30);
        EXPECT_EQ(_list->GetFilter(), c.filter);
        EXPECT_EQ(_list->GetTiles().size(), c.tiles);
        EXPECT_EQ(static_cast<ui::Text*>(_screen->GetChildByName("FilterLabel"))->getString(), c.label);
        // All four are compared, so a highlight left on from the previous filter fails the row
        // too.
        for (const char* highlight : {"UsefulItemsHighlight", "WeaponsHighlight", "ArmorHighlight", "AccessoryHighlight"})
            EXPECT_EQ(_screen->GetChildByName(highlight)->isVisible(), std::string(highlight) == c.highlight) << highlight;
    }
}
} // namespace
