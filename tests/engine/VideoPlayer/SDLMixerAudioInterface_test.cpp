/*
 * Checks the bridge that plays a video's sound through SDL_mixer and serves as its clock, here
 * with no clip attached. Creating a bridge reopens the device in the sound's format and hooks the
 * music callback; destroying the last one brings back the application's format, channels and
 * volumes. In between, insertData() queues chunks, mixerCallback() takes them out and counts the
 * frames played, and update() turns that count into time. Tests that need exact counts pause the
 * device and call the callback themselves, as the mixer's thread would otherwise drain the queue
 * at its own pace.
 */
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <memory>
#include <vector>

#include "TestAudio.h"
#include "VideoPlayer/SDLMixerAudioInterface.h"
#include "VideoPlayer/SDLMixerAudioInterfaceFactory.h"

// The bridge without a clip (it then locks a mutex of its own); the parts that need a real
// clip are in SDLMixerAudioInterfaceClip_test.
namespace {

// The result of query() is dropped, so this is meaningful only while a device is open.
MixerFormat currentFormat() {
  MixerFormat format;
  MixerDeviceSwitch::query(&format);
  return format;
}

// Records the stream lengths the device asks for, then passes the call on.
std::vector<int> g_lengths;
// Runs on the audio thread, so g_lengths must be read under SDL_LockAudio() for as long as this is
// hooked.
void recordingHook(void* userData, Uint8* stream, int length) {
  g_lengths.push_back(length);
  SDLMixerAudioInterface::mixerCallback(userData, stream, length);
}
// SDL does not run the callback while audio is locked, so the vector cannot grow during the read.
size_t callbacksSeen() {
  SDL_LockAudio();
  const size_t seen = g_lengths.size();
  SDL_UnlockAudio();
  return seen;
}

// Gives the channels volumes 100 down to 85 and the music 70, so a reopen that resets or swaps
// them shows. A bridge made inside a test is destroyed before mixer_, which it needs for putting
// the device back.
class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mixer_.isOpen());
    for (int channel = 0; channel < 16; ++channel) Mix_Volume(channel, 100 - channel);
    Mix_VolumeMusic(70);
  }

  // The mixer thread stays out; the test plays the device's part by hand.
  static void holdDevice() { SDL_PauseAudio(1); }

  // Values run from 1 to 1000 and then start again at 1. None is 0, so sound can be told from
  // silence, and the 1e-7 keeps truncation from turning n into n - 1.
  static std::vector<float> ramp(int count) {
    std::vector<float> samples(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      samples[static_cast<size_t>(i)] = static_cast<float>(i % 1000 + 1) / 32767.0f + 1e-7f;
    }
    return samples;
  }

  static void expectApplicationFormat() {
    const MixerFormat format = currentFormat();
    EXPECT_EQ(44100, format.frequency);
    EXPECT_EQ(2, format.channels);
    EXPECT_EQ(AUDIO_S16SYS, format.format);
  }

  static void expectChannelsAndVolumesKept() {
    // Passing -1 here and below only asks; neither the channel count nor a volume changes.
    EXPECT_EQ(16, Mix_AllocateChannels(-1));
    for (int channel = 0; channel < 16; ++channel) {
      EXPECT_EQ(100 - channel, Mix_Volume(channel, -1)) << "channel " << channel;
    }
    EXPECT_EQ(70, Mix_VolumeMusic(-1));
  }

  testaudio::MixerSession mixer_;
};

struct FormatCase {
  const char* name;
  int channels;
  int frequency;
  // 512 frames * channels * 2 bytes: 2048 for stereo, 1024 for mono.
  int streamBytes;  // one chunk: 512 frames
};

