/*
 * Drives the audio system's ambient blocks through a recording backend and checks the lines it
 * prints, the play counts and the volumes. Each test gives a fake place a list of timed entries,
 * calls the static audio functions, then steps time in frames of 1/60 s and ends sounds by hand
 * with Finish. No sound ends by itself here, so a block's length is decided by the test. Reading
 * the log also empties it, so where Log() is called decides which lines the next expectation sees.
 */
#include "Audio/AudioFixture.h"

namespace
{
using Lines = std::vector<std::string>;

// Expectations compare whole lines, so these texts must match the audio system's output character
// for character.
const char* const BlockStarted = "Audio System: STARTED playing ambient block.";
const char* const BlockCreated = "Audio System: Created new ambient block.";
const char* const SequenceBegan = "Audio System: BEGAN new ambient sequence.";
const char* const SequenceEnded = "Audio System: ENDED ambient sequence.";

std::string Started(const std::string& file)
{
    return "Audio System: STARTED playing AMBIENT track \"" + file + "\".";
}

std::string Finished(const std::string& file)
{
    return "Audio System: FINISHED playing AMBIENT track \"" + file + "\".";
}

TEST_F(AudioSystemTest, BlockPlaysItsEntriesAtTheirOffsetsAndStartsOverWhenAllEnded)
{
    _forest.ambientSounds = {"[00:00]wind.ogg", "[00:10]owl.ogg", "[00:17]crickets.ogg"};
    FakePlayer().place = &_forest;
    CAudioSystem::PlayLocationAmbient();
    // The second call must leave the running block alone. Its SKIPPED line comes before wind.ogg's
    // start, which shows that even an entry at offset 0 waits for the next frame.
    CAudioSystem::PlayLocationAmbient();
    EXPECT_TRUE(CAudioSystem::IsAmbientPlaying());
    Frames(1);
    EXPECT_EQ(Log(), (Lines{BlockCreated, SequenceBegan, BlockStarted,
                            "Audio System: SKIPPED playing ambient block. Ambient is already playing.",
                            Started("wind.ogg")}));

    // With the frame already run this makes 595 frames, about 9.92 s, just short of owl.ogg's 10
    // s; the next 12 bring it to about 10.12 s.
    Frames(594);  // 9.9 s
    EXPECT_EQ(_backend->TimesPlayed("owl.ogg"), 0);
    Frames(12);  // 10.1 s
    EXPECT_EQ(_backend->TimesPlayed("owl.ogg"), 1);
    Frames(408);  // 16.9 s
    EXPECT_EQ(_backend->TimesPlayed("crickets.ogg"), 0);
    Frames(12);  // 17.1 s
    EXPECT_EQ(_backend->TimesPlayed("crickets.ogg"), 1);
    Log();

    _backend->Finish(_backend->LiveId("owl.ogg"));
    _backend->Finish(_backend->LiveId("wind.ogg"));
    EXPECT_EQ(Log(), (Lines{Finished("owl.ogg"), Finished("wind.ogg")}));
    // Only the end of the last live sound finishes the block; the two ends before it printed
    // nothing but their own lines.
    _backend->Finish(_backend->LiveId("crickets.ogg"));
    // The same block again, from its first entry.
    Frames(1);
    EXPECT_EQ(Log(), (Lines{Finished("crickets.ogg"), "Audio System: FINISHED playing ambient block.", SequenceEnded,
                            SequenceBegan, BlockStarted, Started("wind.ogg")}));
    EXPECT_EQ(_backend->TimesPlayed("wind.ogg"), 2);
}

TEST_F(AudioSystemTest, BlockWhoseSoundsDoNotOverlapNeverReachesItsLaterEntries)
{
    _forest.ambientSounds = {"[00:00]wind.ogg", "[00:30]owl.ogg"};
    FakePlayer().place = &_forest;
    CAudioSystem::PlayLocationAmbient();
    Frames(1);
    // Each round ends wind.ogg after about 5 s, when no other sound is live, so the block starts
    // over long before owl.ogg's 30 s. The 12 restarts and the first start make 13 plays, over
    // about 60 s in all.
    for (int i = 0; i < 12; ++i)
    {
        Frames(300);
        _backend->Finish(_backend->LiveId("wind.ogg"));
        Frames(1);
    }
    EXPECT_EQ(_backend->TimesPlayed("wind.ogg"), 13);
    EXPECT_EQ(_backend->TimesPlayed("owl.ogg"), 0);
}

TEST_F(AudioSystemTest, DelaysAreDifferencesOfOffsetsAndUnreadableEntriesFailToStart)
{
    // A repeated offset and a smaller one wait not at all; an unreadable entry has offset 0 and
    // no file, so the delay after it counts from 0.
    _forest.ambientSounds = {"[00:02]wind.ogg", "[00:02]owl.ogg", "[00:01]crickets.ogg", "garbage",
                             "[00:03]Missing.ogg"};
    // The offsets 2, 2, 1, 0 and 3 give waits of 2, 0, 0, 0 and 3 s, so Missing.ogg is tried at 2
    // + 3 = 5 s, not at its written 3 s.
    FakePlayer().place = &_forest;
    CAudioSystem::PlayLocationAmbient();
    Log();
    Frames(114);  // 1.9 s
    EXPECT_EQ(Log(), Lines{});
    Frames(12);  // 2.1 s
    EXPECT_EQ(Log(), (Lines{Started("wind.ogg"), Started("owl.ogg"), Started("crickets.ogg"),
                            "Audio System: ERROR playing AMBIENT track \"\". Track skipped."}));
    Frames(168);  // 4.9 s
    EXPECT_EQ(Log(), Lines{});
    Frames(12);  // 5.1 s
    EXPECT_EQ(Log(), Lines{"Audio System: ERROR playing AMBIENT track \"Missing.ogg\". Track skipped."});
}

TEST_F(AudioSystemTest, BlockThatCannotSoundStaysPlayingUntilStopped)
{
    _forest.ambientSounds = {"[00:00]Missing.ogg"};
    FakePlayer().place = &_forest;
    CAudioSystem::PlayLocationAmbient();
    Frames(1);
    EXPECT_TRUE(CAudioSystem::IsAmbientPlaying());
    // The failed entry leaves no sound whose end could finish the block, so it still counts as
    // playing and this call is skipped.
    CAudioSystem::PlayLocationAmbient();
    CAudioSystem::StopAllAmbient();
    EXPECT_FALSE(CAudioSystem::IsAmbientPlaying());
    EXPECT_EQ(Log(), (Lines{BlockCreated, SequenceBegan, BlockStarted,
                            "Audio System: ERROR playing AMBIENT track \"Missing.ogg\". Track skipped.",
                            "Audio System: SKIPPED playing ambient block. Ambient is already playing.", SequenceEnded,
                            "Audio System: STOPPED all ambient.", "Audio System: CLEARED ambient block."}));
}

TEST_F(AudioSystemTest, NoBlockWithoutALocationOrEntries)
{
    // SetUp leaves the player without a place, so this first call meets a null location.
    CAudioSystem::PlayLocationAmbient();
    SFakePlace inn;
    inn.isLocation = false;
    inn.ambientSounds = {"[00:00]wind.ogg"};
    FakePlayer().place = &inn;
    CAudioSystem::PlayLocationAmbient();
    EXPECT_EQ(Log(), Lines{});

    // The forest has no entries in this test: the call prints its started line, but no block is
    // created and no sequence begins.
    FakePlayer().place = &_forest;
    CAudioSystem::PlayLocationAmbient();
    CAudioSystem::FadeAmbientOut();
    Frames(200);
    EXPECT_FALSE(CAudioSystem::IsAmbientPlaying());
    EXPECT_EQ(Log(), Lines{BlockStarted});
}

TEST_F(AudioSystemTest, TravelFadesTheAmbienceOutAndStartsTheNewLocations)
{
    _forest.ambientSounds = {"[00:00]wind.ogg"};
    SFakePlace cave;
    cave.ambientSounds = {"[00:00]bats.ogg"};
    FakePlayer().place = &_forest;
    CAudioSystem::PlayLocationAmbient();
    Frames(1);
    // The id is taken while the sound is live, so the same sound can still be checked after the
    // fade has stopped it.
    const int wind = _backend->LiveId("wind.ogg");
    Log();

    // The place changes before the fade, because the block that follows is read from wherever the
    // player is when the fade ends. The player holds a bare pointer to this local; TearDown resets
    // it before stepping more frames.
    FakePlayer().place = &cave;
    CAudioSystem::FadeAmbientOut();
    Frames(90);
    EXPECT_NEAR(_backend->Sound(wind).volume, 0.5f, 1e-4f);
    // A second request halfway must not restart the fade: 90 + 90 frames still end it at 3 s.
    CAudioSystem::FadeAmbientOut();
    Frames(90);
    EXPECT_FALSE(_backend->Sound(wind).live);
    Frames(1);
    EXPECT_EQ(Log(), (Lines{SequenceEnded, "Audio System: STOPPED all ambient.", "Audio System: CLEARED ambient block.",
                            BlockCreated, SequenceBegan, BlockStarted, Started("bats.ogg")}));
    // The new block starts at full volume and inherits nothing from the fade.
    EXPECT_EQ(VolumeOf("bats.ogg"), 1.0f);
}
} // namespace
