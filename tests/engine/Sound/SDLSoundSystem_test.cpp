/*
 * Checks volume control and music playback by reading the state of SDL_mixer back after each call.
 * Every test opens its own MixerSession first and stops if that fails, because volumes, channels
 * and the current piece belong to the mixer as a whole and not to the objects under test.
 */
#include <gtest/gtest.h>

#include <SDL/SDL_mixer.h>

#include "MixMusic.h"
#include "SDLSoundSystem.h"
#include "TestAudio.h"

namespace {

TEST(SDLSoundSystem, setsMusicAndChannelVolumes) {
  testaudio::MixerSession mixer;
  ASSERT_TRUE(mixer.isOpen());
  SDLSoundSystem system;
  system.setMusicVolume(40);
  EXPECT_EQ(40, Mix_VolumeMusic(-1));
  system.setChannelVolume(-1, 64);
  // A volume of -1 asks without changing anything. The loop needs at least 16 allocated channels,
  // more than the mixer's default of 8.
  for (int channel = 0; channel < 16; ++channel) EXPECT_EQ(64, Mix_Volume(channel, -1));
  system.setChannelVolume(3, 10);
  EXPECT_EQ(10, Mix_Volume(3, -1));
  EXPECT_EQ(64, Mix_Volume(4, -1));
}

TEST(SDLSoundSystem, doesNothingWhileTheDeviceIsClosed) {
  testaudio::MixerSession mixer;
  ASSERT_TRUE(mixer.isOpen());
  // The session object outlives the device here, so the calls below meet a closed mixer; returning
  // at all is the pass.
  Mix_CloseAudio();
  SDLSoundSystem system;
  system.setChannelVolume(-1, 20);
  system.setChannelVolume(2, 20);
  system.setMusicVolume(20);
  SUCCEED();
}

TEST(MixMusic, playStopsThePreviousPiece) {
  testaudio::MixerSession mixer;
  ASSERT_TRUE(mixer.isOpen());
  MixMusic first("tests/data/content/Music/Theme.ogg");
  MixMusic second("tests/data/content/Music/Theme.ogg");
  ASSERT_TRUE(first.isLoaded());
  first.play(-1);
  // A play that waited out this fade would need about 5000 ms, twice the limit checked below.
  first.fadeOut(5000);
  ASSERT_EQ(MIX_FADING_OUT, Mix_FadingMusic());
  // The mixer would wait for a fading piece to end before starting another; a play that
  // stops it first starts at once.
  const Uint32 start = SDL_GetTicks();
  second.play(0);
  EXPECT_LT(SDL_GetTicks() - start, 2500u);
  EXPECT_EQ(1, Mix_PlayingMusic());
  EXPECT_EQ(MIX_NO_FADING, Mix_FadingMusic());
  Mix_HaltMusic();
}

TEST(MixMusic, aMissingFileGivesASilentPiece) {
  testaudio::MixerSession mixer;
  ASSERT_TRUE(mixer.isOpen());
  MixMusic music("tests/data/content/Music/NoSuchTrack.ogg");
  EXPECT_FALSE(music.isLoaded());
  music.play(0);
  music.fadeIn(100, 0);
  EXPECT_EQ(0, Mix_PlayingMusic());
}

TEST(MixMusic, fadeInStartsTheStreamFading) {
  testaudio::MixerSession mixer;
  ASSERT_TRUE(mixer.isOpen());
  MixMusic music("tests/data/content/Music/Theme.ogg");
  music.fadeIn(300, 0);
  EXPECT_EQ(1, Mix_PlayingMusic());
  EXPECT_EQ(MIX_FADING_IN, Mix_FadingMusic());
  Mix_HaltMusic();
}

}  // namespace