TEST_F(BridgeTest, theDeviceRunsAtTheClipFormatAndComesBack) {
  const FormatCase cases[] = {
      {"stereo 44100", 2, 44100, 2048},
      {"mono 22050", 1, 22050, 1024},
      {"stereo 48000", 2, 48000, 2048},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    expectApplicationFormat();
    {
      SDLMixerAudioInterfaceFactory factory;
      // The pointer owns the bridge, so the end of this block destroys it, and that is what
      // restores the device for the checks after the block.
      std::unique_ptr<TheoraAudioInterface> made(
          factory.createInstance(nullptr, c.channels, c.frequency));
      SDLMixerAudioInterface* bridge = dynamic_cast<SDLMixerAudioInterface*>(made.get());
      ASSERT_NE(nullptr, bridge);
      EXPECT_TRUE(bridge->isActive());
      EXPECT_EQ(c.channels * 512, bridge->getQueue()->chunkSamples());

      const MixerFormat during = currentFormat();
      EXPECT_EQ(c.frequency, during.frequency);
      EXPECT_EQ(c.channels, during.channels);
      EXPECT_EQ(AUDIO_S16SYS, during.format);
      EXPECT_EQ(bridge, Mix_GetMusicHookData());
      expectChannelsAndVolumesKept();

      // Each device callback asks for exactly one chunk.
      g_lengths.clear();
      // The recording hook replaces the bridge's own callback but keeps the bridge as its data, so
      // Mix_GetMusicHookData() still names the bridge when it is destroyed.
      Mix_HookMusic(recordingHook, bridge);
      ASSERT_TRUE(testaudio::waitFor([] { return callbacksSeen() >= 2; }));
      SDL_LockAudio();
      EXPECT_EQ(c.streamBytes, g_lengths.front());
      SDL_UnlockAudio();
    }
    expectApplicationFormat();
    expectChannelsAndVolumesKept();
    EXPECT_EQ(nullptr, Mix_GetMusicHookData());

    // Back to the 1024-sample buffer of the application.
    g_lengths.clear();
    Mix_HookMusic(recordingHook, nullptr);
    ASSERT_TRUE(testaudio::waitFor([] { return callbacksSeen() >= 1; }));
    // Unhooked before the read below, so no callback can still be adding to g_lengths and no lock
    // is needed.
    Mix_HookMusic(nullptr, nullptr);
    // 1024 frames * 2 channels * 2 bytes.
    EXPECT_EQ(4096, g_lengths.front());
  }
}

TEST_F(BridgeTest, aFormatTheDeviceRefusesLeavesTheVideoSilentAndTheDeviceAsItWas) {
  testing::internal::CaptureStdout();
  {
    SDLMixerAudioInterface bridge(nullptr, 3, 44100);  // SDL opens 1, 2, 4 or 6 channels
    EXPECT_FALSE(bridge.isActive());
    // Checked while the bridge still exists: a refused open leaves the device closed, so the
    // application's format has to be back when the constructor returns, not only after the
    // destructor.
    expectApplicationFormat();
    expectChannelsAndVolumesKept();
    EXPECT_EQ(nullptr, Mix_GetMusicHookData());
    // 6144 samples would make four chunks of 3 * 512, so a count of 0 shows that the input was
    // discarded rather than staged.
    std::vector<float> samples = ramp(3 * 2048);
    bridge.insertData(samples.data(), static_cast<int>(samples.size()));
    EXPECT_EQ(0, bridge.queuedChunks());  // nothing would ever take them out
  }
  expectApplicationFormat();
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(std::string::npos, printed.find("ERROR: SDLMixerAudioInterface")) << printed;
}

TEST_F(BridgeTest, anImpossibleFormatLeavesTheDeviceAlone) {
  testing::internal::CaptureStdout();
  for (int channels : {0, -2, 300}) {
    SDLMixerAudioInterface bridge(nullptr, channels, 44100);
    EXPECT_FALSE(bridge.isActive());
    // No queue is made at all for these channel counts, so callers of getQueue() must expect null.
    EXPECT_EQ(nullptr, bridge.getQueue());
  }
  // Two seconds of stereo at this rate would be 2^32 samples, more than a 32-bit int can count.
  SDLMixerAudioInterface tooFast(nullptr, 2, 1 << 30);
  EXPECT_FALSE(tooFast.isActive());
  // Two seconds of staging that never fill one chunk would stop the clip's clock for good.
  for (int frequency : {1, 200, 255}) {
    // Staging holds frequency * 2 frames: 255 Hz gives 510, just short of a chunk's 512, and 256
    // Hz would be the first rate to fill one.
    SDLMixerAudioInterface tooSlow(nullptr, 2, frequency);
    EXPECT_FALSE(tooSlow.isActive()) << frequency << " Hz";
  }
  expectApplicationFormat();
  expectChannelsAndVolumesKept();
  EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find("ERROR:"));
}

