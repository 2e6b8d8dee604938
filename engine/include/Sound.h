#ifndef KGE_SOUND_H
#define KGE_SOUND_H

#include "DeferableResource.h"
#include "ReferenceCountable.h"

// A sound effect: a loaded sample played on a mixer channel. Loop counts are the mixer's
// (extra repetitions; -1 endless). Volumes are set per channel through the SoundSystem.
class Sound : public ReferenceCountable, public DeferableResource {
 public:
  Sound() = default;
  // Deferred loading is never switched on: samples load as each kind describes.
  void loadDeferred() override;
  virtual ~Sound() = default;
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Plays once on the first free channel and remembers that channel.
  virtual void play() = 0;
  virtual void playLooped(int loops) = 0;
  // Starts with a fade-in of ms milliseconds.
  virtual void fadeIn(int loops, int ms) = 0;
  // Fade out / stop the remembered channel, only while it still plays this sound.
  virtual void fadeOut(int ms) = 0;
  virtual void halt() = 0;
  // Whether the remembered channel still plays this sound.
  virtual bool isPlaying() const = 0;
  // Length of one play in ms; 0 when unknown or nothing is loaded.
  virtual int getDurationMs() const { return 0; }
};

#endif
