// A screen whose enter transition is timed takes no widget input until it has entered,
// although the application hands it every event.
#include "Color.h"
#include "FadeInTransition.h"
#include "Harness.h"
#include "Scenario.h"
#include "TestScreen.h"

// Pushes a screen with a fade of 200 and clicks twice, once during the fade and once after it. The
// log then tells how far each press got: to the screen itself, or on to its widget handling.
KGE_HARNESS_SCENARIO(enter_transition) {
  HarnessLog& log = harness.log();
  auto* screen = new TestScreen("fading", log, Color(0, 0, 255, 255));
  screen->setEnterTransition(new FadeInTransition(200, Color(0, 0, 0, 255)));
  harness.app().pushScreen(screen);
  harness.expect(log.contains("fading: init"), "the screen built its widgets inside the push");
  harness.expect(!log.contains("fading: enter finished"), "a timed enter transition is still running after the push");

  harness.click(50, 100, 100);
  // Stopping at 150 lets the press made at 50 be handled while the fade is still running.
  harness.runUntil(150);
  harness.expect(log.contains("fading: mouse down x=100 y=100 buttons=1 clicks=1"),
                 "the application handed the entering screen the press");
  harness.expect(!log.contains("fading: widget down"), "no widget took the press while entering");

  harness.runUntil(400);
  harness.expect(log.count("fading: enter finished") == 1, "entering ended once the fade was over");

  // The position differs from the first click's 100,100, so the counts of one below can only come
  // from this click.
  harness.click(450, 120, 80);
  harness.runUntil(600);
  harness.expect(log.count("fading: widget down x=120 y=80") == 1, "after entering, the press reached the screen");
  harness.expect(log.count("fading: widget up x=120 y=80") == 1, "and so did the release");
}