TEST_F(BridgeTest, withoutAnOpenDeviceTheBridgeStaysInert) {
  Mix_CloseAudio();
  testing::internal::CaptureStdout();
  {
    SDLMixerAudioInterface bridge(nullptr, 6, 44100);
    std::vector<float> samples = ramp(4096);
    bridge.insertData(samples.data(), 4096);
    // The 0.1 s passed in must not move the clock, since no sound was played.
    bridge.update(0.1f);
    EXPECT_FLOAT_EQ(0.0f, bridge.getTime());
  }
  testing::internal::GetCapturedStdout();
  // The device was closed before the clip: it stays closed.
  MixerFormat format;
  EXPECT_FALSE(MixerDeviceSwitch::query(&format));
}

TEST_F(BridgeTest, overlappingClipsNeverUnhookEachOther) {
  auto first = std::make_unique<SDLMixerAudioInterface>(nullptr, 2, 44100);
  auto second = std::make_unique<SDLMixerAudioInterface>(nullptr, 2, 44100);
  EXPECT_EQ(second.get(), Mix_GetMusicHookData());
  // The older bridge goes first. The hook already belongs to the second one, so this destructor
  // must leave it in place.
  first.reset();
  EXPECT_EQ(second.get(), Mix_GetMusicHookData());
  second.reset();
  EXPECT_EQ(nullptr, Mix_GetMusicHookData());
  expectApplicationFormat();
  expectChannelsAndVolumesKept();
}

TEST_F(BridgeTest, theCallbackCopiesQueuedChunksWithinTheStreamLength) {
  SDLMixerAudioInterface bridge(nullptr, 2, 44100);
  holdDevice();
  // The gain is applied as samples are queued, so it is set before insertData(): 0.5 * 0.5 * 32767
  // is cut to 8191.
  bridge.gain = 0.5f;
  std::vector<float> samples(3000, 0.5f);
  bridge.insertData(samples.data(), 3000);  // two chunks, 952 samples staged
  ASSERT_EQ(2, bridge.queuedChunks());
  EXPECT_EQ(952, bridge.getQueue()->stagedSamples());
  EXPECT_EQ(8191, bridge.getQueue()->chunkAt(0).data[0]);

  // Lengths below, at and above one chunk; a guard after the stream catches overruns.
  for (int length : {1000, 2048, 5000}) {
    SCOPED_TRACE(length);
    std::vector<uint8_t> stream(static_cast<size_t>(length) + 32, 0xCD);
    // The queue holds 4096 bytes. The calls take 1000, then 2048 across the chunk border, then the
    // last 1048 with silence after them. The callback finds the bridge although its user data is
    // null.
    SDLMixerAudioInterface::mixerCallback(nullptr, stream.data(), length);
    for (size_t i = static_cast<size_t>(length); i < stream.size(); ++i) {
      ASSERT_EQ(0xCD, stream[i]);
    }
  }
  EXPECT_EQ(0, bridge.queuedChunks());
  // 4096 bytes at 4 bytes a frame. The 952 staged samples never became a chunk and are not
  // counted.
  EXPECT_EQ(1024, bridge.getFramesPlayed());  // everything queued, nothing more
}

