#include "OggWriter.h"

#include "Audio/AudioEngine.h"
#include "Audio/OpenALAudioBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using cocos2d::experimental::AudioEngine;
using cocos2d::experimental::OpenALAudioBackend;

namespace {

// OpenAL Soft reads its configuration once per process, so every test of
// this program writes into the same WAV file; its name carries the process
// id so that test programs run side by side do not share it.
const std::string& testFolder()
{
    static const std::string folder = [] {
        std::string path = testing::TempDir() + "galdmere-openal-" + std::to_string(getpid()) + "/";
        mkdir(path.c_str(), 0700);
        const std::string conf = path + "alsoft.conf";
        FILE* file = std::fopen(conf.c_str(), "w");
        if (file != nullptr)
        {
            std::fprintf(file, "[general]\ndrivers=wave\n[wave]\nfile=%soutput.wav\n", path.c_str());
            std::fclose(file);
        }
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        unsetenv("ALSOFT_DRIVERS");
        return path;
    }();
    return folder;
}

// Removes the recorded output and the tones when the program ends.
class TestFolderCleanup : public ::testing::Environment
{
public:
    void TearDown() override
    {
        const std::string command = "rm -rf '" + testFolder() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
};

const ::testing::Environment* const kCleanup = ::testing::AddGlobalTestEnvironment(new TestFolderCleanup);

struct SoxFigures
{
    double seconds = -1.0;
    double maximum = -1.0;
};

// What sox finds in the recorded output; with trim, only the part between
// the first and the last sound above 1% of full scale.
SoxFigures measure(bool trim)
{
    const std::string command = "sox '" + testFolder() + "output.wav' -n " +
                                (trim ? "silence 1 0.01 1% reverse silence 1 0.01 1% reverse " : "") + "stat 2>&1";
    SoxFigures figures;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
    {
        return figures;
    }
    char line[256];
    while (std::fgets(line, sizeof(line), pipe) != nullptr)
    {
        std::sscanf(line, "Length (seconds): %lf", &figures.seconds);
        std::sscanf(line, "Maximum amplitude: %lf", &figures.maximum);
    }
    pclose(pipe);
    std::printf("sox: %.3f s%s, peak %.3f\n", figures.seconds, trim ? " heard" : " recorded", figures.maximum);
    return figures;
}

class OpenALAudioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _folder = testFolder();
        OpenALAudioBackend* backend = OpenALAudioBackend::create();
        ASSERT_NE(backend, nullptr) << "OpenAL Soft could not open its wave device";
        AudioEngine::setBackend(backend);
    }

    void TearDown() override
    {
        // Closing the device completes the WAV file.
        AudioEngine::end();
    }

    std::string tone(const std::string& name, float seconds, int channels = 1)
    {
        const std::string path = _folder + name;
        EXPECT_TRUE(writeSineOgg(path, seconds, channels));
        return path;
    }

    // Runs frames on this thread, as the director would, until done() or the time is up.
    bool runFrames(const std::function<bool()>& done, double seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end)
        {
            AudioEngine::update();
            if (done && done())
            {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done ? done() : false;
    }

    void finishInto(int audioID, std::vector<int>& finished)
    {
        const std::thread::id mainThread = std::this_thread::get_id();
        AudioEngine::setFinishCallback(audioID, [&finished, mainThread](int id, const std::string&) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            finished.push_back(id);
        });
    }

    std::string _folder;
};

