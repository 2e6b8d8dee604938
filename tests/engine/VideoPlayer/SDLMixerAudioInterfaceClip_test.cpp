#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "TestAudio.h"
#include "Theora/TheoraVideoClip.h"
#include "Theora/TheoraVideoManager.h"
#include "VideoPlayer/SDLMixerAudioInterface.h"
#include "VideoPlayer/SDLMixerAudioInterfaceFactory.h"

// The bridge with the video kit and the sample clips (3 s of picture with a 440 Hz tone,
// 44100 Hz stereo; the same without sound).
namespace {

const char* const kToneClip = "tests/data/content/Videos/Colours.ogv";
const char* const kSilentClip = "tests/data/content/Videos/ColoursSilent.ogv";

MixerFormat currentFormat() {
  MixerFormat format;
  MixerDeviceSwitch::query(&format);
  return format;
}

class VideoManagerFixture {
 public:
  VideoManagerFixture() : manager_(new TheoraVideoManager(1)) {
    manager_->setAudioInterfaceFactory(&factory_);
  }
  ~VideoManagerFixture() { manager_.reset(); }

  TheoraVideoClip* open(const char* file) { return manager_->createVideoClip(file, 1, 16, false); }
  void close(TheoraVideoClip* clip) { manager_->destroyVideoClip(clip); }
  // Runs the kit the way a video screen does until the predicate holds (or 10 s pass).
  template <typename Predicate>
  bool runUntil(Predicate predicate) {
    return testaudio::waitFor([&] {
      manager_->update(0.016f);
      SDL_Delay(4);
      return predicate();
    }, 10000);
  }

 private:
  SDLMixerAudioInterfaceFactory factory_;
  std::unique_ptr<TheoraVideoManager> manager_;
};

class BridgeClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mixer_.isOpen());
    for (int channel = 0; channel < 16; ++channel) Mix_Volume(channel, 90 - channel);
    Mix_VolumeMusic(50);
  }
  static void expectApplicationDevice() {
    const MixerFormat format = currentFormat();
    EXPECT_EQ(44100, format.frequency);
    EXPECT_EQ(2, format.channels);
    EXPECT_EQ(AUDIO_S16SYS, format.format);
    EXPECT_EQ(16, Mix_AllocateChannels(-1));
    for (int channel = 0; channel < 16; ++channel) EXPECT_EQ(90 - channel, Mix_Volume(channel, -1));
    EXPECT_EQ(50, Mix_VolumeMusic(-1));
  }

  testaudio::MixerSession mixer_;
  VideoManagerFixture videos_;
};

TEST_F(BridgeClipTest, aClipWithSoundDrivesItsClockFromTheDevice) {
  TheoraVideoClip* clip = videos_.open(kToneClip);
  SDLMixerAudioInterface* bridge = dynamic_cast<SDLMixerAudioInterface*>(clip->getAudioInterface());
  ASSERT_NE(nullptr, bridge);
  ASSERT_TRUE(bridge->isActive());
  EXPECT_EQ(static_cast<TheoraTimer*>(bridge), clip->getTimer());
  EXPECT_EQ(bridge, Mix_GetMusicHookData());
  expectApplicationDevice();  // same format here; channels and volumes survive the reopen

  ASSERT_TRUE(videos_.runUntil([&] { return bridge->getFramesPlayed() >= 22050; }));
  bridge->update(0.0f);
  EXPECT_NEAR(bridge->getFramesPlayed() / 44100.0f, clip->getTimePosition(), 0.05f);

  // Paused: the device gets silence and the clock stands.
  clip->pause();
  SDL_Delay(30);  // a callback that was already running finishes
  const int frames = bridge->getFramesPlayed();
  SDL_Delay(100);
  videos_.runUntil([] { return true; });
  EXPECT_EQ(frames, bridge->getFramesPlayed());

  // The clock never passes the clip's duration.
  bridge->seek(10.0f);
  bridge->update(0.0f);
  EXPECT_FLOAT_EQ(clip->getDuration(), clip->getTimePosition());

  videos_.close(clip);
  EXPECT_EQ(nullptr, Mix_GetMusicHookData());
  expectApplicationDevice();
}

TEST_F(BridgeClipTest, aSilentClipLeavesTheDeviceAlone) {
  TheoraVideoClip* clip = videos_.open(kSilentClip);
  EXPECT_EQ(nullptr, clip->getAudioInterface());
  EXPECT_EQ(nullptr, Mix_GetMusicHookData());
  expectApplicationDevice();
  videos_.close(clip);
}

TEST_F(BridgeClipTest, aGainScalesTheQueuedSound) {
  TheoraVideoClip* clip = videos_.open(kToneClip);
  SDLMixerAudioInterface* bridge = dynamic_cast<SDLMixerAudioInterface*>(clip->getAudioInterface());
  ASSERT_NE(nullptr, bridge);
  bridge->gain = 0.0f;  // as an owner with the sound volume at 0 %
  SDL_PauseAudio(1);
  ASSERT_TRUE(videos_.runUntil([&] { return bridge->queuedChunks() >= 4; }));
  clip->lockAudioMutex();
  for (int16_t sample : bridge->getQueue()->chunkAt(2).data) ASSERT_EQ(0, sample);
  clip->unlockAudioMutex();
  SDL_PauseAudio(0);
  videos_.close(clip);
}

int zeroCrossings(const std::vector<int16_t>& samples, size_t from, size_t to, int channel) {
  int crossings = 0;
  for (size_t i = from + 2 + static_cast<size_t>(channel); i < to; i += 2) {
    if ((samples[i - 2] < 0) != (samples[i] < 0)) ++crossings;
  }
  return crossings;
}

// The disk driver writes what the device plays: the clip's tone must be in it.
TEST(BridgeCapture, theClipToneReachesTheDevice) {
  const std::string dir = testaudio::outputDir();
  const std::string capture = dir + "/video.raw";
  {
    testaudio::MixerSession mixer("disk", dir + "/before-video.raw");
    ASSERT_TRUE(mixer.isOpen());
    // The bridge's reopen starts a new capture file.
    setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    VideoManagerFixture videos;
    TheoraVideoClip* clip = videos.open(kToneClip);
    auto* bridge = dynamic_cast<SDLMixerAudioInterface*>(clip->getAudioInterface());
    ASSERT_NE(nullptr, bridge);
    ASSERT_TRUE(videos.runUntil([&] { return bridge->getFramesPlayed() >= 44100; }));
    // The restore after the clip writes elsewhere, so this capture stays whole.
    setenv("SDL_DISKAUDIOFILE", (dir + "/after-video.raw").c_str(), 1);
    videos.close(clip);
  }
  const std::vector<int16_t> samples = testaudio::readRawSamples(capture);
  ASSERT_GE(samples.size(), 2u * 44100u);
  EXPECT_GT(testaudio::peak(samples), 2000);
  // A 440 Hz tone crosses zero 880 times a second, in both channels.
  const size_t from = 2 * 4410;  // skip the first 0.1 s
  const size_t to = from + 2 * 44100 / 2;
  for (int channel = 0; channel < 2; ++channel) {
    SCOPED_TRACE(channel);
    const int crossings = zeroCrossings(samples, from, to, channel);
    EXPECT_NEAR(440, crossings, 15);
  }
}

}  // namespace