TEST_F(BridgeTest, aPausedClipGetsSilenceAndItsClockStands) {
  SDLMixerAudioInterface bridge(nullptr, 2, 44100);
  holdDevice();
  std::vector<float> samples = ramp(2048);
  bridge.insertData(samples.data(), 2048);
  bridge.pause();
  EXPECT_TRUE(bridge.isPaused());
  std::vector<uint8_t> stream(2048, 0xCD);
  SDLMixerAudioInterface::mixerCallback(nullptr, stream.data(), 2048);
  // Silence has to be written: a stream left alone would still hold 0xCD.
  for (uint8_t byte : stream) ASSERT_EQ(0, byte);
  EXPECT_EQ(2, bridge.queuedChunks());
  EXPECT_EQ(0, bridge.getFramesPlayed());
  bridge.update(0.5f);
  EXPECT_FLOAT_EQ(0.0f, bridge.getTime());

  bridge.play();
  SDLMixerAudioInterface::mixerCallback(nullptr, stream.data(), 2048);
  // The first sample of the ramp comes out now, so the paused callback consumed nothing.
  EXPECT_EQ(1, static_cast<int16_t>(stream[0] | (stream[1] << 8)));
  EXPECT_EQ(512, bridge.getFramesPlayed());
}

TEST_F(BridgeTest, theClockIsTheSoundPlayed) {
  SDLMixerAudioInterface bridge(nullptr, 1, 25600);
  holdDevice();
  // Two seconds of mono sound at 25600 Hz are exactly 100 chunks.
  std::vector<float> samples = ramp(51200);
  bridge.insertData(samples.data(), 51200);
  ASSERT_EQ(100, bridge.queuedChunks());
  bridge.update(5.0f);  // the elapsed time plays no part
  EXPECT_FLOAT_EQ(0.0f, bridge.getTime());
  std::vector<uint8_t> stream(1024);
  // Each call takes one mono chunk of 512 frames, so 50 calls play 25600 frames, one second at
  // this rate.
  for (int i = 0; i < 50; ++i) SDLMixerAudioInterface::mixerCallback(nullptr, stream.data(), 1024);
  bridge.update(0.0f);
  EXPECT_FLOAT_EQ(1.0f, bridge.getTime());
  for (int i = 0; i < 50; ++i) SDLMixerAudioInterface::mixerCallback(nullptr, stream.data(), 1024);
  bridge.update(0.0f);
  EXPECT_EQ(51200, bridge.getFramesPlayed());
  EXPECT_FLOAT_EQ(2.0f, bridge.getTime());
  // A dry queue gives silence and stops the clock.
  SDLMixerAudioInterface::mixerCallback(nullptr, stream.data(), 1024);
  bridge.update(0.0f);
  EXPECT_FLOAT_EQ(2.0f, bridge.getTime());
}

TEST_F(BridgeTest, seekWhilePausedDropsTheQueueAndRestartsTheClock) {
  SDLMixerAudioInterface bridge(nullptr, 2, 44100);
  holdDevice();
  std::vector<float> samples = ramp(5000);
  bridge.insertData(samples.data(), 5000);
  ASSERT_EQ(4, bridge.queuedChunks());
  bridge.pause();
  // The queue is dropped at once, as a paused bridge gives the callback nothing and waiting for it
  // to drain would not end.
  bridge.seek(1.5f);
  EXPECT_EQ(0, bridge.queuedChunks());
  EXPECT_EQ(0, bridge.getQueue()->stagedSamples());
  EXPECT_FLOAT_EQ(1.5f, bridge.getTime());
  // The frame count is set from the target, 1.5 * 44100, so the next update() works out the same
  // time again.
  EXPECT_EQ(66150, bridge.getFramesPlayed());
  bridge.play();
  bridge.update(0.0f);
  EXPECT_FLOAT_EQ(1.5f, bridge.getTime());
}

TEST_F(BridgeTest, seekWhilePlayingLetsTheQueuedSoundPlayOut) {
  // The device is not held here, so the mixer's own callback can take the queued sound.
  SDLMixerAudioInterface bridge(nullptr, 2, 44100);
  std::vector<float> samples = ramp(4096);  // four chunks, about 46 ms
  bridge.insertData(samples.data(), 4096);
  bridge.seek(0.25f);
  EXPECT_EQ(0, bridge.queuedChunks());
  EXPECT_FLOAT_EQ(0.25f, bridge.getTime());
  // 0.25 * 44100. The 2048 frames that were queued before the seek are not added on top.
  EXPECT_EQ(11025, bridge.getFramesPlayed());
}

}  // namespace
