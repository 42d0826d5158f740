/*
 * Checks the game manager at three points of its life: freshly constructed, fully loaded, and
 * destroyed. The construction tests build a manager of their own, while the InitTest cases look at
 * the shared booted game, whose loading is already over when they run. Those cases compare what
 * was loaded with the script tables in LuaData, probe the Lua side for its bindings, and follow
 * the pointers that tie player, screens and save data together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Events/GUIEvents.h"
#include "Game/AmalgamationDevice.h"
#include "Game/Crucible.h"
#include "Game/GameManager.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/AmaDeviceWidget.h"
#include "GUI/Widgets/CrucibleWidget.h"
#include "GUI/Widgets/StatWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "Scripting/LuaDataSource.h"
#include "Support/BootedGameFixture.h"
#include "Support/LuaProbe.h"

namespace {

// The player, inventory, items manager and encounter already exist after construction, as the
// checks call through them; the links between them, the crafting objects and the loaded scripts do
// not.
TEST(GameManagerConstructionTest, StartsEmptyAndUnlinked)
{
    CGameManager manager;
    EXPECT_EQ(manager.GetCrucible(), nullptr);
    EXPECT_EQ(manager.GetAmalgamationDevice(), nullptr);
    EXPECT_EQ(manager.GetGuiMainScene(), nullptr);
    EXPECT_TRUE(manager.GetItemsManager()->GetObjects().empty());
    EXPECT_EQ(manager.GetPlayer()->GetInventory(), nullptr);
    EXPECT_FALSE(manager.GetEncounter()->IsActive());
    EXPECT_FALSE(manager.GetInventory()->IsRegistered());
}

using InitTest = BootedGameFixture;

TEST_F(InitTest, EveryManagerGetsItsFolderAndLoadsOneObjectPerScript)
{
    struct SCase
    {
        // Managers hold different object types, so a row keeps the shared base pointer for the
        // directory and takes both counts when the table is built.
        const char* folder;
        const CScriptsManager* manager;
        size_t loaded;
        size_t scripts;
    };
    CGameManager& m = _manager;
    const SCase cases[] = {
        {"/Locations", m.GetLocationsManager(), m.GetLocationsManager()->GetObjects().size(), LuaData::_locations.size()},
        {"/Enemies", m.GetEnemiesManager(), m.GetEnemiesManager()->GetObjects().size(), LuaData::_enemies.size()},
        {"/Items", m.GetItemsManager(), m.GetItemsManager()->GetObjects().size(), LuaData::_items.size()},
        {"/CombatSkills", m.GetCombatSkillsManager(), m.GetCombatSkillsManager()->GetObjects().size(),
         LuaData::_combatSkills.size()},
        {"/Effects", m.GetEffectsManager(), m.GetEffectsManager()->GetObjects().size(), LuaData::_effects.size()},
        {"/Places", m.GetPlacesManager(), m.GetPlacesManager()->GetObjects().size(), LuaData::_places.size()},
        {"/Dialogues", m.GetDialoguesManager(), m.GetDialoguesManager()->GetObjects().size(), LuaData::_dialogues.size()},
        {"/Characters", m.GetCharactersManager(), m.GetCharactersManager()->GetObjects().size(),
         LuaData::_characters.size()},
        {"/Achievements", m.GetAchievementsManager(), m.GetAchievementsManager()->GetObjects().size(),
         LuaData::_achievements.size()},
        {"/Quests", m.GetQuestsManager(), m.GetQuestsManager()->GetObjects().size(), LuaData::_quests.size()},
        {"/ScriptedEvents", m.GetScriptedEventsManager(), m.GetScriptedEventsManager()->GetObjects().size(),
         LuaData::_scriptedEvents.size()},
        {"/Merchants", m.GetMerchantsManager(), m.GetMerchantsManager()->GetObjects().size(), LuaData::_merchants.size()},
    };
    EXPECT_EQ(m.GetDirectory(), _game.scriptsDirectory);
    for (const SCase& c : cases)
    {
        EXPECT_EQ(c.manager->GetDirectory(), _game.scriptsDirectory + c.folder);
        // Without this, a kind with no scripts and no objects would pass the next check as 0
        // equals 0.
        EXPECT_GT(c.scripts, 0u) << c.folder;
        EXPECT_EQ(c.loaded, c.scripts) << c.folder;
    }
}

TEST_F(InitTest, LoadingEveryScriptReportsNoScriptError)
{
    // The load ran before this test, so its captured output is searched afterwards; npos means the
    // error text occurs nowhere, and on failure the whole output is printed.
    EXPECT_EQ(_game.loadOutput.find("LuaVM error"), std::string::npos) << _game.loadOutput;
    // The last steps of the load: every item's owner is the player.
    EXPECT_EQ(CItem::GetOwner(), static_cast<IItemOwner*>(_manager.GetPlayer()));
}

TEST_F(InitTest, BaseObjectsAreBoundToTheTablesOfTheirBaseClass)
{
    const char* const baseClasses[] = {"SaveDataObject", "Game",     "Actor",         "Enemy",          "Place",
                                       "Location",       "Item",     "CombatSkill",   "Effect",         "Dialogue",
                                       "Character",      "Achievement", "Quest",      "ScriptedEvent",  "MerchantScript",
                                       "Player",         "Encounter", "Plot",         "Inventory",      "StatisticData"};
    // Lua's type() names a bound C++ pointer "userdata"; a table whose ObjPtr was never set would
    // answer "nil".
    for (const char* name : baseClasses)
        EXPECT_EQ(LuaProbe::Eval(_game.vm, std::string("type(") + name + ".ObjPtr)"), "userdata") << name;
    EXPECT_EQ(LuaProbe::Eval(_game.vm, "type(LoadGameObject)"), "function");
}

TEST_F(InitTest, SaveParticipantsAreRegisteredAndUnignoredObjectsAreTheirChildren)
{
    const CSaveDataInterface* const topLevel[] = {
        _manager.GetInventory(),      _manager.GetPlayer(),           _manager.GetAchievementsManager(),
        _manager.GetQuestsManager(),  _manager.GetScriptedEventsManager(), _manager.GetPlot(),
        _manager.GetStatisticData()};
    for (const CSaveDataInterface* participant : topLevel)
        EXPECT_TRUE(participant->IsRegistered()) << participant->GetChunkName();

    for (CAchievement& achievement : _manager.GetAchievementsManager()->GetObjects())
        EXPECT_EQ(achievement.IsRegistered(), !achievement.GetIgnore()) << achievement.GetName();
    for (CQuest& quest : _manager.GetQuestsManager()->GetObjects())
        EXPECT_EQ(quest.IsRegistered(), !quest.GetIgnore()) << quest.GetName();
}

TEST_F(InitTest, ThePlayerAndTheCraftingScreensAreLinked)
{
    CPlayer* player = _manager.GetPlayer();
    EXPECT_EQ(player->GetInventory(), _manager.GetInventory());
    EXPECT_EQ(player->GetCombatSkillsManager(), _manager.GetCombatSkillsManager());
    EXPECT_EQ(_manager.GetGuiMainScene(), _game.scene);

    // Null is ruled out first: the widgets are dereferenced below, and a screen and a manager both
    // holding null would otherwise compare as equal.
    ASSERT_NE(_manager.GetCrucible(), nullptr);
    ASSERT_NE(_manager.GetAmalgamationDevice(), nullptr);
    ASSERT_NE(_game.scene->GetCrucibleWidget(), nullptr);
    ASSERT_NE(_game.scene->GetAmalgamationWidget(), nullptr);
    EXPECT_EQ(_game.scene->GetCrucibleWidget()->GetCrucible(), _manager.GetCrucible());
    EXPECT_EQ(_game.scene->GetAmalgamationWidget()->GetAmalgamationDevice(), _manager.GetAmalgamationDevice());
}

// The player's display is bound while the game links its screens, so that the numbers a player
// reads beside the fight are the hero's own from the first frame.
TEST_F(InitTest, ThePlayersStatsDisplayShowsThePlayersStats)
{
    CStatsWidget* display = _game.scene->GetPlayerStatsWidget();
    ASSERT_NE(display, nullptr);
    CStat* fortitude = _manager.GetPlayer()->GetStat("Fortitude");
    ASSERT_NE(fortitude, nullptr);

    // The value is set on the player's stat and read back through the display with no frame
    // stepped in between, so the display has to follow the stat at once and not on a later update.
    fortitude->Set(17);

    EXPECT_EQ(display->GetStat(CStatsWidget::STAT_FORTITUDE)->GetValue(), 17u);
}

TEST(GameManagerConstructionTest, ADestroyedGameLeavesEveryQueueEmptyAndUnlocked)
{
    // A game started again in the same process would wait on these locks and read these events,
    // which point into the game that is gone.
    CEventSystemBase* const queues[] = {
        CEventSystem<CGameEventSystem>::GetInstance(),      CEventSystem<CEncounterEventSystem>::GetInstance(),
        CEventSystem<CDialogueEventSystem>::GetInstance(),  CEventSystem<CGUIEventSystem>::GetInstance(),
        CEventSystem<CLeftTextEventSystem>::GetInstance(), CEventSystem<CRightTextEventSystem>::GetInstance(),
    };
    {
        // The inner block ends this manager's life at its closing brace, before the checks. The
        // queues are reached through GetInstance and outlive it. They are locked and filled only
        // after construction, so a constructor that clears them could not make the test pass; only
        // the destructor can.
        CGameManager manager;
        for (CEventSystemBase* queue : queues)
        {
            // One lock and one event on each queue make sure that both counts checked below had
            // something to undo.
            queue->Lock();
            queue->Enqueue(new CBlockInterfaceEvent());
        }
    }
    for (CEventSystemBase* queue : queues)
    {
        EXPECT_EQ(queue->GetLockCount(), 0);
        EXPECT_EQ(queue->GetEventCount(), 0);
    }
}

} // namespace
