/*
 * Runs the main scene together with a scripted player and checks how each drives the other:
 * touches counted, menu screens opened or refused, and the background and warnings changed by
 * player events. Small script tables supply the items, effects, skills and places, and the fixture
 * builds a script world from them and hands its player to the scene. Tests then call the scene's
 * button handlers or the player's own methods, let the scene settle, and read the result from the
 * widgets. Where the player has to act on the scene, InitGuiMainScene must come first, since the
 * fixture itself only passes the player to the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GUI/Widgets/AchievementsWidget.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/EquipmentWidget.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/ItemIconData.h"
#include "GUI/Widgets/ItemListWidget.h"
#include "GUI/Widgets/LocationButton.h"
#include "GUI/Widgets/SkillsWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/ValuablesWidget.h"
#include "Input/Touch.h"
#include "Support/MainSceneFixture.h"
#include "Scene/Label.h"
#include "Support/ScriptWorld.h"
#include "Support/TestSaveBranch.h"

namespace {

// Each table is a function-local static, built on first use and alive until the program ends, so
// its address can be handed out freely.
const LuaData::ScriptRegistry& Items()
{
    static const LuaData::ScriptRegistry items = {
        {"Robe", "Robe = Item:New({ Type = 'garb', Subtype = 'robe', Defense = 2 })"},
        {"Plate", "Plate = Item:New({ Type = 'garb', Subtype = 'armor', Rank = 2, Defense = 5 })"},
    };
    return items;
}

const LuaData::ScriptRegistry& Effects()
{
    static const LuaData::ScriptRegistry effects = {
        {"Ambidexterity", "Ambidexterity = Effect:New({ })"},
        {"AllowArmor1", "AllowArmor1 = Effect:New({ })"},
        {"AllowArmor2", "AllowArmor2 = Effect:New({ })"},
        {"AllowArmor3", "AllowArmor3 = Effect:New({ })"},
        {"ArmorMaster", "ArmorMaster = Effect:New({ MaxLevel = 3 })"},
        {"PrecludeArmor", "PrecludeArmor = Effect:New({ })"},
        {"FortitudeExhaustion", "FortitudeExhaustion = Effect:New({ })"},
        {"DefenseExhaustion", "DefenseExhaustion = Effect:New({ })"},
        {"WillpowerExhaustion", "WillpowerExhaustion = Effect:New({ })"},
    };
    return effects;
}

const LuaData::ScriptRegistry& CombatSkills()
{
    static const LuaData::ScriptRegistry skills = {{"Slash", "Slash = CombatSkill:New({ Icon = 'slash.png' })"}};
    return skills;
}

const LuaData::ScriptRegistry& Locations()
{
    static const LuaData::ScriptRegistry locations = {
        {"Ash", "Ash = Location:New({ Ring = { 1 }, Tier = 1, BackgroundImage = 'Ash.png' })"},
    };
    return locations;
}

// Starts from the base scripts and points four of the registries at the tables above. Only
// addresses are stored, so a table put here must outlive every world built from it.
SScriptRegistries Registries()
{
    SScriptRegistries registries = SScriptRegistries::BaseOnly();
    registries.items = &Items();
    registries.locations = &Locations();
    registries.effects = &Effects();
    registries.combatSkills = &CombatSkills();
    return registries;
}

// The scene with a scripted player handed to it as start-up does.
class PlayerSceneTest : public MainSceneFixture
{
protected:
    // The order matters: the world loads its scripts before its player is wired to the save
    // branch, and the scene receives the player only after that. Settle comes last so that tests
    // start from a scene at rest.
    void SetUp() override
    {
        MainSceneFixture::SetUp();
        _world = std::make_unique<CScriptWorld>(Registries());
        _world->Load();
        _branch = std::make_unique<CTestSaveBranch>("MainSceneTest");
        _player = &_world->player;
        _world->WirePlayer(*_branch);
        _main->SetPlayer(_player);
        _main->InitItemsManager(&_world->itemsManager);
        Settle();
    }

    // The base fixture goes first, while the player that the scene was given still exists. The
    // world, which owns that player, goes last.
    void TearDown() override
    {
        MainSceneFixture::TearDown();
        // The item lists keep entries for the item definitions across screens; they go with them.
        CItemListWidget::ReleaseItemListEntries();
        _branch.reset();
        _world.reset();
    }

    // Looks for the message key inside the bubble's text, and also requires the bubble to be
    // visible, so text left in a hidden bubble does not count as a warning.
    bool WarningShown(const char* key)
    {
        CTextBubbleWidget* bubble = _main->GetTextBubbleWidget();
        return bubble->IsVisible() && bubble->GetLabel()->getString().find(key) != std::string::npos;
    }

    // Clears a warning between steps; one still showing would let the next WarningShown pass
    // without a new warning.
    void CloseBubble() { _main->GetTextBubbleWidget()->ForceHide(); }

    std::unique_ptr<CScriptWorld> _world;
    std::unique_ptr<CTestSaveBranch> _branch;
    // Not owned: it points into _world and dangles once _world is reset.
    CPlayer* _player = nullptr;
};

TEST_F(PlayerSceneTest, TheSceneHandsThePlayerOnAndCountsEveryEndedTouch)
{
    EXPECT_EQ(_main->GetPlayerStatsWidget()->GetOwner(), _player);
    cocos2d::Touch touch;
    // The points share x = 300, and their y values mirror each other in a height of 1080: 1080 -
    // 200 = 880.
    touch.setTouchInfo(0, cocos2d::Vec2(300.0f, 200.0f), cocos2d::Vec2(300.0f, 880.0f));
    // The count is compared with its value before the touch, so the test does not depend on the
    // player starting at zero.
    const int clicks = _player->GetClickCount();
    EXPECT_TRUE(_main->OnTouchBegan(&touch, nullptr));
    _main->OnTouchEnded(&touch, nullptr);
    EXPECT_EQ(_player->GetClickCount(), clicks + 1);
    EXPECT_EQ(_main->GetTouchPosition(), touch.getLocation());
    // A cancelled touch is not a click.
    _main->OnTouchCancelled(&touch, nullptr);
    EXPECT_EQ(_player->GetClickCount(), clicks + 1);
}

TEST_F(PlayerSceneTest, ThePlayerGivesTheRightPanelBackWhenAFightEnds)
{
    // Gives the player its way back to the scene, which OnEncounterEnd needs to release the panel.
    _player->InitGuiMainScene(_main);
    EXPECT_EQ(_main->GetPlayerStatsWidget()->GetOwner(), _player);
    // No fight is started here. The lock is set by hand, so the check below sees only what
    // OnEncounterEnd does.
    _main->LockRightPanel();
    _player->OnEncounterEnd();
    EXPECT_FALSE(_main->IsRightPanelLocked());
}

// A travel turns the scene's background to the place's picture, and a destination the player is
// offered goes onto the exploration screen's button of its slot.
TEST_F(PlayerSceneTest, TravelTurnsTheBackgroundAndDestinationsReachTheExplorationButtons)
{
    _player->InitGuiMainScene(_main);
    CPlace* ash = _world->locationsManager.Get("Ash");
    ASSERT_NE(ash, nullptr);
    _player->TravelTo(ash, true);
    // The transition runs 75 frames.
    Settle();
    Settle();
    // Only the file name is searched for, so a folder in front of it in the texture path makes no
    // difference.
    const std::string background = _main->GetBackgroundImage()->getTextureFile();
    EXPECT_NE(background.find("Ash.png"), std::string::npos) << background;

    // Slot 0 belongs to the button that GetAButton returns.
    _player->SetNextLocation(ash, 0);
    EXPECT_EQ(_main->GetExplorationWidget()->GetAButton()->GetPlaceRef(), ash);
}

// A skill that leaves with its item while slotted opens the skills screen with a warning; one
// that was not slotted goes quietly.
TEST_F(PlayerSceneTest, ASlottedSkillThatLeavesWithItsItemOpensTheSkillsScreen)
{
    _player->InitGuiMainScene(_main);
    CCombatSkillContainer& learned = _player->GetAvailableCombatSkills();
    // Added twice because the test takes the skill away twice: once while no slot holds it, and
    // once after slot 3 does.
    learned.Add("Slash");
    learned.Add("Slash");
    _player->RemoveSkillFromItem("Slash");
    Settle();
    EXPECT_FALSE(_main->GetSkillsWidget()->IsVisible());
    EXPECT_FALSE(WarningShown("SKILL_FROM_ITEM_REMOVED_WARNING"));

    _player->SetCombatSkill(3, "Slash");
    _player->RemoveSkillFromItem("Slash");
    Settle();
    EXPECT_TRUE(_main->GetSkillsWidget()->IsVisible());
    EXPECT_TRUE(WarningShown("SKILL_FROM_ITEM_REMOVED_WARNING"));
    CloseBubble();
}

TEST_F(PlayerSceneTest, MenuButtonsOpenAndCloseTheirScreens)
{
    CBottomPanelWidget* panel = _main->GetBottomPanelWidget();
    CButtonWidget* valuablesButton = panel->GetValuablesButton();
    // Triggering the button's own event also covers the link from the panel to the scene; the
    // later presses call the scene's handlers directly.
    valuablesButton->GetTouchedEvent().Trigger(valuablesButton);
    EXPECT_TRUE(_main->IsMenuOpen());
    EXPECT_TRUE(_main->GetValuablesWidget()->IsVisible());
    EXPECT_FALSE(_main->GetEquipmentWidget()->IsVisible());
    Settle();

    // Pressing another screen's button while the menu is open swaps the screens and does not close
    // the menu.
    _main->OnEquipmentButtonTouched();
    Settle();
    EXPECT_TRUE(_main->GetEquipmentWidget()->IsVisible());
    EXPECT_FALSE(_main->GetValuablesWidget()->IsVisible());

    // With valid equipment the open screen's button closes the menu.
    _main->OnEquipmentButtonTouched();
    Settle();
    EXPECT_FALSE(_main->IsMenuOpen());
    EXPECT_FALSE(_main->GetEquipmentWidget()->IsVisible());
}

// Each way of leaving or closing is expected to end in the same state: equipment screen open, menu
// open, warning shown.
TEST_F(PlayerSceneTest, InvalidEquipmentKeepsThePlayerOnTheEquipmentScreen)
{
    _player->SetGarb("Plate");
    // Guards the premise. With valid equipment these presses would switch screens or close the
    // menu, and the cases would test nothing.
    ASSERT_FALSE(_player->IsEquipmentValid());
    struct SCase
    {
        const char* name;
        // A plain function pointer, so the lambdas below may not capture anything; the scene
        // reaches them as an argument.
        void (*press)(CMainScene* scene);
        bool equipmentOpenBefore;
    };
    const auto valuables = [](CMainScene* scene) { scene->OnValuablesButtonTouched(); };
    const auto x = [](CMainScene* scene) { scene->OnXButtonTouched(); };
    const auto equipment = [](CMainScene* scene) { scene->OnEquipmentButtonTouched(); };
    const SCase cases[] = {
        {"valuables, menu closed", valuables, false},
        {"valuables, equipment open", valuables, true},
        {"X, menu closed", x, false},
        {"equipment, equipment open", equipment, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A case ends with the equipment screen open and a warning up. Both are cleared here so
        // that the next one starts from a closed menu and has to raise its own warning.
        CloseBubble();
        _main->CloseMenu();
        Settle();
        if (c.equipmentOpenBefore)
        {
            _main->OnEquipmentButtonTouched();
            Settle();
        }
        // In the last case this is a second press on the equipment button, which closes the menu
        // when the equipment is valid but must leave it open here.
        c.press(_main);
        Settle();
        EXPECT_TRUE(_main->GetEquipmentWidget()->IsVisible());
        EXPECT_FALSE(_main->GetValuablesWidget()->IsVisible());
        EXPECT_TRUE(_main->IsMenuOpen());
        EXPECT_TRUE(WarningShown("EQUIPMENT_INVALID_WARNING"));
    }
}

TEST_F(PlayerSceneTest, SkillsScreenWithAnEmptySlotCannotBeLeft)
{
    // Fills every slot but the last: with a count of 6, slots 0 to 4. Writing slot + 1 on the left
    // avoids subtracting from an unsigned count.
    for (unsigned int slot = 0; slot + 1 < CPlayer::CombatSkillSlotCount; ++slot)
        _player->SetCombatSkill(slot, "Slash");
    _main->OnSkillsButtonTouched();
    Settle();
    ASSERT_TRUE(_main->GetSkillsWidget()->IsVisible());

    _main->OnValuablesButtonTouched();
    Settle();
    EXPECT_TRUE(WarningShown("COMBAT_SKILL_WARNING"));
    EXPECT_TRUE(_main->GetSkillsWidget()->IsVisible());
    EXPECT_FALSE(_main->GetValuablesWidget()->IsVisible());

    CloseBubble();
    // Filling the one empty slot is the only change to the skills, so the X button working now
    // shows that the gap was what held the screen open.
    _player->SetCombatSkill(CPlayer::CombatSkillSlotCount - 1, "Slash");
    _main->OnXButtonTouched();
    Settle();
    EXPECT_FALSE(_main->GetSkillsWidget()->IsVisible());
    EXPECT_FALSE(_main->IsMenuOpen());
}

} // namespace

namespace {

// Skills and Deeds pressed in turn faster than a screen comes in: whatever lands, at most one
// screen is open, and the centre button tells the truth about it (the close cross while a screen is
// open, the arrow of the bars when none is).
TEST_F(PlayerSceneTest, ScreensPressedInQuickTurnLeaveTheMenuBarTelling)
{
    // All slots are filled, because an empty one would keep the skills screen from being left and
    // the presses would no longer alternate screens.
    for (unsigned int slot = 0; slot < CPlayer::CombatSkillSlotCount; ++slot)
        _player->SetCombatSkill(slot, "Slash");
    for (int gap : {0, 1, 3})
    {
        SCOPED_TRACE("frames between presses: " + std::to_string(gap));
        _main->CloseMenu();
        Settle();
        for (int press = 0; press < 6; ++press)
        {
            // Even presses go to Skills and odd ones to Achievements, so the six presses end on
            // Achievements. With a gap of 0 they come with no frames between them.
            if (press % 2 == 0)
                _main->OnSkillsButtonTouched();
            else
                _main->OnAchievementsButtonTouched();
            step(gap);
        }
        Settle();
        // Adding the two flags gives 0, 1 or 2 open screens. Either 0 or 1 is accepted, and the
        // buttons and IsMenuOpen must then agree with whichever it was.
        const int open = _main->GetSkillsWidget()->IsVisible() + _main->GetAchievementsWidget()->IsVisible();
        EXPECT_LE(open, 1);
        CBottomPanelWidget* panel = _main->GetBottomPanelWidget();
        EXPECT_EQ(panel->GetXButton()->IsVisible(), open == 1);
        EXPECT_EQ(panel->GetArrowButton()->IsVisible(), open == 0);
        EXPECT_EQ(_main->IsMenuOpen(), open == 1);
    }
    _main->CloseMenu();
    Settle();
}

} // namespace
