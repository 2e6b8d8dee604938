// Losing the input focus pauses the timer and stops the frames; while inactive only an
// activation event wakes the application (keys and close requests are dropped). A full
// screen is left on focus loss and entered again when the focus returns.
#include "EngineTestApp.h"
#include "Harness.h"
#include "Scenario.h"
#include "TestScreen.h"
#include "Timer.h"

KGE_HARNESS_SCENARIO(focus_pause) {
  HarnessLog& log = harness.log();
  EngineTestApp& app = harness.engineApp();
  auto* screen = new TestScreen("game", log);
  app.pushScreen(screen);
  app.setFullscreen(true);
  harness.expect(app.isFullscreen(), "the window is in full screen");
  harness.runUntil(100);

  harness.focus(harness.now(), false);
  harness.frame();  // the frame that sees the loss still runs to its end
  harness.expect(!app.isActive(), "focus loss made the application inactive");
  harness.expect(app.getTimer()->isPaused(), "focus loss paused the timer");
  harness.expect(!app.isFullscreen() && app.isFullscreenSuspended(), "focus loss left full screen");
  harness.expect(log.find("app: fullscreen suspended") >= 0 &&
                     log.find("app: fullscreen suspended") < log.find("app: focus lost"),
                 "full screen was suspended before onFocusLost");
  const uint64_t elapsedWhenLost = app.getTimer()->getElapsed();
  const uint32_t wallWhenLost = harness.now();
  const int updatesWhenLost = screen->updateCount();
  const size_t linesWhenLost = log.lines().size();

  // Nothing runs until the focus comes back; the three events arrive while waiting.
  harness.key(wallWhenLost + 100, true, SDLK_b, KMOD_NONE, 'b');
  harness.closeWindow(wallWhenLost + 200);
  harness.focus(wallWhenLost + 500, true);
  const bool running = harness.frame();

  harness.expect(running, "the close request made while inactive was dropped");
  harness.expect(!app.isQuitRequested(), "no quit request is pending");
  harness.expect(!log.contains("game: key down sym=98"), "the key pressed while inactive was dropped");
  harness.expect(app.isActive() && !app.getTimer()->isPaused(), "focus gain resumed the application");
  harness.expect(harness.now() >= wallWhenLost + 500, "the wall clock went on while inactive");
  // Counted: the 100 ms nap after the waking event and the frame; not the wait before.
  const uint64_t timerStep = app.getTimer()->getElapsed() - elapsedWhenLost;
  harness.expect(timerStep <= 100 + 2 * 16 && timerStep + 400 <= harness.now() - wallWhenLost,
                 "the timer did not count the time without focus");
  harness.expect(screen->updateCount() == updatesWhenLost + 1, "no frame ran while inactive");
  int restored = log.find("app: fullscreen restored", static_cast<int>(linesWhenLost));
  int gained = log.find("app: focus gained", static_cast<int>(linesWhenLost));
  harness.expect(restored >= 0 && gained > restored, "full screen came back before onFocusGained");
  harness.expect(app.isFullscreen() && !app.isFullscreenSuspended(), "the window is in full screen again");
}
