/*
 * Checks the AudioEngine calls against a NullAudioBackend, which lets a test look at the sounds
 * and end one by hand. Each test gets a new backend and a temporary resource folder with one file;
 * afterwards the earlier root is restored and the folder deleted. The id from play2d ties together
 * a sound, its finish callback and the backend's entry.
 */
#include "cocos2d.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

using namespace cocos2d;
using cocos2d::experimental::AudioEngine;
using cocos2d::experimental::NullAudioBackend;

namespace {

class AudioEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name into this array, so it cannot be a string literal.
        char pattern[] = "/tmp/engine-audio-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _root = std::string(pattern) + "/";
        _savedRoot = FileUtils::getInstance()->getDefaultResourceRootPath();
        FileUtils::getInstance()->setDefaultResourceRootPath(_root);
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("ogg", _root + "Click1.ogg"));
        _backend = new NullAudioBackend();
        AudioEngine::setBackend(_backend);
    }

    void TearDown() override
    {
        AudioEngine::end();
        FileUtils::getInstance()->setDefaultResourceRootPath(_savedRoot);
        std::string command = "rm -rf '" + _root + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    std::string _root;
    std::string _savedRoot;
    NullAudioBackend* _backend = nullptr;
};

TEST_F(AudioEngineTest, MissingFileGivesInvalidIdAndFinishCallsBackOnce)
{
    EXPECT_EQ(AudioEngine::play2d("Missing.ogg"), AudioEngine::INVALID_AUDIO_ID);

    std::vector<std::string> finished;
    int id = AudioEngine::play2d("Click1.ogg", false, 0.5f);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    AudioEngine::setFinishCallback(id, [&](int finishedID, const std::string& file) {
        finished.push_back(file);
        // A callback that starts the next sound at once, as looping music does.
        EXPECT_EQ(finishedID, id);
        AudioEngine::play2d(file);
    });
    AudioEngine::setVolume(id, 0.25f);
    EXPECT_FLOAT_EQ(_backend->getSounds().at(id).volume, 0.25f);
    _backend->finish(id);
    // The id has already finished, so this call must do nothing; the one sound left is the one the
    // callback started.
    _backend->finish(id);
    EXPECT_EQ(finished, (std::vector<std::string>{"Click1.ogg"}));
    EXPECT_EQ(_backend->getSounds().size(), 1u);
}

TEST_F(AudioEngineTest, StoppedSoundNeverCallsBackAndPauseAllReachesEverySound)
{
    bool called = false;
    int first = AudioEngine::play2d("Click1.ogg");
    int second = AudioEngine::play2d("Click1.ogg");
    AudioEngine::setFinishCallback(first, [&](int, const std::string&) { called = true; });
    AudioEngine::pauseAll();
    EXPECT_TRUE(_backend->getSounds().at(first).paused);
    EXPECT_TRUE(_backend->getSounds().at(second).paused);
    AudioEngine::resumeAll();
    EXPECT_TRUE(AudioEngine::isPlaying(first));
    AudioEngine::stop(first);
    // stop has already ended the sound, so a late finish for the same id must not reach its
    // callback.
    _backend->finish(first);
    EXPECT_FALSE(called);
    EXPECT_FALSE(AudioEngine::isPlaying(first));
}

} // namespace
