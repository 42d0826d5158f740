// Time to save and to load a full game tree: the seven top-level participants with the branches
// a late game holds (every item, achievement, quest, scripted event and statistic), written
// enciphered through the crash-safe path and read back with the load cascade.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Platform/FileUtils.h"
#include "SaveData/SaveDataFile.h"
#include "SaveData/SaveDataInterface.h"
#include "SaveData/SaveDataManager.h"

namespace
{
// Joins the prefix and the unpadded decimal index, so Name("Slot", 3) gives "Slot3". Distinct
// indices under one prefix give distinct keys, which keeps entries of the same chunk from
// overwriting each other.
std::string Name(const char* prefix, int index)
{
    return prefix + std::to_string(index);
}

// Re-reads every value of its chunk, as the participants' load hooks do.
class CReadingParticipant : public CSaveDataInterface
{
public:
    explicit CReadingParticipant(const std::string& name) : CSaveDataInterface(name) {}

    void OnLoadData() override { _seen = Walk(GetDataChunk()); }

    // Counts the elements below the chunk, depth first. A nested chunk counts as one element
    // itself and then adds its contents, so a chunk holding two values adds three. The chunk
    // passed in is not counted, and an empty one gives 0.
    static uint32_t Walk(const CSaveData* chunk)
    {
        uint32_t count = 0;
        for (const ISaveDataElement* element = chunk->GetNextElement(nullptr); element != nullptr;
             element = element->GetNext())
        {
            ++count;
            // The type tag is what makes the downcast valid: only an element tagged as a chunk may
            // be cast to the element class that holds a CSaveData pointer.
            if (element->GetType() == SAVE_DATA_TYPE_CHUNK)
            {
                count += Walk(static_cast<const CSaveDataElement<CSaveData*>*>(element)->GetValue());
            }
        }
        return count;
    }

    uint32_t _seen = 0;
};

// Creates and registers the seven participants on the first call; later calls return the same
// vector without registering again. The objects are kept for the life of the process.
std::vector<CReadingParticipant*>& Participants()
{
    static std::vector<CReadingParticipant*> participants;
    if (participants.empty())
    {
        for (const char* name :
             {"Inventory", "Player", "Achievements", "Quests", "ScriptedEvents", "Plot", "StatisticData"})
        {
            participants.push_back(new CReadingParticipant(name));
            participants.back()->RegisterSaveDataInterface();
        }
    }
    return participants;
}

// Writes the synthetic game into the manager's tree, which must be initialised first. All keys and
// values come from fixed loops, so each run of the program measures the same data.
void FillGameTree(CSaveDataManager* manager)
{
    const char* itemTypes[] = {"weapon", "garb", "accessory", "valuable", "misc"};
    CSaveData* inventory = manager->GetSaveData("Inventory");
    for (int type = 0; type < 5; ++type)
    {
        CSaveData* items = inventory->GetChunk(itemTypes[type]);
        for (int item = 0; item < 39; ++item)
        {
            // Amounts cycle through 1 to 4, so item 5 gets 2. The five types with 39 items each
            // make 195 entries, the same number as the "Items" statistics below.
            items->SetValue(Name("ItemOfAKindWithALongName", item), 1 + item % 4);
        }
    }

    CSaveData* player = manager->GetSaveData("Player");
    player->SetValue("Currency", 18250);
    player->SetValue("Defeated", false);
    const char* stats[] = {"Fortitude", "Defense", "Willpower", "MaxFortitude", "MaxDefense", "MaxWillpower",
                           "Initiative", "Luck"};
    for (const char* stat : stats)
    {
        CSaveData* chunk = player->GetChunk(stat);
        chunk->SetValue("BaseValue", 40);
        chunk->SetValue("Value", 52);
    }
    CSaveData* locations = player->GetChunk("Locations");
    locations->SetValue("CurrentLocation", "SnowCoveredFoothills");
    locations->SetValue("NextLocation0", "IceMeltStreams");
    locations->SetValue("NextLocation1", "AboriginalCrypt");
    for (const char* container : {"AvailableCombatSkills", "AvailablePassiveSkills", "AvailableFreeSkills"})
    {
        CSaveData* skills = player->GetChunk(container);
        for (int skill = 0; skill < 32; ++skill)
        {
            skills->SetValue(Name("SkillNamedLikeTheScripts", skill), 1 + skill % 3);
        }
    }
    CSaveData* slots = player->GetChunk("SkillSlots");
    for (int slot = 0; slot < 10; ++slot)
    {
        // Slot 3 holds "SkillNamedLikeTheScripts3". The ten slots refer to indices 0 to 9, which
        // lie inside the 32 skills written to each container above.
        slots->SetValue(Name("Slot", slot), Name("SkillNamedLikeTheScripts", slot));
    }

    CSaveData* achievements = manager->GetSaveData("Achievements");
    for (int achievement = 0; achievement < 155; ++achievement)
    {
        CSaveData* chunk = achievements->GetChunk(Name("AchievementForSomething", achievement));
        chunk->SetValue("ProgressCounter", achievement * 3);
        // Unlocked follows the parity of the index, not the counter: achievement 5 has a counter
        // of 15 and stays locked. The values only need to vary, since nothing here evaluates them.
        chunk->SetValue("Unlocked", achievement % 2 == 0);
        chunk->SetValue("ProgressTarget", 10);
        chunk->SetValue("Synchronised", true);
        chunk->SetValue("UnlockedAtLocation", "SnowCoveredFoothills");
    }
    CSaveData* quests = manager->GetSaveData("Quests");
    for (int quest = 0; quest < 64; ++quest)
    {
        CSaveData* chunk = quests->GetChunk(Name("QuestOfTheStory", quest));
        chunk->SetValue("Received", true);
        chunk->SetValue("Completed", quest % 3 == 0);
    }
    CSaveData* events = manager->GetSaveData("ScriptedEvents");
    for (int event = 0; event < 42; ++event)
    {
        events->GetChunk(Name("ScriptedEventAtAPlace", event))->SetValue("Checked", event % 2 == 1);
    }

    CSaveData* plot = manager->GetSaveData("Plot");
    plot->SetValue("Chapter", 6);
    plot->SetValue("Step", 4);
    plot->SetValue("LocationCounter", 2);
    plot->SetValue("TutorialActive", false);
    for (int lesson = 0; lesson < 20; ++lesson)
    {
        plot->SetValue(Name("TaughtLesson", lesson), true);
    }
    for (int trade = 0; trade < 6; ++trade)
    {
        plot->SetValue(Name("GoodsTraded", trade), trade % 2 == 0);
    }

    CSaveData* statistics = manager->GetSaveData("StatisticData");
    // Each row gives a chunk, the key prefix of its entries and their number. The rows add up to
    // 419 entries, each a chunk of its own with three values, so changing a count here shifts the
    // measured size noticeably.
    const struct
    {
        const char* chunk;
        const char* prefix;
        int count;
    } groups[] = {{"Locations", "LocationInARing", 69}, {"Items", "ItemOfAKindWithALongName", 195},
                  {"CombatSkills", "SkillNamedLikeTheScripts", 32}, {"Enemies", "EnemyOfTheWastes", 123}};
    for (const auto& group : groups)
    {
        CSaveData* chunk = statistics->GetChunk(group.chunk);
        for (int i = 0; i < group.count; ++i)
        {
            CSaveData* entry = chunk->GetChunk(Name(group.prefix, i));
            entry->SetValue("Count", i + 1);
            entry->SetValue("FirstChapter", i % 8);
            entry->SetValue("Seen", true);
        }
    }
}

// Counts the manager's current tree, adding 1 for each participant's own chunk because Walk leaves
// out the chunk it is given. The names must stay in step with those in Participants, or the
// reported count no longer covers the whole tree.
uint32_t CountElements()
{
    uint32_t count = 0;
    for (const char* name :
         {"Inventory", "Player", "Achievements", "Quests", "ScriptedEvents", "Plot", "StatisticData"})
    {
        count += 1 + CReadingParticipant::Walk(CSaveDataManager::GetInstance()->GetSaveData(name));
    }
    return count;
}

// The library may call a benchmark function several times while it settles on an iteration count,
// and all four benchmarks call this, so the flag limits set-up and filling to the first call.
void PrepareGame()
{
    static bool prepared = false;
    if (!prepared)
    {
        CSaveDataManager* manager = CSaveDataManager::GetInstance();
        manager->Init();
        Participants();
        FillGameTree(manager);
        prepared = true;
    }
}

void BM_SaveFullGame(benchmark::State& state)
{
    PrepareGame();
    for (auto _ : state)
    {
        CSaveDataManager::GetInstance()->Save("Progress");
    }
    // The counters are worked out after the loop, outside the timed part. This file_size overload
    // throws if the save file does not exist.
    state.counters["elements"] = CountElements();
    state.counters["bytes"] = static_cast<double>(
        std::filesystem::file_size(CSaveDataFile::GetFilePath("Progress")));
}
BENCHMARK(BM_SaveFullGame)->Unit(benchmark::kMicrosecond);

void BM_LoadFullGame(benchmark::State& state)
{
    PrepareGame();
    // Writes the file before timing starts, so this benchmark also works when a filter runs it
    // alone.
    CSaveDataManager::GetInstance()->Save("Progress");
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CSaveDataManager::GetInstance()->Load("Progress"));
    }
    state.counters["elements"] = CountElements();
}
BENCHMARK(BM_LoadFullGame)->Unit(benchmark::kMicrosecond);

