#ifndef KGE_MUSIC_H
#define KGE_MUSIC_H

#include "DeferableResource.h"
#include "ReferenceCountable.h"

// A music piece on the mixer's single music stream: playing or fading one in replaces
// whatever music played. Loop counts are the mixer's (-1 endless).
class Music : public ReferenceCountable, public DeferableResource {
 public:
  Music() = default;
  // Deferred loading is never switched on.
  void loadDeferred() override;
  virtual ~Music() = default;
  Music(const Music&) = delete;
  Music& operator=(const Music&) = delete;

  virtual void play(int loops) = 0;
  virtual void fadeIn(int ms, int loops) { (void)ms; (void)loops; }
  // Fades the music stream out, whichever piece plays on it.
  virtual void fadeOut(int ms) { (void)ms; }
};

#endif
