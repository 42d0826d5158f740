/*
 * Kills a saving process at random moments and checks that the save file holds one whole save each
 * time. The test forks a child that writes numbered generations without end and reports each
 * number through a pipe; the parent kills it, drains the pipe and reads the file back. Writer and
 * checker build the content from the number alone, so the number found in the file is enough to
 * judge the rest. The generation found is where the next round starts.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "SaveData/SaveDataFile.h"
#include "SaveData/SaveDataManager.h"
#include "SaveDataTestFolder.h"

namespace
{
// Each generation's save differs in size and shape, so a torn or mixed file cannot pass the checks.
std::size_t PayloadSize(int generation)
{
    // The product is taken before the remainder, so sizes run from 200 to 20199 and jump about:
    // generation 1 gives 8119, 2 gives 16038, 3 drops to 3957.
    return 200 + static_cast<std::size_t>(generation) * 7919 % 20000;
}

int ItemCount(int generation)
{
    return 1 + generation % 97;
}

void FillGeneration(CSaveData* chunk, int generation)
{
    // Without this, items of a larger earlier generation would stay: 96 has 97 items, 97 has one.
    chunk->Clear();
    chunk->SetValue("Generation", generation);
    chunk->SetValue("Payload", std::string(PayloadSize(generation), static_cast<char>('a' + generation % 26)));
    CSaveData* items = chunk->GetChunk("Items");
    for (int i = 0; i < ItemCount(generation); ++i)
    {
        items->SetValue("Item" + std::to_string(i), generation);
    }
    // Set last, so a file cut before its end lacks it.
    chunk->SetValue("End");
}

// The generation the file holds, or -1 when it is not one complete save.
int CheckSave()
{
    CSaveDataFile file("Progress");
    if (!file.Load())
    {
        return -1;
    }
    CSaveData* chunk = file.GetSaveData()->GetChunk("Crash");
    const auto* generation = static_cast<const CSaveDataElement<int>*>(chunk->FindElement("Generation"));
    const auto* payload = static_cast<const CSaveDataElement<std::string>*>(chunk->FindElement("Payload"));
    // The casts above are unchecked, so the types are tested before either value is read.
    if (generation == nullptr || generation->GetType() != SAVE_DATA_TYPE_INT || payload == nullptr ||
        payload->GetType() != SAVE_DATA_TYPE_STRING || !chunk->HasValue("End"))
    {
        return -1;
    }
    const int g = generation->GetValue();
    const bool whole = payload->GetValue() == std::string(PayloadSize(g), static_cast<char>('a' + g % 26)) &&
                       chunk->GetChunk("Items")->GetElementCount() == static_cast<uint32_t>(ItemCount(g));
    return whole ? g : -1;
}

[[noreturn]] void SaveForever(int firstGeneration, int reportFd)
{
    CSaveData* chunk = CSaveDataManager::GetInstance()->GetSaveData("Crash");
    for (int generation = firstGeneration;; ++generation)
    {
        FillGeneration(chunk, generation);
        CSaveDataManager::GetInstance()->Save("Progress");
        // Reported only once Save has returned: this generation is complete on disk.
        if (write(reportFd, &generation, sizeof(generation)) != sizeof(generation))
        {
            // Ends without running the exit handlers or flushing the stdio buffers copied from the
            // parent.
            _exit(1);
        }
    }
}
} // namespace

TEST(SaveCrashSafetyTest, KilledWhileSavingLeavesTheLastCompleteSave)
{
    SaveDataTestFolder::Empty();
    CSaveDataManager* manager = CSaveDataManager::GetInstance();
    manager->Init();
    FillGeneration(manager->GetSaveData("Crash"), 0);
    manager->Save("Progress");
    ASSERT_EQ(CheckSave(), 0);

    std::mt19937 random(20261215u);
    std::uniform_int_distribution<int> delayMicroseconds(500, 25000);
    const int kills = 60;
    int onDisk = 0;
    int interruptedMidSave = 0;
    for (int kill = 0; kill < kills; ++kill)
    {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        std::fflush(stdout);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            close(report[0]);
            SaveForever(onDisk + 1, report[1]);
        }
        // While the parent held a write end, the read loop below would never see the end of the
        // pipe.
        close(report[1]);
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        // A child killed before its first report leaves the pipe empty, and then the generation of
        // the round before still counts.
        int lastReported = onDisk;
        int generation = 0;
        while (read(report[0], &generation, sizeof(generation)) == sizeof(generation))
        {
            lastReported = generation;
        }
        close(report[0]);
        interruptedMidSave += SaveDataTestFolder::Exists("Progress.sav.tmp") ? 1 : 0;

        // Either the last reported save, or the next one when the kill came after its rename.
        const int found = CheckSave();
        ASSERT_TRUE(found == lastReported || found == lastReported + 1)
            << "kill " << kill << ": file holds " << found << ", last complete save " << lastReported;
        onDisk = found;
    }
    std::printf("[ figures  ] %d kills, %d during a write, last generation on disk %d\n", kills,
                interruptedMidSave, onDisk);
}
