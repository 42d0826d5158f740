/*
 * Exercises the audio system's music slots, fades, effects, volumes and player links against a
 * backend that only records what it is asked to do. Tests call the static CAudioSystem functions,
 * step time with Frames or Update, end sounds by hand with Finish, then compare the recorded
 * sounds and the log. Log hands out the lines gathered since its last call, so a bare call drops
 * what is not of interest. Two slots, 0 and 1, hold the music, and much of the behaviour depends
 * on whether the other one is busy.
 */
#include "Audio/AudioFixture.h"

#include <memory>

#include "Game/Player/Player.h"
#include "Support/ScriptWorld.h"

namespace
{
using Lines = std::vector<std::string>;

TEST_F(AudioSystemTest, MusicTakesTheFreeSlotsInOrderAndSkipsWhenBothAreBusy)
{
    // A file that fails to start still returns the slot it was meant for, while full slots return
    // -1. Slot 0 stays free after the failure, so TrackA gets 0 as well.
    EXPECT_EQ(CAudioSystem::PlayMusic("Missing.ogg", false), 0);
    EXPECT_FALSE(CAudioSystem::IsMusicPlaying());
    EXPECT_EQ(CAudioSystem::PlayMusic("TrackA.ogg", false), 0);
    EXPECT_EQ(CAudioSystem::PlayMusic("TrackB.ogg", true), 1);
    EXPECT_EQ(CAudioSystem::PlayMusic("TrackC.ogg", false), -1);
    EXPECT_TRUE(CAudioSystem::IsMusicPlaying());

    // The parentheses around the list keep the preprocessor from splitting it into macro arguments
    // at its commas.
    EXPECT_EQ(Log(), (Lines{
                         "Audio System: ERROR playing MUSIC track \"Missing.ogg\". Track skipped.",
                         "Audio System: STARTED playing MUSIC track \"TrackA.ogg\" in slot [0].",
                         "Audio System: STARTED playing MUSIC track \"TrackB.ogg\" in slot [1].",
                         "Audio System: ERROR playing MUSIC track \"TrackC.ogg\". No free slots. Track Skipped.",
                     }));
    // Looping is the audio system's business, never the engine's.
    EXPECT_FALSE(_backend->Sound(_backend->LiveId("TrackB.ogg")).loop);
    EXPECT_EQ(_backend->LiveCount(), 2);
}

TEST_F(AudioSystemTest, StoppedMusicNeverReachesItsEnd)
{
    CAudioSystem::PlayMusic("TrackA.ogg", true);
    const int id = _backend->LiveId("TrackA.ogg");
    CAudioSystem::StopMusic(0);
    // Stopping an empty slot and stopping a slot number out of range both do nothing: the log
    // below has a single FORCE STOPPED line.
    CAudioSystem::StopMusic(0);
    CAudioSystem::StopMusic(7);
    // Finish reports the end to the engine even for a stopped sound. TrackA was started as
    // looping, so a callback left behind would show up as a restart.
    _backend->Finish(id);

    EXPECT_FALSE(CAudioSystem::IsMusicPlaying());
    EXPECT_FALSE(_backend->Sound(id).live);
    EXPECT_EQ(Log(), (Lines{
                         "Audio System: STARTED playing MUSIC track \"TrackA.ogg\" in slot [0].",
                         "Audio System: FORCE STOPPED playing MUSIC track \"TrackA.ogg\" in slot [0].",
                     }));
}

// What follows a track that played to its end, by the track's loop flag, the player's locks and
// override, and where the player is.
struct SFinishCase
{
    const char* name;
    bool loop;
    bool loopingLock;
    bool locationLock;
    const char* musicOverride;
    int place;  // 0 nowhere, 1 the forest location, 2 a plain place
    const char* next;  // the track started next, or null
};

void PrintTo(const SFinishCase& c, std::ostream* out)
{
    *out << c.name;
}

// AudioSystemTest is already a test fixture, so the parameter comes in through the interface
// alone; TestWithParam would bring in a second Test base.
class MusicFinishTest : public AudioSystemTest, public testing::WithParamInterface<SFinishCase>
{
};

TEST_P(MusicFinishTest, PlaysWhatFollowsTheTrack)
{
    const SFinishCase& c = GetParam();
    // This place names a track on purpose: with isLocation false, TrackC must be passed over for
    // the inn theme.
    SFakePlace plainPlace;
    plainPlace.isLocation = false;
    plainPlace.musicTrack = "TrackC.ogg";
    // The order matches the numbers used in SFinishCase::place.
    SFakePlace* places[] = {nullptr, &_forest, &plainPlace};
    FakePlayer().place = places[c.place];
    FakePlayer().loopingMusicLock = c.loopingLock;
    FakePlayer().locationMusicLock = c.locationLock;
    FakePlayer().musicOverride = c.musicOverride;

    CAudioSystem::PlayMusic("TrackA.ogg", c.loop);
    // Drops the STARTED line of TrackA, so that the log below holds only what its end brings
    // about.
    Log();
    _backend->Finish(_backend->LiveId("TrackA.ogg"));

    Lines expected{"Audio System: FINISHED playing MUSIC track \"TrackA.ogg\" in slot [0]."};
    if (c.next != nullptr)
    {
        // The finished track gives up its slot before the next one starts, which is why the
        // follower is again in slot 0.
        expected.push_back(std::string("Audio System: STARTED playing MUSIC track \"") + c.next + "\" in slot [0].");
        // Finish marked the old sound as not live, so for the looping row a live TrackA can only
        // be a second start.
        ASSERT_NE(_backend->LiveId(c.next), -1);
    }
    EXPECT_EQ(Log(), expected);
    EXPECT_EQ(CAudioSystem::IsMusicPlaying(), c.next != nullptr);
}

// Row by row, a loop flag repeats the track unless the looping lock is set, which sends it on to
// the location's track. Without a loop, the location lock leaves silence, an override comes before
// the location's track, and the inn theme fills in where there is no location.
INSTANTIATE_TEST_SUITE_P(
    Audio, MusicFinishTest,
    testing::Values(SFinishCase{"OneShotFollowedByLocationTrack", false, false, false, "", 1, "Forest.ogg"},
                    SFinishCase{"LoopingStartsAgain", true, false, false, "", 1, "TrackA.ogg"},
                    SFinishCase{"LoopingLockPlaysLocationTrack", true, true, false, "", 1, "Forest.ogg"},
                    SFinishCase{"LocationLockLeavesSilence", false, false, true, "", 1, nullptr},
                    SFinishCase{"OverrideWinsOverLocation", false, false, false, "Override.ogg", 1, "Override.ogg"},
                    SFinishCase{"NowhereFallsBackToInnTheme", false, false, false, "", 0, "InnThemeShort.ogg"},
                    SFinishCase{"PlainPlaceFallsBackToInnTheme", false, false, false, "", 2, "InnThemeShort.ogg"}),
    [](const testing::TestParamInfo<SFinishCase>& info) { return std::string(info.param.name); });

TEST_F(AudioSystemTest, LoopingTrackEndingMidCrossFadeIsNotRestarted)
{
    FakePlayer().place = &_forest;
    CAudioSystem::PlayMusic("TrackA.ogg", true);
    CAudioSystem::PlayMusic("TrackB.ogg", false);
    Log();
    // TrackB still plays in slot 1, so the end of TrackA leaves no trace in the log, not even a
    // FINISHED line, and its loop flag is not acted on.
    _backend->Finish(_backend->LiveId("TrackA.ogg"));

    EXPECT_EQ(Log(), Lines{});
    EXPECT_EQ(_backend->LiveId("TrackA.ogg"), -1);
    EXPECT_TRUE(CAudioSystem::IsMusicPlaying());
    // The other slot going on means location music is not asked for either.
    CAudioSystem::PlayLocationMusic();
    EXPECT_EQ(Log(), Lines{"Audio System: SKIPPED playing music track. Music is already playing."});
}

TEST_F(AudioSystemTest, CrossFadeMovesTheMusicToTheOtherSlotOverThreeSeconds)
{
    CAudioSystem::PlayMusic("TrackA.ogg", false);
    CAudioSystem::CrossFadeMusic("TrackB.ogg", true);
    EXPECT_EQ(Log(), (Lines{
                         "Audio System: STARTED playing MUSIC track \"TrackA.ogg\" in slot [0].",
                         "Audio System: STARTED playing MUSIC track \"TrackB.ogg\" in slot [1].",
                     }));
    // The incoming track starts silent, and the first frame is what begins to raise it.
    EXPECT_EQ(VolumeOf("TrackB.ogg"), 0.0f);

    // Both slots busy: nothing more can cross-fade in.
    CAudioSystem::CrossFadeMusic("TrackC.ogg", false);
    EXPECT_EQ(Log(), Lines{"Audio System: ERROR cross fading MUSIC track \"TrackC.ogg\". No free slots."});

    // Half of the 180 frames: one track has come down to 0.5 as the other has risen to 0.5.
    Frames(90);
    EXPECT_NEAR(VolumeOf("TrackA.ogg"), 0.5f, 1e-4f);
    EXPECT_NEAR(VolumeOf("TrackB.ogg"), 0.5f, 1e-4f);
    // Taken while the track is live, because LiveId gives -1 once it has been stopped.
    const int oldId = _backend->LiveId("TrackA.ogg");
    // With 90 + 90 = 180 frames the fade-out is over and stops its track, which frees slot 0.
    Frames(90);
    EXPECT_EQ(Log(), Lines{"Audio System: FORCE STOPPED playing MUSIC track \"TrackA.ogg\" in slot [0]."});
    EXPECT_FALSE(_backend->Sound(oldId).live);
    EXPECT_EQ(VolumeOf("TrackB.ogg"), 1.0f);

    // The new track loops by itself.
    _backend->Finish(_backend->LiveId("TrackB.ogg"));
    // The repeat takes the first free slot rather than its old one, so TrackB moves from slot 1 to
    // slot 0.
    EXPECT_EQ(Log(), (Lines{
                         "Audio System: FINISHED playing MUSIC track \"TrackB.ogg\" in slot [1].",
                         "Audio System: STARTED playing MUSIC track \"TrackB.ogg\" in slot [0].",
                     }));
}

TEST_F(AudioSystemTest, CrossFadeWithoutMusicOnlyFadesIn)
{
    // With nothing to fade out, the new track takes slot 0 and the log shows no stop.
    CAudioSystem::CrossFadeMusic("TrackA.ogg", false);
    Frames(180);
    EXPECT_EQ(Log(), Lines{"Audio System: STARTED playing MUSIC track \"TrackA.ogg\" in slot [0]."});
    EXPECT_EQ(VolumeOf("TrackA.ogg"), 1.0f);
}

TEST_F(AudioSystemTest, PausingFadeOutKeepsTheTrackForFadingBackIn)
{
    CAudioSystem::PlayMusic("TrackA.ogg", false);
    const int id = _backend->LiveId("TrackA.ogg");
    CAudioSystem::FadeMusicOut(true);
    // The argument true makes the fade end in a pause instead of a stop. The paused track keeps
    // its slot and still counts as playing music.
    Frames(180);
    EXPECT_TRUE(_backend->Sound(id).paused);
    EXPECT_TRUE(CAudioSystem::IsMusicPlaying());

    // Slot 0 is fade-paused: a second pausing fade-out does nothing at all, not even to slot 1.
    CAudioSystem::PlayMusic("TrackB.ogg", false);
    CAudioSystem::FadeMusicOut(true);
    Frames(180);
    EXPECT_EQ(VolumeOf("TrackB.ogg"), 1.0f);
    EXPECT_FALSE(_backend->Sound(_backend->LiveId("TrackB.ogg")).paused);

    CAudioSystem::StopMusic(1);
    CAudioSystem::FadePausedMusicIn();
    // The first frame both resumes the sound and lifts it one step, from 0 to 1/180.
    Frames(1);
    EXPECT_FALSE(_backend->Sound(id).paused);
    EXPECT_NEAR(_backend->Sound(id).volume, 1.0f / 180.0f, 1e-5f);
    // Together with the frame above this makes 180, so the volume is exactly full.
    Frames(179);
    EXPECT_EQ(_backend->Sound(id).volume, 1.0f);
    // Faded in completely, the slot is an ordinary playing slot again.
    CAudioSystem::FadePausedMusicIn(0);
    // If the slot still counted as fade-paused, a new fade would begin here and the volume would
    // fall to 1/180.
    Frames(1);
    EXPECT_EQ(_backend->Sound(id).volume, 1.0f);

    // Covers the whole test, as Log was not called before. Resuming and fading back in add no line
    // of their own.
    EXPECT_EQ(Log(), (Lines{
                         "Audio System: STARTED playing MUSIC track \"TrackA.ogg\" in slot [0].",
                         "Audio System: FADE-PAUSED MUSIC track \"TrackA.ogg\" in slot [0].",
                         "Audio System: STARTED playing MUSIC track \"TrackB.ogg\" in slot [1].",
                         "Audio System: FORCE STOPPED playing MUSIC track \"TrackB.ogg\" in slot [1].",
                     }));
}

TEST_F(AudioSystemTest, FadeInOnASlotStillFadingInReusesThatFade)
{
    CAudioSystem::FadeMusicIn("TrackA.ogg", false);
    // The first fade has used 60 of its 180 frames when its track is stopped, and it keeps running
    // for the next track in that slot.
    Frames(60);
    CAudioSystem::StopMusic(0);
    CAudioSystem::FadeMusicIn("TrackB.ogg", false);
    EXPECT_EQ(VolumeOf("TrackB.ogg"), 0.0f);
    // The level began again at 0 but the elapsed time did not. After 119 frames it is 119/180, and
    // one frame later the old fade reaches 60 + 120 = 180 and sets it to 1.0 in a single jump.
    Frames(119);
    EXPECT_NEAR(VolumeOf("TrackB.ogg"), 119.0f / 180.0f, 1e-4f);
    Frames(1);
    EXPECT_EQ(VolumeOf("TrackB.ogg"), 1.0f);

    CAudioSystem::PlayMusic("TrackC.ogg", false);
    CAudioSystem::FadeMusicIn("TrackA.ogg", false);
    // The SKIPPED line is about the second fade only: TrackB itself did start, as the line before
    // it shows.
    EXPECT_EQ(Log(), (Lines{
                         "Audio System: STARTED playing MUSIC track \"TrackA.ogg\" in slot [0].",
                         "Audio System: FORCE STOPPED playing MUSIC track \"TrackA.ogg\" in slot [0].",
                         "Audio System: STARTED playing MUSIC track \"TrackB.ogg\" in slot [0].",
                         "Audio System: SKIPPED fading in MUSIC track \"TrackB.ogg\". Music already fading in, "
                         "or invalid slot.",
                         "Audio System: STARTED playing MUSIC track \"TrackC.ogg\" in slot [1].",
                         "Audio System: ERROR fading in MUSIC track \"TrackA.ogg\". No free slots. Track Skipped.",
                     }));
}

// Volumes are products of the user's levels and mutes, applied to playing sounds on the next update.
struct SVolumeCase
{
    // Levels are percentages. The row 50, 80, 40 gives 0.5 * 0.8 = 0.4 for effects and 0.5 * 0.4 =
    // 0.2 for music.
    int master, sound, music;
    // Factors, not flags: 1.0 leaves the sound as it is and 0.0 silences it.
    float soundMute, musicMute;
    float effect, music0;
};

TEST_F(AudioSystemTest, VolumesFollowTheLevelsAndMutesWithinOneFrame)
{
    const SVolumeCase cases[] = {
        {100, 100, 100, 1.0f, 1.0f, 1.0f, 1.0f}, {50, 80, 40, 1.0f, 1.0f, 0.4f, 0.2f},
        {100, 100, 100, 0.0f, 1.0f, 0.0f, 1.0f}, {75, 100, 100, 1.0f, 0.0f, 0.75f, 0.0f},
        {0, 100, 100, 1.0f, 1.0f, 0.0f, 0.0f},
    };
    SFakePlace windy;
    windy.ambientSounds = {"[00:00]wind.ogg"};
    FakePlayer().place = &windy;
    CAudioSystem::PlayMusic("TrackA.ogg", false);
    CAudioSystem::PlayEffect("click.ogg");
    CAudioSystem::PlayLocationAmbient();
    Frames(1);
    for (const SVolumeCase& c : cases)
    {
        CAudioSystem::_masterVolume = c.master;
        CAudioSystem::_soundVolume = c.sound;
        CAudioSystem::_musicVolume = c.music;
        CAudioSystem::_soundMute = c.soundMute;
        CAudioSystem::_musicMute = c.musicMute;
        CAudioSystem::Update(Frame);
        SCOPED_TRACE(testing::Message() << c.master << " " << c.sound << " " << c.music);
        EXPECT_FLOAT_EQ(VolumeOf("click.ogg"), c.effect);
        // The ambience follows the sound levels.
        EXPECT_FLOAT_EQ(VolumeOf("wind.ogg"), c.effect);
        EXPECT_FLOAT_EQ(VolumeOf("TrackA.ogg"), c.music0);
    }
    // A sound starts at the volume of its kind.
    CAudioSystem::PlayEffect("click.ogg");
    // The last row left the master level at 0, so the new click is silent from the start, with no
    // Update in between.
    EXPECT_FLOAT_EQ(VolumeOf("click.ogg"), 0.0f);
}

TEST_F(AudioSystemTest, EffectsBeyondTheHundredTrackedStillPlayButKeepTheirVolume)
{
    for (int i = 0; i < 101; ++i)
    {
        CAudioSystem::PlayEffect("click.ogg");
    }
    // LiveId gives the highest live id, here the 101st click, while the first entry of the
    // id-ordered map is the oldest one.
    const int untracked = _backend->LiveId("click.ogg");
    const int first = _backend->Sounds().begin()->first;
    // An effect that cannot be played is passed over without a log line, as the empty log at the
    // end confirms.
    CAudioSystem::PlayEffect("Missing.ogg");
    CAudioSystem::_soundVolume = 50;
    CAudioSystem::Update(Frame);
    EXPECT_EQ(_backend->Sound(first).volume, 0.5f);
    EXPECT_EQ(_backend->Sound(untracked).volume, 1.0f);

    // An effect that ends frees its entry for the next one.
    _backend->Finish(first);
    CAudioSystem::PlayEffect("click.ogg");
    const int next = _backend->LiveId("click.ogg");
    CAudioSystem::_soundVolume = 20;
    CAudioSystem::Update(Frame);
    // An untracked sound would have kept the volume it started with, so reaching 0.2 shows that it
    // took over the freed entry.
    EXPECT_EQ(_backend->Sound(next).volume, 0.2f);
    EXPECT_EQ(Log(), Lines{});
}

TEST_F(AudioSystemTest, FocusLossPausesEverythingAndDropsNewSounds)
{
    CAudioSystem::PlayMusic("TrackA.ogg", false);
    CAudioSystem::PlayEffect("click.ogg");
    const int music = _backend->LiveId("TrackA.ogg");
    const int effect = _backend->LiveId("click.ogg");
    // Started before the pause, so that it is already running when everything is held.
    CAudioSystem::FadeMusicOut(false);
    Log();

    CAudioSystem::PauseAllAudio();
    EXPECT_TRUE(_backend->Sound(music).paused);
    EXPECT_TRUE(_backend->Sound(effect).paused);
    CAudioSystem::PlayEffect("click.ogg");
    // Slot 1 is free here; the -1 comes from the pause, not from a lack of slots.
    EXPECT_EQ(CAudioSystem::PlayMusic("TrackB.ogg", false), -1);
    CAudioSystem::FadeMusicIn("TrackB.ogg", false);
    // TimesPlayed also counts sounds that have ended, so 1 means the second click did not reach
    // the backend.
    EXPECT_EQ(_backend->TimesPlayed("click.ogg"), 1);
    EXPECT_EQ(_backend->TimesPlayed("TrackB.ogg"), 0);
    // A fade already running goes on.
    Frames(180);
    EXPECT_EQ(Log(), Lines{"Audio System: FORCE STOPPED playing MUSIC track \"TrackA.ogg\" in slot [0]."});

    CAudioSystem::ResumeAllAudio();
    EXPECT_FALSE(_backend->Sound(effect).paused);
    CAudioSystem::PlayEffect("click.ogg");
    EXPECT_EQ(_backend->TimesPlayed("click.ogg"), 2);
}

TEST_F(AudioSystemTest, LocksAndOverrideAreStoredOnThePlayer)
{
    CAudioSystem::LockLocationMusic();
    CAudioSystem::LockLoopingMusic();
    CAudioSystem::SetMusicOverride("Override.ogg");
    EXPECT_TRUE(FakePlayer().locationMusicLock);
    EXPECT_TRUE(FakePlayer().loopingMusicLock);
    EXPECT_EQ(FakePlayer().musicOverride, "Override.ogg");

    // The location lock outranks the override set above: nothing starts, and the log stays empty
    // too.
    CAudioSystem::PlayLocationMusic();
    EXPECT_FALSE(CAudioSystem::IsMusicPlaying());

    CAudioSystem::UnlockLocationMusic();
    CAudioSystem::UnlockLoopingMusic();
    CAudioSystem::ClearMusicOverride();
    EXPECT_FALSE(FakePlayer().locationMusicLock);
    EXPECT_FALSE(FakePlayer().loopingMusicLock);
    EXPECT_EQ(FakePlayer().musicOverride, "");
    EXPECT_EQ(Log(), Lines{});
}

// A player with its script table, as the game manager's has it; only the base scripts load.
std::unique_ptr<CScriptWorld> PlayerWithScript()
{
    // Static because the registries keep only a pointer to it, which must stay valid after this
    // function returns.
    static const LuaData::ScriptRegistry none;
    SScriptRegistries registries = SScriptRegistries::Compiled();
    // Loops over the addresses of the members, so that the assignment changes registries itself.
    // Members not named here keep their compiled scripts.
    for (const LuaData::ScriptRegistry** registry :
         {&registries.locations, &registries.places, &registries.enemies, &registries.items,
          &registries.combatSkills, &registries.effects, &registries.dialogues, &registries.characters,
          &registries.achievements, &registries.quests, &registries.scriptedEvents, &registries.merchants})
        *registry = &none;
    auto world = std::make_unique<CScriptWorld>(registries);
    world->Load();
    return world;
}

// The game's own player and link: a game over before the next one starts in the same process.
TEST_F(AudioSystemTest, ADestroyedPlayerIsNotReadAgainAndTheNextPlayerIsTaken)
{
    // The fake is not a real CPlayer, so it is released before the link that works on real players
    // is put in.
    CAudioSystem::ReleasePlayer(reinterpret_cast<CPlayer*>(&FakePlayer()));
    CAudioSystem::InitPlayerLink(PlayerAudioLink);
    std::unique_ptr<CScriptWorld> first = PlayerWithScript();
    CAudioSystem::InitPlayer(&first->player);
    {
        // A player the audio system never held (a script world's) leaves the link alone.
        CPlayer other;
    }
    // Arriving on the first player shows that the end of the other one did not clear the link.
    CAudioSystem::SetMusicOverride("Override.ogg");
    EXPECT_EQ(first->player.GetMusicOverride(), "Override.ogg");

    // Destroys the player along with its world. The lock requested next has nowhere to be stored,
    // so location music still plays.
    first.reset();
    CAudioSystem::LockLocationMusic();
    CAudioSystem::PlayLocationMusic();
    EXPECT_EQ(_backend->TimesPlayed("Override.ogg"), 0);
    EXPECT_EQ(_backend->TimesPlayed("InnThemeShort.ogg"), 1) << "no player: no lock, no override, no place";
    // Without this the later PlayLocationMusic would be skipped, because music would already be
    // playing.
    CAudioSystem::StopMusic(0);

    std::unique_ptr<CScriptWorld> second = PlayerWithScript();
    CAudioSystem::InitPlayer(&second->player);
    CAudioSystem::SetMusicOverride("TrackA.ogg");
    EXPECT_EQ(second->player.GetMusicOverride(), "TrackA.ogg");
    CAudioSystem::PlayLocationMusic();
    EXPECT_EQ(_backend->TimesPlayed("TrackA.ogg"), 1);
}

TEST_F(AudioSystemTest, HappyMoodFollowsTheTracksInTheSlots)
{
    CAudioSystem::PlayMusic("TrackA.ogg", false);
    EXPECT_FALSE(CAudioSystem::IsHappyMood());
    CAudioSystem::StopMusic(0);
    CAudioSystem::PlayMusic("TrackB.ogg", false);
    CAudioSystem::PlayMusic("LocationSunny.ogg", false);
    // One fitting track is enough: TrackB in slot 0 does not spoil the mood set by slot 1.
    EXPECT_TRUE(CAudioSystem::IsHappyMood());
}
} // namespace
