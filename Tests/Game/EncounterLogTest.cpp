#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Game/Encounter/EncounterLog.h"
#include "Game/Encounter/RecordTextBuffer.h"
#include "Game/Encounter/Records.h"
#include "Localization/LocalizationSystem.h"

namespace
{
// A text table of its own, so that the expected lines do not follow edits of the game's texts.
// The names in records are keys too; "Nameless" has no row on purpose.
const char* const LogTable = "KEY,NOTE,ENG\n"
                             "CLOG_ACTION,,{0} uses {1}.\n"
                             "CLOG_FIZZLED,,{0} fizzles!\n"
                             "CLOG_STAT_CHANGED,,{0}: {1} is {2}.\n"
                             "CLOG_STAT_LOST,,{0} loses {1} {2}.\n"
                             "CLOG_STAT_GAIN,,{0} gains {1} {2}.\n"
                             "CLOG_STAT_MOD,,{0}: {1} at {2}%.\n"
                             "CLOG_EFFECT_GAIN,,{0} gains {1}.\n"
                             "CLOG_EFFECT_LOST,,{0} loses {1}.\n"
                             "Player,,Hero\n"
                             "Wraith,,Wraith\n"
                             "Fortitude,,Fortitude\n"
                             "Defense,,Defense\n"
                             "Slash,,Slash\n"
                             "Claw,,Claw\n"
                             "Bleeding,,Bleeding\n";

// Stands in for the combat screen: what it was handed, in order.
class CScreenStandIn : public IEncounterLogScreen
{
public:
    void PushLog(const std::string& text) override { pushed.push_back(text); }

    std::vector<std::string> pushed;
};

class EncounterLogTest : public ::testing::Test
{
protected:
    // The localization table is a shared instance, so each test loads its own texts and language
    // again. Once the screen is bound, closing a turn pushes its lines there.
    void SetUp() override
    {
        CLocalizationSystem* table = CLocalizationSystem::GetInstance();
        const std::string text = LogTable;
        table->LoadTable(text.data(), static_cast<uint32_t>(text.size()));
        table->SetLanguage(CLocalizationSystem::ENG);
        log.SetEncounterWidget(&screen);
    }

