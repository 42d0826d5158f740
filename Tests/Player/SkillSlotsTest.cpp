/*
 * Checks that a player's passive, free and combat slots, the lists of learned skills and the saved
 * values stay in step. Each test drives the player of its own world, directly or through a script
 * line, then reads back slot texts, effects, learned amounts and saved strings. Slots and learned
 * lists are separate state, so a test often empties one to show which of them a result came from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerWorld.h"

namespace
{
class SkillSlotsTest : public ::testing::Test
{
protected:
    // The display texts of one slot group, "-" for an empty slot.
    static std::string Slots(const CPlayer::PassiveSkillSlots& group)
    {
        std::string text;
        // The separator is added only once the text has content, so a group with just its last
        // slot filled reads "- - ArmorMaster".
        for (const CPassiveSkill& slot : group)
            text += (text.empty() ? "" : " ") + (slot.IsEmpty() ? std::string("-") : slot.ToString());
        return text;
    }

    CPlayerWorld _w;
    // Refers into _w, so it must stay declared after it: members are initialised in declaration
    // order.
    CPlayer& _player = _w.player;
};

TEST_F(SkillSlotsTest, APassiveSkillIsInOneSlotOfItsGroupAndAttachedOnce)
{
    _player.SetPassiveSkill(0, "ArmorMaster");
    // The second call moves the skill from slot 0 to slot 2, which is why the effect count stays
    // at 1.
    _player.SetPassiveSkill(2, "ArmorMaster");
    EXPECT_EQ(Slots(_player.GetPassiveSkills()), "- - ArmorMaster");
    EXPECT_EQ(_player.GetEffectStackCount("ArmorMaster"), 1);

    // The free group is not searched.
    _player.SetFreeSkill(1, "ArmorMaster(II)");
    EXPECT_EQ(Slots(_player.GetPassiveSkills()), "- - ArmorMaster");
    EXPECT_EQ(Slots(_player.GetFreeSkills()), "- ArmorMaster(II) -");
    // The first argument is the slot index as text, the second the slot group.
    EXPECT_EQ(_w.SavedString("2", "PassiveSkills"), "ArmorMaster");
    EXPECT_EQ(_w.SavedString("1", "FreeSkills"), "ArmorMaster(II)");
    EXPECT_EQ(_w.SavedString("0", "FreeSkills"), "");

    // An unknown name empties a passive slot just as an empty name does, so after both calls no
    // slot is left to hold the effect.
    _player.SetPassiveSkill(2, "NoSuchSkill");
    _player.SetFreeSkill(1, "");
    EXPECT_FALSE(_player.HasEffect("ArmorMaster"));
    EXPECT_EQ(_w.SavedString("2", "PassiveSkills"), "");
}

TEST_F(SkillSlotsTest, LearningTheNextLevelReslotsASlottedSkillAndRaisesALearnedOne)
{
    _player.AddPassiveSkill("ArmorMaster", 1);
    EXPECT_EQ(_player.GetAvailablePassiveSkills().GetAmount("ArmorMaster"), 1u);
    _player.SetPassiveSkill(1, "ArmorMaster");
    // With the learned entry gone only slot 1 still holds the skill, so the script line below
    // reads level 1 from the slot and asks for 1 + 1 = 2.
    _player.GetAvailablePassiveSkills().Remove("ArmorMaster");

    _w.Run("Player:AddPassiveSkill('ArmorMaster', Player:GetPassiveSkillLevel('ArmorMaster') + 1)");
    EXPECT_EQ(Slots(_player.GetPassiveSkills()), "- ArmorMaster(II) -");
    EXPECT_EQ(_player.GetEffectLevel("ArmorMaster"), 2);
    EXPECT_EQ(_player.GetAvailablePassiveSkills().Size(), 0u);
    EXPECT_EQ(_w.SavedString("1", "PassiveSkills"), "ArmorMaster(II)");

    // Unslotted, the next level raises the learned entry instead.
    _player.SetPassiveSkill(1, "");
    _player.GetAvailablePassiveSkills().Add("ArmorMaster(II)");
    EXPECT_EQ(_player.GetPassiveSkillLevel("ArmorMaster"), 2);
    _player.AddPassiveSkill("ArmorMaster", 3);
    EXPECT_EQ(_player.GetPassiveSkillLevel("ArmorMaster"), 3);
    // Level 3 replaces the level 2 entry; adding it beside the old one would give a size of 2.
    EXPECT_EQ(_player.GetAvailablePassiveSkills().Size(), 1u);
}

TEST_F(SkillSlotsTest, AFreeSkillIsLearnedIntoTheFreeList)
{
    _player.AddPassiveSkill("Luck", 1);
    _player.AddPassiveSkill("NoSuchSkill", 1);
    EXPECT_EQ(_player.GetAvailableFreeSkills().GetAmount("Luck"), 1u);
    EXPECT_EQ(_player.GetAvailablePassiveSkills().Size(), 0u);
    EXPECT_EQ(_player.GetPassiveSkillLevel("Luck"), 1);
    EXPECT_EQ(_player.GetPassiveSkillLevel("NoSuchSkill"), 0);
}

TEST_F(SkillSlotsTest, CombatSlotsSaveTheirNamesAndAnEmptiedSlotLosesItsElement)
{
    _player.SetCombatSkill(3, "SteadyBlow");
    _player.SetCombatSkill(4, "Unknown");
    // An unknown combat skill keeps its name in the save but is not counted as slotted, so two
    // calls give a count of 1.
    EXPECT_EQ(_player.GetSlottedCombatSkillCount(), 1u);
    EXPECT_EQ(_w.SavedString("3", "CombatSkills"), "SteadyBlow");
    EXPECT_EQ(_w.SavedString("4", "CombatSkills"), "Unknown");

    _player.SetCombatSkill(3, "");
    EXPECT_EQ(_w.SavedString("3", "CombatSkills"), "<none>");

    std::vector<SSkillInfo> rows;
    _player.SetCombatSkill(9, "ManaBlast");
    _player.GetSkills(SKILL_TYPE_COMBAT, rows);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_TRUE(rows[0].empty);
    EXPECT_FALSE(rows[9].empty);
    EXPECT_EQ(rows[9].name + " " + rows[9].icon, "ManaBlast manablast.png");
    _player.GetSkills(SKILL_TYPE_PASSIVE, rows);
    // The same vector is filled again: the three passive rows replace the ten combat rows instead
    // of following them.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].empty && rows[1].empty && rows[2].empty);
}

TEST_F(SkillSlotsTest, AnItemGrantsItsSkillWhileWornAndTakesEverySlottedCopyBackOnce)
{
    _w.Give("Wand");
    _player.SetWeapon("Wand");
    CCombatSkillContainer& learned = _player.GetAvailableCombatSkills();
    EXPECT_EQ(learned.GetAmount("ManaBlast"), 1u);

    learned.Add("ManaBlast");
    _player.SetCombatSkill(2, "ManaBlast");
    _player.SetCombatSkill(7, "ManaBlast");
    // Both learned copies go, the wand's and the added one, so what is learned after the wand
    // comes off can only stem from the two slots.
    learned.Remove("ManaBlast");
    learned.Remove("ManaBlast");

    _player.SetWeapon("");
    EXPECT_EQ(_player.GetSlottedCombatSkillCount(), 0u);
    // Two slots were emptied, yet the amount ends at 1, not 2.
    EXPECT_EQ(learned.GetAmount("ManaBlast"), 1u);
    EXPECT_EQ(_w.SavedString("7", "CombatSkills"), "<none>");

    // Not slotted: one learned copy goes (what the scene shows: Tests/MainScene).
    _player.RemoveSkillFromItem("ManaBlast");
    EXPECT_EQ(learned.GetAmount("ManaBlast"), 0u);
}

TEST_F(SkillSlotsTest, TheFizzleChanceOfASkillIsItsOwnCutToAWholeNumberPlusThePlayers)
{
    _player.SetFizzleChance(2);
    // The player's 2 plus the skill's own whole 7 makes 9; an unknown skill adds nothing and
    // leaves the 2.
    EXPECT_FLOAT_EQ(_player.GetSkillFizzleChance("ManaBlast"), 9.0f);
    EXPECT_FLOAT_EQ(_player.GetSkillFizzleChance("NoSuchSkill"), 2.0f);
}
} // namespace
