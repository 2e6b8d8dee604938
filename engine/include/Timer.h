#ifndef KGE_TIMER_H
#define KGE_TIMER_H

#include <cstdint>
#include <functional>

// The application's pause-aware millisecond clock. A new timer reads 0 and stands still
// until it is reset or resumed.
class Timer {
 public:
  // Where ticks come from; SDL_GetTicks unless a test supplies its own clock.
  using TickSource = std::function<uint64_t()>;

  Timer();
  explicit Timer(TickSource ticks);
  virtual ~Timer() = default;

  void reset();
  void pause();
  void resume();
  uint64_t getElapsed() const;
  bool isPaused() const { return paused_ != 0; }

 private:
  uint64_t now() const;

  TickSource ticks_;
  int paused_ = 1;
  uint64_t pauseStart_ = 0;
  // The start tick plus every paused span so far.
  uint64_t base_ = 0;
};

#endif