    // Members are destroyed in reverse order, so the screen, whose address the log is given,
    // outlives the log as long as it is declared first.
    CScreenStandIn screen;
    CEncounterLog log;
};

// A player turn as the actors write it: the action, inside it the damage dealt with an effect
// hook that changed it, the damage taken, the points lost, and an effect gained.
void WritePlayerTurn(CEncounterLog& log)
{
    // The four LockRecord calls close, in order, the effect record, the damage dealt, the damage
    // taken and the action. The modification, the lost points and the gained effect are plain
    // entries that need no lock. The turn stays open for the caller to close.
    log.TurnStart("Player");
    log.Add(new CAction("Player", "Slash"));
    log.Add(new CStatDamage("Player", "Fortitude", 6));
    log.Add(new CEffectRecord("Player", "Sharpness"));
    log.Add(new CEffectStatModification("Player", "Sharpness", "Fortitude", 6, 4));
    log.LockRecord();
    log.LockRecord();
    log.Add(new CStatDamageTaken("Wraith", "Fortitude", 6));
    log.LockRecord();
    log.Add(new CStatPointsLost("Wraith", "Fortitude", 6));
    log.Add(new CEffectGained("Wraith", "Bleeding"));
    log.LockRecord();
}

TEST_F(EncounterLogTest, ClosedTurnsReachTheScreenAsLines)
{
    log.TurnStart("Encounter");
    log.Add(new CComment("Wraith attacks!"));
    log.LockRecord();

    WritePlayerTurn(log);
    EXPECT_EQ(screen.pushed.size(), 1u) << "closing the action renders nothing";
    log.LockRecord();

    // The player's turn holds seven records but gives three lines: damage, effect and modification
    // records render nothing.
    EXPECT_EQ(screen.pushed, (std::vector<std::string>{
                               "Wraith attacks!\n---",
                               "Hero uses Slash.\nWraith loses 6 Fortitude.\nWraith gains Bleeding.\n---",
                           }));

    log.LockRecord();
    EXPECT_EQ(screen.pushed.size(), 2u) << "nothing open, nothing rendered";
}

TEST_F(EncounterLogTest, WithoutAScreenNothingIsPushed)
{
    CEncounterLog unbound;
    unbound.TurnStart("Player");
    unbound.LockRecord();
    EXPECT_TRUE(screen.pushed.empty());
}

struct SLineCase
{
    const char* name;
    std::function<CRecord*()> make;
    const char* expected;
};

// The constructors take the stat before the value, but the texts order them differently:
// CStatPointsLost("Wraith", "Defense", 5) fills {1} with 5 and {2} with the stat, while
// CStatPointsChanged puts the stat in {1}. CActionFizzled passes the action, not the actor, as
// {0}. Names are looked up in the text table, and one without a row appears in angle brackets. A
// comment's text is used as it stands, braces included.
const std::vector<SLineCase> LineCases = {
    {"action", [] { return new CAction("Player", "Slash"); }, "Hero uses Slash."},
    {"fizzled", [] { return new CActionFizzled("Player", "Claw"); }, "Claw fizzles!"},
    {"comment as stored", [] { return new CComment("Fortitude {0}"); }, "Fortitude {0}"},
    {"changed names the stat second", [] { return new CStatPointsChanged("Player", "Defense", 3); },
     "Hero: Defense is 3."},
    {"lost names the value second", [] { return new CStatPointsLost("Wraith", "Defense", 5); },
     "Wraith loses 5 Defense."},
    {"gained names the value second", [] { return new CStatPointsGained("Player", "Fortitude", 2); },
     "Hero gains 2 Fortitude."},
    {"modified names the stat second", [] { return new CStatPointsModified("Wraith", "Fortitude", -25); },
     "Wraith: Fortitude at -25%."},
    {"effect gained", [] { return new CEffectGained("Player", "Bleeding"); }, "Hero gains Bleeding."},
    {"effect lost", [] { return new CEffectLost("Wraith", "Bleeding"); }, "Wraith loses Bleeding."},
    {"unknown name in angle brackets", [] { return new CEffectLost("Nameless", "Bleeding"); },
     "<Nameless> loses Bleeding."},
    {"damage dealt is silent", [] { return new CStatDamage("Player", "Fortitude", 4); }, ""},
    {"damage taken is silent", [] { return new CStatDamageTaken("Player", "Fortitude", 4); }, ""},
    {"effect record is silent", [] { return new CEffectRecord("Player", "Bleeding"); }, ""},
    {"effect modification is silent",
     [] { return new CEffectStatModification("Player", "Bleeding", "Fortitude", 3, 4); }, ""},
    {"plain record is silent", [] { return new CRecord(); }, ""},
};

class RecordLineTest : public EncounterLogTest, public ::testing::WithParamInterface<SLineCase>
{
};

TEST_P(RecordLineTest, RendersItsLineInsideATurn)
{
    const SLineCase& c = GetParam();
    log.TurnStart("Player");
    log.Add(c.make());
    // Two locks serve both kinds of record. For a container, the first closes it and the second
    // closes the turn; for a plain entry, the first closes the turn and the second finds nothing
    // open. Either way one turn is pushed.
    log.LockRecord();
    log.LockRecord();
    const std::string line = c.expected;
    ASSERT_EQ(screen.pushed.size(), 1u);
    // A silent record leaves the bare separator, with no blank line before it.
    EXPECT_EQ(screen.pushed[0], line.empty() ? "---" : line + "\n---");
}

INSTANTIATE_TEST_SUITE_P(Records, RecordLineTest, ::testing::ValuesIn(LineCases), [](const auto& info) {
    // GoogleTest takes letters, digits and underscores in parameter names and needs them unique,
    // so "effect lost" becomes effect_lost. Case names that differ in punctuation alone would
    // clash.
    std::string name = info.param.name;
    for (char& c : name)
    {
        if (!std::isalnum(static_cast<unsigned char>(c)))
        {
            c = '_';
        }
    }
    return name;
});

TEST_F(EncounterLogTest, ATurnStartedInsideAnOpenTurnNestsInIt)
{
    log.TurnStart("Player");
    log.Add(new CAction("Player", "Slash"));
    // Closes the action but not the player's turn, so the next TurnStart nests the wraith's turn
    // inside it.
    log.LockRecord();
    log.TurnStart("Wraith");
    log.Add(new CAction("Wraith", "Claw"));
    log.LockRecord();

    EXPECT_EQ(log.GetLastTurn("Wraith", 0), nullptr) << "only top-level turns count";
    CTurnRecord* outer = log.GetLastTurn(0);
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->GetOwner(), "Player");

