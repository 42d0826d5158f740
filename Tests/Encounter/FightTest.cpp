#include <algorithm>

#include "Support/EncounterWorld.h"
#include "Game/Encounter/Records.h"
#include "GUI/Widgets/SkillPromptWidget.h"

namespace
{
void ExpectNoLocks(const char* when)
{
    EXPECT_EQ(CEncounterWorld::EncounterQueue()->GetLockCount(), 0) << when;
    EXPECT_EQ(CEncounterWorld::GameQueue()->GetLockCount(), 0) << when;
}
} // namespace

// One whole fight: the opening draw offers both "AlwaysOnStart" skills, the sure fizzle and the
// extra turn each cost what they should, and the victory drops the enemy's two named items.
TEST_F(EncounterFight, PlaysFromTheStartThroughTheDeckToTheLoot)
{
    CEncounterWorld w;
    w.SetDeck({"Dud", "Haste", "Strike", "Strike", "Strike"});
    std::srand(7);
    w.StartFight({"Rat"});
    ASSERT_TRUE(w.encounter.IsActive());
    EXPECT_EQ(CEncounterWorld::GameQueue()->GetLockCount(), 1);

    ASSERT_TRUE(w.Settle());
    const std::string offered = w.Offered();
    EXPECT_NE(offered.find("Dud"), std::string::npos) << offered;
    EXPECT_NE(offered.find("Haste"), std::string::npos) << offered;
    EXPECT_NE(offered.find("Strike"), std::string::npos) << offered;
    EXPECT_EQ(w.GetCombatSkillIcon(w.encounter.GetSkillSlotFromName("Strike")), "strike.png");

    // The sure fizzle: no action runs, the enemy answers.
    w.Use(w.encounter.GetSkillSlotFromName("Dud"));
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.encounter.GetFizzledSkills(), 1);
    EXPECT_EQ(w.TakeCalls(), "Bite");
    EXPECT_EQ(w.encounter.GetSkillSlotFromName("Dud"), -1) << "a fizzled skill is displaced";

    // The extra turn: the player acts twice before the enemy's next bite.
    w.Use(w.encounter.GetSkillSlotFromName("Haste"));
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.TakeCalls(), "Haste");
    EXPECT_EQ(w.encounter.GetEnemyTurn(), 1);
    w.Use(w.encounter.GetSkillSlotFromName("Strike"));
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.TakeCalls(), "Strike; Bite");

    ASSERT_TRUE(w.Play({"Strike"}));
    EXPECT_EQ(w.TakeCalls(), "Strike");
    EXPECT_FALSE(w.encounter.IsActive());
    EXPECT_EQ(w.GetEndAnimation(), "Victory");
    // The screen closes with its result popup's hide animation.
    for (int frame = 0; frame < 30; ++frame)
        w.Frame();
    EXPECT_EQ(w.widget.GetState(), CWidget::STATE_HIDDEN);
    EXPECT_EQ(w.Eval("Encounter.Loot"), "true");
    EXPECT_EQ(w.TakeFoundItems(), (std::vector<std::string>{"Gem", "Coin"}));
    EXPECT_FALSE(w.scene.IsRightPanelLocked()) << "the player's encounter end gives the panel back";
    ExpectNoLocks("after the fight");
    EXPECT_EQ(w.encounter.GetPlayerSkill(0), "") << "the offered slots are emptied";

    // Every closed turn reached the screen's log, the fizzle and the extra turn with their lines.
    // The fixture's names have no rows, but "Bite" is also the game's combat skill, whose row
    // the attack shares.
    EXPECT_EQ(w.GetLogText(), "<Rat> attacks!\n---"
                                     "The hero uses <Dud>.\n<Dud> fizzles!\n---"
                                     "<Rat> uses Bite.\nThe hero loses 1 Fortitude.\n---"
                                     "The hero uses <Haste>.\nYou gain an extra turn.\n---"
                                     "The hero uses <Strike>.\n<Rat> loses 4 Fortitude.\n---"
                                     "<Rat> uses Bite.\nThe hero loses 1 Fortitude.\n---"
                                     "The hero uses <Strike>.\n<Rat> loses 4 Fortitude.\n---");
    const std::vector<std::string>& animations = w.GetPlayedAnimations();
    EXPECT_NE(std::find(animations.begin(), animations.end(), "FizzleAnim"), animations.end());
    EXPECT_NE(std::find(animations.begin(), animations.end(), "ExtraTurnAnim"), animations.end());
    EXPECT_NE(std::find(animations.begin(), animations.end(), "StrikeAnim"), animations.end());
}

