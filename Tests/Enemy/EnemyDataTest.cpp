/*
 * Checks how an enemy's Lua script reaches the C++ side: loot, properties, types, names, and the
 * manager's random pick by type. Most tests set script globals or fields on a fixture enemy, call
 * the C++ method and compare the result. Where chance is involved, the test seeds rand, notes the
 * draws to come, seeds again with the same value and makes the call, so both the outcome and the
 * number of draws are fixed. The last test instead runs the game's own enemy scripts through a
 * whole turn.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "EnemyWorld.h"
#include "Game/EnemiesManager.h"

namespace
{
// Turns a list into one string so that content and order are compared together: Sword and Shield
// give "Sword, Shield", and an empty list gives an empty string.
std::string Join(const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

TEST(EnemyLoot, ResultsAreAppendedFromTheLastToTheFirst)
{
    struct SCase
    {
        const char* loot;
        const char* items;
    };
    // Goblin's drop chance is 100, so the roll always passes and only the reading of the script's
    // results is tested. With Sword, Shield and Helm, the last result, Helm, is appended first and
    // Sword last, behind the "kept" entry that was already there. An empty name or a number is
    // skipped, and even an empty result counts as a successful drop.
    const SCase cases[] = {
        {"{ 'Sword', 'Shield' }", "kept, Shield, Sword"},
        {"{ 'Sword', 'Shield', 'Helm' }", "kept, Helm, Shield, Sword"},
        {"{ '', 'Shield' }", "kept, Shield"},
        {"{ 3, 'Shield' }", "kept, Shield"},
        {"{ }", "kept"},
    };
    CEnemyWorld world;
    for (const SCase& row : cases)
    {
        SCOPED_TRACE(row.loot);
        world.Run(std::string("Loot = ") + row.loot);
        std::vector<std::string> items = {"kept"};
        EXPECT_TRUE(world.enemy.GetLootDrop(items));
        EXPECT_EQ(Join(items), row.items);
    }
}

TEST(EnemyLoot, RollDrawsOnceAgainstTheChance)
{
    // 0 never drops, the base script's nil (-1) never drops, 100 always does.
    for (const char* chance : {"0", "nil"})
    {
        SCOPED_TRACE(chance);
        CEnemyWorld world("Blank");
        // The instance gets a GetLootDrop that does return an item, so an empty list can only come
        // from the chance.
        world.Run(std::string("Loot = { 'Sword' } function CurrentEnemy:GetLootDrop() return 'Sword' end "
                              "CurrentEnemy.LootDropChance = ") + chance);
        for (unsigned int seed = 1; seed <= 20; ++seed)
        {
            std::srand(seed);
            std::vector<std::string> items;
            EXPECT_FALSE(world.enemy.GetLootDrop(items));
            EXPECT_TRUE(items.empty());
        }
    }

    CEnemyWorld world;
    world.Run("Loot = { 'Sword' } CurrentEnemy.LootDropChance = 30");
    for (unsigned int seed = 1; seed <= 20; ++seed)
    {
        SCOPED_TRACE(seed);
        // Braced initializers are evaluated from left to right, so the seeding in FirstDrawAfter
        // comes first and the second element is the draw that follows it.
        const int draws[2] = {FirstDrawAfter(seed), std::rand()};
        std::srand(seed);
        std::vector<std::string> items;
        // The item drops when the draw's remainder by 100 is below 30: a draw ending in 29 drops
        // it, one ending in 30 does not.
        EXPECT_EQ(world.enemy.GetLootDrop(items), draws[0] % 100 < 30);
        // Exactly one number was drawn, whatever the outcome.
        EXPECT_EQ(std::rand(), draws[1]);
    }
}

TEST(EnemyBinding, PropertiesReadTheScriptOrTheBaseScriptDefaults)
{
    CEnemyWorld world;
    CEnemy& goblin = world.enemy;
    EXPECT_TRUE(goblin.GetAmbusher());
    EXPECT_EQ(goblin.GetTier(), 3);
    EXPECT_EQ(goblin.GetLootDropChance(), 100);
    EXPECT_EQ(goblin.GetGUINode(), "GoblinNode");
    std::vector<std::string> passives;
    goblin.GetPassiveSkills(passives);
    EXPECT_EQ(Join(passives), "Thick, Sly");

    // This is the manager's own template, not an instance, so the getters are shown to work
    // without Instantiate.
    CEnemy* blank = world.world->enemiesManager.Get("Blank");
    ASSERT_NE(blank, nullptr);
    EXPECT_FALSE(blank->GetAmbusher());
    EXPECT_EQ(blank->GetTier(), 1);
    EXPECT_EQ(blank->GetLootDropChance(), -1);
    EXPECT_EQ(blank->GetGUINode(), "DefaultEnemyNode");
    EXPECT_TRUE(blank->GetTypes().empty());
    // The stale entry proves that the list is emptied even when the script names no passives;
    // GetLootDrop, by contrast, appends to what it is given.
    passives = {"stale"};
    blank->GetPassiveSkills(passives);
    EXPECT_TRUE(passives.empty());
}

TEST(EnemyBinding, IsTypeConvertsTheCachedTypeTexts)
{
    CEnemyWorld world;
    CEnemiesManager& manager = world.world->enemiesManager;
    struct SCase
    {
        const char* enemy;
        EEnemyType type;
        bool expected;
    };
    // An enemy matches each type it lists, so Wyrmling is both Wyrm and Dragon. Blank lists none
    // and is therefore not even Generic.
    const SCase cases[] = {
        {"Wyrmling", ENEMY_TYPE_WYRM, true},
        {"Wyrmling", ENEMY_TYPE_DRAGON, true},
        {"Wyrmling", ENEMY_TYPE_HUMAN, false},
        {"Blank", ENEMY_TYPE_GENERIC, false},
        {"Blank", ENEMY_TYPE_HUMAN, false},
        // An unknown text converts to Generic.
        {"Oddity", ENEMY_TYPE_GENERIC, true},
        {"Oddity", ENEMY_TYPE_WITCH, false},
    };
    for (const SCase& row : cases)
    {
        SCOPED_TRACE(row.enemy);
        CEnemy* enemy = manager.Get(row.enemy);
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->IsType(row.type), row.expected);
    }

    // From script, the type travels as its text; a value that is no text reads as Generic.
    EXPECT_EQ(world.Eval("CurrentEnemy:IsType('Human')"), "true");
    EXPECT_EQ(world.Eval("CurrentEnemy:IsType('Wyrm')"), "false");
    // The number 5 reads as Generic, which matches Oddity because its unknown type text converts
    // to Generic as well. Wyrmling has two known types, so the same call gives false.
    EXPECT_EQ(world.Eval("Oddity:IsType(5)"), "true");
    EXPECT_EQ(world.Eval("Wyrmling:IsType(5)"), "false");
}

TEST(EnemyBinding, EntityNameIsTheTemplateOfAnInstance)
{
    CEnemyWorld world;
    EXPECT_EQ(world.Eval("CurrentEnemy:GetEntityName()"), "Goblin");
    EXPECT_EQ(world.enemy.GetActorName(), "Goblin");
    // A template was not made from another one, so it has no entity name to give.
    EXPECT_EQ(world.Eval("Goblin:GetEntityName()"), "");
    // The properties are script getters too.
    EXPECT_EQ(world.Eval("CurrentEnemy:GetGUINode()"), "GoblinNode");
}

// During a running fight the animation is queued (Tests/Encounter plays that).
TEST(EnemyBinding, SpecialAnimationIsNotQueuedOutsideAFight)
{
    CEnemyWorld world;
    world.Run("CurrentEnemy:PlaySpecialAnimation('Roar')");
    EXPECT_EQ(DescribeEncounterQueue(), "");

    // Having an encounter is not enough: this one was never started, so the animation is still not
    // queued.
    world.enemy.SetEncounter(&world.world->encounter);
    world.Run("CurrentEnemy:PlaySpecialAnimation('Roar')");
    EXPECT_EQ(DescribeEncounterQueue(), "");
}

TEST(EnemiesManager, RandomEnemyIsAUniformPickAmongTheTemplatesOfTheType)
{
    CEnemyWorld world;
    CEnemiesManager& manager = world.world->enemiesManager;

    // Bandit and Goblin are human, in that (registry) order.
    for (unsigned int seed = 1; seed <= 10; ++seed)
    {
        SCOPED_TRACE(seed);
        // With two candidates the draw's remainder by 2 is the index, so an even draw picks Bandit
        // and an odd one Goblin.
        const char* expected = FirstDrawAfter(seed) % 2 == 0 ? "Bandit" : "Goblin";
        std::srand(seed);
        EXPECT_EQ(manager.GetRandomEnemyName(ENEMY_TYPE_HUMAN), expected);
    }

    // One template of the type: always it, and still one draw.
    const int draws[2] = {FirstDrawAfter(5), std::rand()};
    std::srand(5);
    EXPECT_EQ(manager.GetRandomEnemy(ENEMY_TYPE_WYRM), manager.Get("Wyrmling"));
    EXPECT_EQ(std::rand(), draws[1]);

    // No template of the type: none, and no draw.
    std::srand(5);
    EXPECT_EQ(manager.GetRandomEnemy(ENEMY_TYPE_WITCH), nullptr);
    EXPECT_EQ(manager.GetRandomEnemyName(ENEMY_TYPE_WITCH), "");
    // The generator was seeded with 5 again, so getting the first draw here shows that neither
    // failed lookup used one up.
    EXPECT_EQ(std::rand(), draws[0]);
}

// Every enemy script of the game attacks once as the current enemy without a script error.
TEST(EnemyContent, EveryEnemyScriptAttacksWithoutAScriptError)
{
    CScriptWorld world;
    world.Load();
    CActor hero;
    hero.Init("Hero", &world.vm);
    hero.InitResourcesTable(&FixtureHeroes());
    hero.LoadFromResourcesTable();
    CEncounterLog log;
    hero.SetEncounterLog(&log);
    hero.InitEffectsManager(&world.effectsManager);

    // Without this check an empty registry would let the test pass with no script run.
    ASSERT_FALSE(world.enemiesManager.GetObjects().empty());
    for (CEnemy& definition : world.enemiesManager.GetObjects())
    {
        SCOPED_TRACE(definition.GetName());
        CEnemy enemy;
        enemy.Init("CurrentEnemy", &world.vm);
        enemy.Instantiate(definition.GetName());
        // As the encounter spawns its enemy: an empty table for the effects the enemy lays on itself.
        world.vm.LoadText("CurrentEnemy.Effects = { }");
        enemy.SetEncounterLog(&log);
        enemy.InitEffectsManager(&world.effectsManager);
        enemy.SetOpponent(&hero);
        hero.SetOpponent(&enemy);
        log.TurnStart(definition.GetName());
        // Seeding for each enemy keeps its rolls independent of how many scripts ran before it.
        std::srand(11);

        testing::internal::CaptureStdout();
        enemy.OnEncounterStart();
        enemy.OnTurnStart();
        enemy.Action();
        enemy.OnTurnEnd();
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed.find("LuaVM error"), std::string::npos) << printed;
        EXPECT_EQ(enemy.GetEntityName(), definition.GetName());
        // The hero outlives the enemy, which is local to this pass, so the link is cut before the
        // enemy goes away.
        hero.SetOpponent(nullptr);
        enemy.Destroy();
    }
    // The queue is shared by the whole process and this test does not use CEnemyWorld, whose
    // destructor would clear it, so the events left by the attacks are removed here.
    EncounterQueue()->ClearQueue();
}
} // namespace
