#include <cstdlib>
#include <functional>
#include <sstream>

#include "ContentLint/ContentLint.h"
#include "Support/Sanitized.h"
#include "Utils/MiscTools.h"

// Rules that need a fight: a skill's preview deals what its use deals, every enemy can strike and
// be struck, and every attack an enemy chooses is a function of the enemy with a text row.
namespace
{
// The foes a skill is previewed against: the lint's inert target and every finished enemy, whose
// own effects may change what it takes.
std::vector<std::string> PreviewTargets()
{
    std::vector<std::string> targets = {"LintTarget"};
    for (const std::string& enemy : ContentLint::FinishedKeys(LuaData::_enemies))
        targets.push_back(enemy);
    return targets;
}

// Every finished enemy notes the attacks its choosers return, under the enemy's own name.
const char* const RecordAttacks =
    "LintAttacks = { } "
    "function LintRecordAttacks(t) for _, hook in ipairs({ 'AttackAction', 'EncounterStartAction' }) do "
    "local choose = t[hook] rawset(t, hook, function(self) local name, chance = choose(self) "
    "local who = self:GetEntityName() LintAttacks[who] = LintAttacks[who] or { } "
    "if type(name) == 'string' and name ~= '' then LintAttacks[who][name] = true end "
    "return name, chance end) end end";

// The fight rules one case at a time: each gives its failure lines, none when the rule holds.
class ContentLintFightRules : public ContentLintFights
{
protected:
    // The preview of one skill against one foe on one seed, compared pool by pool with its use.
    std::vector<std::string> PreviewMismatches(const std::string& skill, const std::string& enemy, unsigned int seed,
                                               bool* compared = nullptr)
    {
        static const char* const pools[] = {"Fortitude", "Defense", "Willpower"};
        std::vector<std::string> failures;
        if (!StartAgainst(enemy, skill))
        {
            EndFight();
            return failures; // an ambusher that wins at once leaves nothing to preview
        }
        if (compared != nullptr)
            *compared = true;
        // The fizzle roll would take one draw before the action that the preview never takes.
        world->Run("Player:AddEffect('CannotFizzleEffect')");
        // A daze the foe laid may hold the very slot the skill is used from; lifting it unlocks it.
        world->Run("Player:RemoveAllEffectStacks('Stupor') Player:RemoveAllEffectStacks('DoubleStupor')");
        const int slot = world->encounter.GetSkillSlotFromName(skill);
        SCombatSkillTest preview;
        std::srand(seed);
        world->encounter.Draws().Seed(seed);
        const std::string untouched = FightState();
        world->encounter.TestCombatSkill(slot, preview);
        // A preview only looks: a cost, an effect, a counter or a queued event belongs to the use.
        const std::string previewed = FightState();
        if (previewed != untouched)
            failures.push_back(skill + " against " + enemy + ", seed " + std::to_string(seed) +
                               ": the preview changed the fight from " + untouched + " to " + previewed);
        // Nothing is seeded again: the use draws on from where the preview left the fight.
        const std::vector<int> before = Pools("CurrentEnemy");
        world->encounter.UseCombatSkill(slot);
        const std::vector<int> after = Pools("CurrentEnemy");
        const int promised[] = {preview.FortitudeDamage, preview.DefenseDamage, preview.WillpowerDamage};
        for (int pool = 0; pool < 3; ++pool)
        {
            const int dealt = before[pool] - after[pool];
            // A pool that fell to 0 took what it had, however much more was dealt.
            const bool fell = after[pool] == 0 && promised[pool] >= before[pool];
            if (dealt != promised[pool] && !fell)
                failures.push_back(skill + " against " + enemy + ", seed " + std::to_string(seed) + ": " +
                                   pools[pool] + " previewed " + std::to_string(promised[pool]) + ", dealt " +
                                   std::to_string(dealt));
        }
        EndFight();
        return failures;
    }

    // A fight of up to 15 turns against deep pools: the enemy must take damage and deal some, and
    // every attack it chose must be a function of it with an English row.
    std::vector<std::string> EnemyFaults(const std::string& enemy)
    {
        std::vector<std::string> failures;
        // The fight's rolls come from one seed, so a verdict never hangs on the clock.
        const unsigned int seed = static_cast<unsigned int>(std::hash<std::string>()(enemy));
        std::srand(seed);
        RandomGenerator::generator.seed(seed);
        world->Run("math.randomseed(" + std::to_string(seed % 1000000u) + ")");
        world->Run("LintRecordAttacks(" + enemy + ")");
        world->SetDeck(std::vector<std::string>(CPlayer::CombatSkillSlotCount, "LintStrike"));
        world->StartFight({enemy});
        // Deep pools, so the fight lasts long enough for the enemy to show what it does.
        world->Run("Player:SetFortitude(999) Player:SetDefense(999) Player:SetWillpower(999)");
        std::vector<int> player = Pools("Player");
        std::vector<int> foe = Pools("CurrentEnemy");
        bool strikes = false;
        bool struck = false;
        for (int turn = 0; turn < 15 && world->encounter.IsActive() && !(strikes && struck); ++turn)
        {
            if (!world->Settle() || !world->encounter.IsActive())
                break;
            const std::vector<int> playerNow = Pools("Player");
            const std::vector<int> foeNow = Pools("CurrentEnemy");
            for (int pool = 0; pool < 3; ++pool)
            {
                strikes = strikes || playerNow[pool] < player[pool];
                struck = struck || foeNow[pool] < foe[pool];
            }
            player = playerNow;
            foe = foeNow;
            world->Use(world->ChooseSlot({"LintStrike"}));
        }
        // A fight the enemy lost has struck it.
        struck = struck || !world->encounter.IsActive();
        EndFight();
        if (!strikes)
            failures.push_back(enemy + ": dealt no damage in 15 turns");
        if (!struck)
            failures.push_back(enemy + ": took no damage in 15 turns");
        const std::string attacks =
            world->Eval("(function() local s = '' for name in pairs(LintAttacks['" + enemy +
                        "'] or { }) do s = s .. name .. ' ' end return s end)()");
        std::istringstream names(attacks);
        for (std::string name; names >> name;)
        {
            if (world->Eval("type(" + enemy + "['" + name + "'])") != "function")
                failures.push_back(enemy + ": attack " + name + " has no function");
            if (ContentLint::EnglishKeys().count(name) == 0)
                failures.push_back(enemy + ": attack " + name + " has no English row");
        }
        return failures;
    }