TEST_F(OpenALAudioTest, ShortSoundPlaysToItsEndAndCallsBackOnTheMainThread)
{
    const std::string path = tone("short.ogg", 0.5f);
    const int id = AudioEngine::play2d(path, false, 1.0f);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    std::string finishedFile;
    const std::thread::id mainThread = std::this_thread::get_id();
    int calls = 0;
    AudioEngine::setFinishCallback(id, [&](int finishedID, const std::string& file) {
        EXPECT_EQ(finishedID, id);
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        finishedFile = file;
        ++calls;
    });
    ASSERT_TRUE(runFrames([&] { return calls > 0; }, 5.0));
    runFrames(nullptr, 0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(finishedFile, path);
    EXPECT_FALSE(AudioEngine::isPlaying(id));
    AudioEngine::end();
    const SoxFigures heard = measure(true);
    EXPECT_NEAR(heard.seconds, 0.5, 0.08);
    EXPECT_GT(heard.maximum, 0.2);
}

TEST_F(OpenALAudioTest, LongTrackStreamsToItsEnd)
{
    // Far longer than the buffers queued ahead: it only plays through if they are refilled.
    const int id = AudioEngine::play2d(tone("long.ogg", 3.0f, 2));
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    std::vector<int> finished;
    finishInto(id, finished);
    ASSERT_TRUE(runFrames([&] { return !finished.empty(); }, 8.0));
    AudioEngine::end();
    // All of it is heard; a busy machine may add a short gap, never drop the end.
    const SoxFigures heard = measure(true);
    EXPECT_GT(heard.seconds, 2.95);
    EXPECT_LT(heard.seconds, 3.5);
    EXPECT_GT(heard.maximum, 0.2);
}

TEST_F(OpenALAudioTest, StoppedSoundEndsAtOnceWithoutCallingBack)
{
    const int id = AudioEngine::play2d(tone("stopped.ogg", 3.0f));
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    std::vector<int> finished;
    finishInto(id, finished);
    runFrames(nullptr, 0.3);
    AudioEngine::stop(id);
    runFrames(nullptr, 0.5);
    EXPECT_TRUE(finished.empty());
    AudioEngine::end();
    const SoxFigures heard = measure(true);
    EXPECT_GT(heard.seconds, 0.1);
    EXPECT_LT(heard.seconds, 2.5);
}

TEST_F(OpenALAudioTest, PausedSoundWaitsUntilResumed)
{
    const int id = AudioEngine::play2d(tone("paused.ogg", 0.5f));
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    std::vector<int> finished;
    finishInto(id, finished);
    AudioEngine::pauseAll();
    // Longer than the whole sound: a paused sound must not count as ended.
    runFrames(nullptr, 1.0);
    EXPECT_TRUE(finished.empty());
    AudioEngine::resumeAll();
    EXPECT_TRUE(runFrames([&] { return !finished.empty(); }, 5.0));
    AudioEngine::pause(id);
    AudioEngine::resume(id);
    EXPECT_EQ(finished, std::vector<int>{id});
}

TEST_F(OpenALAudioTest, VolumeReachesAPlayingSound)
{
    const int id = AudioEngine::play2d(tone("volume.ogg", 1.0f), false, 0.0f);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    std::vector<int> finished;
    finishInto(id, finished);
    runFrames(nullptr, 0.5);
    AudioEngine::setVolume(id, 1.0f);
    ASSERT_TRUE(runFrames([&] { return !finished.empty(); }, 5.0));
    AudioEngine::end();
    // Silent for its first half, heard for the rest.
    const SoxFigures heard = measure(true);
    EXPECT_GT(heard.seconds, 0.1);
    EXPECT_LT(heard.seconds, 0.8);
}

TEST_F(OpenALAudioTest, ManySoundsAtOnceAllReportTheirEnd)
{
    const std::string path = tone("click.ogg", 0.1f);
    std::vector<int> finished;
    std::set<int> started;
    for (int i = 0; i < 20; ++i)
    {
        const int id = AudioEngine::play2d(path);
        ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
        started.insert(id);
        finishInto(id, finished);
    }
    ASSERT_TRUE(runFrames([&] { return finished.size() == started.size(); }, 5.0));
    EXPECT_EQ(std::set<int>(finished.begin(), finished.end()), started);
}

TEST_F(OpenALAudioTest, FilesThatCannotPlayGiveTheInvalidId)
{
    const std::string text = _folder + "text.ogg";
    FILE* file = std::fopen(text.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("not an ogg file", file);
    std::fclose(file);
    // The damaged file is said once, however often it is asked for.
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(AudioEngine::play2d(text), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::play2d(text), AudioEngine::INVALID_AUDIO_ID);
    const std::string said = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(said, "Audio: the sound file \"" + text + "\" cannot be played; it stays silent.\n");
    EXPECT_EQ(AudioEngine::play2d(_folder + "missing.ogg"), AudioEngine::INVALID_AUDIO_ID);
    // Only mono and stereo are played.
    EXPECT_EQ(AudioEngine::play2d(tone("surround.ogg", 0.2f, 3)), AudioEngine::INVALID_AUDIO_ID);
    // The engine is still fine after those.
    const int id = AudioEngine::play2d(tone("after.ogg", 0.1f));
    EXPECT_NE(id, AudioEngine::INVALID_AUDIO_ID);
}

} // namespace
