/*
 * Tests the two sound classes against a real SDL_mixer device, using tones written to disk by the
 * fixture. MixSound loads its sample when constructed and keeps remembering its channel after a
 * stop, while kge::LazySound loads on first use and forgets the channel on halt and fade-out.
 * Results are checked both through the sounds and by asking the mixer about the channel. Several
 * tests close the device, shrink the channel count or take away the application object, to show
 * that the sounds then stay quiet and report nothing playing.
 */
#include <gtest/gtest.h>

#include <SDL/SDL_mixer.h>

#include <functional>
#include <memory>

#include "GameApp.h"
#include "LazySound.h"
#include "MixSound.h"
#include "TestAudio.h"
#include "FakeGameApp.h"

namespace {

class MixSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mixer_.isOpen());
    dir_ = testaudio::outputDir();
    tone_ = dir_ + "/tone.wav";
    // The numbers are sample rate, channels, bits and seconds.
    ASSERT_TRUE(testaudio::writeTone(tone_, 22050, 1, 16, 2.0));
  }

  testaudio::MixerSession mixer_;
  FakeGameApp app_;  // isPlaying answers only while an application object exists
  std::string dir_;
  std::string tone_;  // two seconds: long enough to still play while a test looks at it
};

// One tone to write and the duration expected for it. name also becomes the file name, so it must
// be unique and valid in a path.
struct DurationCase {
  const char* name;
  int frequency;
  int channels;
  int bits;
  double seconds;
  int expectedMs;
};

TEST_F(MixSoundTest, durationIsMeasuredAtTheDeviceFormat) {
  // The device is 44100 Hz stereo 16-bit; samples are converted to it when loaded.
  const DurationCase cases[] = {
      {"stereo16_44100_1s", 44100, 2, 16, 1.0, 1000},
      {"mono16_22050_1s", 22050, 1, 16, 1.0, 1000},
      {"mono8_11025_200ms", 11025, 1, 8, 0.2, 200},
      // 100 s: bytes x 1000 no longer fits 32 bits.
      {"mono8_11025_100s", 11025, 1, 8, 100.0, 100000},
  };
  for (const DurationCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir_ + "/" + c.name + ".wav";
    ASSERT_TRUE(testaudio::writeTone(path, c.frequency, c.channels, c.bits, c.seconds));
    MixSound sound(path);
    ASSERT_TRUE(sound.isLoaded());
    EXPECT_EQ(c.expectedMs, sound.getDurationMs());
  }
}

TEST_F(MixSoundTest, durationIsZeroWithoutSampleOrDevice) {
  testing::internal::CaptureStdout();
  MixSound missing(dir_ + "/no-such-file.wav");
  // Pushes buffered output into the capture before it is read.
  std::fflush(stdout);
  const std::string printed = testing::internal::GetCapturedStdout();
  // Position 0 means that the output begins with this message, not merely that it contains it.
  EXPECT_EQ(0u, printed.find("Mix_LoadWAV: ")) << printed;
  EXPECT_FALSE(missing.isLoaded());
  EXPECT_EQ(0, missing.getDurationMs());

  MixSound sound(tone_);
  EXPECT_EQ(2000, sound.getDurationMs());
  // The sample was measured just before, but the length in time depends on the open device's
  // format, so without a device the answer is 0.
  Mix_CloseAudio();
  EXPECT_EQ(0, sound.getDurationMs());
}

TEST_F(MixSoundTest, isPlayingFollowsTheSample) {
  MixSound sound(tone_);
  EXPECT_FALSE(sound.isPlaying());
  sound.halt();  // never played: nothing to stop
  EXPECT_EQ(-1, sound.getChannel());

  sound.play();
  EXPECT_NE(-1, sound.getChannel());
  EXPECT_TRUE(sound.isPlaying());

  const int channel = sound.getChannel();
  sound.halt();
  EXPECT_FALSE(sound.isPlaying());
  // Because the number is kept, a channel other than -1 doesn't mean that the sound is playing;
  // isPlaying() is the one to ask.
  EXPECT_EQ(channel, sound.getChannel());  // the channel stays remembered
}

TEST_F(MixSoundTest, isPlayingIsFalseAfterTheSampleEnded) {
  const std::string shortTone = dir_ + "/short.wav";
  ASSERT_TRUE(testaudio::writeTone(shortTone, 22050, 1, 16, 0.05));
  MixSound sound(shortTone);
  sound.play();
  // Nobody calls halt() here: isPlaying() has to notice by itself that the 0.05 s tone ran out.
  EXPECT_TRUE(testaudio::waitFor([&] { return !sound.isPlaying(); }));
}

TEST_F(MixSoundTest, isPlayingNeedsAnApplication) {
  MixSound sound(tone_);
  sound.play();
  GameApp* saved = g_app;
  // The mixer goes on playing while the pointer is null, so once it is restored the same sound
  // reports that it is playing again.
  g_app = nullptr;
  EXPECT_FALSE(sound.isPlaying());
  g_app = saved;
  EXPECT_TRUE(sound.isPlaying());
}

