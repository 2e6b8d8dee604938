#include "Actions/Duration.h"

#include "GameApp.h"
#include "Timer.h"

namespace kge {

namespace {
uint64_t applicationTicks() {
  if (!g_app || !g_app->getTimer()) return 0;
  return g_app->getTimer()->getElapsed();
}
}  // namespace

void Duration::start() {
  startTicks_ = applicationTicks();
  accumulated_ = 0;
}

void Duration::advance(int dt) {
  manual_ = true;
  accumulated_ += dt;
}

int Duration::getElapsed() const {
  if (manual_) return accumulated_;
  const uint64_t now = applicationTicks();
  // A replaced (fake) clock may read below the start: no negative time.
  if (now < startTicks_) return 0;
  // Past the int range (a delay of days read from a file) it stays at the largest int.
  const uint64_t elapsed = now - startTicks_;
  return elapsed > static_cast<uint64_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(elapsed);
}

}  // namespace kge
