/*
 * Checks that the mixer device can be opened again in another format without the application
 * losing its 16 channels or their volumes. Each test opens a mixer session, sets volumes, calls
 * reopen() and reads the result back from SDL_mixer. The switch object keeps the volumes between
 * calls, so a reopen can fail and a later one on the same object still restores them.
 */
#include <gtest/gtest.h>

#include <SDL/SDL_mixer.h>

#include "TestAudio.h"
#include "VideoPlayer/MixerDeviceSwitch.h"

namespace {

TEST(MixerDeviceSwitch, reopenKeepsSixteenChannelsAndTheVolumes) {
  testaudio::MixerSession mixer;
  ASSERT_TRUE(mixer.isOpen());
  // Volumes 10 to 25, one per channel, show a mix-up that a shared value would hide.
  for (int channel = 0; channel < 16; ++channel) Mix_Volume(channel, 10 + channel);
  Mix_VolumeMusic(33);

  MixerDeviceSwitch device;
  MixerFormat video;
  video.frequency = 22050;
  video.channels = 1;
  video.format = AUDIO_S16SYS;
  ASSERT_TRUE(device.reopen(video, 512));

  MixerFormat now;
  ASSERT_TRUE(MixerDeviceSwitch::query(&now));
  EXPECT_EQ(22050, now.frequency);
  EXPECT_EQ(1, now.channels);
  EXPECT_EQ(AUDIO_S16SYS, now.format);
  EXPECT_EQ(16, Mix_AllocateChannels(-1));
  // A volume of -1 only asks for the current one.
  for (int channel = 0; channel < 16; ++channel) EXPECT_EQ(10 + channel, Mix_Volume(channel, -1));
  EXPECT_EQ(33, Mix_VolumeMusic(-1));
}

TEST(MixerDeviceSwitch, aFailedOpenLeavesTheDeviceClosedAndReportsIt) {
  testaudio::MixerSession mixer;
  ASSERT_TRUE(mixer.isOpen());
  Mix_Volume(-1, 40);
  MixerDeviceSwitch device;
  MixerFormat bad;
  bad.frequency = 44100;
  bad.channels = 3;  // SDL opens 1, 2, 4 or 6 channels only
  bad.format = AUDIO_S16SYS;
  EXPECT_FALSE(device.reopen(bad, 512));
  MixerFormat now;
  EXPECT_FALSE(MixerDeviceSwitch::query(&now));

  // The volumes taken before the failure come back with the next good reopen.
  MixerFormat good;
  good.frequency = 44100;
  good.channels = 2;
  good.format = AUDIO_S16SYS;
  ASSERT_TRUE(device.reopen(good, 1024));
  EXPECT_EQ(16, Mix_AllocateChannels(-1));
  EXPECT_EQ(40, Mix_Volume(7, -1));
  EXPECT_EQ(40, Mix_Volume(15, -1));
}

}  // namespace