namespace
{
struct SFightCase
{
    const char* name;
    std::vector<std::string> enemies;
    std::vector<std::string> deck;
    std::vector<std::string> preference;
    const char* endAnimation;
    std::vector<std::string> loot;
    // The whole sequence of script actions, or null to count one of them instead.
    const char* calls;
    const char* counted = nullptr;
    int count = 0;
};

int CountCalls(const std::string& calls, const std::string& what)
{
    int count = 0;
    for (size_t at = calls.find(what); at != std::string::npos; at = calls.find(what, at + 1))
        ++count;
    return count;
}
} // namespace

// Ways a fight goes, each played to the end; every one ends unlocked with the loot it earned.
TEST_F(EncounterFight, VariantsEndUnlockedWithTheirOwnOutcome)
{
    const SFightCase cases[] = {
        {"defeat", {"Ogre"}, {"Strike", "Strike", "Strike", "Strike"}, {"Strike"}, "Defeat", {},
         "Strike; Smash; Strike; Smash; Strike; Smash"},
        {"ambush killing at once", {"Pouncer"}, {"Strike", "Strike", "Strike", "Strike"}, {}, "AmbushDefeat", {},
         "Pounce"},
        {"three in a row, each next enemy first", {"Rat", "Rat", "Rat"}, {"Strike", "Strike", "Strike", "Strike"},
         {"Strike"}, "Victory", {"Gem", "Coin"},
         "Strike; Bite; Strike; Bite; Strike; Bite; Strike; Bite; Strike; Bite; Strike"},
        {"enemy extra turn", {"Swift"}, {"Strike", "Strike", "Strike", "Strike"}, {"Strike"}, "Victory", {},
         "Strike; Bite; Bite; Strike"},
        {"once per combat", {"Ogre"}, {"Once", "Strike", "Strike", "Strike"}, {"Once", "Strike"}, "Defeat", {},
         nullptr, "Once", 1},
        {"not displaceable", {"Rat"}, {"Anchor", "Strike", "Strike", "Strike"}, {"Anchor"}, "Victory",
         {"Gem", "Coin"}, "Anchor; Bite; Anchor; Bite; Anchor; Bite; Anchor; Bite; Anchor; Bite; Anchor"},
        // A used skill's button stays empty while the deck has nothing else: the next turn draws
        // it again, so the player always has something to press.
        {"a deck of one skill", {"Rat"}, {"Strike"}, {"Strike"}, "Victory", {"Gem", "Coin"},
         "Strike; Bite; Strike"},
        {"a deck of two", {"Rat", "Rat"}, {"Strike", "Maul"}, {"Strike"}, "Victory", {"Gem", "Coin"}, nullptr,
         "Bite", 3},
        // With only a once-per-combat skill, nothing is left after it: the fight is lost.
        {"nothing left to use", {"Ogre"}, {"Once"}, {"Once"}, "Defeat", {}, "Once; Smash"},
        // An ambusher that fells the player in its opening: the fight ends there, once, and the
        // ambusher takes no turn against the fallen player.
        {"ambush killing in its opening", {"Prowler"}, {"Strike", "Strike", "Strike", "Strike"}, {}, "Defeat", {},
         "Opening"},
    };
    for (const SFightCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CEncounterWorld w;
        w.SetDeck(c.deck);
        std::srand(11);
        w.StartFight(c.enemies);
        ASSERT_TRUE(w.Play(c.preference));
        const std::string calls = w.TakeCalls();
        if (c.calls)
        {
            EXPECT_EQ(calls, c.calls);
        }
        else
        {
            EXPECT_EQ(CountCalls(calls, c.counted), c.count) << calls;
        }
        EXPECT_EQ(w.GetEndAnimation(), c.endAnimation);
        EXPECT_EQ(w.TakeFoundItems(), c.loot);
        EXPECT_EQ(w.Eval("Encounter.Loot"), c.loot.empty() ? "false" : "true");
        EXPECT_FALSE(w.scene.IsRightPanelLocked());
        ExpectNoLocks(c.name);
    }
}

