/*
 * Calls its listener when too much time passes or too many clicks miss. The delay starts in the
 * constructor but advances only through update(). Its end and the miss count in notify() both lead
 * to fire(), which clears both measures, so the next hint needs a full new wait or a full new
 * count.
 */
#include "Widgets/IdlePlayer.h"

#include "Actions/TinyActionDelay.h"
#include "Assert.h"
#include "ConfigFile.h"
#include "MyApp.h"
#include "Widgets/IdlePlayerListener.h"

namespace {

int parameter(const char* key, int fallback) {
  const ConfigFile* parameters = g_gameApp ? g_gameApp->getGameParameters() : nullptr;
  return parameters ? parameters->getValueInt(key, fallback) : fallback;
}

}  // namespace

IdlePlayer::IdlePlayer(IdlePlayerListener* listener)
    : listener_(listener), idleMs_(parameter("IdlePlayer.TimeThreshold", kDefaultIdleMs)) {
  KGE_ASSERT(listener_ && "Listener is null.");
  idleDelay_ = new TinyActionDelay(TinyDuration(idleMs_));
  idleDelay_->start(this, 0);
}

IdlePlayer::~IdlePlayer() { delete idleDelay_; }

void IdlePlayer::update(int dt, ScreenBase* owner) {
  (void)owner;
  if (idleDelay_ && idleDelay_->isRunning()) idleDelay_->update(dt);
}

void IdlePlayer::actionFinished(int actionId) {
  if (actionId != 0) return;
  fire();
}

void IdlePlayer::notify() {
  ++missClickCount_;
  // The limit is read again at each miss, unlike idleMs_, which is fixed at construction. With the
  // default of 5, the fifth miss fires.
  if (missClickCount_ >= parameter("IdlePlayer.numberOfNotificationThreshold", kDefaultMissClicks)) fire();
}

void IdlePlayer::reset() {
  restartDelay();
  missClickCount_ = 0;
}

void IdlePlayer::fire() {
  // Without a listener there is nobody to show a hint; the timer still starts over.
  if (listener_) listener_->onPlayerIdle();
  restartDelay();
  missClickCount_ = 0;
}

void IdlePlayer::restartDelay() {
  idleDelay_->stop();
  idleDelay_->start(this, 0);
}
