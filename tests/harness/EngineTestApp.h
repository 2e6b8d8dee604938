#ifndef KGE_HARNESS_ENGINE_TEST_APP_H
#define KGE_HARNESS_ENGINE_TEST_APP_H

#include <functional>
#include <string>

#include "SDLGameApp.h"

class HarnessLog;

// The application of the engine scenarios: a plain SDLGameApp whose init opens an
// 800 x 600 window on the test configuration, and which logs the hooks the engine calls.
class EngineTestApp : public SDLGameApp {
 public:
  explicit EngineTestApp(HarnessLog& log);

  // Loads "tests/data/app/Config800x600.xml", starts SDL and opens the window.
  void init() override;

  // What showFirstScreen does (the game shows its main menu or the intro there).
  void setFirstScreen(std::function<void()> show) { firstScreen_ = std::move(show); }
  void showFirstScreen() override;

  void onFocusGained() override;
  void onFocusLost() override;
  void beforeVideoModeChange(bool fullscreen) override;
  bool afterVideoModeChange(int width, int height, bool fullscreen) override;
  void onFullscreenRestored() override;
  void onFullscreenSuspended() override;
  void onInitError(int code) override;

 private:
  HarnessLog& log_;
  std::function<void()> firstScreen_;
};

#endif
