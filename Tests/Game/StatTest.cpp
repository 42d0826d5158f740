/*
 * Checks how a stat's value is computed, reported to its owner, looked up by name and saved. A
 * table of cases drives one parameterized test: the base value is set, the steps run in order, and
 * the value is read with and without the stack. The callback tests use an owner that logs what it
 * hears as text, so that order and arguments are compared together. The save tests give a stat a
 * parent chunk and inspect the element written there, or alter it behind the stat's back before
 * loading.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "Game/Stat.h"
#include "Game/StatsOwner.h"
#include "SaveData/SaveDataElement.h"
#include "SaveData/SaveDataInterface.h"
#include "SaveData/SaveDataManager.h"

namespace
{
// One change made to a stat before its value is read: the running adjusters or a stack push.
struct SStep
{
    enum EKind
    {
        APPLY_BONUS,
        APPLY_MODIFIER,
        PUSH_BONUS,
        PUSH_MODIFIER,
        SET,
    } kind;
    // For APPLY_MODIFIER this is a percentage change, so -10 scales by 0.9; for PUSH_MODIFIER it
    // is the percentage kept, so 50 halves the value. Bonuses and SET drop any fraction, because
    // ApplyStep casts them to int.
    float amount;
};

struct SValueCase
{
    // Becomes part of the test's name once characters other than letters and digits are
    // underscores, so names must still differ after that replacement.
    const char* name;
    int baseValue;
    std::vector<SStep> steps;
    // The rounded result of base value, bonus sum and multiplier alone; pushes and SET must leave
    // it unchanged.
    int ignoringStack;
    int value;
};

// The bonus sum joins the base before the multiplier: (10 + 1) * 0.75 = 8.25 gives 8. Stack
// entries then act on that result in push order: 20 * 0.9 = 18, 18 - 5 = 13, and 50 percent of 13
// is 6.5, which rounds to 7. In the last case Set(4) on 10 leaves the entries -10 and +4, so a
// later +50 percent gives 15 - 10 + 4 = 9.
const std::vector<SValueCase> ValueCases = {
    {"fresh stat", 0, {}, 0, 0},
    {"base only", 20, {}, 20, 20},
    {"worked example multiplier", 20, {{SStep::APPLY_MODIFIER, -10}}, 18, 18},
    {"worked example bonus", 20, {{SStep::APPLY_MODIFIER, -10}, {SStep::PUSH_BONUS, -5}}, 18, 13},
    {"worked example factor rounds 6.5 up",
     20,
     {{SStep::APPLY_MODIFIER, -10}, {SStep::PUSH_BONUS, -5}, {SStep::PUSH_MODIFIER, 50}},
     18,
     7},
    {"bonus sum before the multiplier", 10, {{SStep::APPLY_BONUS, 1}, {SStep::APPLY_MODIFIER, -25}}, 8, 8},
    {"negative half rounds away from zero", -3, {{SStep::APPLY_MODIFIER, -50}}, -2, -2},
    {"positive half rounds away from zero", 3, {{SStep::APPLY_MODIFIER, -50}}, 2, 2},
    {"stack below zero is not clamped", 5, {{SStep::PUSH_BONUS, -8}}, 5, -3},
    {"negative running value scaled", 5, {{SStep::PUSH_BONUS, -8}, {SStep::PUSH_MODIFIER, 50}}, 5, -2},
    {"bonus pushed after a factor is not scaled", 10, {{SStep::PUSH_MODIFIER, 50}, {SStep::PUSH_BONUS, 3}}, 10, 8},
    {"bonus pushed before a factor is scaled", 10, {{SStep::PUSH_BONUS, 3}, {SStep::PUSH_MODIFIER, 50}}, 10, 7},
    {"fractional factor", 100, {{SStep::PUSH_MODIFIER, 33.9f}}, 100, 34},
    {"zero factor", 40, {{SStep::PUSH_MODIFIER, 0}, {SStep::PUSH_BONUS, 2}}, 40, 2},
    {"removed modifier and bonus", 10,
     {{SStep::APPLY_MODIFIER, 50}, {SStep::APPLY_BONUS, 4}, {SStep::APPLY_MODIFIER, -50}, {SStep::APPLY_BONUS, -4}},
     10, 10},
    {"set then the multiplier moves the value", 10, {{SStep::SET, 4}, {SStep::APPLY_MODIFIER, 50}}, 15, 9},
};

void ApplyStep(CStat& stat, const SStep& step)
{
    switch (step.kind)
    {
    case SStep::APPLY_BONUS:
        stat.ApplyBonus(static_cast<int>(step.amount));
        break;
    case SStep::APPLY_MODIFIER:
        stat.ApplyModifier(step.amount);
        break;
    case SStep::PUSH_BONUS:
        stat.PushBonus(static_cast<int>(step.amount));
        break;
    case SStep::PUSH_MODIFIER:
        stat.PushModifier(step.amount);
        break;
    case SStep::SET:
        stat.Set(static_cast<int>(step.amount));
        break;
    }
}

class StatValueTest : public ::testing::TestWithParam<SValueCase>
{
};

TEST_P(StatValueTest, ScalesRoundsAndAppliesTheStackInPushOrder)
{
    const SValueCase& c = GetParam();
    CStat stat;
    // The base value comes before the steps because SET works from the value the stat has at that
    // moment.
    stat.SetBaseValue(c.baseValue);
    for (const SStep& step : c.steps)
    {
        ApplyStep(stat, step);
    }
    EXPECT_EQ(stat.GetIgnoringStack(), c.ignoringStack);
    EXPECT_EQ(stat.Get(), c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, StatValueTest, ::testing::ValuesIn(ValueCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
    {
        // GoogleTest accepts only letters, digits and underscores in these names. The cast is
        // needed since isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c)))
        {
            c = '_';
        }
    }
    return name;
});

// Remembers every callback in order as "kind amount name".
class CRecordingOwner : public CStatsOwner
{
public:
    void OnStatBonusPushed(int amount, CStat* stat) override { Note("bonus", amount, stat); }
    void OnStatValueChanged(int value, CStat* stat) override { Note("changed", value, stat); }
    void OnStatModified(int percent, CStat* stat) override { Note("modified", percent, stat); }

    std::vector<std::string> calls;

private:
    void Note(const char* kind, int amount, CStat* stat)
    {
        calls.push_back(std::string(kind) + " " + std::to_string(amount) + " " + stat->GetName());
    }
};

// The entries on the stack, seen through what they do to 0.
int StackEffectOnZero(CStat& stat)
{
    int value = 0;
    // Starting from 0 leaves out the base value, bonus sum and multiplier. Factors have nothing to
    // scale until a bonus has been applied.
    stat.Apply(value);
    return value;
}

TEST(StatCallbacks, PushesReportToTheOwnerAndSetReportsOnlyTheNewValue)
{
    CRecordingOwner owner;
    CStat stat;
    // Registration supplies both the name seen in the log and the link through which the callbacks
    // arrive.
    owner.RegisterStat(&stat, "Fortitude");
    stat.SetBaseValue(12);

    stat.Set(7);
    EXPECT_EQ(stat.Get(), 7);
    EXPECT_EQ(StackEffectOnZero(stat), -5) << "Set leaves the two entries -12 and +7";
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"changed 7 Fortitude"}));

    owner.calls.clear();
    const size_t entries = stat.GetStackSize();
    stat.PushBonus(0);
    EXPECT_EQ(stat.GetStackSize(), entries) << "a push of nothing is heard but keeps no entry";
    stat.PushBonus(-3);
    stat.PushModifier(33.9f);
    stat.PushModifier(-12.7f);
    stat.PushModifier(0.0f);
    // The owner is told the percentage cut toward zero, 33.9 as 33 and -12.7 as -12, while the
    // value itself uses the full factor: the table expects 34 from 100 at 33.9.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"bonus 0 Fortitude", "bonus -3 Fortitude",
                                                     "modified 33 Fortitude", "modified -12 Fortitude",
                                                     "modified 0 Fortitude"}));
    EXPECT_EQ(stat.Get(), 0) << "the zero factor stays on the stack";

    owner.calls.clear();
    stat.ApplyBonus(5);
    stat.ApplyModifier(10);
    stat.SetBaseValue(3);
    stat.Clear();
    EXPECT_TRUE(owner.calls.empty()) << "adjusters, base value and Clear make no callback";
    EXPECT_EQ(stat.GetBaseValue(), 3);
    // (3 + 5) * 1.1 = 8.8, which rounds to 9.
    EXPECT_EQ(stat.GetIgnoringStack(), 9) << "Clear keeps the base value, bonus sum and multiplier";
    EXPECT_EQ(stat.Get(), 9);
}

TEST(StatCallbacks, WithoutAnOwnerPushesAndSetStillWork)
{
    CStat stat;
    stat.PushBonus(4);
    stat.PushModifier(50.0f);
    // 0 + 4 = 4, halved to 2; Set must then reach -6 whatever the stack already holds.
    EXPECT_EQ(stat.Get(), 2);
    stat.Set(-6);
    EXPECT_EQ(stat.Get(), -6);
}

class CTestOwner : public CStatsOwner
{
public:
    void GeneratedRegisterStats() override
    {
        RegisterStat(&fortitude, "Fortitude");
        RegisterStat(&defense, "Defense");
        // A repeated name is still registered and counted, but a lookup finds the earlier stat.
        RegisterStat(&duplicate, "Fortitude");
    }

    CStat fortitude;
    CStat defense;
    CStat duplicate;
};

TEST(StatsOwner, RegistersInOrderAndFindsTheFirstExactName)
{
    CTestOwner owner;
    owner.RegisterStats();

    ASSERT_EQ(owner.GetStats().size(), 3u);
    EXPECT_EQ(owner.GetStats()[1], &owner.defense);
    EXPECT_EQ(owner.defense.GetOwner(), &owner);
    EXPECT_EQ(owner.defense.GetChunkName(), "Defense");
    EXPECT_EQ(owner.GetStat("Fortitude"), &owner.fortitude);
    EXPECT_EQ(owner.GetStat("fortitude"), nullptr);
    EXPECT_EQ(owner.GetStat("Luck"), nullptr);
    EXPECT_EQ(owner.GetStat(nullptr), nullptr);

    owner.fortitude.SetBaseValue(10);
    owner.fortitude.PushBonus(-4);
    owner.defense.PushModifier(50.0f);
    owner.defense.SetBaseValue(8);
    // Before this the stacks give 10 - 4 = 6 and half of 8 = 4; afterwards the bare base values
    // are back.
    owner.ClearStats();
    EXPECT_EQ(owner.fortitude.Get(), 10);
    EXPECT_EQ(owner.defense.Get(), 8);
}

TEST(StatName, NullNameKeepsThePreviousName)
{
    CStat stat;
    EXPECT_STREQ(stat.GetName(), "");
    stat.SetName("Luck");
    stat.SetName(nullptr);
    EXPECT_STREQ(stat.GetName(), "Luck");
    EXPECT_EQ(stat.GetChunkName(), "Luck");
}

// A stand-in for the actor: the parent participant whose chunk holds the stat chunks. It is never
// registered with the save manager, so nothing of it outlives the test in the manager's list.
class CTestParticipant : public CSaveDataInterface
{
public:
    explicit CTestParticipant(const std::string& chunk) : CSaveDataInterface(chunk) {}
    ~CTestParticipant() = default;
};

// Names the stat through an owner but leaves it detached from the parent, so that each test
// decides whether saving is connected.
class StatSaveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A chunk name of its own per test, so that the shared game tree holds nothing earlier.
        const std::string chunk = std::string("StatSaveTest_") +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        _parent = std::make_unique<CTestParticipant>(chunk);
        _owner.RegisterStat(&_stat, "Willpower");
    }

    // Looks the chunk up afresh on each call. The unregistered test uses the result without a null
    // check, so a chunk must come back there too.
    CSaveData* StatChunk() { return _parent->GetDataChunk()->GetChunk("Willpower"); }

    // Declared before the stat, so it is destroyed after it; the stat is handed a raw pointer to
    // this parent.
    std::unique_ptr<CTestParticipant> _parent;
    CRecordingOwner _owner;
    CStat _stat;
};

TEST_F(StatSaveTest, UnregisteredStatWritesNothing)
{
    _stat.SetBaseValue(9);
    EXPECT_EQ(_stat.GetBaseValue(), 9);
    EXPECT_EQ(StatChunk()->GetElementCount(), 0u);
}

TEST_F(StatSaveTest, BaseValueIsTheOnlyElementAndIsOverwrittenInPlace)
{
    _stat.RegisterSaveDataInterface(_parent.get());
    _stat.SetBaseValue(9);
    _stat.ApplyBonus(3);
    _stat.PushBonus(-2);
    _stat.SetBaseValue(11);

    CSaveData* chunk = StatChunk();
    ASSERT_EQ(chunk->GetElementCount(), 1u);
    const ISaveDataElement* element = chunk->FindElement("BaseValue");
    ASSERT_NE(element, nullptr);
    // The type must be confirmed before the static_cast below, which checks nothing itself.
    ASSERT_EQ(element->GetType(), SAVE_DATA_TYPE_INT);
    EXPECT_EQ(static_cast<const CSaveDataElement<int>*>(element)->GetValue(), 11);
}

TEST_F(StatSaveTest, LoadReadsAnIntBaseValueWithoutWritingBack)
{
    _stat.RegisterSaveDataInterface(_parent.get());
    _stat.SetBaseValue(4);
    // Changes the stored element directly, so the stat still holds 4 and a 27 after loading can
    // only have come from the chunk.
    static_cast<CSaveDataElement<int>*>(StatChunk()->FindElement("BaseValue"))->SetValue(27);

    _stat.LoadData();
    EXPECT_EQ(_stat.GetBaseValue(), 27);
    EXPECT_EQ(_stat.Get(), 27);
    EXPECT_TRUE(_owner.calls.empty());

    StatChunk()->Clear();
    _stat.LoadData();
    EXPECT_EQ(_stat.GetBaseValue(), 27) << "a missing element keeps the base value";
    EXPECT_EQ(StatChunk()->GetElementCount(), 0u) << "nothing is written while loading";
}

TEST_F(StatSaveTest, BaseValueOfAnotherTypeIsIgnoredBothWays)
{
    _stat.RegisterSaveDataInterface(_parent.get());
    // The string is in place before the stat writes. SetBaseValue must change only the stat, and
    // loading must not parse "12" into 12, so 5 stays.
    StatChunk()->SetValue("BaseValue", std::string("12"));
    _stat.SetBaseValue(5);

    _stat.LoadData();
    EXPECT_EQ(_stat.GetBaseValue(), 5);
    const ISaveDataElement* element = StatChunk()->FindElement("BaseValue");
    ASSERT_EQ(element->GetType(), SAVE_DATA_TYPE_STRING);
    EXPECT_EQ(static_cast<const CSaveDataElement<std::string>*>(element)->GetValue(), "12");
    EXPECT_EQ(StatChunk()->GetElementCount(), 1u);
}
}
