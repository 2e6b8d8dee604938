/*
 * Measures elapsed ticks since a base time, leaving out pauses.
 */
#include "Timer.h"

#include <SDL/SDL.h>

Timer::Timer() : Timer(TickSource()) {}

Timer::Timer(TickSource ticks) : ticks_(std::move(ticks)) {
  pauseStart_ = base_ = now();
}

uint64_t Timer::now() const {
  if (ticks_) return ticks_();
  return static_cast<uint64_t>(SDL_GetTicks());
}

void Timer::reset() {
  base_ = pauseStart_ = now();
  paused_ = 0;
}

void Timer::pause() {
  if (paused_) return;
  pauseStart_ = now();
  paused_ = 1;
}

void Timer::resume() {
  if (!paused_) return;
  // Moves the base forward by the pause: base 100, paused at 150, resumed at 250 gives base 200,
  // so elapsed continues from 50.
  base_ += now() - pauseStart_;
  paused_ = 0;
}

uint64_t Timer::getElapsed() const {
  if (paused_) return pauseStart_ - base_;
  return now() - base_;
}
