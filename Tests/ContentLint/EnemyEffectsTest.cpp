#include <cstdlib>

#include "ContentLint/ContentLint.h"

// The effects enemies lay, in fights on the running stage: what each ward stops and what a preview
// shows of it without wearing it down, the spines' prick, the seal on a skill and the wyrm's coil.
namespace
{
class ContentLintEnemyEffects : public ContentLintFights
{
protected:
    bool Start(const std::vector<std::string>& deck, const std::string& enemy)
    {
        world->SetDeck(deck);
        world->StartFight({enemy});
        return world->encounter.IsActive() && world->Settle() && world->encounter.IsActive();
    }

    int Index(const std::string& stat) { return stat == "Fortitude" ? 0 : stat == "Defense" ? 1 : 2; }
};
} // namespace

TEST_F(ContentLintEnemyEffects, WardsStopWhatTheyPromise)
{
    const struct
    {
        const char* effect;
        std::vector<std::pair<const char*, int>> blows; // stat and amount dealt, in order
        std::vector<int> lost;                          // what the target's pool lost from each
    } cases[] = {
        // The wings take the first 3 Defense damage, then no more.
        {"Unfurl", {{"Defense", 2}, {"Defense", 2}, {"Defense", 2}, {"Fortitude", 4}}, {0, 1, 2, 4}},
        // Every blow is halved, rounded down.
        {"Fade", {{"Fortitude", 7}, {"Willpower", 1}, {"Defense", 4}, {"Fortitude", 7}}, {3, 0, 2, 3}},
        {"UnbreakableCircleEffect", {{"Willpower", 5}, {"Fortitude", 5}, {"Willpower", 9}}, {0, 5, 0}},
    };
    std::vector<std::string> failures;
    for (const auto& c : cases)
    {
        ASSERT_TRUE(Start({"LintStrike"}, "LintTarget")) << c.effect;
        world->Run(std::string("CurrentEnemy:AddEffect('") + c.effect + "')");
        for (size_t i = 0; i < c.blows.size(); ++i)
        {
            const std::string stat = c.blows[i].first;
            const int before = Pools("CurrentEnemy")[Index(stat)];
            world->Run("Player:Deal" + stat + "DamageDirect(" + std::to_string(c.blows[i].second) + ")");
            const int lost = before - Pools("CurrentEnemy")[Index(stat)];
            if (lost != c.lost[i])
                failures.push_back(std::string(c.effect) + ", blow " + std::to_string(i + 1) + ": lost " +
                                   std::to_string(lost) + ", expected " + std::to_string(c.lost[i]));
        }
        EndFight();
    }
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

TEST_F(ContentLintEnemyEffects, APreviewShowsTheWingsWithoutWearingThemDown)
{
    ASSERT_TRUE(Start(std::vector<std::string>(CPlayer::CombatSkillSlotCount, "LintSunder"), "LintTarget"));
    world->Run("CurrentEnemy:AddEffect('Unfurl')");
    const int slot = world->encounter.GetSkillSlotFromName("LintSunder");
    SCombatSkillTest preview;
    for (int look = 0; look < 2; ++look)
    {
        world->encounter.TestCombatSkill(slot, preview);
        EXPECT_EQ(preview.DefenseDamage, 0) << "look " << look;
    }
    const int before = Pools("CurrentEnemy")[1];
    world->encounter.UseCombatSkill(slot);
    EXPECT_EQ(Pools("CurrentEnemy")[1], before);
    ASSERT_TRUE(world->Settle());
    // One point of the wings is left, so the next blow of 2 shows and deals 1.
    world->encounter.TestCombatSkill(world->encounter.GetSkillSlotFromName("LintSunder"), preview);
    EXPECT_EQ(preview.DefenseDamage, 1);
    EndFight();
}

TEST_F(ContentLintEnemyEffects, SpinesPrickEachBlowToTheBodyButNotAPreview)
{
    ASSERT_TRUE(Start(std::vector<std::string>(CPlayer::CombatSkillSlotCount, "LintStrike"), "LintTarget"));
    world->Run("CurrentEnemy:AddEffect('ExtrudeSpines')");
    const int slot = world->encounter.GetSkillSlotFromName("LintStrike");
    const int full = Pools("Player")[0];
    SCombatSkillTest preview;
    world->encounter.TestCombatSkill(slot, preview);
    EXPECT_EQ(Pools("Player")[0], full);
    // The probe strikes Fortitude and Willpower: only the blow to the body pricks.
    world->encounter.UseCombatSkill(slot);
    EXPECT_EQ(Pools("Player")[0], full - 1);
    world->Run("Player:DealWillpowerDamageDirect(3)");
    EXPECT_EQ(Pools("Player")[0], full - 1);
    EndFight();
}

// The sealer lays LockOut in its first turn, after the player opened with the skill offered first;
// with a single copy of that skill in the deck, no draw may offer it again in the fight.
TEST_F(ContentLintEnemyEffects, ASealedSkillIsNeverOfferedAgain)
{
    std::vector<std::string> deck(CPlayer::CombatSkillSlotCount, "LintSunder");
    deck[4] = "LintOpener";
    ASSERT_TRUE(Start(deck, "LintSealer"));
    ASSERT_GE(world->encounter.GetSkillSlotFromName("LintOpener"), 0);
    world->Use(world->encounter.GetSkillSlotFromName("LintOpener"));
    int offered = 0;
    for (int turn = 0; turn < 16; ++turn)
    {
        ASSERT_TRUE(world->Settle());
        ASSERT_TRUE(world->encounter.IsActive());
        if (world->encounter.GetSkillSlotFromName("LintOpener") >= 0)
            ++offered;
        world->Use(world->ChooseSlot({"LintSunder"}));
    }
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(world->Eval("Player:GetEffectStackCount('LockOut')"), "1");
    EndFight();
    // The seal lasts the fight and no longer.
    EXPECT_EQ(world->Eval("Player:GetEffectStackCount('LockOut')"), "0");
}

TEST_F(ContentLintEnemyEffects, ACoiledWyrmSnapsTwiceAsHardAndSpendsItsCoil)
{
    ASSERT_TRUE(Start(std::vector<std::string>(CPlayer::CombatSkillSlotCount, "LintStrike"), "Wyrm"));
    world->Run("Player:SetFortitude(999)");
    world->encounter.Draws().Seed(11);
    world->Run("CurrentEnemy:Snap()");
    const int plain = 999 - Pools("Player")[0];
    world->Run("Player:SetFortitude(999) CurrentEnemy:AddEffect('CoilUp')");
    world->encounter.Draws().Seed(11);
    world->Run("CurrentEnemy:Snap()");
    EXPECT_GT(plain, 0);
    EXPECT_EQ(999 - Pools("Player")[0], 2 * plain);
    EXPECT_EQ(world->Eval("tostring(CurrentEnemy:HasEffect('CoilUp'))"), "false");
    EndFight();
}
