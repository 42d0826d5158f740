/*
 * Checks how the combat and passive skill containers keep their entries and mirror them into the
 * player's save branch. The fixture gives each container its script manager, registers it with one
 * shared branch, and the tests then add, remove and load skills. Results are read from two sides:
 * through the container's own queries, and through the int elements in its save chunk. Combat
 * skills are stored as a number of copies, passive ones as a level, and both elements are named by
 * the bare script name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Player/CombatSkillContainer.h"
#include "Game/Player/PassiveSkillContainer.h"
#include "ItemsWorld.h"

namespace
{
// The player's branch with its three containers, as the player registers them.
class SkillContainersTest : public ::testing::Test
{
protected:
    // The containers get their managers before the tests add anything, since names are resolved
    // against the loaded scripts. Registration puts all three under the same player branch, each
    // with its own chunk name.
    SkillContainersTest()
        : _player("ItemsTestPlayer")
    {
        _combat.InitDefinitions(&_world.world->combatSkillsManager);
        _passive.Init(&_world.world->effectsManager);
        _free.Init(&_world.world->effectsManager);
        _combat.RegisterSaveDataInterface(&_player);
        _passive.RegisterSaveDataInterface(&_player);
        _free.RegisterSaveDataInterface(&_player);
    }

    // The int element of that name in a container's chunk, -1 when there is none.
    static int Saved(CSaveDataInterface& container, const std::string& name)
    {
        // The type is checked before the cast, because elements of other types share the same
        // base. An element with the right name but another type therefore also reads as -1.
        const ISaveDataElement* element = container.GetDataChunk()->FindElement(name);
        if (!element || element->GetType() != SAVE_DATA_TYPE_INT)
            return -1;
        return static_cast<const CSaveDataElement<int>*>(element)->GetValue();
    }

    // Every entry as "name amount", in container order.
    static std::vector<std::string> Listing(ISkillContainer& container)
    {
        std::vector<std::string> listing;
        std::string name, description, icon, value;
        unsigned int amount = 0;
        // GetInfo returns false for the first index past the end, which ends the loop without
        // asking for the size.
        for (unsigned int index = 0; container.GetInfo(index, name, description, icon, amount, value); ++index)
            listing.push_back(name + " " + std::to_string(amount));
        return listing;
    }

    // Members are destroyed in reverse order, so the containers go first, then the branch they are
    // registered with, and the world that owns the scripts last.
    CItemsWorld _world;
    CTestSaveBranch _player;
    CCombatSkillContainer _combat{"AvailableCombatSkills"};
    CPassiveSkillContainer _passive{"AvailablePassiveSkills"};
    CPassiveSkillContainer _free{"AvailableFreeSkills"};
};

using Strings = std::vector<std::string>;

TEST_F(SkillContainersTest, CombatSkillsCountCopiesAndTheElementFollowsTheCount)
{
    // The second ManaBlast raises the count in its existing place instead of adding an entry at
    // the end, and the unknown name adds nothing.
    _combat.Add("ManaBlast");
    _combat.Add("SteadyBlow");
    _combat.Add("ManaBlast");
    _combat.Add("NoSuchSkill");
    EXPECT_EQ(Listing(_combat), (Strings{"ManaBlast 2", "SteadyBlow 1"}));
    EXPECT_EQ(Saved(_combat, "ManaBlast"), 2);

    // Each removal takes one copy, so the count goes 2, 1, 0. At 0 the entry and its saved element
    // both disappear, and SteadyBlow moves from index 1 to 0.
    _combat.Remove("ManaBlast");
    EXPECT_EQ(_combat.GetAmount("ManaBlast"), 1u);
    EXPECT_EQ(Saved(_combat, "ManaBlast"), 1);
    _combat.Remove("ManaBlast");
    _combat.Remove("NoSuchSkill");
    EXPECT_EQ(Listing(_combat), Strings{"SteadyBlow 1"});
    EXPECT_EQ(Saved(_combat, "ManaBlast"), -1);
    EXPECT_EQ(_combat.GetAmount("ManaBlast"), 0u);
    EXPECT_EQ(_combat.GetIndex("ManaBlast"), ISkillContainer::NoIndex);
    EXPECT_EQ(_combat.GetIndex("SteadyBlow"), 0u);
}

TEST_F(SkillContainersTest, CombatSkillInfoAndIndexesPastTheEnd)
{
    _combat.Add("SteadyBlow");
    // The variables start with junk so that the successful call must overwrite every one; "v" has
    // to become empty, since a combat skill has no value text.
    std::string name = "n", description = "d", icon = "i", value = "v";
    unsigned int amount = 9;
    ASSERT_TRUE(_combat.GetInfo(0, name, description, icon, amount, value));
    EXPECT_EQ(name + " " + description + " " + icon + " " + std::to_string(amount) + " [" + value + "]",
              "SteadyBlow SteadyBlow_DESC steadyblow.png 1 []");

    // A recognisable name shows that a failed lookup leaves the caller's variables as they were.
    name = "unchanged";
    EXPECT_FALSE(_combat.GetInfo(1, name, icon));
    EXPECT_FALSE(_combat.GetInfo(1, name, description, icon, amount, value));
    EXPECT_EQ(name, "unchanged");
    EXPECT_EQ(_combat.GetIcon(0), "steadyblow.png");
    EXPECT_EQ(_combat.GetIcon(1), "");
}

TEST_F(SkillContainersTest, PassiveSkillsHoldEachEffectOnceAtItsLatestLevel)
{
    // The later call wins even when its level is lower: III followed by II leaves a single entry
    // at level 2.
    _passive.Add("ArmorMaster(III)");
    _passive.Add("ArmorMaster(II)");
    EXPECT_EQ(_passive.Size(), 1u);
    EXPECT_EQ(_passive.GetAt(0)->GetLevel(), 2u);
    EXPECT_EQ(Saved(_passive, "ArmorMaster"), 2);
    // Found by the shown text only: a level-2 skill is not "ArmorMaster".
    EXPECT_EQ(_passive.GetIndex("ArmorMaster"), ISkillContainer::NoIndex);
    EXPECT_EQ(_passive.GetIndex("ArmorMaster(II)"), 0u);
    EXPECT_EQ(_passive.GetAmount("ArmorMaster(II)"), 1u);
    // Found by the effect whatever the suffix.
    EXPECT_EQ(_passive.Find("ArmorMaster(XV)"), _passive.GetAt(0));

    std::string name, description, icon, value;
    unsigned int amount = 0;
    ASSERT_TRUE(_passive.GetInfo(0, name, description, icon, amount, value));
    EXPECT_EQ(name + " " + description + " " + icon + " " + std::to_string(amount) + " " + value,
              "ArmorMaster(II) ArmorMaster_DESC armor.png 1 +2");

    _passive.Add("Vast");
    // Removal goes by the effect and ignores the suffix, so naming level III takes away the entry
    // held at level II.
    _passive.Remove("ArmorMaster(III)");
    _passive.Remove("NoSuchEffect");
    EXPECT_EQ(Listing(_passive), Strings{"Vast 1"});
    EXPECT_EQ(Saved(_passive, "ArmorMaster"), -1);
    EXPECT_EQ(Saved(_passive, "Vast"), 1);
}

// One request to learn an effect at some level, with the level the container should hold
// afterwards.
struct SLevelCase
{
    const char* effect;
    int level;
    unsigned int kept;
};

TEST_F(SkillContainersTest, APassiveLevelStaysWithinTheMaximumAndTheNumerals)
{
    // The level is raised to at least 1 and cut at the lower of the script's maximum and 15.
    // ArmorMaster at 4 becomes 3, while Vast at 16 becomes 15 although its script allows 20.
    const SLevelCase cases[] = {
        {"ArmorMaster", 3, 3}, {"ArmorMaster", 4, 3}, {"ArmorMaster", 0, 1}, {"ArmorMaster", -2, 1},
        {"Vast", 15, 15},      {"Vast", 16, 15},      {"Vast", 20, 15},
        // A "MaxLevel" that is no integer bounds nothing but the numerals.
        {"Loose", 9, 9},       {"Loose", 40, 15},
    };
    // All cases share one container, so each replaces the level left by the previous case of the
    // same effect. Loose ends at 15, which the numeral check after the loop relies on.
    for (const SLevelCase& entry : cases)
    {
        CEffect* effect = _world.world->effectsManager.Get(entry.effect);
        _passive.Add(effect, entry.level);
        EXPECT_EQ(_passive.Find(effect)->GetLevel(), entry.kept) << entry.effect << " " << entry.level;
        EXPECT_EQ(Saved(_passive, entry.effect), static_cast<int>(entry.kept)) << entry.effect;
    }
    // Learning again one level up at the top keeps the top, and the text stays a numeral.
    CEffect* armor = _world.world->effectsManager.Get("ArmorMaster");
    // The last ArmorMaster case left it at level 1, so it is first put back to 3. Asking for 3 + 1
    // = 4 must then keep 3.
    _passive.Add(armor, 3);
    _passive.Add(armor, static_cast<int>(_passive.Find(armor)->GetLevel()) + 1);
    EXPECT_EQ(_passive.Find(armor)->ToString(), "ArmorMaster(III)");
    EXPECT_EQ(_passive.Find(_world.world->effectsManager.Get("Loose"))->ToString(), "Loose(XV)");
    // A suffix that is no numeral reads as level 0 and is raised to 1.
    _free.Add("Vast(Q)");
    // Level 1 is shown without a suffix, so the text is the bare name.
    EXPECT_EQ(_free.GetAt(0)->ToString(), "Vast");
}

TEST_F(SkillContainersTest, LoadingKeepsTheValidIntElementsInChunkOrder)
{
    CSaveData* combat = _combat.GetDataChunk();
    combat->PushElement(new CSaveDataElement<int>("SteadyBlow", 3));
    combat->PushElement(new CSaveDataElement<int>("NoSuchSkill", 1));
    // An element of the wrong type is passed over even though its name is a known skill; the int
    // element after it is the one that counts.
    combat->PushElement(new CSaveDataElement<std::string>("ManaBlast", "2"));
    combat->PushElement(new CSaveDataElement<int>("ManaBlast", 2));
    CSaveData* passive = _passive.GetDataChunk();
    // Loading does not clamp as adding does: 99 is dropped entirely, where Add would have kept 15.
    passive->PushElement(new CSaveDataElement<int>("Vast", 99));
    // Saved names are bare: a suffixed one names no effect.
    passive->PushElement(new CSaveDataElement<int>("ArmorMaster(II)", 2));
    passive->PushElement(new CSaveDataElement<int>("ArmorMaster", 2));
    _free.GetDataChunk();
    // Taken before loading, so that the last check can show that reading the save left its text
    // alone.
    const std::string saved = _player.Text();

    _player.Load(*_player.Snapshot());
    EXPECT_EQ(Listing(_combat), (Strings{"SteadyBlow 3", "ManaBlast 2"}));
    // A level the skill does not have is no level a game wrote: skipped like an unknown name.
    EXPECT_EQ(Listing(_passive), (Strings{"ArmorMaster(II) 1"}));
    EXPECT_TRUE(Listing(_free).empty());
    // The save itself is not rewritten by reading it.
    EXPECT_EQ(_player.Text(), saved);
}

TEST_F(SkillContainersTest, SaveResetAndLoadGiveBackTheSameChunksAndState)
{
    _combat.Add("SteadyBlow");
    _combat.Add("ManaBlast");
    _combat.Add("SteadyBlow");
    _passive.Add("ArmorMaster(II)");
    _passive.Add("Vast(IV)");
    _free.Add("Loose");
    // The snapshot stands apart from the live branch, so the changes below do not reach it.
    const std::unique_ptr<CSaveData> save = _player.Snapshot();
    const std::string savedText = _player.Text();
    const Strings combat = Listing(_combat), passive = Listing(_passive), freeSkills = Listing(_free);

    // What the tutorial set-up does to them, and more.
    _combat.Remove("SteadyBlow");
    // The changes alter counts, contents and membership: SteadyBlow falls from 2 to 1, the passive
    // list is emptied, and the free list swaps Loose for Vast.
    _combat.Remove("ManaBlast");
    _combat.Add("ManaBlast");
    _passive.Clear();
    _free.Remove("Loose");
    _free.Add("Vast");

    _player.Load(*save);
    EXPECT_EQ(_player.Text(), savedText);
    EXPECT_EQ(Listing(_combat), combat);
    EXPECT_EQ(Listing(_passive), passive);
    EXPECT_EQ(Listing(_free), freeSkills);
    // The literal list guards against the listings before and after agreeing only because both are
    // wrong.
    EXPECT_EQ(combat, (Strings{"SteadyBlow 2", "ManaBlast 1"}));

    // Writing resumes after the load.
    _combat.Add("ManaBlast");
    // The loaded count of 1 goes to 2 in the chunk, so the container is writing into the restored
    // data.
    EXPECT_EQ(Saved(_combat, "ManaBlast"), 2);
}

TEST_F(SkillContainersTest, UnregisteredContainersWriteNothingAndDestroyingOneKeepsItsChunk)
{
    // It has the same chunk name as the fixture's passive container but is never registered, so it
    // works in memory while the player's branch stays empty.
    CPassiveSkillContainer loose("AvailablePassiveSkills");
    loose.Init(&_world.world->effectsManager);
    loose.Add("Vast");
    EXPECT_EQ(loose.Size(), 1u);
    EXPECT_EQ(_player.GetDataChunk()->GetElementCount(), 0u);

    {
        // It shares the chunk name and the branch of _combat, so what it writes can still be read
        // through _combat after it is destroyed at the end of this block.
        CCombatSkillContainer doomed("AvailableCombatSkills");
        doomed.InitDefinitions(&_world.world->combatSkillsManager);
        doomed.RegisterSaveDataInterface(&_player);
        doomed.Add("ManaBlast");
    }
    EXPECT_EQ(Saved(_combat, "ManaBlast"), 1);
}
} // namespace
