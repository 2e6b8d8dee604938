/*
 * Runs the engine's loop on a counter instead of real time: the timer and the event clock both
 * read wallClock_, which moves only through advanceWallClock, called for each sleep, for the set
 * work of a frame and by outside callers. The hooks the engine calls are written to the log as
 * text lines for a scenario to search. A requested picture is read back from OpenGL once the
 * engine has drawn its screens.
 */
#include "HarnessApp.h"

#include <SDL/SDL_opengl.h>

#include <algorithm>
#include <string>

#include "HarnessLog.h"
#include "Timer.h"

HarnessApp::HarnessApp(HarnessLog& log) : log_(log) {
  setTimer(new Timer([this] { return static_cast<uint64_t>(wallClock_); }));
  getTimer()->reset();
  // SDL's clock runs from SDL's start, well before a player's first click: without the
  // lead, a press in the first 100 ms would count as a second click.
  setEventClock([this] { return wallClock_ + 1000; });
  // The clock moves before the hook runs, so the hook already sees the time at the sleep's end.
  setSleepFunction([this](uint32_t ms) {
    advanceWallClock(ms);
    if (afterSleep_) afterSleep_();
  });
}

void HarnessApp::open(int width, int height, bool fullscreen) {
  initSDL();
  loadWindowIcon();
  setWindowParameters(width, height, fullscreen);
  initAudio();
  initVideoMode(32);
  setupProjection();
}

void HarnessApp::advanceWallClock(uint32_t ms) { wallClock_ += ms; }

void HarnessApp::preUpdate(int dt) {
  passBodyStarted_ = true;
  // The frame's own work happens "during" the frame, before its sleep.
  advanceWallClock(frameWorkMs_);
  SDLGameApp::preUpdate(dt);
}

void HarnessApp::renderOverScreens(Graphics* graphics) {
  SDLGameApp::renderOverScreens(graphics);
  if (!captureRequested_) return;
  // Cleared before the read, so one request gives one picture.
  captureRequested_ = false;
  const size_t row = static_cast<size_t>(width_) * 4;
  std::vector<unsigned char> bottomUp(row * static_cast<size_t>(height_));
  // Alignment 1 packs the rows without padding, which the row size above counts on.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  capture_.assign(bottomUp.size(), 0);
  // OpenGL hands over the bottom row first. With a height of 3, target row 0 is copied from source
  // row 2 and target row 2 from source row 0.
  for (int y = 0; y < height_; ++y) {
    std::copy(bottomUp.begin() + static_cast<long>(row * static_cast<size_t>(height_ - 1 - y)),
              bottomUp.begin() + static_cast<long>(row * static_cast<size_t>(height_ - y)),
              capture_.begin() + static_cast<long>(row * static_cast<size_t>(y)));
  }
}

void HarnessApp::onFocusGained() { log_.add("app: focus gained"); }

void HarnessApp::onFocusLost() { log_.add("app: focus lost"); }

void HarnessApp::beforeVideoModeChange(bool fullscreen) {
  log_.add(std::string("app: before video mode change fullscreen=") + (fullscreen ? "1" : "0"));
}

bool HarnessApp::afterVideoModeChange(int width, int height, bool fullscreen) {
  log_.add("app: after video mode change " + std::to_string(width) + "x" + std::to_string(height) +
           " fullscreen=" + (fullscreen ? "1" : "0"));
  return true;
}

void HarnessApp::onFullscreenRestored() { log_.add("app: fullscreen restored"); }

void HarnessApp::onFullscreenSuspended() { log_.add("app: fullscreen suspended"); }

void HarnessApp::showFirstScreen() {
  log_.add("app: show first screen");
  // Calling an empty std::function would throw, so without a set screen the call is only logged.
  if (firstScreen_) firstScreen_();
}

void HarnessApp::onInitError(int code) { log_.add("app: init error " + std::to_string(code)); }
