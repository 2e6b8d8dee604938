#include "VideoPlayer/SDLMixerAudioInterface.h"

#include <cstring>

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include "Log.h"
#include "Sound/MixerDevice.h"
#include "Theora/TheoraVideoClip.h"

namespace {

// Beyond what any audio device opens; also keeps the two-second staging buffer small.
const int kMaxChannels = 8;
const int kMaxFrequency = 192000;
// Below this rate two seconds of staging never fill one chunk: nothing would ever reach
// the device and the clip's clock would stand still for good.
const int kMinFrequency = (AudioChunkQueue::kChunkFrames + 1) / 2;

}  // namespace

SDLMixerAudioInterface::SDLMixerAudioInterface(TheoraVideoClip* clip, int channels, int frequency)
    : TheoraAudioInterface(clip, channels, frequency), channels_(channels) {
  const bool playable = channels >= 1 && channels <= kMaxChannels && frequency >= kMinFrequency &&
                        frequency <= kMaxFrequency;
  MixerFormat previous;
  if (!MixerDeviceSwitch::query(&previous)) {
    // A device closed now (a failed reopen before) is not ours to open.
    Log().error() << "SDLMixerAudioInterface: the audio device is closed; the video plays silently";
    return;
  }
  previousFormat_ = std::make_unique<MixerFormat>(previous);
  if (!playable) {
    Log().error() << "SDLMixerAudioInterface: no audio device plays " << channels
                  << " channels at " << frequency << " Hz; the video plays silently";
    return;
  }
  queue_ = std::make_unique<AudioChunkQueue>(channels, frequency);

  MixerFormat video;
  video.frequency = frequency;
  video.channels = channels;
  video.format = AUDIO_S16SYS;
  active_ = device_.reopen(video, kVideoBufferSamples);
  if (!active_) {
    Log().error() << "SDLMixerAudioInterface: cannot open the audio device at " << frequency
                  << " Hz, " << channels << " channels (" << Mix_GetError()
                  << "); the video plays silently";
    if (!device_.reopen(*previousFormat_, kRestoredBufferSamples)) {
      Log().error() << "SDLMixerAudioInterface: cannot reopen the audio device ("
                    << Mix_GetError() << "); sound stays off";
    }
    return;
  }
  // Only a device that plays this clip's sound may drive its clock: otherwise the clock
  // would never advance and the video would never end.
  if (clip_ != nullptr) clip_->setTimer(this);
  Mix_HookMusic(&SDLMixerAudioInterface::mixerCallback, this);
}

SDLMixerAudioInterface::~SDLMixerAudioInterface() {
  // Another clip may have hooked the music since: its sound must go on.
  if (Mix_GetMusicHookData() == this) Mix_HookMusic(nullptr, nullptr);
  restoreDevice();
}

void SDLMixerAudioInterface::restoreDevice() {
  if (previousFormat_ == nullptr) return;
  // An inert interface either never touched the device or already put it back; only a
  // device left closed by a failed reopen is tried once more.
  if (!active_ && kge::isMixerOpen()) return;
  if (!device_.reopen(*previousFormat_, kRestoredBufferSamples)) {
    Log().error() << "SDLMixerAudioInterface: cannot reopen the audio device ("
                  << Mix_GetError() << "); sound stays off";
  }
}

void SDLMixerAudioInterface::insertData(float* samples, int count) {
  // Nothing takes the chunks out of an inert interface: keep none.
  if (!active_ || queue_ == nullptr || samples == nullptr || count <= 0) return;
  // The kit already holds the clip's audio mutex here.
  if (clip_ == nullptr) ownMutex_.lock();
  queue_->insert(samples, count, gain);
  if (clip_ == nullptr) ownMutex_.unlock();
}

void SDLMixerAudioInterface::mixerCallback(void* userData, uint8_t* stream, int length) {
  (void)userData;
  SDLMixerAudioInterface* self = static_cast<SDLMixerAudioInterface*>(Mix_GetMusicHookData());
  if (self == nullptr) return;
  self->mix(stream, length);
}

void SDLMixerAudioInterface::mix(uint8_t* stream, int length) {
  if (length <= 0) return;
  lock();
  if (!clipPaused() && queue_ != nullptr) {
    bytesPlayed_ += queue_->fill(stream, length);
  } else {
    // A paused clip never plays stale sound.
    std::memset(stream, 0, static_cast<size_t>(length));
  }
  unlock();
}

void SDLMixerAudioInterface::lock() const {
  if (clip_ != nullptr) {
    clip_->lockAudioMutex();
  } else {
    ownMutex_.lock();
  }
}

void SDLMixerAudioInterface::unlock() const {
  if (clip_ != nullptr) {
    clip_->unlockAudioMutex();
  } else {
    ownMutex_.unlock();
  }
}

bool SDLMixerAudioInterface::clipPaused() const {
  return clip_ != nullptr ? clip_->isPaused() : isPaused();
}

int SDLMixerAudioInterface::getFramesPlayed() const {
  return static_cast<int>(bytesPlayed_.load() / (2 * static_cast<int64_t>(channels_)));
}

int SDLMixerAudioInterface::queuedChunks() const {
  if (queue_ == nullptr) return 0;
  lock();
  const int chunks = queue_->queuedChunks();
  unlock();
  return chunks;
}

void SDLMixerAudioInterface::update(float seconds) {
  (void)seconds;
  if (!active_ || frequency_ <= 0) return;
  float time = static_cast<float>(getFramesPlayed()) / static_cast<float>(frequency_);
  if (clip_ != nullptr) {
    const float duration = clip_->getDuration();
    if (duration < time) time = duration;
  }
  time_ = time;
}

void SDLMixerAudioInterface::pause() { TheoraTimer::pause(); }

void SDLMixerAudioInterface::play() { TheoraTimer::play(); }

void SDLMixerAudioInterface::seek(float time) {
  if (active_ && queue_ != nullptr) {
    // Let the sound of the old position play out, but never wait on a clip that doesn't
    // play (its queue would never drain) or longer than the queued sound lasts.
    const int queuedMs = queuedChunks() * AudioChunkQueue::kChunkFrames * 1000 / frequency_;
    const Uint32 start = SDL_GetTicks();
    while (queuedChunks() > 0) {
      if (clipPaused() || static_cast<int>(SDL_GetTicks() - start) > queuedMs + 1000) break;
      SDL_Delay(1);
    }
  }
  lock();
  if (queue_ != nullptr) queue_->clear();
  time_ = time;
  const int64_t frames = static_cast<int64_t>(static_cast<double>(frequency_) * time);
  bytesPlayed_ = frames * 2 * channels_;
  unlock();
}