    // The first call closes the wraith's turn, which is pushed by itself. The second closes the
    // player's, whose text repeats the nested turn with its separator and therefore ends in two.
    log.LockRecord();
    log.LockRecord();
    EXPECT_EQ(screen.pushed, (std::vector<std::string>{
                               "Wraith uses Claw.\n---",
                               "Hero uses Slash.\nWraith uses Claw.\n---\n---",
                           }));
}

// The tree rules on records alone: open containers take new records inside, closed ones pass
// them on as siblings, and LockRecord closes the innermost open container first.
TEST(RecordTree, AddsIntoTheInnermostOpenContainerAndLocksItFirst)
{
    CTurnRecord* turn = new CTurnRecord("Player");
    CAction* action = new CAction("Player", "Slash");
    CStatDamage* damage = new CStatDamage("Player", "Fortitude", 1);
    CRecord* inside = new CRecord();
    CRecord* afterDamage = new CRecord();
    CRecord* afterTurn = new CRecord();

    turn->AddRecord(action);
    turn->AddRecord(damage);
    turn->AddRecord(inside);
    EXPECT_EQ(turn->GetFirstChild(), action);
    EXPECT_EQ(action->GetFirstChild(), damage);
    EXPECT_EQ(damage->GetFirstChild(), inside);

    // The plain record inside damage is not a container, so damage is the innermost one still
    // open. Once it is closed, the next record lands beside it in the action.
    EXPECT_EQ(turn->LockRecord(), damage);
    turn->AddRecord(afterDamage);
    EXPECT_EQ(damage->GetNext(), afterDamage);
    EXPECT_EQ(turn->LockRecord(), action);
    EXPECT_EQ(turn->LockRecord(), turn);
    EXPECT_TRUE(turn->IsLocked());
    EXPECT_EQ(turn->LockRecord(), nullptr);

    // With the whole turn closed, the new record becomes the turn's next sibling. A plain record
    // counts as locked without any LockRecord call.
    turn->AddRecord(afterTurn);
    EXPECT_EQ(turn->GetNext(), afterTurn);
    EXPECT_TRUE(afterTurn->IsLocked());

    std::vector<CRecord*> found;
    // The search matches the exact type, so the turn, action and damage are left out although they
    // hold the results. afterTurn has the right type but is a sibling of the record the search
    // starts from.
    turn->FindAll(found, CRecord::TYPE_RECORD);
    EXPECT_EQ(found, (std::vector<CRecord*>{inside, afterDamage})) << "pre-order, own siblings not searched";

    CRecordTextBuffer buffer;
    // AppendLine puts the line break before its text, so the result has no trailing one.
    buffer.Append("a");
    buffer.AppendLine("b");
    EXPECT_EQ(buffer.ToString(), "a\nb");
    delete turn;
}