// A fight decided at its start queues one end and no turn.
TEST_F(EncounterFight, AFightDecidedAtItsStartEndsOnce)
{
    CEncounterWorld w;
    w.SetDeck({"Strike", "Strike", "Strike", "Strike"});
    w.StartFight({"Prowler"});
    std::vector<std::string> queued;
    for (CEventBase* event = CEncounterWorld::EncounterQueue()->Peek(); event != nullptr; event = event->next)
        queued.push_back(std::to_string(static_cast<int>(event->GetCurrentType())));
    const std::vector<std::string> expected = {std::to_string(static_cast<int>(EEvent::CDisplaceAllSkillsEvent)),
                                               std::to_string(static_cast<int>(EEvent::CHideEnemyEvent)),
                                               std::to_string(static_cast<int>(EEvent::CFinishEncounterEvent))};
    EXPECT_EQ(queued, expected);
    EXPECT_TRUE(w.encounter.IsDecided());
    ASSERT_TRUE(w.Settle());
    EXPECT_FALSE(w.encounter.IsActive());
    ExpectNoLocks("after the fight decided at its start");
}

// Once a fighter is down no skill is used any more: neither a press on the combat screen nor a
// use already on its way reaches the fallen enemy.
TEST_F(EncounterFight, NoSkillIsUsedOnceTheFightIsDecided)
{
    CEncounterWorld w;
    w.SetDeck({"Strike", "Strike", "Strike", "Strike"});
    std::srand(3);
    w.StartFight({"Rat"});
    ASSERT_TRUE(w.Settle());
    w.Use(w.ChooseSlot({"Strike"}));
    ASSERT_TRUE(w.Settle());
    w.Use(w.ChooseSlot({"Strike"}));
    // The second strike fells the rat: the fight is decided before its end runs.
    for (int frame = 0; frame < 600 && !w.encounter.IsDecided(); ++frame)
        w.Frame();
    ASSERT_TRUE(w.encounter.IsDecided());
    ASSERT_TRUE(w.encounter.IsActive());
    EXPECT_EQ(w.TakeCalls(), "Strike; Bite; Strike");
    const int events = CEncounterWorld::EncounterQueue()->GetEventCount();
    w.widget.OnCombatSkillButton(w.encounter.GetSkillSlotFromName("Strike"));
    EXPECT_EQ(CEncounterWorld::EncounterQueue()->GetEventCount(), events) << "the press queues nothing";
    w.encounter.UseCombatSkill(w.encounter.GetSkillSlotFromName("Strike"));
    EXPECT_EQ(w.TakeCalls(), "") << "a use on its way does nothing";
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.GetEndAnimation(), "Victory");
    EXPECT_FALSE(w.encounter.IsActive());
}

// One move a turn: a second press that arrives before the foe's turn has started (queued while
// the first one's animation plays) is dropped, so each turn's record holds its own side's blows
// and the floating numbers, summed from it, say what its log line says.
TEST_F(EncounterFight, ASecondPressInOneTurnIsNotPlayed)
{
    CEncounterWorld w;
    w.SetDeck({"Strike", "Strike", "Strike", "Strike"});
    std::srand(3);
    w.StartFight({"Ogre"});
    CEncounterLog* log = w.encounter.GetLog();
    const std::string hero = w.world->player.GetActorName();
    const std::string ogre = w.encounter.GetCurrentEnemy()->GetActorName();
    for (int turn = 0; turn < 2; ++turn)
    {
        ASSERT_TRUE(w.Settle());
        w.Use(w.ChooseSlot({"Strike"}));
        w.Use(w.ChooseSlot({"Strike"}));
        w.Frame();
        ASSERT_TRUE(w.encounter.HasPlayerMoved());
        // Nor does the screen take a press until the next turn.
        const int events = CEncounterWorld::EncounterQueue()->GetEventCount();
        w.widget.OnCombatSkillButton(w.ChooseSlot({"Strike"}));
        EXPECT_EQ(CEncounterWorld::EncounterQueue()->GetEventCount(), events) << "turn " << turn;
        EXPECT_FALSE(w.widget.GetSkillPrompt()->IsVisible()) << "turn " << turn;
        ASSERT_TRUE(w.Settle());
        EXPECT_EQ(w.TakeCalls(), "Strike; Smash") << "turn " << turn;
        // The hero's next turn has opened by now: the blow stands in the one before it.
        EXPECT_EQ(log->GetLastTurnStatLost(hero, ogre, "Fortitude", 1), 4) << "turn " << turn;
        EXPECT_EQ(log->GetLastTurnStatLost(ogre, hero, "Fortitude", 0), 8) << "turn " << turn;
    }
}

