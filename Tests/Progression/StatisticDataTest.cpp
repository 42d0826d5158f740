/*
 * Checks how the statistics count happenings, where the counts land in the save data, and how the
 * queries for completeness read them. Each test has a world of its own but writes to the save
 * manager's single "StatisticData" tree, which the fixture clears before the test. The expected
 * totals follow from the fixture scripts, so a change there can break the numbers here.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgressionWorld.h"
#include "SaveData/SaveDataManager.h"

namespace
{
using Texts = std::vector<std::string>;
using namespace Progression;

class StatisticDataTest : public FixtureWorldTest
{
protected:
    CStatisticData& Statistics() { return _world->statisticData; }
    CSaveData* Root() { return CSaveDataManager::GetInstance()->GetSaveData("StatisticData"); }

    // The int element at the end of a path of nested chunks, as text; "-" when any part is missing.
    std::string At(const Texts& path)
    {
        CSaveData* chunk = Root();
        // Stops before the last name, which is the element itself. Each chunk is looked up with
        // FindElement first, because asking GetChunk for a missing one would create it and spoil
        // the checks that nothing was written.
        for (size_t i = 0; i + 1 < path.size(); ++i)
        {
            if (!chunk->FindElement(path[i]))
                return "-";
            chunk = chunk->GetChunk(path[i]);
        }
        return ElementText(chunk, path.back());
    }
};

struct SCountCase
{
    const char* what;
    // A pointer to the counting method, so one loop can drive every kind of count.
    void (CStatisticData::*count)(const std::string&);
    const char* name;
    int times;
    // The nested chunks below "StatisticData"; the element is named after the counted name.
    Texts chunks;
    std::string expected;
};

TEST_F(StatisticDataTest, CountsOnlyTheirKeysUnderTheirChunks)
{
    using S = CStatisticData;
    const Texts explored = {"Locations", "Explored"};
    const Texts potions = {"Items", "Potions", "Used"};
    const Texts combat = {"Skills", "Combat", "Learned"};
    const Texts passive = {"Skills", "Passive", "Learned"};
    const SCountCase cases[] = {
        {"an ordinary location explored twice", &S::OnLocationExplored, "Crossroads", 2, explored, "2"},
        {"a story location is not counted", &S::OnLocationExplored, "Hazelhedge", 1, explored, "-"},
        {"a potion used", &S::OnPotionUsed, "PotionRed", 1, potions, "1"},
        {"an item that is no potion", &S::OnPotionUsed, "Longsword", 1, potions, "-"},
        {"a combat skill learned", &S::OnCombatSkillLearned, "Backstab", 1, combat, "1"},
        {"MimicShot is never counted", &S::OnCombatSkillLearned, "MimicShot", 1, combat, "-"},
        {"a passive skill learned", &S::OnPassiveSkillLearned, "Vengeance", 1, passive, "1"},
        {"a hidden effect is not counted", &S::OnPassiveSkillLearned, "Curse", 1, passive, "-"},
        {"a name of another kind is not counted", &S::OnCombatSkillLearned, "Vengeance", 1, combat, "-"},
    };
    for (const SCountCase& c : cases)
    {
        // Only the save data is emptied between rows while the statistics object stays the same,
        // so no two rows that are counted share a name.
        Root()->Clear();
        for (int i = 0; i < c.times; ++i)
            (Statistics().*c.count)(c.name);
        Texts path = c.chunks;
        path.push_back(c.name);
        EXPECT_EQ(At(path), c.expected) << c.what;
        // A name that is not counted creates no chunk either.
        if (c.expected == "-")
        {
            EXPECT_EQ(Root()->GetElementCount(), 0u) << c.what;
        }
    }
}

TEST_F(StatisticDataTest, AnElementOfAnotherTypeIsLeftAlone)
{
    // Plants a bool where the int count would go. Counting must neither overwrite it nor add a
    // second element of the same name.
    CSaveData* explored = Root()->GetChunk("Locations")->GetChunk("Explored");
    explored->PushElement(new CSaveDataElement<bool>("Crossroads", true));
    Statistics().OnLocationExplored("Crossroads");
    EXPECT_EQ(ElementText(explored, "Crossroads"), "true");
    EXPECT_EQ(explored->GetElementCount(), 1u);
}

TEST_F(StatisticDataTest, QueriesAnswerFromTheCounts)
{
    CStatisticData& s = Statistics();
    EXPECT_FALSE(s.AllLocationsExplored());
    s.OnLocationExplored("Crossroads");
    EXPECT_FALSE(s.AllLocationsExplored());
    s.OnLocationExplored("Marsh");
    EXPECT_TRUE(s.AllLocationsExplored()) << "the story location does not count";

    s.OnPotionUsed("PotionBlue");
    EXPECT_FALSE(s.AllPotionTypesUsed());
    s.OnPotionUsed("PotionRed");
    EXPECT_TRUE(s.AllPotionTypesUsed());

    // The limit lies just above 50: the 51st learning tips it. Backstab alone is enough, although
    // ChipShot was never learned, so the query looks at a count and not at each skill.
    for (int i = 0; i < 50; ++i)
        s.OnCombatSkillLearned("Backstab");
    EXPECT_FALSE(s.AllCombatSkillsLearned()) << "50 is not enough";
    s.OnCombatSkillLearned("Backstab");
    EXPECT_TRUE(s.AllCombatSkillsLearned());

    // Bulwark has one level and Vengeance three: four learnings of any mix.
    for (const char* skill : {"Vengeance", "Vengeance", "Vengeance"})
    {
        s.OnPassiveSkillLearned(skill);
        EXPECT_FALSE(s.AllPassiveSkillsLearned());
    }
    // Vengeance has only three levels and Bulwark is never learned, yet the fourth learning
    // completes the set: the sum is compared with 1 + 3 = 4, not each effect with its own maximum.
    s.OnPassiveSkillLearned("Vengeance");
    EXPECT_TRUE(s.AllPassiveSkillsLearned());

    // The scripts ask the same questions through the script object.
    EXPECT_EQ(Evaluate(*_world, "StatisticData:AllCombatSkillsLearned()"), "true");
    EXPECT_EQ(Evaluate(*_world, "StatisticData:AllPotionTypesUsed()"), "true");
}

TEST_F(StatisticDataTest, WithoutKeysNothingIsMissing)
{
    // Made without a world or loaded scripts, so it has no keys. The first three queries hold
    // because nothing is left to miss, while the combat skills need a number of learnings that 0
    // doesn't reach.
    CStatisticData empty;
    EXPECT_TRUE(empty.AllLocationsExplored());
    EXPECT_TRUE(empty.AllPotionTypesUsed());
    EXPECT_TRUE(empty.AllPassiveSkillsLearned());
    EXPECT_FALSE(empty.AllCombatSkillsLearned());
    empty.OnLocationExplored("Crossroads");
    EXPECT_EQ(Root()->GetElementCount(), 0u);
}

TEST_F(StatisticDataTest, WritingAllLocationsDropsOldElementsOnlyWhenThereAreMoreThanKeys)
{
    CSaveData* explored = Root()->GetChunk("Locations")->GetChunk("Explored");
    Statistics().OnLocationExplored("Crossroads");
    explored->PushElement(new CSaveDataElement<int>("RetiredPlace", 4));
    // Crossroads and RetiredPlace make two elements for two keys, which is not more, so both stay
    // and Marsh is added with 0, giving three.
    Statistics().SaveAllLocationsData();
    EXPECT_EQ(explored->GetElementCount(), 3u);
    EXPECT_EQ(ElementText(explored, "RetiredPlace"), "4") << "two elements for two keys are kept";
    EXPECT_EQ(ElementText(explored, "Marsh"), "0");

    // Now three elements face two keys, so the chunk is rebuilt from the keys alone: RetiredPlace
    // goes, and Crossroads keeps its count of 1.
    Statistics().SaveAllLocationsData();
    EXPECT_EQ(explored->GetElementCount(), 2u) << "three elements for two keys are rewritten";
    EXPECT_EQ(ElementText(explored, "RetiredPlace"), "-");
    EXPECT_EQ(ElementText(explored, "Crossroads"), "1");
}
} // namespace
