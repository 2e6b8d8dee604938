#ifndef KGE_MIX_SOUND_H
#define KGE_MIX_SOUND_H

#include <string>

#include "Sound.h"

struct Mix_Chunk;

// A sound whose sample is loaded when it is made. A file that cannot be loaded leaves a
// silent sound (reported once on standard output).
class MixSound : public Sound {
 public:
  explicit MixSound(const std::string& path);
  ~MixSound() override;

  void play() override;
  void playLooped(int loops) override;
  void fadeIn(int loops, int ms) override;
  // The channel number stays remembered after fadeOut and halt.
  void fadeOut(int ms) override;
  void halt() override;
  bool isPlaying() const override;

  // Length of the sample at the device's format; 0 when the device is not open.
  int getDurationMs() const override;
  int getChannel() const { return channel_; }
  bool isLoaded() const { return chunk_ != nullptr; }

 private:
  Mix_Chunk* chunk_ = nullptr;  // owned; null when loading failed
  int channel_ = -1;            // channel of the last play; -1 when none
};

#endif