// The numbers are taken only while a fight runs: those that the end of a fight left waiting (the
// last blow of a lost fight) do not float up in the next one.
TEST_F(EncounterFight, NumbersLeftWaitingByAFinishedFightAreNotShownInTheNext)
{
    CEncounterWorld w;
    w.SetDeck({"Strike", "Strike", "Strike", "Strike"});
    CEventSystemBase* left = CEventSystem<CLeftTextEventSystem>::GetInstance();
    auto* waiting = new PushLeftNumberEvent();
    waiting->Value = -9;
    waiting->Stat = "Fortitude";
    left->Enqueue(waiting);
    std::srand(3);
    w.StartFight({"Ogre"});
    // The new fight's own numbers are queued only once its first blow plays.
    EXPECT_EQ(left->GetEventCount(), 0) << "the earlier fight's number still waits";
    EXPECT_EQ(left->GetLockCount(), 0);
}

// The enemy's special animation waits on the combat queue only while its fight runs.
TEST_F(EncounterFight, TheEnemysSpecialAnimationIsQueuedOnlyDuringItsFight)
{
    CEncounterWorld w;
    w.SetDeck({"Strike", "Strike", "Strike"});
    CEnemy* enemy = w.encounter.GetCurrentEnemy();
    enemy->PlaySpecialAnimation("Roar");
    EXPECT_TRUE(CEncounterWorld::EncounterQueue()->IsEmpty());

    std::srand(7);
    w.StartFight({"Rat"});
    ASSERT_TRUE(w.Settle());
    enemy->PlaySpecialAnimation("Roar");
    CEventBase* queued = CEncounterWorld::EncounterQueue()->Peek();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->GetCurrentType(), EEvent::CEnemySpecialAnimationEvent);
    EXPECT_EQ(static_cast<CEnemySpecialAnimationEvent*>(queued)->AnimName, "Roar");
}

// A start with a name no enemy has leaves nothing locked behind: the panel the start event locked
// is given back and no fight runs.
TEST_F(EncounterFight, UnknownEnemyStartsNothingAndUnlocks)
{
    CEncounterWorld w;
    w.SetDeck({"Strike"});
    testing::internal::CaptureStdout();
    w.StartFight({"Nobody"});
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "Encounter: no enemy named \"Nobody\"; no fight starts\n");
    EXPECT_FALSE(w.encounter.IsActive());
    EXPECT_FALSE(w.scene.IsRightPanelLocked());
    EXPECT_TRUE(CEncounterWorld::EncounterQueue()->IsEmpty());
    ExpectNoLocks("after the refused start");
}

// The preview reports the damage of a dry run and changes nothing: no stat, no log line, no
// trigger popup, and "DamageCheck" is false again.
TEST_F(EncounterPreview, ReportsDamageAndChangesNoState)
{
    CEncounterWorld w;
    w.SetDeck({"Strike", "Strike", "Strike"});
    std::srand(3);
    w.StartFight({"Rat"});
    ASSERT_TRUE(w.Settle());
    const std::string logBefore = w.GetLogText();
    const std::string statsBefore = w.Eval("CurrentEnemy:GetFortitude() .. ' ' .. CurrentEnemy:GetWillpower()");

    SCombatSkillTest test;
    w.encounter.TestCombatSkill(0, test);
    EXPECT_EQ(test.SkillName, "Strike");
    EXPECT_EQ(test.Description, "Strike_DESC");
    EXPECT_EQ(test.FizzleChance, 0);
    EXPECT_EQ(test.FortitudeDamage, 4);
    EXPECT_EQ(test.DefenseDamage, 0);
    EXPECT_EQ(test.WillpowerDamage, 1);

    EXPECT_EQ(w.Eval("CurrentEnemy:GetFortitude() .. ' ' .. CurrentEnemy:GetWillpower()"), statsBefore);
    EXPECT_EQ(w.GetLogText(), logBefore);
    EXPECT_EQ(w.Eval("Encounter:GetDamageCheck() and 'true' or 'false'"), "false");
    EXPECT_TRUE(CEncounterWorld::EncounterQueue()->IsEmpty()) << "no trigger popup during a preview";
    EXPECT_TRUE(w.AwaitsPlayer());

    // An empty slot leaves the record as it was.
    SCombatSkillTest untouched;
    untouched.SkillName = "before";
    w.encounter.TestCombatSkill(5, untouched);
    EXPECT_EQ(untouched.SkillName, "before");

    // The hero's effects run their fizzle hooks in a preview; the records of those hooks must not
    // stay in the fight's log, or a player who looks often grows it without end.
    w.Run("Player:AddEffect('FortitudeExhaustion')");
    const auto effectRecords = [&w]() {
        std::vector<CRecord*> found;
        if (CTurnRecord* turn = w.encounter.GetLog()->GetLastTurn(0u))
            turn->FindAll(found, CRecord::TYPE_EFFECT_RECORD);
        return found.size();
    };
    const size_t recordsBefore = effectRecords();
    for (int look = 0; look < 5; ++look)
        w.encounter.TestCombatSkill(0, test);
    EXPECT_EQ(effectRecords(), recordsBefore);
}

