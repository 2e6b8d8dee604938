#include "System/AmbientSound.h"

#include "Actions/TinyActionDelay.h"
#include "Assert.h"
#include "Sound.h"

AmbientSound::AmbientSound(Sound* sound, int repeatDelay) : sound_(sound), repeatDelay_(repeatDelay) {}

AmbientSound::~AmbientSound() {
  delete delay_;
  delete sound_;
}

void AmbientSound::start() {
  KGE_ASSERT(sound_);
  if (sound_ == nullptr) return;
  delete delay_;
  delay_ = nullptr;
  const int length = sound_->getDurationMs();
  // A missing file would otherwise retry every repeatDelay (every 1 ms for 0) for nothing.
  if (length <= 0) return;
  const int silence = repeatDelay_ > 0 ? repeatDelay_ : 1;
  delay_ = new TinyActionDelay(TinyDuration(length + silence));
  delay_->start(this, -1);
  sound_->play();
}

void AmbientSound::stop() {
  if (sound_ != nullptr && sound_->isPlaying()) sound_->halt();
  delete delay_;
  delay_ = nullptr;
}

void AmbientSound::actionFinished(int actionId) {
  (void)actionId;
  sound_->play();
  // The same timer again, with the duration the last start computed.
  delay_->start(this, -1);
}

void AmbientSound::update(int dt) {
  if (delay_ != nullptr) delay_->update(dt);
}
