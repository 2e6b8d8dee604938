#ifndef KGE_TESTS_HARNESS_GAME_START_H
#define KGE_TESTS_HARNESS_GAME_START_H

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "Harness.h"
#include "ScreenBase.h"

// How the real game's scenarios get past its start: the logo clips it plays first.
namespace GameStart {

// Clicks each logo clip away as a player would, once it is on screen, until the first
// screen after them is on top. The clips' types in the order they showed ("IMAGE",
// "ANIMATION", "VIDEO"); a screenshot of each is taken first when asked for.
std::vector<std::string> skipLogos(Harness& harness, bool screenshots = false);
// F8, and the picture copied as <name>.bmp into $KGE_TEST_OUTPUT (where CI keeps what a
// test leaves) when that is set; returns the game's own file name, empty when none came.
std::string keepScreenshot(Harness& harness, const std::string& name);
// Keys as the name entry gets them: each character with its Unicode value, capitals with
// Shift; then Return.
void typeText(Harness& harness, const std::string& text);
void pressEnter(Harness& harness);

// The top screen as a T, null when it is another.
template <typename T>
T* top(Harness& harness) {
  return dynamic_cast<T*>(harness.app().topScreen());
}

// The top screen as a T once it has entered.
template <typename T>
T* entered(Harness& harness) {
  T* screen = top<T>(harness);
  return screen && screen->getPhase() == ScreenBase::PHASE_DONE ? screen : nullptr;
}

// The screen's widget of type T with the id, null when none.
template <typename T>
T* widgetOf(ScreenBase* screen, int id) {
  if (!screen) return nullptr;
  for (Widget* widget : screen->getWidgets()) {
    auto* typed = dynamic_cast<T*>(widget);
    if (typed && typed->getId() == id) return typed;
  }
  return nullptr;
}

// Frames until the condition holds (scripted time, at most maxMs); false when it never did.
template <typename Condition>
bool waitFor(Harness& harness, Condition done, uint32_t maxMs = 5000) {
  const uint32_t end = harness.now() + maxMs;
  while (!done()) {
    if (harness.now() >= end || !harness.frame()) return false;
  }
  return true;
}

// Frames until the condition holds, for what a clip's sound paces: the sound card plays in
// real time whatever the scripted clock says, so a fast build can run the scripted time out
// long before the clip ends. Gives up only when both maxMs of scripted time and of real
// time have gone.
template <typename Condition>
bool waitForClip(Harness& harness, Condition done, uint32_t maxMs) {
  const uint32_t end = harness.now() + maxMs;
  const auto realEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
  while (!done()) {
    if (harness.now() >= end && std::chrono::steady_clock::now() >= realEnd) return false;
    if (!harness.frame()) return false;
  }
  return true;
}

}  // namespace GameStart

#endif
