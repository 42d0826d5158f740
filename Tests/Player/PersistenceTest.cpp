/*
 * Checks what the player writes to the save tree and what it reads back. The round-trip tests
 * build a hero with Play, keep the save text, a snapshot and the State string, then load and
 * compare both: the text covers the tree, State the live objects. Other tests plant odd elements
 * in the chunk or send values through the script setters, to pin down defaults and clamping. The
 * rest cover exploration tiers, exhaustion, stat resets and the audio link, each on a fresh
 * player.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Audio/AudioPlayerLink.h"
#include "PlayerWorld.h"

namespace
{
class PersistenceTest : public ::testing::Test
{
protected:
    // A hero in the middle of a game: a skill-granting wand worn as accessory, its skill slotted,
    // other gear, learned and slotted skills, a taught potion and a few saved properties.
    void Play()
    {
        _w.Give("Sword");
        _w.Give("Robe");
        _w.Give("Wand");
        _w.Give("Pebble", 2);
        _player.PushEffect("Ambidexterity", 1);
        _player.SetWeapon("Sword");
        _player.SetGarb("Robe");
        // Wearing the Wand runs its OnEquip, which adds ManaBlast, so this has to come before that
        // skill is slotted. The Wand is of type weapon, which is why Ambidexterity is pushed
        // above.
        _player.SetAccessory("Wand");
        _player.GetAvailableCombatSkills().Add("SteadyBlow");
        // Slotting a skill does not take it off the available list, so each SetCombatSkill below
        // is followed by a Remove. Two copies less one leave the "SteadyBlowx1" in State.
        _player.GetAvailableCombatSkills().Add("SteadyBlow");
        _player.SetCombatSkill(0, "ManaBlast");
        _player.GetAvailableCombatSkills().Remove("ManaBlast");
        _player.SetCombatSkill(5, "SteadyBlow");
        _player.GetAvailableCombatSkills().Remove("SteadyBlow");
        _player.AddPassiveSkill("ArmorMaster", 2);
        _player.SetPassiveSkill(1, "ArmorMaster(II)");
        _player.GetAvailablePassiveSkills().Remove("ArmorMaster");
        // Luck's script sets Free, so it lands in the free list and not among the passive skills.
        _player.AddPassiveSkill("Luck", 1);
        _w.Run("Player:LearnSkillFromItem('Luck')");
        _w.Run("Player:SetCurrency(250) Player:SetCurrentRing(2) Player:SetMusicOverride('Theme.ogg')");
        _player.SetLastOutcome("IT_Sword");
    }

    // What a restart takes away before a checkpoint is loaded.
    void Reset()
    {
        // The ring, music override and last outcome are not reset here; they stay as Play set
        // them.
        _w.world->inventory.ClearItems();
        _player.ClearSlottedCombatSkills();
        _player.ClearSlottedPassiveSkills();
        _player.ClearEffects();
        _player.ResetStats();
        _player.SetCurrency(0);
    }

    // The state a load must bring back, beside the chunks.
    std::string State()
    {
        std::string state;
        for (CItem* item : {_player.GetWeaponItem(), _player.GetGarbItem(), _player.GetAccessoryItem()})
            state += (item ? item->GetName() : "-") + " ";
        for (CCombatSkill* skill : _player.GetCombatSkills())
            state += (skill ? skill->GetName() : "-") + " ";
        std::string name, description, icon, value;
        unsigned int amount = 0;
        for (ISkillContainer* list : std::vector<ISkillContainer*>{&_player.GetAvailableCombatSkills(),
                                                                   &_player.GetAvailablePassiveSkills(),
                                                                   &_player.GetAvailableFreeSkills()})
        {
            for (unsigned int index = 0; list->GetInfo(index, name, description, icon, amount, value); ++index)
                state += name + "x" + std::to_string(amount) + " ";
            // Closes each list, so that a skill turning up in the wrong one changes the string.
            state += "| ";
        }
        for (const char* stat : {"Fortitude", "Defense", "Willpower"})
            state += std::to_string(_w.Stat(stat)) + " ";
        state += std::to_string(_player.GetEffectLevel("ArmorMaster")) + " ";
        state += std::to_string(_player.GetCurrency()) + " " + std::to_string(_player.GetCurrentRing()) + " ";
        state += _player.GetMusicOverride() + " " + _player.GetLastOutcome() + " ";
        state += _player.GetLuckPotionUsed() ? "taught" : "untaught";
        return state;
    }

    CPlayerWorld _w;
    CPlayer& _player = _w.player;
};

TEST_F(PersistenceTest, SaveResetAndLoadGiveTheSameChunksAndTheSameHero)
{
    Play();
    const std::string saved = _w.Text();
    const std::unique_ptr<CSaveData> snapshot = _w.Snapshot();
    const std::string state = State();
    // Ten combat slots, with 0 and 5 filled. Sword, Robe and Wand give Fortitude 20 + 3, Defense 1
    // + 1 + 2 and Willpower 12 + 2 + 1 + 1; the 2 after them is ArmorMaster's level.
    EXPECT_EQ(state, "Sword Robe Wand ManaBlast - - - - SteadyBlow - - - - SteadyBlowx1 | | Luckx1 | 23 4 16 2 "
                     "250 2 Theme.ogg IT_Sword taught");

    Reset();
    _w.Load(*snapshot);

    EXPECT_EQ(_w.Text(), saved);
    EXPECT_EQ(State(), state);
}

TEST_F(PersistenceTest, LoadingOverTheSameGameChangesNeitherTheSaveNorTheHero)
{
    // The worn Wand makes this strict: its OnUnequip removes ManaBlast and raises ClickCount by
    // one, so an unequip that leaks into the tree during a load shows up in the text.
    Play();
    const std::string saved = _w.Text();
    const std::unique_ptr<CSaveData> snapshot = _w.Snapshot();
    const std::string state = State();

    // The inventory, loaded first, empties itself over the worn items; nothing of that may reach
    // the tree the player then reads. A second load would hide a fault, so each is checked.
    for (int load = 0; load < 2; ++load)
    {
        _w.Load(*snapshot);
        EXPECT_EQ(_w.Text(), saved) << "load " << load;
        EXPECT_EQ(State(), state) << "load " << load;
    }
}

TEST_F(PersistenceTest, MissingAndMistypedElementsLeaveDefaultsAndHooksClampLoadedValues)
{
    // Worn only as the pack holds it.
    _w.Give("Ring");
    CSaveData* chunk = _player.GetDataChunk();
    chunk->PushElement(new CSaveDataElement<int>("CurrentRing", 11));
    chunk->PushElement(new CSaveDataElement<int>("LocationsTier", 0));
    // An int where a name is due leaves the slot empty. The garb below has the right element type
    // but names a weapon, and is refused too; the int for LuckPotion does not count as a used
    // potion.
    chunk->PushElement(new CSaveDataElement<int>("weapon", 3));
    chunk->PushElement(new CSaveDataElement<std::string>("garb", "Sword"));
    chunk->PushElement(new CSaveDataElement<std::string>("accessory", "Ring"));
    chunk->PushElement(new CSaveDataElement<int>("LuckPotion", 1));
    _w.Load(*_w.Snapshot());

    EXPECT_EQ(_player.GetCurrentRing(), 10);
    EXPECT_EQ(_player.GetLocationsTier(), 1);
    EXPECT_EQ(_player.GetWeaponItem(), nullptr);
    EXPECT_EQ(_player.GetGarbItem(), nullptr);
    EXPECT_EQ(_player.GetAccessoryItem()->GetName(), "Ring");
    EXPECT_FALSE(_player.GetLuckPotionUsed());
    EXPECT_EQ(_player.GetLastOutcome(), "None");
    EXPECT_EQ(_w.Eval("Player.CurrentRing"), "10");
}

TEST_F(PersistenceTest, PropertyHooksClampWhatReachesTheTableTheCacheAndTheSave)
{
    struct SCase
    {
        const char* property;
        int value;
        int stored;
    };
    // CurrentRing is held to 0 to 10, LocationsTier to 1 to 6, and Currency to 0 or more.
    // ClickCount has no lower bound, and its -2 cannot be mistaken for the -1 that SavedInt
    // returns for a missing element.
    const SCase cases[] = {
        {"CurrentRing", 12, 10}, {"CurrentRing", -1, 0}, {"CurrentRing", 4, 4},
        {"LocationsTier", 0, 1}, {"LocationsTier", 9, 6}, {"Currency", -5, 0},
        {"Currency", 30, 30},   {"ClickCount", -2, -2},
    };
    for (const SCase& entry : cases)
    {
        const std::string property = entry.property;
        _w.Run("Player:Set" + property + "(" + std::to_string(entry.value) + ")");
        EXPECT_EQ(_w.Eval("Player." + property), std::to_string(entry.stored)) << property << " " << entry.value;
        EXPECT_EQ(_w.SavedInt(_player.GetDataChunk(), property), entry.stored) << property << " " << entry.value;
    }
    EXPECT_EQ(_player.GetCurrency(), 30);
    _player.ResetClickCounter();
    EXPECT_EQ(_w.SavedInt(_player.GetDataChunk(), "ClickCount"), 0);
}

TEST_F(PersistenceTest, ExploringRaisesTheTierOneStepAtATimeAndAgesLocationBoundEffects)
{
    struct SCase
    {
        int ring;
        int explored;
        int tier;
        int exploredAfter;
        int tierAfter;
    };
    // The tier can rise when the ring's count reaches 5 or 15, by one step at most: in ring 1, a
    // 15th location at tier 1 gives 2, not 3. Ring 1 stops at tier 3, so 21 changes nothing there;
    // ring 2 goes from 4 to 5 and from 5 to 6. Ring 3 leaves the tier alone.
    const SCase cases[] = {
        {1, 4, 1, 5, 2}, {1, 14, 2, 15, 3}, {1, 14, 1, 15, 2}, {1, 20, 3, 21, 3},
        {2, 4, 4, 5, 5}, {2, 14, 5, 15, 6}, {3, 4, 1, 4, 1},
    };
    for (const SCase& entry : cases)
    {
        _player.SetCurrentRing(entry.ring);
        _player.SetLocationsTier(entry.tier);
        _player.SetRing1LocationsExplored(entry.ring == 1 ? entry.explored : 0);
        _player.SetRing2LocationsExplored(entry.ring == 2 ? entry.explored : 0);
        _w.Run("Player:OnLocationExplored()");
        // Ring 3 has no counter read here, so its case stands in its own number and tests the tier
        // alone.
        const int explored = entry.ring == 1   ? _player.GetRing1LocationsExplored()
                             : entry.ring == 2 ? _player.GetRing2LocationsExplored()
                                               : entry.explored;
        EXPECT_EQ(explored, entry.exploredAfter) << "case " << (&entry - cases);
        EXPECT_EQ(_player.GetLocationsTier(), entry.tierAfter) << "case " << (&entry - cases);
    }

    // Pushed after the loop, whose explorations would have aged it. With LocationsLifetime = 2 it
    // outlives the first call and goes with the second.
    _player.PushEffect("Scouting", 1);
    _player.OnLocationExplored();
    EXPECT_TRUE(_player.HasEffect("Scouting"));
    _player.OnLocationExplored();
    EXPECT_FALSE(_player.HasEffect("Scouting"));
}

TEST_F(PersistenceTest, AFightLeavesOneMoreStackOfEachExhaustionAndMovingOnRemovesThemAll)
{
    _player.OnEncounterEnd();
    _player.OnEncounterEnd();
    for (const char* effect : {"FortitudeExhaustion", "DefenseExhaustion", "WillpowerExhaustion"})
        EXPECT_EQ(_player.GetEffectStackCount(effect), 2) << effect;
    // One call must clear both stacks of each effect, not just one.
    _player.RemoveExhaustion();
    for (const char* effect : {"FortitudeExhaustion", "DefenseExhaustion", "WillpowerExhaustion"})
        EXPECT_FALSE(_player.HasEffect(effect)) << effect;
}

TEST_F(PersistenceTest, ResetStatsRestoresTheStartingBaseValuesAndLuckValueIsCapped)
{
    _player.SetFortitude(3);
    _player.GetStat("Defense")->SetBaseValue(9);
    _player.ResetStats();
    EXPECT_EQ(_player.GetFortitude(), 20);
    EXPECT_EQ(_player.GetDefense(), 1);
    EXPECT_EQ(_player.GetWillpower(), 12);

    // Only the top is capped, at 15; a negative Luck passes through unchanged.
    for (const auto& entry : {std::pair<int, int>{22, 15}, {15, 15}, {-3, -3}})
    {
        _player.SetLuck(entry.first);
        EXPECT_EQ(_w.Eval("Player:GetLuckValue()"), std::to_string(entry.second));
    }
}
} // namespace

namespace
{
TEST_F(PersistenceTest, TheAudioLinkReadsAndSavesTheMusicChoices)
{
    PlayerAudioLink.SetMusicOverride(&_player, "Theme.ogg");
    PlayerAudioLink.SetLoopingMusicLock(&_player, true);
    EXPECT_EQ(PlayerAudioLink.GetMusicOverride(&_player), "Theme.ogg");
    EXPECT_TRUE(PlayerAudioLink.GetLoopingMusicLock(&_player));
    // The two locks are separate: setting the looping one must leave this one off.
    EXPECT_FALSE(PlayerAudioLink.GetLocationMusicLock(&_player));
    EXPECT_EQ(_w.SavedString("MusicOverride"), "Theme.ogg");
    EXPECT_EQ(PlayerAudioLink.GetCurrentLocation(&_player), nullptr);

    // A float where a script integer is due arrives as -1, which the hook clamps.
    _w.Run("Player:SetCurrency(10.0)");
    EXPECT_EQ(_player.GetCurrency(), 0);
}
} // namespace
