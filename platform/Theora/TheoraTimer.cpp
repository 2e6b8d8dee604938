/*
 * Keeps a clip's clock as a running sum of frame times that pausing freezes, though seek and stop
 * still set it.
 */
#include "Theora/TheoraTimer.h"

TheoraTimer::TheoraTimer() = default;

TheoraTimer::~TheoraTimer() = default;

float TheoraTimer::getTime() const { return time_; }

void TheoraTimer::update(float seconds) {
  // At speed 2, a 0.5 s frame adds 1 s.
  if (!paused_) time_ += seconds * speed_;
}

void TheoraTimer::pause() { paused_ = true; }

void TheoraTimer::play() { paused_ = false; }

bool TheoraTimer::isPaused() const { return paused_; }

void TheoraTimer::stop() {
  time_ = 0.0f;
  paused_ = true;
}

void TheoraTimer::setSpeed(float speed) { speed_ = speed; }

float TheoraTimer::getSpeed() const { return speed_; }

void TheoraTimer::seek(float time) { time_ = time; }
