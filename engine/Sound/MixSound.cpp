/*
 * Loads a sound file on construction and keeps it until destruction, playing it on a free mixer
 * channel. channel_ holds the latest start, so when the sound overlaps itself, stopping and
 * isPlaying concern that one only.
 */
#include "MixSound.h"

#include <cstdint>
#include <cstdio>

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include "GameApp.h"
#include "Sound/MixerDevice.h"

MixSound::MixSound(const std::string& path) {
  chunk_ = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
  if (chunk_ == nullptr) std::printf("Mix_LoadWAV: %s\n", Mix_GetError());
}

MixSound::~MixSound() {
  if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
}

void MixSound::play() {
  channel_ = kge::isMixerOpen() ? Mix_PlayChannelTimed(-1, chunk_, 0, -1) : -1;
}

void MixSound::playLooped(int loops) {
  channel_ = kge::isMixerOpen() ? Mix_PlayChannelTimed(-1, chunk_, loops, -1) : -1;
}

void MixSound::fadeIn(int loops, int ms) {
  channel_ = kge::isMixerOpen() ? Mix_FadeInChannelTimed(-1, chunk_, loops, ms, -1) : -1;
}

void MixSound::fadeOut(int ms) {
  if (kge::channelPlays(channel_, chunk_)) Mix_FadeOutChannel(channel_, ms);
}

void MixSound::halt() {
  if (kge::channelPlays(channel_, chunk_)) Mix_HaltChannel(channel_);
}

bool MixSound::isPlaying() const {
  if (g_app == nullptr) return false;
  return kge::channelPlays(channel_, chunk_);
}

int MixSound::getDurationMs() const {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // Loading converts the chunk to the device's format, so the device's settings also describe the
  // chunk's bytes.
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || chunk_ == nullptr) return 0;
  // The low byte of an SDL audio format is its sample size in bits: 0x8010 gives 16 bits, so 2
  // bytes.
  const int bytesPerSample = (format & 0xFF) / 8;
  if (bytesPerSample <= 0 || channels <= 0 || frequency <= 0) return 0;
  // 64-bit: the byte length times 1000 overflows 32 bits for sounds of a few minutes.
  const int64_t frames = static_cast<int64_t>(chunk_->alen) / bytesPerSample / channels;
  // For 16-bit stereo at 44100 Hz, 176400 bytes are 44100 frames, which gives 1000 ms.
  return static_cast<int>(frames * 1000 / frequency);
}
