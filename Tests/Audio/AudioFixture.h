#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Audio/AudioEngine.h"
#include "Audio/AudioSystem.h"
#include "Support/RecordingAudioBackend.h"
#include "Support/ScratchFolder.h"
#include "Base/Director.h"
#include "Platform/FileUtils.h"
#include "Scene/Node.h"

// Stand-ins for the player and its place, reached through the audio system's player link.
struct SFakePlace
{
    bool isLocation = true;
    std::string musicTrack;
    std::vector<std::string> ambientSounds;
};

struct SFakePlayer
{
    bool locationMusicLock = false;
    bool loopingMusicLock = false;
    std::string musicOverride;
    SFakePlace* place = nullptr;
};

inline SFakePlayer& FakePlayer()
{
    static SFakePlayer player;
    return player;
}

inline SAudioPlayerLink FakePlayerLink()
{
    // The audio system hands back the pointer it was given; here that is always FakePlayer().
    SAudioPlayerLink link;
    link.GetLocationMusicLock = [](CPlayer*) { return FakePlayer().locationMusicLock; };
    link.SetLocationMusicLock = [](CPlayer*, bool locked) { FakePlayer().locationMusicLock = locked; };
    link.GetLoopingMusicLock = [](CPlayer*) { return FakePlayer().loopingMusicLock; };
    link.SetLoopingMusicLock = [](CPlayer*, bool locked) { FakePlayer().loopingMusicLock = locked; };
    link.GetMusicOverride = [](CPlayer*) { return FakePlayer().musicOverride; };
    link.SetMusicOverride = [](CPlayer*, const std::string& track) { FakePlayer().musicOverride = track; };
    link.GetCurrentLocation = [](CPlayer*) { return reinterpret_cast<CLocation*>(FakePlayer().place); };
    link.IsLocation = [](CLocation* place) { return reinterpret_cast<SFakePlace*>(place)->isLocation; };
    link.GetMusicTrack = [](CLocation* place) { return reinterpret_cast<SFakePlace*>(place)->musicTrack; };
    link.GetAmbientSounds = [](CLocation* place) { return reinterpret_cast<SFakePlace*>(place)->ambientSounds; };
    return link;
}

// The sound files the tests play; "Missing.ogg" is deliberately absent.
inline const std::string& SoundFolder()
{
    static const std::string folder = [] {
        std::string made = ScratchFolder("galdmere-audio");
        for (const char* name : {"TrackA.ogg", "TrackB.ogg", "TrackC.ogg", "InnThemeShort.ogg", "Forest.ogg",
                                 "Override.ogg", "wind.ogg", "owl.ogg", "crickets.ogg", "bats.ogg", "click.ogg", "LocationSunny.ogg"})
        {
            std::ofstream(made + "/" + name) << "ogg";
        }
        return made;
    }();
    // Other tests of the process set search paths of their own.
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::vector<std::string> paths = files->getSearchPaths();
    if (std::find(paths.begin(), paths.end(), folder + "/") == paths.end())
        files->addSearchPath(folder);
    return folder;
}

inline std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
    {
        lines.push_back(line);
    }
    return lines;
}

// The audio system on a recording backend, with the director stepped at 60 frames per second.
// Its state is static and lives for the whole process, so every test ends with the music, the
// fades and the ambience run out and stopped.
class AudioSystemTest : public testing::Test
{
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    void SetUp() override
    {
        SoundFolder();
        // What the games of other tests in the process left playing stops on the engine that
        // plays it; the lines that prints are dropped.
        testing::internal::CaptureStdout();
        CAudioSystem::StopMusic(0);
        CAudioSystem::StopMusic(1);
        CAudioSystem::StopAllAmbient();
        testing::internal::GetCapturedStdout();
        _backend = new CRecordingAudioBackend();
        cocos2d::experimental::AudioEngine::setBackend(_backend);
        CAudioSystem::GetInstance(false);
        CAudioSystem::InitPlayerLink(FakePlayerLink());
        CAudioSystem::InitPlayer(reinterpret_cast<CPlayer*>(&FakePlayer()));
        if (CAudioSystem::_audioEntity == nullptr)
        {
            CAudioSystem::_audioEntity = cocos2d::Node::create();
            CAudioSystem::_audioEntity->retain();
        }
        FakePlayer() = SFakePlayer();
        _forest.musicTrack = "Forest.ogg";
        testing::internal::CaptureStdout();
    }

    void TearDown() override
    {
        // Restarts the capture: what the clean-up prints is dropped with it.
        Log();
        FakePlayer() = SFakePlayer();
        CAudioSystem::ResumeAllAudio();
        Frames(200);
        CAudioSystem::StopMusic(0);
        CAudioSystem::StopMusic(1);
        CAudioSystem::StopAllAmbient();
        // What still plays are effects; ending them frees their entries.
        for (const auto& entry : _backend->Sounds())
        {
            if (entry.second.live)
            {
                _backend->Finish(entry.first);
            }
        }
        CAudioSystem::_masterVolume = CAudioSystem::_soundVolume = CAudioSystem::_musicVolume = 100;
        CAudioSystem::_soundMute = CAudioSystem::_musicMute = 1.0f;
        testing::internal::GetCapturedStdout();
        cocos2d::experimental::AudioEngine::setBackend(nullptr);
        // A game booted later in the same process links its own player, which the stand-in
        // would otherwise keep out.
        CAudioSystem::ReleasePlayer(reinterpret_cast<CPlayer*>(&FakePlayer()));
    }

    // One frame as the game runs it: the engine's actions and finished sounds, then the audio
    // system's volume update.
    static void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            cocos2d::Director::getInstance()->mainLoop(Frame);
            CAudioSystem::Update(Frame);
        }
    }

    // The lines printed since the last call.
    std::vector<std::string> Log()
    {
        std::vector<std::string> lines = SplitLines(testing::internal::GetCapturedStdout());
        testing::internal::CaptureStdout();
        return lines;
    }

    float VolumeOf(const std::string& file) { return _backend->Sound(_backend->LiveId(file)).volume; }

    CRecordingAudioBackend* _backend = nullptr;
    SFakePlace _forest;
};