    // One effect on one fighter, its damage and fizzle hooks asked inside a real preview (of a
    // skill that strikes every pool): each must answer a whole number, and the preview must leave
    // both fighters as they were, whatever the hooks wrote.
    std::vector<std::string> HookFaults(const std::string& effect, const std::string& owner)
    {
        std::vector<std::string> failures;
        if (!StartAgainst("LintTarget", "LintHookProbe"))
        {
            EndFight();
            return {effect + ": no fight to test it in"};
        }
        world->Run(owner + ":AddEffect('" + effect + "')");
        world->Run("LintHooks = { owner = '" + owner + "', effect = '" + effect + "' }");
        Notes().clear();
        const std::string untouched = FightState();
        SCombatSkillTest preview;
        world->encounter.TestCombatSkill(world->encounter.GetSkillSlotFromName("LintHookProbe"), preview);
        const std::string after = FightState();
        const std::string answers = Notes();
        // The hero keeps its effects from fight to fight; the next case starts without this one.
        world->Run(owner + ":RemoveAllEffectStacks('" + effect + "')");
        EndFight();
        if (!answers.empty())
            failures.push_back(effect + " on " + owner + ": " + answers);
        if (after != untouched)
            failures.push_back(effect + " on " + owner + ": a preview with it changed the fight, from " +
                               untouched + " to " + after);
        return failures;
    }

    void SetUp() override
    {
        ContentLintFights::SetUp();
        world->Run(RecordAttacks);
    }
};
} // namespace

TEST_F(ContentLintFightRules, EverySkillPreviewsWhatItDeals)
{
    // The sanitizers see the same preview code at every seed.
    const std::vector<unsigned int> seeds =
        SANITIZED_BUILD ? std::vector<unsigned int>{1u} : std::vector<unsigned int>{1u, 77u, 4242u};
    std::vector<std::string> failures;
    for (const std::string& skill : ContentLint::FinishedKeys(LuaData::_combatSkills))
    {
        bool compared = false;
        for (const std::string& enemy : PreviewTargets())
            for (unsigned int seed : seeds)
                for (const std::string& line : PreviewMismatches(skill, enemy, seed, &compared))
                    failures.push_back(line);
        if (!compared)
            failures.push_back(skill + ": no fight reached a turn in which to preview it");
    }
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

TEST_F(ContentLintFightRules, EveryEnemyStrikesAndCanBeStruck)
{
    std::vector<std::string> failures;
    for (const std::string& enemy : ContentLint::FinishedKeys(LuaData::_enemies))
        for (const std::string& line : EnemyFaults(enemy))
            failures.push_back(line);
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

TEST_F(ContentLintFightRules, EveryEffectHookAnswersWholeNumbersAndLeavesAPreviewAlone)
{
    std::vector<std::string> failures;
    for (const std::string& effect : ContentLint::FinishedKeys(LuaData::_effects))
        for (const char* owner : {"Player", "CurrentEnemy"})
            for (const std::string& line : HookFaults(effect, owner))
                failures.push_back(line);
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

// The rules on the lint's own probes: a skill whose preview lies, an enemy that never attacks, an
// attack without a function and an effect hook that answers a fraction are each caught; an honest
// skill passes, and so do a preview that pays a cost and counts a cast and a hook that strikes back
// during a preview, because the preview gives all of that back.
TEST_F(ContentLintFightRules, TheRulesCatchTheirFaults)
{
    EXPECT_TRUE(PreviewMismatches("LintStrike", "LintTarget", 3).empty());
    const std::vector<std::string> lying = PreviewMismatches("LintLiar", "LintTarget", 3);
    ASSERT_EQ(lying.size(), 1u) << ContentLint::Join(lying);
    EXPECT_EQ(lying[0], "LintLiar against LintTarget, seed 3: Fortitude previewed 2, dealt 3");
    const std::vector<std::string> meddling = PreviewMismatches("LintMeddler", "LintTarget", 3);
    EXPECT_TRUE(meddling.empty()) << ContentLint::Join(meddling);
    const std::vector<std::string> sloppy = HookFaults("LintSloppy", "Player");
    ASSERT_EQ(sloppy.size(), 1u) << ContentLint::Join(sloppy);
    EXPECT_EQ(sloppy[0], "LintSloppy on Player: OnTakeFortitudeDamage answered 3.5 ");
    const std::vector<std::string> idle = EnemyFaults("LintTarget");
    EXPECT_EQ(ContentLint::Join(idle), "\n  LintTarget: dealt no damage in 15 turns");
    const std::vector<std::string> boaster = EnemyFaults("LintBoaster");
    EXPECT_EQ(ContentLint::Join(boaster), "\n  LintBoaster: attack Boast has no function\n"
                                          "  LintBoaster: attack Boast has no English row");
}