// The text alone, without the file system: what the save and load cost beyond the disk.
void BM_WriteTextOnly(benchmark::State& state)
{
    PrepareGame();
    CSaveDataManager::GetInstance()->Save("Progress");
    CSaveDataFile file("Progress");
    // Reads the saved tree into this file object once, untimed; the loop then only turns that tree
    // into text.
    file.Load();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CSaveDataFile::WriteText(*file.GetSaveData()));
    }
}
BENCHMARK(BM_WriteTextOnly)->Unit(benchmark::kMicrosecond);

void BM_ReadTextOnly(benchmark::State& state)
{
    PrepareGame();
    CSaveDataManager::GetInstance()->Save("Progress");
    CSaveDataFile file("Progress");
    file.Load();
    const std::string text = CSaveDataFile::WriteText(*file.GetSaveData());
    for (auto _ : state)
    {
        // ReadText takes a mutable pointer, so each pass gets its own copy and the source text
        // stays intact. The copy, and building and destroying the tree, are part of the measured
        // time.
        std::string buffer = text;
        CSaveData tree;
        CSaveDataFile::ReadText(&buffer[0], buffer.size(), tree);
        benchmark::DoNotOptimize(tree.GetElementCount());
    }
}
BENCHMARK(BM_ReadTextOnly)->Unit(benchmark::kMicrosecond);
} // namespace

// A main of its own instead of the library's macro, because the writable path has to be set before
// the first benchmark saves.
int main(int argc, char** argv)
{
    // mkdtemp replaces the six trailing X characters in place, so this must be a writable array.
    // The returned pointer refers to the same array, which therefore has to outlive folder.
    char pattern[] = "/tmp/galdmere-bench-savedata-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (folder == nullptr)
    {
        return 1;
    }
    cocos2d::FileUtils::getInstance()->setWritablePath(folder);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // With an error code passed in, a failed clean-up does not throw, and the program still
    // returns 0 after the benchmarks have run.
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return 0;
}