// A fight of five turns, the last still open:
//   Encounter: the wraith's opening claw, the player takes 3 Fortitude
//   Player:    Slash, 4 Fortitude dealt and taken by the wraith, 4 lost; the player gains 2 Willpower
//   Wraith:    Claw fizzles
//   Player:    Bash, 5 Defense and 1 Fortitude dealt and taken by the wraith
//   Wraith:    Claw, the player takes 2 Willpower (open)
void WriteFight(CEncounterLog& log)
{
    // Adds two closed records side by side in the open action: damage dealt under the dealer's
    // name and damage taken under the taker's. The lock between them keeps the second from nesting
    // in the first.
    auto damage = [&log](const char* dealer, const char* taker, const char* stat, int value) {
        log.Add(new CStatDamage(dealer, stat, value));
        log.LockRecord();
        log.Add(new CStatDamageTaken(taker, stat, value));
        log.LockRecord();
    };
    log.TurnStart("Encounter");
    log.Add(new CComment("Wraith attacks!"));
    log.Add(new CAction("Wraith", "Claw"));
    damage("Wraith", "Player", "Fortitude", 3);
    log.LockRecord();
    log.LockRecord();

    log.TurnStart("Player");
    log.Add(new CAction("Player", "Slash"));
    damage("Player", "Wraith", "Fortitude", 4);
    // The lost points go inside the action, while the gained ones come after its lock and so
    // belong to the turn itself.
    log.Add(new CStatPointsLost("Wraith", "Fortitude", 4));
    log.LockRecord();
    log.Add(new CStatPointsGained("Player", "Willpower", 2));
    log.LockRecord();

    log.TurnStart("Wraith");
    log.Add(new CAction("Wraith", "Claw"));
    log.Add(new CActionFizzled("Wraith", "Claw"));
    // The fizzle is a plain entry, so these two locks close the action and the turn; with one
    // fewer, the following turn would nest in this one.
    log.LockRecord();
    log.LockRecord();

    log.TurnStart("Player");
    log.Add(new CAction("Player", "Bash"));
    damage("Player", "Wraith", "Defense", 5);
    damage("Player", "Wraith", "Fortitude", 1);
    log.LockRecord();
    log.LockRecord();

    // Neither this action nor its turn is closed, so queries and later additions meet an open
    // turn.
    log.TurnStart("Wraith");
    log.Add(new CAction("Wraith", "Claw"));
    damage("Wraith", "Player", "Willpower", 2);
}

struct SQueryCase
{
    const char* name;
    std::function<std::string(CEncounterLog&)> query;
    const char* expected;
};

// Turns an int query into a text one, so that damage sums and action names share one table.
std::function<std::string(CEncounterLog&)> Number(std::function<int(CEncounterLog&)> query)
{
    return [query](CEncounterLog& log) { return std::to_string(query(log)); };
}

// Code that added one to this count would wrap to 0 and find the newest turn instead of none.
const uint32_t LargestCount = std::numeric_limits<uint32_t>::max();

// Count 0 is the newest turn, and an empty owner counts everyone's turns: from 0 to 4 the open
// Claw, Bash, the fizzle, Slash and the opening. One back over all turns is Bash, where the wraith
// takes 5 + 1 = 6; one back among the player's own is Slash, with 4. GetLastTurnDamage and
// GetLastTurnAction look one back among the actor's own turns, hence 4 and "Slash". An empty stat
// adds up all stats, and a count of 5 or more finds no turn.
const std::vector<SQueryCase> QueryCases = {
    {"damage in the actor's turn one back", Number([](CEncounterLog& l) { return l.GetLastTurnDamage("Player", ""); }),
     "4"},
    {"damage of a stat it did not deal",
     Number([](CEncounterLog& l) { return l.GetLastTurnDamage("Player", "Defense"); }), "0"},
    {"damage by another dealer in the turn counts",
     Number([](CEncounterLog& l) { return l.GetTurnDamage(l.GetLastTurn("Encounter", 0), ""); }), "3"},
    {"taken in any turn one back, all stats",
     Number([](CEncounterLog& l) { return l.GetLastTurnDamageTaken("", "Wraith", "", 1); }), "6"},
    {"taken in any turn one back, one stat",
     Number([](CEncounterLog& l) { return l.GetLastTurnDamageTaken("", "Wraith", "Defense", 1); }), "5"},
    {"taken in the owner's turn one back",
     Number([](CEncounterLog& l) { return l.GetLastTurnDamageTaken("Player", "Wraith", "", 1); }), "4"},
    {"taken in the opponent's open turn",
     Number([](CEncounterLog& l) { return l.GetLastTurnDamageTaken("Wraith", "Player", "", 0); }), "2"},
    {"only the named actor's records",
     Number([](CEncounterLog& l) { return l.GetLastTurnDamageTaken("", "Player", "", 1); }), "0"},
    {"oldest turn", Number([](CEncounterLog& l) { return l.GetLastTurnDamageTaken("", "Player", "", 4); }), "3"},
    {"count at the number of turns",
     Number([](CEncounterLog& l) { return l.GetLastTurnDamageTaken("", "Player", "", 5); }), "0"},
    {"largest count",
     Number([](CEncounterLog& l) { return l.GetLastTurnDamageTaken("Player", "Wraith", "", LargestCount); }), "0"},
    {"owner without turns",
     Number([](CEncounterLog& l) { return l.GetLastTurnDamageTaken("Nameless", "Wraith", "", 0); }), "0"},
    {"stat lost", Number([](CEncounterLog& l) { return l.GetLastTurnStatLost("Player", "Wraith", "Fortitude", 1); }),
     "4"},
    {"stat compared case-sensitively",
     Number([](CEncounterLog& l) { return l.GetLastTurnStatLost("Player", "Wraith", "fortitude", 1); }), "0"},
    {"stat gained", Number([](CEncounterLog& l) { return l.GetLastTurnStatGained("", "Player", "Willpower", 3); }),
     "2"},
    {"action one back", [](CEncounterLog& l) { return l.GetLastTurnAction("Player"); }, "Slash"},
    {"action of a fizzled turn", [](CEncounterLog& l) { return l.GetLastTurnAction("Wraith"); }, "Claw"},
    {"fizzled action", [](CEncounterLog& l) { return l.GetLastTurnFizzledAction("Wraith"); }, "Claw"},
    {"no fizzled action", [](CEncounterLog& l) { return l.GetLastTurnFizzledAction("Player"); }, ""},
    {"action of an unknown actor", [](CEncounterLog& l) { return l.GetLastTurnAction("Nameless"); }, ""},
    {"last action that hurt, all stats",
     Number([](CEncounterLog& l) { return l.GetLastDamageTakenInOneAction("Wraith", ""); }), "6"},
    {"last action that hurt, one stat",
     Number([](CEncounterLog& l) { return l.GetLastDamageTakenInOneAction("Wraith", "Fortitude"); }), "1"},
    {"last action that hurt, open turn",
     Number([](CEncounterLog& l) { return l.GetLastDamageTakenInOneAction("Player", ""); }), "2"},
    {"no action hurt that stat",
     Number([](CEncounterLog& l) { return l.GetLastDamageTakenInOneAction("Player", "Defense"); }), "0"},
};

