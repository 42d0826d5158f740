#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "Audio/AudioEngine.h"
#include "Audio/AudioFixture.h"

namespace
{
// The no-sound switch holds for the whole run from the first GetInstance, so it is checked in a
// fresh process of its own.
void RunWithSoundSwitchedOff()
{
    SoundFolder();
    auto* backend = new CRecordingAudioBackend();
    cocos2d::experimental::AudioEngine::setBackend(backend);
    CAudioSystem::GetInstance(true);
    // Later calls cannot switch it back on.
    CAudioSystem::GetInstance(false);
    CAudioSystem::InitPlayerLink(FakePlayerLink());
    CAudioSystem::InitPlayer(reinterpret_cast<CPlayer*>(&FakePlayer()));
    SFakePlace forest;
    forest.musicTrack = "Forest.ogg";
    forest.ambientSounds = {"[00:00]wind.ogg"};
    FakePlayer().place = &forest;

    const int slot = CAudioSystem::PlayMusic("TrackA.ogg", false);
    CAudioSystem::FadeMusicIn("TrackA.ogg", false);
    CAudioSystem::CrossFadeMusic("TrackB.ogg", false);
    CAudioSystem::PlayLocationMusic();
    CAudioSystem::PlayLocationAmbient();
    CAudioSystem::PlayEffect("click.ogg");
    // The locks and the override still record the choice.
    CAudioSystem::LockLocationMusic();
    CAudioSystem::SetMusicOverride("Override.ogg");

    const bool ok = !CAudioSystem::IsEnabled() && slot == -1 && backend->Sounds().empty() &&
                    !CAudioSystem::IsMusicPlaying() && !CAudioSystem::IsAmbientPlaying() &&
                    FakePlayer().locationMusicLock && FakePlayer().musicOverride == "Override.ogg";
    std::fprintf(stderr, ok ? "silent as asked\n" : "sound despite the switch\n");
    std::exit(ok ? 0 : 1);
}

TEST(DisabledAudioTest, NoSoundSwitchSilencesEveryPlayingOperation)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunWithSoundSwitchedOff(), testing::ExitedWithCode(0), "silent as asked");
}
} // namespace
