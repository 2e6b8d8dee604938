#ifndef KGE_HARNESS_APP_H
#define KGE_HARNESS_APP_H

#include <functional>
#include <vector>

#include "SDLGameApp.h"

class HarnessLog;

// The application the harness runs: a plain SDLGameApp on a scripted wall clock (every
// sleep advances it; nothing really sleeps), logging the hooks the engine calls.
class HarnessApp : public SDLGameApp {
 public:
  explicit HarnessApp(HarnessLog& log);

  // Opens the window the way the game does (audio through SDL's dummy driver).
  void open(int width, int height, bool fullscreen);

  uint32_t wallClock() const { return wallClock_; }
  void advanceWallClock(uint32_t ms);
  // Called after every (fake) sleep, with the app possibly waiting for an event.
  void setAfterSleep(std::function<void()> hook) { afterSleep_ = std::move(hook); }
  // Frame() marks a new pass of the loop; preUpdate marks where its waiting is over.
  void beginPass() { passBodyStarted_ = false; }
  bool passBodyStarted() const { return passBodyStarted_; }
  // Milliseconds every frame takes before its sleep (default 0: the sleep fills 16 ms).
  void setFrameWorkMs(uint32_t ms) { frameWorkMs_ = ms; }

  // The next frame's picture is kept (read before the buffer swap).
  void requestCapture() { captureRequested_ = true; }
  // RGBA rows, top row first; empty before the first capture.
  const std::vector<unsigned char>& capture() const { return capture_; }

  // What showFirstScreen does (the game shows its main menu or the intro there).
  void setFirstScreen(std::function<void()> show) { firstScreen_ = std::move(show); }
  void showFirstScreen() override;

  void preUpdate(int dt) override;
  void renderOverScreens(Graphics* graphics) override;
  void onFocusGained() override;
  void onFocusLost() override;
  void beforeVideoModeChange(bool fullscreen) override;
  bool afterVideoModeChange(int width, int height, bool fullscreen) override;
  void onFullscreenRestored() override;
  void onFullscreenSuspended() override;
  void onInitError(int code) override;

 private:
  HarnessLog& log_;
  uint32_t wallClock_ = 0;
  uint32_t frameWorkMs_ = 0;
  std::function<void()> afterSleep_;
  std::function<void()> firstScreen_;
  bool passBodyStarted_ = false;
  bool captureRequested_ = false;
  std::vector<unsigned char> capture_;
};

#endif
