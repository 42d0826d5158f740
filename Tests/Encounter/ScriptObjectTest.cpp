#include <string>

#include "Support/EncounterWorld.h"

// The "Encounter" object as skill and effect scripts reach it during a fight whose offered
// skills are known: Strike, Strike, Dud after the seeded opening draw.
TEST_F(EncounterScriptObject, MethodsReachTheRunningFight)
{
    CEncounterWorld w;
    w.SetDeck({"Dud", "Strike", "Strike"});
    std::srand(5);
    w.StartFight({"Rat"});
    ASSERT_TRUE(w.Settle());
    const std::string offered = w.Offered();
    const int dud = w.encounter.GetSkillSlotFromName("Dud");
    ASSERT_GE(dud, 0) << offered;

    EXPECT_EQ(w.Eval("tostring(Encounter:GetTurn()) .. Encounter:GetPlayerTurn() .. Encounter:GetEnemyTurn()"), "000");
    EXPECT_EQ(w.Eval("tostring(Encounter:IsPlayerTurn()) .. ' ' .. tostring(Encounter:IsEnemyTurn())"), "true false");
    EXPECT_EQ(w.Eval("Encounter:GetPlayerSkill(" + std::to_string(dud) + ")"), "Dud");
    EXPECT_EQ(w.Eval("Encounter:GetPlayerSkill(7)"), "");

    // Locking by name: a skill not offered locks nothing; a locked skill is not available and
    // its button does nothing.
    EXPECT_EQ(w.Eval("tostring(Encounter:LockCombatSkillByName('Haste'))"), "false");
    EXPECT_EQ(w.Eval("tostring(Encounter:LockCombatSkillByName('Dud'))"), "true");
    EXPECT_EQ(w.Eval("tostring(Encounter:IsPlayerSkillAvailable('Dud'))"), "false");
    // The lock's displace animation holds the fight; the use is tried once it has run out.
    ASSERT_TRUE(w.Settle());
    w.Use(dud);
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.encounter.GetPlayerTurn(), 0) << "a locked slot cannot be used";
    EXPECT_EQ(w.Eval("tostring(Encounter:UnlockCombatSkillByName('Dud'))"), "true");
    EXPECT_EQ(w.Eval("tostring(Encounter:IsPlayerSkillAvailable('Dud'))"), "true");

    // Displacing with a named skill puts it on that button; an unknown name empties it.
    w.Run("Encounter:DisplaceSkillWith(" + std::to_string(dud) + ", 'Haste')");
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.encounter.GetPlayerSkill(dud), "Haste");
    w.Run("Encounter:DisplaceSkillWith(" + std::to_string(dud) + ", 'NoSuchSkill')");
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.encounter.GetPlayerSkill(dud), "");

    w.Run("Encounter:SetLoot(true)");
    EXPECT_EQ(w.Eval("tostring(Encounter:GetLoot())"), "true");
    EXPECT_TRUE(w.encounter.GetLoot());
}

// Restoring the player raises only the stats below 8, by 10, and plays the heal animation.
TEST_F(EncounterScriptObject, RestoreRaisesOnlyLowStats)
{
    CEncounterWorld w;
    w.SetDeck({"Strike", "Strike", "Strike", "Strike"});
    w.StartFight({"Rat"});
    ASSERT_TRUE(w.Settle());
    w.Run("Player:SetFortitude(7) Player:SetDefense(8) Player:SetWillpower(2)");
    w.Run("Encounter:TutorialVavizovuRestore()");
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.Eval("Player:GetFortitude() .. ' ' .. Player:GetDefense() .. ' ' .. Player:GetWillpower()"),
              "17 8 12");
    EXPECT_EQ(w.GetPlayedAnimations().back(), "VavizovuHealSkillAnim");
}

// "MimicShot" copies the look of the player's last damaging skill and keeps it after a
// non-damaging one; with nothing copied yet it has its own animation and no sound.
TEST_F(EncounterSkillUse, MimicShotCopiesTheLastDamagingSkill)
{
    CEncounterWorld w;
    w.SetDeck({"MimicShot", "Strike", "Strike", "Strike", "Haste"});
    std::srand(9);
    w.StartFight({"Rat"});
    ASSERT_TRUE(w.Settle());
    const int mimic = w.encounter.GetSkillSlotFromName("MimicShot");
    ASSERT_GE(mimic, 0) << w.Offered();
    const int other = (mimic + 1) % 3;

    const struct
    {
        const char* skill;
        const char* animation;
    } steps[] = {{"MimicShot", "MimicShotSkillAnim"}, {"Strike", "StrikeAnim"}, {"MimicShot", "StrikeAnim"},
                 {"Haste", "HasteAnim"}, {"MimicShot", "StrikeAnim"}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.skill);
        const bool mimicking = std::string(step.skill) == "MimicShot";
        if (!mimicking)
            w.encounter.DisplaceSkillWith(other, step.skill);
        ASSERT_TRUE(w.Settle());
        const size_t before = w.GetPlayedAnimations().size();
        w.Use(mimicking ? mimic : other);
        ASSERT_TRUE(w.Settle());
        ASSERT_GT(w.GetPlayedAnimations().size(), before);
        EXPECT_EQ(w.GetPlayedAnimations()[before], step.animation);
        EXPECT_EQ(w.encounter.GetPlayerSkill(mimic), "MimicShot") << "not displaceable";
    }
}

// Two uses queued in one turn (presses faster than the fight) each queue a turn of the foe; when
// the first of those turns fells the foe, the second is not played: no fallen foe acts, and a
// fight of two foes goes on to the second with no script error.
TEST_F(EncounterSkillUse, AFoeThatFellInItsTurnTakesNoTurnQueuedBeforeIt)
{
    CEncounterWorld w;
    w.SetDeck({"Strike", "Strike", "Strike", "Strike"});
    testing::internal::CaptureStdout();
    w.StartFight({"Rat", "Rat"});
    ASSERT_TRUE(w.Settle());
    // The first rat falls at the start of its next turn.
    w.Run("CurrentEnemy:SetFortitude(99) function CurrentEnemy:OnTurnStart() self:SetFortitude(0) end");
    w.Use(0);
    w.Use(1);
    ASSERT_TRUE(w.Settle());
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.find("LuaVM error"), std::string::npos) << printed.substr(0, 2000);
    EXPECT_TRUE(w.encounter.IsActive());
    EXPECT_TRUE(w.encounter.GetCurrentEnemy()->IsInstantiated()) << "the second rat was cleared with the first";
}
