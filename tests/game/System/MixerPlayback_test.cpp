/*
 * Runs MusicContainer and AmbientSound against an open SDL mixer instead of a fake. The end of a
 * track arrives on the audio thread, so the tests poll with a time-limited wait before they look
 * at the result. Only a call to update on the test's own thread may then start the next track.
 */
#include <gtest/gtest.h>

#include <SDL/SDL_mixer.h>

#include "MixSound.h"
#include "System/AmbientSound.h"
#include "System/MusicContainer.h"
#include "TestAudio.h"
#include "TestFiles.h"

// Music and ambient sounds on the real mixer (dummy driver: the audio thread runs in real
// time, nothing is heard).

class MixerPlayback : public ::testing::Test {
 protected:
  // A fatal failure here makes the test body be skipped, so nothing runs on a closed mixer.
  void SetUp() override { ASSERT_TRUE(mixer_.isOpen()); }
  testaudio::MixerSession mixer_;
};

TEST_F(MixerPlayback, aTrackEndedOnTheAudioThreadIsFollowedFromUpdate) {
  MusicContainer music;
  music.loadFromXml("Content/Config/AmbientMusic.xml");
  music.playForPlace(666);
  ASSERT_TRUE(Mix_PlayingMusic());
  EXPECT_FALSE(music.hasTrackEnded());

  Mix_FadeOutMusic(30);  // ends on the audio thread, which calls the hook there
  ASSERT_TRUE(testaudio::waitFor([&] { return music.hasTrackEnded(); }));
  EXPECT_FALSE(Mix_PlayingMusic()) << "the hook started nothing";
  music.update();
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_FALSE(music.hasTrackEnded());
  EXPECT_NE(music.getCurrentMusic(), nullptr);

  music.playForPlace(MusicContainer::kFadeOutPlace);
  ASSERT_TRUE(testaudio::waitFor([&] { return !Mix_PlayingMusic(); }));
  // The mixer falling silent and the container noting the end are seen separately, so both are
  // awaited. Only then does update have an ended track to react to.
  ASSERT_TRUE(testaudio::waitFor([&] { return music.hasTrackEnded(); }));
  music.update();
  EXPECT_FALSE(Mix_PlayingMusic()) << "after a fade-out the end starts nothing";
}

TEST_F(MixerPlayback, ambientSoundLengthComesFromTheMixer) {
  const std::string tone = TestFiles::outputPath("tone.wav");
  ASSERT_TRUE(testaudio::writeTone(tone, 22050, 1, 16, 0.25));
  AmbientSound loaded(new MixSound(tone), 100);
  // 0.25 seconds are 250 ms, but at 22050 samples a second that is 5512.5 samples, so the length
  // cannot be met exactly. The 2 ms leave room for rounding.
  EXPECT_NEAR(loaded.getSound()->getDurationMs(), 250, 2);
  loaded.start();
  EXPECT_TRUE(loaded.isRepeating());

  AmbientSound missing(new MixSound(TestFiles::outputPath("no-such.wav")), 0);
  EXPECT_EQ(missing.getSound()->getDurationMs(), 0);
  missing.start();
  EXPECT_FALSE(missing.isRepeating()) << "nothing to play, nothing to repeat";
  missing.update(1000);
}
