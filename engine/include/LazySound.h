#ifndef KGE_LAZY_SOUND_H
#define KGE_LAZY_SOUND_H

#include <string>

#include "Sound.h"

struct Mix_Chunk;

namespace kge {

// A sound that loads its sample on first use and can drop it again (the sound-effect
// catalogue frees the samples of groups no screen uses). A failed load is logged and
// tried again by the next operation.
class LazySound : public Sound {
 public:
  explicit LazySound(const std::string& path);
  ~LazySound() override;

  // Loads the sample from path unless one is held.
  void ensureLoaded(const std::string& path);
  void unload();

  void play() override;
  void playLooped(int loops) override;
  void fadeIn(int loops, int ms) override;
  // Both forget the channel (-1) when they acted on it.
  void fadeOut(int ms) override;
  void halt() override;
  bool isPlaying() const override;

  int getChannel() const { return channel_; }
  bool isLoaded() const { return chunk_ != nullptr; }
  const std::string& getFilePath() const { return filePath_; }

 private:
  int channel_ = -1;            // channel of the last play; -1 when none
  std::string filePath_;
  Mix_Chunk* chunk_ = nullptr;  // owned; null until loaded
};

}  // namespace kge

#endif