TEST_F(MixSoundTest, fadeOutKeepsTheChannelAndFades) {
  MixSound sound(tone_);
  sound.fadeIn(0, 200);
  ASSERT_NE(-1, sound.getChannel());
  EXPECT_EQ(MIX_FADING_IN, Mix_FadingChannel(sound.getChannel()));
  sound.play();  // the mixer ignores a fade-out while a fade-in is still silent
  // Read after play(), which may have moved the sound to another channel than the fade-in used.
  const int channel = sound.getChannel();
  sound.fadeOut(100);
  EXPECT_EQ(MIX_FADING_OUT, Mix_FadingChannel(channel));
  EXPECT_EQ(channel, sound.getChannel());
}

TEST_F(MixSoundTest, lazySoundForgetsItsChannelAfterHaltAndFadeOut) {
  kge::LazySound halted(tone_);
  halted.play();
  ASSERT_NE(-1, halted.getChannel());
  halted.halt();
  EXPECT_EQ(-1, halted.getChannel());
  EXPECT_FALSE(halted.isPlaying());

  kge::LazySound faded(tone_);
  faded.playLooped(-1);
  // Saved before the fade-out, since the sound answers -1 afterwards while the mixer is still
  // fading this channel.
  const int channel = faded.getChannel();
  ASSERT_NE(-1, channel);
  faded.fadeOut(50);
  EXPECT_EQ(-1, faded.getChannel());
  EXPECT_EQ(MIX_FADING_OUT, Mix_FadingChannel(channel));
}

// Both kinds remember a channel that the mixer may hand to another sound once theirs is
// done: that other sound must never be stopped or reported in their place.
struct Kind {
  const char* name;
  // Builds the sound for a file path and gives the caller ownership, so one test body can serve
  // both classes.
  std::function<std::unique_ptr<Sound>(const std::string&)> make;
};

TEST_F(MixSoundTest, aStaleChannelNeverActsOnAnotherSound) {
  const Kind kinds[] = {
      {"MixSound", [](const std::string& p) { return std::make_unique<MixSound>(p); }},
      {"LazySound", [](const std::string& p) { return std::make_unique<kge::LazySound>(p); }},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    // With a single channel, both sounds are forced onto channel 0. The first then remembers a
    // number that now belongs to the second.
    Mix_AllocateChannels(1);
    std::unique_ptr<Sound> first = kind.make(tone_);
    std::unique_ptr<Sound> second = kind.make(tone_);
    first->play();
    ASSERT_TRUE(first->isPlaying());
    // Stops the channel behind the sound's back, so first isn't told and keeps its old number.
    Mix_HaltChannel(0);  // as if the first sound had ended
    second->play();
    ASSERT_TRUE(second->isPlaying());

    EXPECT_FALSE(first->isPlaying());
    first->halt();
    EXPECT_TRUE(second->isPlaying());
    first->fadeOut(10);
    // 0 is MIX_NO_FADING: the fade-out asked of first must not have reached the sound now on its
    // channel.
    EXPECT_EQ(0, Mix_FadingChannel(0));
    EXPECT_TRUE(second->isPlaying());
    second->halt();
    // Undoes the shrinking to one channel, so later sounds can play side by side again.
    Mix_AllocateChannels(16);
  }
}

TEST_F(MixSoundTest, soundsStaySilentWhileTheDeviceIsClosed) {
  MixSound sound(tone_);
  kge::LazySound lazy(tone_);
  // sound has loaded its sample by now but lazy has not, so both a loaded and an unloaded sound
  // meet the closed device.
  Mix_CloseAudio();
  sound.play();
  sound.playLooped(2);
  sound.fadeIn(1, 10);
  EXPECT_EQ(-1, sound.getChannel());
  sound.halt();
  sound.fadeOut(10);
  EXPECT_FALSE(sound.isPlaying());
  lazy.play();
  EXPECT_EQ(-1, lazy.getChannel());
  EXPECT_FALSE(lazy.isPlaying());
}

TEST_F(MixSoundTest, lazySoundLoadsOnFirstUseAndCanUnload) {
  kge::LazySound sound(tone_);
  EXPECT_FALSE(sound.isLoaded());
  EXPECT_FALSE(sound.isPlaying());
  // Playing loads the sample as a side effect. The same happens after unload(), so a sound can go
  // through the cycle repeatedly.
  sound.play();
  EXPECT_TRUE(sound.isLoaded());
  EXPECT_TRUE(sound.isPlaying());
  sound.unload();  // the mixer stops a freed sample
  EXPECT_FALSE(sound.isLoaded());
  EXPECT_FALSE(sound.isPlaying());
  sound.play();
  EXPECT_TRUE(sound.isLoaded());
  EXPECT_TRUE(sound.isPlaying());
}

TEST_F(MixSoundTest, lazySoundWithAMissingFileLogsEveryAttempt) {
  kge::LazySound sound(dir_ + "/missing.wav");
  testing::internal::CaptureStdout();
  sound.play();
  sound.playLooped(-1);
  sound.halt();
  const std::string printed = testing::internal::GetCapturedStdout();
  int lines = 0;
  // Counts the messages by searching on from just past each hit. Three are expected because play,
  // playLooped and even halt each try to load the file, and a failure isn't remembered.
  for (size_t at = printed.find("ERROR: Mix_LoadWAV: "); at != std::string::npos;
       at = printed.find("ERROR: Mix_LoadWAV: ", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(3, lines) << printed;
  EXPECT_FALSE(sound.isLoaded());
  EXPECT_EQ(-1, sound.getChannel());
  EXPECT_FALSE(sound.isPlaying());
}

}  // namespace
