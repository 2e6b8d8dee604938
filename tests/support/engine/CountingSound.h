/*
 * Tells a test how often play() ran; playLooped() and fadeIn() leave the count alone, and
 * isPlaying() is false even right after play().
 */
#ifndef KGE_TESTS_COUNTING_SOUND_H
#define KGE_TESTS_COUNTING_SOUND_H

#include "Sound.h"

// Counts plays; every other operation does nothing.
class CountingSound : public Sound {
 public:
  void play() override { ++plays; }
  void playLooped(int loops) override { (void)loops; }
  void fadeIn(int loops, int ms) override { (void)loops; (void)ms; }
  void fadeOut(int ms) override { (void)ms; }
  void halt() override {}
  bool isPlaying() const override { return false; }
  int plays = 0;
};

#endif
