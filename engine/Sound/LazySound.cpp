/*
 * Plays a sound file that is read from disk only when needed. The calls that start or stop it run
 * ensureLoaded first, and after unload the next such call reads the file again. channel_ holds the
 * mixer channel of the latest start, or -1 after a failed start or a stop.
 */
#include "LazySound.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include "Log.h"
#include "Sound/MixerDevice.h"

namespace kge {

LazySound::LazySound(const std::string& path) : filePath_(path) {}

LazySound::~LazySound() { unload(); }

void LazySound::ensureLoaded(const std::string& path) {
  if (chunk_ != nullptr) return;
  // The 1 makes the mixer close the file handle. After a failed load chunk_ stays null, so the
  // next call tries again.
  chunk_ = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
  if (chunk_ == nullptr) Log().error() << "Mix_LoadWAV: " << Mix_GetError();
}

void LazySound::unload() {
  if (chunk_ == nullptr) return;
  Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
}

void LazySound::play() {
  ensureLoaded(filePath_);
  channel_ = isMixerOpen() ? Mix_PlayChannelTimed(-1, chunk_, 0, -1) : -1;
}

void LazySound::playLooped(int loops) {
  ensureLoaded(filePath_);
  // The loop count means extra repeats: 2 plays the sound three times.
  channel_ = isMixerOpen() ? Mix_PlayChannelTimed(-1, chunk_, loops, -1) : -1;
}

void LazySound::fadeIn(int loops, int ms) {
  ensureLoaded(filePath_);
  channel_ = isMixerOpen() ? Mix_FadeInChannelTimed(-1, chunk_, loops, ms, -1) : -1;
}

void LazySound::fadeOut(int ms) {
  ensureLoaded(filePath_);
  // The mixer reuses channel numbers, so the check takes the chunk along with the number.
  if (!channelPlays(channel_, chunk_)) return;
  Mix_FadeOutChannel(channel_, ms);
  channel_ = -1;
}

void LazySound::halt() {
  ensureLoaded(filePath_);
  if (!channelPlays(channel_, chunk_)) return;
  Mix_HaltChannel(channel_);
  channel_ = -1;
}

bool LazySound::isPlaying() const { return channelPlays(channel_, chunk_); }

}  // namespace kge
