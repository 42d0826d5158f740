/*
 * Loads the script world anew for each test and checks it from both sides: the C++ managers must
 * hold a loaded object for each script in their registries, and conditions run in the Lua machine
 * must find the matching tables. The fixture captures what loading prints, so that an error that
 * shows only in the output still fails a test. Later tests look at the class each script is built
 * on and at which objects take part in saving.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Scripting/LuaDataSource.h"
#include "Support/ScriptWorld.h"

namespace
{
class ScriptsLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The capture spans just the load and has to be ended by GetCapturedStdout, or the output
        // of the test itself would vanish into it.
        testing::internal::CaptureStdout();
        _world.Load();
        _output = testing::internal::GetCapturedStdout();
    }

    // Evaluates a Lua condition by assigning it to a global and reading that back. The comparison
    // with true turns anything that is not a boolean into false, so a condition that yields 5 or
    // nil does not hold. Text that fails to load counts as false too.
    bool Holds(const std::string& condition)
    {
        const std::string text = "ScriptsLoadCheck = (" + condition + ") == true";
        if (!_world.vm.LoadText(text.c_str()))
            return false;
        bool result = false;
        // Pushes the global on the stack, index -1 reads the top, and Pop takes it off again, so
        // any number of checks leaves the stack as it was.
        _world.vm.GetGlobal("ScriptsLoadCheck");
        _world.vm.GetValue(result, -1);
        _world.vm.Pop(1);
        return result;
    }

    template <typename TManager>
    void ExpectAllLoaded(TManager& manager, const LuaData::ScriptRegistry& registry, const char* kind)
    {
        // A failed ASSERT leaves only this function. The objects of that kind are then not checked
        // and not added to _loaded, so the total at the end of the test falls short as well.
        ASSERT_EQ(manager.GetObjects().size(), registry.size()) << kind;
        for (auto& object : manager.GetObjects())
        {
            EXPECT_TRUE(object.IsLoaded()) << kind << " " << object.GetName();
            // The object's name is also the name of its global table in Lua, and ObjPtr must be
            // set there.
            EXPECT_TRUE(Holds(object.GetName() + ".ObjPtr ~= nil")) << object.GetName();
        }
        _loaded += manager.GetObjects().size();
    }

    CScriptWorld _world;
    std::string _output;
    // Adds up the base classes and the objects of each manager for the final count.
    size_t _loaded = 0;
};

TEST_F(ScriptsLoadTest, EveryScriptLoadsWithoutALuaError)
{
    EXPECT_EQ(_output.find("LuaVM error"), std::string::npos) << _output;

    const CLuaObject* const baseObjects[] = {
        &_world.saveDataObject, &_world.game,          &_world.actor,      &_world.enemy,
        &_world.place,          &_world.location,      &_world.item,       &_world.combatSkill,
        &_world.effect,         &_world.dialogue,      &_world.character,  &_world.achievement,
        &_world.quest,          &_world.scriptedEvent, &_world.merchantScript, &_world.player,
        &_world.encounter,      &_world.plot,          &_world.inventory,  &_world.statisticData,
    };
    for (const CLuaObject* base : baseObjects)
    {
        EXPECT_TRUE(base->IsLoaded()) << base->GetName();
        EXPECT_EQ(base->GetFileName(), "Resources/Scripts/" + base->GetName() + ".lua");
        // Every derived script can build on its class.
        EXPECT_TRUE(Holds("type(" + base->GetName() + ".New) == 'function'")) << base->GetName();
    }
    // Ties the array above to the registry, so a base class added to one but not the other is
    // noticed.
    EXPECT_EQ(LuaData::_baseClasses.size(), sizeof(baseObjects) / sizeof(baseObjects[0]));
    _loaded += LuaData::_baseClasses.size();

    ExpectAllLoaded(_world.placesManager, LuaData::_places, "place");
    ExpectAllLoaded(_world.locationsManager, LuaData::_locations, "location");
    ExpectAllLoaded(_world.enemiesManager, LuaData::_enemies, "enemy");
    ExpectAllLoaded(_world.itemsManager, LuaData::_items, "item");
    ExpectAllLoaded(_world.combatSkillsManager, LuaData::_combatSkills, "combat skill");
    ExpectAllLoaded(_world.effectsManager, LuaData::_effects, "effect");
    ExpectAllLoaded(_world.dialoguesManager, LuaData::_dialogues, "dialogue");
    ExpectAllLoaded(_world.charactersManager, LuaData::_characters, "character");
    ExpectAllLoaded(_world.achievementsManager, LuaData::_achievements, "achievement");
    ExpectAllLoaded(_world.questsManager, LuaData::_quests, "quest");
    ExpectAllLoaded(_world.scriptedEventsManager, LuaData::_scriptedEvents, "scripted event");
    ExpectAllLoaded(_world.merchantsManager, LuaData::_merchants, "merchant");
    // The base classes and the objects of twelve managers together. The number has to be changed
    // whenever a script is added or removed.
    EXPECT_EQ(_loaded, 1047u);
    // Loading must not leave a manager set as the current one.
    EXPECT_EQ(CScriptsManager::GetCurrentScriptManager(), nullptr);
}

TEST_F(ScriptsLoadTest, ParentsLoadBeforeTheScriptsBuiltOnThem)
{
    // ElderstaveWitch sorts first but asks for Witch, so Witch's table is its class.
    EXPECT_TRUE(Holds("getmetatable(ElderstaveWitch) == Witch"));
    // A script's metatable is the table of the class it was built on, so these lines follow the
    // chain from Witch through Enemy to Actor.
    EXPECT_TRUE(Holds("getmetatable(Witch) == Enemy"));
    EXPECT_TRUE(Holds("getmetatable(Enemy) == Actor"));
    EXPECT_TRUE(Holds("getmetatable(MerchantScript) == Place"));
    EXPECT_TRUE(Holds("getmetatable(Quest) == SaveDataObject"));
    // Achievements build on the one named like them without the number, which sorts first.
    EXPECT_TRUE(Holds("getmetatable(AchievementFortitude1) == AchievementFortitude"));
}

TEST_F(ScriptsLoadTest, SaveDataObjectsJoinTheirManagersUnlessIgnored)
{
    size_t registered = 0;
    for (CQuest& quest : _world.questsManager.GetObjects())
    {
        EXPECT_EQ(quest.IsRegistered(), !quest.GetIgnore()) << quest.GetName();
        registered += quest.IsRegistered() ? 1 : 0;
    }
    // Without this the loop would also pass if there were no quests or all of them were ignored.
    EXPECT_GT(registered, 0u);
    for (CAchievement& achievement : _world.achievementsManager.GetObjects())
        EXPECT_EQ(achievement.IsRegistered(), !achievement.GetIgnore()) << achievement.GetName();
    for (CScriptedEvent& event : _world.scriptedEventsManager.GetObjects())
        EXPECT_EQ(event.IsRegistered(), !event.GetIgnore()) << event.GetName();
    EXPECT_EQ(_world.questsManager.GetChunkName(), "Quests");
    EXPECT_EQ(_world.achievementsManager.GetChunkName(), "Achievements");
    EXPECT_EQ(_world.scriptedEventsManager.GetChunkName(), "ScriptedEvents");
}
} // namespace
