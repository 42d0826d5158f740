/*
 * Checks when ScreenCombination tells two screens apart. Screen builds a snapshot from the few
 * fields that matter here, a table pairs such snapshots with the characters on stage, and one loop
 * compares the two results of each pair with the expected answer. Nothing of the game is started:
 * the snapshots are plain data filled in by hand.
 */
#include "Support/ContactSheet.h"

#include <gtest/gtest.h>

#include "Support/GameSnapshot.h"

namespace {

// Chapter and step are the same in each snapshot made here, so a difference between two of them
// comes from the arguments alone. Naming an enemy is what makes the encounter active.
SGameSnapshot Screen(std::vector<std::string> shown, const std::string& location = "InnLocation",
                     const std::string& enemy = "", const std::string& bubble = "")
{
    SGameSnapshot snapshot;
    snapshot.chapter = 1;
    snapshot.step = 3;
    snapshot.location = location;
    snapshot.encounterActive = !enemy.empty();
    snapshot.enemy = enemy;
    // The list came in by value, so moving it leaves the caller's vector whole: `fight` and
    // `dialogue` serve several cases.
    snapshot.shownWidgets = std::move(shown);
    snapshot.bubble = bubble;
    return snapshot;
}

// The sheet shoots a screen once for each combination of what it shows: pairs of screens a road
// meets one after the other, and whether the second is a new one.
TEST(ContactSheet, ANewScreenIsANewCombinationOfWhatIsShown)
{
    // `fight` and `turn` differ only in entries below a widget, those with a slash, and must count
    // as one screen.
    const std::vector<std::string> fight = {"EncounterWidget", "EncounterWidget/CombatSkill0", "LogFrameWidget"};
    const std::vector<std::string> turn = {"EncounterWidget", "EncounterWidget/SkillPrompt (showing)",
                                           "EncounterWidget/CombatSkill1", "LogFrameWidget"};
    const std::vector<std::string> dialogue = {"DialogueWidget", "DialogueWidget/SpeechPrompt1"};
    const std::vector<std::string> nextLine = {"DialogueWidget", "DialogueWidget/SpeechPrompt2 (node hidden)"};
    struct SCase
    {
        const char* what;
        SGameSnapshot first;
        std::vector<std::string> firstCharacters;
        SGameSnapshot second;
        std::vector<std::string> secondCharacters;
        bool isNew;
    };
    // The two sides of a pair differ in one field at most, so a failing row points at the field
    // wrongly counted or wrongly ignored.
    const SCase cases[] = {
        {"a fight's next turn", Screen(fight, "Inn", "Bandit"), {}, Screen(turn, "Inn", "Bandit"), {}, false},
        {"the next foe's first turn", Screen(fight, "Inn", "Bandit"), {}, Screen(fight, "Inn", "Wraith"), {}, true},
        {"a scene's next line", Screen(dialogue), {"HERO", "INNKEEPER"}, Screen(nextLine), {"HERO", "INNKEEPER"}, false},
        {"another scene", Screen(dialogue), {"HERO", "INNKEEPER"}, Screen(dialogue), {"HERO", "VAVIZOVU"}, true},
        {"a popup over the screen", Screen({"ExplorationWidget"}), {},
         Screen({"ExplorationWidget", "ItemOutcomePopupWidget (showing)"}), {}, true},
        {"another pair of cards at the same place", Screen({"ExplorationWidget", "ExplorationWidget/LocationAButton"}), {},
         Screen({"ExplorationWidget", "ExplorationWidget/LocationBButton"}), {}, false},
        {"the exploration screen at another place", Screen({"ExplorationWidget"}, "Inn"), {},
         Screen({"ExplorationWidget"}, "Smithy"), {}, true},
        // The story's next words at the same place (an ending's last bubble after the arrival's).
        {"another bubble at the same place", Screen({"TextBubbleWidget"}, "Inn", "", "The door creaks."), {},
         Screen({"TextBubbleWidget"}, "Inn", "", "Your story ends here."), {}, true},
        {"the same bubble at the same place", Screen({"TextBubbleWidget"}, "Inn", "", "The door creaks."), {},
         Screen({"TextBubbleWidget"}, "Inn", "", "The door creaks."), {}, false},
        {"a text rolling on by half its panel", Screen({"CreditsWidget"}), {}, [] {
             // Screen takes no rolling text, so this lambda, called on the spot, sets it on a
             // finished snapshot.
             SGameSnapshot rolled = Screen({"CreditsWidget"});
             rolled.rolling = "CreditsWidget rolled 1";
             return rolled;
         }(), {}, true},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(ScreenCombination(test.first, test.firstCharacters) != ScreenCombination(test.second, test.secondCharacters),
                  test.isNew);
    }
}

} // namespace