// A hook that counts, pushes an effect, pays, strikes back, takes an extra turn, locks a button
// and displaces another needs no care for a preview: the preview shows the blow it sharpens and
// leaves the fight as it was, and the use that follows deals what was shown and does the rest.
TEST_F(EncounterPreview, GivesBackWhatTheHooksWroteAndPromisesWhatTheUseDeals)
{
    static const LuaData::ScriptRegistry skills = CEncounterWorld::WithScripts(
        EncounterFixtureSkills(),
        {{"Jab", "Jab = CombatSkill:New({ CanFizzle = false, DealsDamage = true, Displaceable = false }) "
                 "function Jab:Action() Player:DealFortitudeDamageDirect(2) end "
                 "function Jab:Check() self:Action() end"}});
    static const LuaData::ScriptRegistry effects = CEncounterWorld::WithScripts(
        EncounterFixtureEffects(),
        {{"Meddling", "Meddling = Effect:New({ Hidden = true }) "
                      "function Meddling:OnDealFortitudeDamage(damage) self.Blows = (self.Blows or 0) + 1 "
                      "Encounter.Tally = (Encounter.Tally or 0) + 1 self.Owner:GetOpponent():AddEffect('Marked') "
                      "self.Owner:SubWillpower(1) self.Owner:DealWillpowerDamageDirect(2) "
                      "self.Owner:TakeExtraTurn() Encounter:LockCombatSkill(2) Encounter:DisplaceSkill(1) "
                      "return damage + 1 end"},
         {"Marked", "Marked = Effect:New({ Hidden = true })"}});
    SScriptRegistries registries = CEncounterWorld::FixtureRegistries();
    registries.combatSkills = &skills;
    registries.effects = &effects;
    CEncounterWorld w(registries);
    w.SetDeck({"Jab", "Jab", "Jab"});
    w.StartFight({"Rat"});
    ASSERT_TRUE(w.Settle());
    w.Run("Player:AddEffect('Meddling')");
    const auto state = [&w]() {
        return w.Eval("Player:GetFortitude() .. '/' .. Player:GetWillpower() .. ' ' .. CurrentEnemy:GetFortitude() "
                      ".. '/' .. CurrentEnemy:GetWillpower() .. ' marked ' .. tostring(CurrentEnemy:HasEffect('Marked')) "
                      ".. ' blows ' .. tostring(Player:GetEffect('Meddling').Blows) .. ' tally ' .. "
                      "tostring(Encounter.Tally) .. ' slot 2 ' .. tostring(Encounter:IsPlayerSkillAvailable('Jab'))") +
               " queued " + std::to_string(CEncounterWorld::EncounterQueue()->GetEventCount()) + " log " +
               w.GetLogText();
    };
    const std::string before = state();
    SCombatSkillTest test;
    for (int look = 0; look < 3; ++look)
    {
        w.encounter.TestCombatSkill(0, test);
        EXPECT_EQ(test.FortitudeDamage, 3) << "look " << look;
        EXPECT_EQ(test.WillpowerDamage, 2) << "look " << look;
        EXPECT_EQ(state(), before) << "look " << look;
    }
    w.encounter.UseCombatSkill(0);
    EXPECT_EQ(w.Eval("CurrentEnemy:GetFortitude() .. '/' .. CurrentEnemy:GetWillpower()"), "3/4");
    EXPECT_EQ(w.Eval("Player:GetWillpower() .. ' ' .. tostring(CurrentEnemy:HasEffect('Marked')) .. ' ' .. "
                     "Player:GetEffect('Meddling').Blows .. ' ' .. Encounter.Tally"),
              std::to_string(std::stoi(w.Eval("Player:GetBaseWillpower()")) - 1) + " true 1 1");
    EXPECT_FALSE(CEncounterWorld::EncounterQueue()->IsEmpty());

    // The extra turns the previews' hooks took were given back too: the use's own is the only one,
    // so the move after it, with no hook left to take one, hands the turn to the foe.
    ASSERT_TRUE(w.Settle());
    w.Run("Player:RemoveAllEffectStacks('Meddling')");
    w.Use(0);
    ASSERT_TRUE(w.Settle());
    EXPECT_NE(w.GetLogText().find("<Rat> loses 2 Fortitude.\n---<Rat> uses Bite."), std::string::npos)
        << w.GetLogText();
}
