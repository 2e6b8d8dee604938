/*
 * Measures the phases of the message window by calling its update in 10 ms frames until a visible
 * state is reached. The window fades in, then its text; the text holds for about seven seconds and
 * fades out, and the window follows. Messages sent together wait their turn with a full hold each,
 * while one sent during a hold cuts that hold short. Consecutive runUntil calls share the same
 * running window, so each measured time starts where the previous one ended. The globals for
 * background and font must be set before a window is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "FixedWidthFont.h"
#include "PictureTexture.h"
#include "RecordingGraphics.h"
#include "System/ResourceHandles.h"
#include "Widgets/MessageWindow.h"

namespace {

// The window's background is a 100 x 40 picture, transparent at its corners.
class MessageWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_WORLD_BG_MESSAGE_WINDOW = &background_;
    g_FONT_CENT_SCHOOL_24 = &font_;
    window_ = new MessageWindow(300, 500);
  }
  // Tests also call this by hand to get a fresh window. The pointer is left dangling, so a new
  // window must be made before the test ends, or the fixture's own call would delete it twice.
  void TearDown() override {
    delete window_;
    g_WORLD_BG_MESSAGE_WINDOW = nullptr;
    g_FONT_CENT_SCHOOL_24 = nullptr;
  }

  // 10 ms frames; returns the time it took until the condition held (-1: not within max).
  int runUntil(const std::function<bool()>& condition, int maxMs = 20000) {
    // The condition is tested before each update, so a state that already holds gives 0. A wait
    // that fails has advanced the window by maxMs + 10.
    for (int t = 0; t <= maxMs; t += 10) {
      if (condition()) return t;
      window_->update(10, nullptr);
    }
    return -1;
  }
  void run(int ms) {
    for (; ms > 0; ms -= 10) window_->update(10, nullptr);
  }
  // The text is already set while it fades in, so full alpha is needed too.
  bool shows(const std::string& text) const {
    return window_->getMessage() == text && window_->getTextAlpha() == 255;
  }

  PictureTexture background_{"tests/data/controls/button.png"};
  FixedWidthFont font_;
  MessageWindow* window_ = nullptr;
};

}  // namespace

TEST_F(MessageWindowTest, aSingleMessageRunsThroughEveryPhase) {
  EXPECT_EQ(window_->getBounds().x, 300);
  EXPECT_EQ(window_->getBounds().width, 100);
  window_->showMessage("Hello");
  EXPECT_TRUE(window_->isBusy());

  // The phases add up to about 200 + 300 + 7000 + 300 + 200 = 8000 ms, each timed by its own call.
  const int windowIn = runUntil([&] { return window_->getWindowAlpha() == 255; });
  EXPECT_NEAR(windowIn, 200, 30);
  const int textIn = runUntil([&] { return shows("Hello") && !window_->isBusy(); });
  EXPECT_NEAR(textIn, 300, 80);  // two setters first, a frame each
  EXPECT_TRUE(window_->isHolding());
  const int hold = runUntil([&] { return window_->getTextAlpha() < 255; });
  EXPECT_NEAR(hold, 7000, 40);
  const int textOut = runUntil([&] { return window_->getMessage().empty(); });
  EXPECT_NEAR(textOut, 300, 40);
  // Alpha 0 alone could be met before the window has finished its last step, so it must be idle as
  // well.
  const int windowOut = runUntil([&] { return window_->getWindowAlpha() == 0 && !window_->isBusy(); });
  EXPECT_NEAR(windowOut, 200, 40);
}

TEST_F(MessageWindowTest, repeatedTextsAreShownOnce) {
  struct Case {
    const char* name;
    std::vector<std::string> sent;
    // Counted before any update, so no message has left the queue yet. Only the last one waiting
    // is compared: in A, B, A the third differs from B and is kept.
    size_t waiting;  // right after sending
  };
  const Case cases[] = {
      {"same text twice while it waits", {"A", "A"}, 1},
      {"different texts both wait", {"A", "B"}, 2},
      {"a text equal to an earlier, not the last, one waits again", {"A", "B", "A"}, 3},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    for (const std::string& text : c.sent) window_->showMessage(text);
    EXPECT_EQ(window_->getPendingMessages().size(), c.waiting) << c.name;
  }

  // While on display.
  TearDown();
  SetUp();
  window_->showMessage("A");
  // A timeout gives -1, which this assertion turns into a failure.
  ASSERT_GE(runUntil([&] { return shows("A"); }), 0);
  window_->showMessage("A");
  // The repeat is neither queued nor allowed to start a fade of the text on display.
  EXPECT_TRUE(window_->getPendingMessages().empty());
  EXPECT_EQ(window_->getTextAlpha(), 255);
}

TEST_F(MessageWindowTest, twoMessagesOfOneFrameGetAFullHoldEach) {
  window_->showMessage("First");
  window_->showMessage("Second");
  // Waiting for the hold as well starts the measurement at its beginning; the text can be opaque a
  // little earlier.
  ASSERT_GE(runUntil([&] { return shows("First") && window_->isHolding(); }), 0);
  EXPECT_NEAR(runUntil([&] { return !shows("First"); }), 7000, 40);
  ASSERT_GE(runUntil([&] { return shows("Second") && window_->isHolding(); }), 0);
  EXPECT_NEAR(runUntil([&] { return !shows("Second"); }), 7000, 40);
}

// A message that pre-empts another late in its hold still gets its own seven seconds:
// the old hold must not fade the newcomer out as soon as it has appeared.
TEST_F(MessageWindowTest, aPreemptingMessageIsHeldInFull) {
  // The late values let the old hold run out at different points of the change. Fading out and in
  // takes about 600 ms: after 6500 ms the old hold has 500 ms left and would end while the new
  // text fades in, after 6950 ms while the old one still fades out.
  const int preemptAfterMs[] = {0, 1000, 6500, 6700, 6950};
  for (int after : preemptAfterMs) {
    TearDown();
    SetUp();
    window_->showMessage("Old");
    ASSERT_GE(runUntil([&] { return shows("Old") && window_->isHolding(); }), 0);
    run(after);
    window_->showMessage("New");
    // The old one makes way at once.
    window_->update(10, nullptr);
    EXPECT_LT(window_->getTextAlpha(), 255) << after;
    const int replaced = runUntil([&] { return shows("New"); }, 1000);
    EXPECT_GE(replaced, 0) << after;
    // Two text fades of 300 ms and a few frames between them.
    EXPECT_LE(replaced, 700) << after;
    EXPECT_NEAR(runUntil([&] { return !shows("New"); }), 7000, 40) << "pre-empted after " << after << " ms";
  }
}

TEST_F(MessageWindowTest, takesClicksOnlyOnTheVisiblePictureOfAFullyShownMessage) {
  const int inside[2] = {300 + 50, 500 + 20};  // opaque centre
  const int corner[2] = {300, 500};            // transparent
  EXPECT_FALSE(window_->contains(inside[0], inside[1]));  // nothing on display

  window_->showMessage("Text");
  // Stops at the first frame that has a text, when its fade has only begun.
  runUntil([&] { return !window_->getMessage().empty(); });
  EXPECT_TRUE(window_->isBusy());
  EXPECT_FALSE(window_->contains(inside[0], inside[1]));  // still fading in

  runUntil([&] { return shows("Text") && !window_->isBusy(); });
  EXPECT_TRUE(window_->contains(inside[0], inside[1]));
  // Inside the picture's rectangle but on a transparent pixel, so the bounds alone do not decide.
  EXPECT_FALSE(window_->contains(corner[0], corner[1]));
  EXPECT_FALSE(window_->contains(300 + 100, 500 + 20));  // right edge is outside
  EXPECT_FALSE(window_->contains(299, 520));
}

TEST_F(MessageWindowTest, drawsTheTextCentredWithItsAlphaAndSurvivesAMissingFont) {
  window_->showMessage("Hi");
  runUntil([&] { return shows("Hi"); });
  RecordingGraphics canvas;
  window_->render(&canvas, nullptr);
  ASSERT_FALSE(canvas.draws.empty());
  EXPECT_EQ(canvas.draws[0].texture, &background_);
  EXPECT_EQ(canvas.draws[0].color.a, 255);
  // Text is recorded by the font, not by the canvas, which is why the two are checked separately.
  ASSERT_FALSE(font_.drawn.empty());
  EXPECT_EQ(font_.drawn.back().text, "Hi");
  EXPECT_EQ(font_.drawn.back().color.a, 255);

  // Neither the message font nor the global one: the window draws its picture only.
  TearDown();
  // TearDown cleared both globals and only the background is put back, so this window has no font.
  g_WORLD_BG_MESSAGE_WINDOW = &background_;
  window_ = new MessageWindow(0, 0);
  window_->showMessage("Hi");
  // The phases run on without a font; only the drawing of the text drops out.
  runUntil([&] { return shows("Hi"); });
  canvas.reset();
  window_->render(&canvas, nullptr);
  EXPECT_EQ(canvas.draws.size(), 1u);
}
