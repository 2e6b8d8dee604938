// A covered screen is drawn every frame (its picture stays visible under the top one)
// but gets neither updates nor input until the screen above it is popped.
#include "Color.h"
#include "Graphics.h"
#include "Harness.h"
#include "Scenario.h"
#include "TestScreen.h"

// Puts a red screen under one that paints green over half the window, then compares counters, log
// lines and captured pixels. The counters are read once the second screen is on top, so whatever
// the pushes caused stays out of the differences. Input and ten frames follow, and the pop then
// hands updates back to the first screen.
KGE_HARNESS_SCENARIO(covered_screen) {
  HarnessLog& log = harness.log();
  auto* bottom = new TestScreen("bottom", log, Color(255, 0, 0, 255));
  auto* top = new TestScreen("top", log);
  // The top screen paints only the left half of the window.
  top->setDraw([&harness](Graphics* graphics) {
    graphics->fillRect(0, 0, harness.width() / 2, harness.height(), Color(0, 255, 0, 255));
  });
  harness.app().pushScreen(bottom);
  harness.runFrames(2);
  harness.app().pushScreen(top);
  harness.expect(log.contains("bottom: covered"), "pushing covered the old top");
  // The later searches start at this log line, so nothing the bottom screen logged before it was
  // covered can fail them.
  const int coveredAt = log.find("bottom: covered");

  const int bottomUpdates = bottom->updateCount();
  const int bottomRenders = bottom->renderCount();
  harness.keyPress(harness.now() + 10, SDLK_a, KMOD_NONE, 'a');
  harness.click(harness.now() + 20, 600, 300);
  // Nine frames here and the one captureFrame runs make the ten that the counts below expect.
  harness.runFrames(9);
  harness.captureFrame();
  harness.expect(bottom->updateCount() == bottomUpdates, "the covered screen was not updated");
  harness.expect(bottom->renderCount() == bottomRenders + 10, "the covered screen was drawn every frame");
  harness.expect(top->updateCount() == 10, "the top screen was updated every frame");
  harness.expect(log.contains("top: key down sym=97"), "the top screen got the key");
  harness.expect(log.find("bottom: key", coveredAt) < 0, "the covered screen got no key");
  harness.expect(log.find("bottom: mouse", coveredAt) < 0, "the covered screen got no mouse event");
  harness.expect(log.find("top: mouse down x=600 y=300", coveredAt) >= 0, "the top screen got the press");

  // With a window 800 wide the green ends at x=400, so 600 shows the lower screen's red and 100
  // shows green.
  harness.expect(harness.capturedPixelIs(600, 300, 255, 0, 0), "the covered screen's picture is visible");
  harness.expect(harness.capturedPixelIs(100, 300, 0, 255, 0), "the top screen is drawn over it");

  // From here on the popped screen is judged by its log lines alone; its pointer is not used
  // again.
  harness.app().popScreen();
  harness.expect(log.contains("top: popped"), "the top screen was told it was popped");
  harness.expect(log.contains("bottom: uncovered"), "the screen below was uncovered");
  harness.runFrames(1);
  harness.expect(bottom->updateCount() == bottomUpdates + 1, "the uncovered screen is updated again");
  harness.expect(harness.app().topScreen() == bottom, "the bottom screen is the top again");
}