class LogQueryTest : public EncounterLogTest, public ::testing::WithParamInterface<SQueryCase>
{
};

TEST_P(LogQueryTest, AnswersFromThePreparedFight)
{
    WriteFight(log);
    EXPECT_EQ(GetParam().query(log), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fight, LogQueryTest, ::testing::ValuesIn(QueryCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
    {
        if (!std::isalnum(static_cast<unsigned char>(c)))
        {
            c = '_';
        }
    }
    return name;
});

TEST_F(EncounterLogTest, EmptyLogAnswersNothingAndDiscardsRecords)
{
    // No turn is open, so no container can take the record: it is dropped, and the queries below
    // find nothing.
    log.Add(new CStatDamageTaken("Player", "Fortitude", 3));
    log.LockRecord();
    EXPECT_TRUE(screen.pushed.empty());
    EXPECT_EQ(log.GetLastTurn(0), nullptr);
    EXPECT_EQ(log.GetLastTurnDamageTaken("", "Player", "", 0), 0);
    EXPECT_EQ(log.GetLastTurnAction("Player"), "");
    EXPECT_EQ(log.GetLastDamageTakenInOneAction("Player", ""), 0);
    EXPECT_EQ(log.GetCheckDamage("Player", ""), 0);

    WriteFight(log);
    // The fight ends with a turn still open, which Clear has to forget as well.
    log.Clear();
    EXPECT_EQ(log.GetLastTurn(0), nullptr);
    EXPECT_EQ(log.GetLastDamageTakenInOneAction("Player", ""), 0);
}

TEST_F(EncounterLogTest, LastDamageInOneActionSkipsActionsWithoutDamage)
{
    // Each list gives the damage of successive actions in one turn; 0 stands for an action without
    // a damage record. {4, 0, 7, 0} gives 7: going back from the newest action, the first that
    // hurt counts, not the sum 11 or the older 4. Without such an action the answer is 0.
    const std::vector<std::pair<std::vector<int>, int>> cases = {
        {{4, 0, 7, 0}, 7}, {{5, 0}, 5}, {{0}, 0}, {{}, 0}};
    for (const auto& c : cases)
    {
        // Each pass leaves its turn open, so without Clear the next TurnStart would nest in it and
        // earlier damage would still be found.
        log.Clear();
        log.TurnStart("Wraith");
        for (int amount : c.first)
        {
            log.Add(new CAction("Wraith", "Claw"));
            if (amount > 0)
            {
                log.Add(new CStatDamageTaken("Player", "Fortitude", amount));
                log.LockRecord();
            }
            log.LockRecord();
        }
        EXPECT_EQ(log.GetLastDamageTakenInOneAction("Player", ""), c.second) << "actions " << c.first.size();
    }
}

TEST_F(EncounterLogTest, DryRunGoesToTheCheckRecordOnly)
{
    WriteFight(log);
    // Drops the four turns that WriteFight closed, so that anything found here later would come
    // from the dry run.
    screen.pushed.clear();
    const int takenBefore = log.GetLastTurnDamageTaken("", "Player", "", 0);

    log.StartCheck();
    EXPECT_TRUE(log.IsChecking());
    log.Add(new CAction("Player", "Slash"));
    log.Add(new CStatDamageTaken("Wraith", "Fortitude", 7));
    log.LockRecord();
    log.Add(new CStatDamageTaken("Wraith", "Defense", 2));
    log.LockRecord();
    log.Add(new CStatDamageTaken("Player", "Fortitude", 9));
    log.LockRecord();
    log.LockRecord();
    log.FinishCheck();
    EXPECT_FALSE(log.IsChecking());

    EXPECT_TRUE(screen.pushed.empty()) << "the dry run is never shown";
    EXPECT_EQ(log.GetLastTurnDamageTaken("", "Player", "", 0), takenBefore);
    // Bash dealt 5; had the dry run entered the main tree, its newer 2 would be the answer.
    EXPECT_EQ(log.GetLastDamageTakenInOneAction("Wraith", "Defense"), 5) << "main tree untouched";
    EXPECT_EQ(log.GetCheckDamage("Wraith", "Fortitude"), 7);
    EXPECT_EQ(log.GetCheckDamage("Wraith", "Defense"), 2);
    // 7 + 2 = 9; the damage taken by the player is not part of it.
    EXPECT_EQ(log.GetCheckDamage("Wraith", ""), 9);

    log.ClearCheckRecord();
    EXPECT_EQ(log.GetCheckDamage("Wraith", "Fortitude"), 0);

    // The open turn of the main tree takes records again.
    log.Add(new CStatDamageTaken("Player", "Willpower", 1));
    log.LockRecord();
    // 2 + 1 = 3: the check left the wraith's turn open, and the new record went into it.
    EXPECT_EQ(log.GetLastTurnDamageTaken("Wraith", "Player", "", 0), takenBefore + 1);
}

TEST_F(EncounterLogTest, TurnsStartedDuringACheckGoToTheMainTree)
{
    log.StartCheck();
    // A check redirects Add but not TurnStart: the turn appears in the main tree without damage,
    // while the damage lands in the check record, where it counts although it was not locked.
    log.TurnStart("Player");
    log.Add(new CStatDamageTaken("Wraith", "Fortitude", 3));
    log.FinishCheck();

    EXPECT_NE(log.GetLastTurn("Player", 0), nullptr);
    EXPECT_EQ(log.GetLastTurnDamageTaken("Player", "Wraith", "", 0), 0);
    EXPECT_EQ(log.GetCheckDamage("Wraith", ""), 3);
}

TEST_F(EncounterLogTest, ACheckWhoseRecordWasDeletedDiscardsAndThenEnds)
{
    log.TurnStart("Player");
    log.StartCheck();
    log.ClearCheckRecord();
    EXPECT_TRUE(log.IsChecking()) << "deleting the record keeps the flag";
    // Nothing takes this record: the check record is gone, and the flag still keeps it out of the
    // main tree.
    log.Add(new CStatDamageTaken("Wraith", "Fortitude", 3));
    // This lock must not reach the player's turn: if it closed that turn, the damage of 4 added
    // below would not be found in it.
    log.LockRecord();
    EXPECT_EQ(log.GetLastTurnDamageTaken("", "Wraith", "", 0), 0);

    log.FinishCheck();
    EXPECT_FALSE(log.IsChecking());
    log.Add(new CStatDamageTaken("Wraith", "Fortitude", 4));
    log.LockRecord();
    EXPECT_EQ(log.GetLastTurnDamageTaken("", "Wraith", "", 0), 4);
}
}
