#ifndef KRV_SYSTEM_AMBIENT_SOUND_H
#define KRV_SYSTEM_AMBIENT_SOUND_H

#include "Actions/ActionListener.h"

class Sound;
class TinyActionDelay;

// One ambient sound of a location, played again after its length plus repeatDelay ms of
// silence, on the scene's frame time.
class AmbientSound : public kge::ActionListener {
 public:
  // Takes ownership of the sound.
  AmbientSound(Sound* sound, int repeatDelay);
  ~AmbientSound() override;
  AmbientSound(const AmbientSound&) = delete;
  AmbientSound& operator=(const AmbientSound&) = delete;

  // Plays the sound now and starts the repeat timer. A sound of no length (its file did
  // not load) neither plays nor repeats.
  void start();
  // Halts the sound if it plays and drops the timer; start begins again.
  void stop();
  // The repeat timer ran out: play again and restart the timer.
  void actionFinished(int actionId) override;
  // Advances the repeat timer while it runs.
  virtual void update(int dt);

  Sound* getSound() const { return sound_; }
  int getRepeatDelay() const { return repeatDelay_; }
  bool isRepeating() const { return delay_ != nullptr; }

 private:
  Sound* sound_;                      // owned
  int repeatDelay_;
  TinyActionDelay* delay_ = nullptr;  // owned; null while stopped
};

#endif
