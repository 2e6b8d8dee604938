#ifndef KGE_VIDEO_PLAYER_SDL_MIXER_AUDIO_INTERFACE_H
#define KGE_VIDEO_PLAYER_SDL_MIXER_AUDIO_INTERFACE_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "Theora/TheoraAudioInterface.h"
#include "Theora/TheoraTimer.h"
#include "VideoPlayer/AudioChunkQueue.h"
#include "VideoPlayer/MixerDeviceSwitch.h"

// A video clip's sound through SDL_mixer's music hook, and the clip's clock: the picture
// follows the sound the device has actually played. While it lives the audio device runs
// at the clip's rate and channel count with a 512-frame buffer; its destruction puts the
// previous format back.
//
// When the device cannot be opened at the clip's format the interface stays inert: the
// clip keeps its own clock and plays silently, the device is put back as it was when that
// works, and an ERROR is logged.
class SDLMixerAudioInterface : public TheoraAudioInterface, public TheoraTimer {
 public:
  static const int kVideoBufferSamples = 512;
  static const int kRestoredBufferSamples = 1024;

  // Made by the factory while the kit opens the clip (main thread, without its audio mutex).
  SDLMixerAudioInterface(TheoraVideoClip* clip, int channels, int frequency);
  ~SDLMixerAudioInterface() override;

  // Kit, main thread, with the clip's audio mutex held.
  void insertData(float* samples, int count) override;
  void flush() override {}

  // Timer part. update ignores the elapsed time: the clock is the sound played.
  void update(float seconds) override;
  void pause() override;
  void play() override;
  // Lets the queued sound play out first (drops it at once when the clip is paused or the
  // interface inert), then restarts the clock at time.
  void seek(float time) override;

  // SDL_mixer's music hook, on the audio thread.
  static void mixerCallback(void* userData, uint8_t* stream, int length);

  // False when the device could not be opened at the clip's format.
  bool isActive() const { return active_; }
  int getFramesPlayed() const;
  // Chunks waiting for the mixer (takes the clip's audio mutex).
  int queuedChunks() const;
  const AudioChunkQueue* getQueue() const { return queue_.get(); }

  // Every incoming sample is multiplied by it; owners set a volume percent × 0.01.
  float gain = 1.0f;

 private:
  void mix(uint8_t* stream, int length);
  void restoreDevice();
  // The clip's audio mutex; an interface made without a clip uses its own.
  void lock() const;
  void unlock() const;
  bool clipPaused() const;

  std::unique_ptr<AudioChunkQueue> queue_;  // null for a format no device can play
  int channels_;
  std::atomic<int64_t> bytesPlayed_{0};     // advanced by the audio thread
  std::unique_ptr<MixerFormat> previousFormat_;  // null when the device was closed before
  MixerDeviceSwitch device_;
  bool active_ = false;
  mutable std::mutex ownMutex_;  // only without a clip
};

#endif
