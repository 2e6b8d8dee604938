#ifndef KGE_MIX_MUSIC_H
#define KGE_MIX_MUSIC_H

#include <string>

#include "Music.h"

struct _Mix_Music;

// A music file loaded when the object is made; a file that cannot be loaded leaves a
// silent piece (not reported).
class MixMusic : public Music {
 public:
  explicit MixMusic(const std::string& path);
  ~MixMusic() override;

  // Stops the music that plays before starting this piece.
  void play(int loops) override;
  void fadeIn(int ms, int loops) override;
  void fadeOut(int ms) override;

  bool isLoaded() const { return loaded_; }

 private:
  _Mix_Music* music_ = nullptr;  // owned; null when loading failed
  bool loaded_ = false;
};

#endif
