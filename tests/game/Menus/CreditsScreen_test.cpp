/*
 * Checks the scrolling credits: how the block of lines moves over time, how lines and settings are
 * read from XML, and what is left when attributes or the whole file are missing. Time comes from a
 * counter the fixture advances together with the updates, so positions can be predicted to within
 * a few frames.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "ApplicationConfig.h"
#include "AssertCapture.h"
#include "Menus/CreditsScreen.h"
#include "FakeGameApp.h"
#include "Timer.h"

namespace {

// The scroll runs on the application timer: here a clock the test moves by hand.
class CreditsScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The timer reads now_ through this. That member is declared before app_, so it is initialised
    // earlier and still exists while the application is destroyed.
    app_.setTimer(new Timer([this]() { return now_; }));
    app_.getTimer()->reset();
    ApplicationConfig::getSingleton()->loadFromFile("tests/data/game/menus/CreditsConfig.xml");
  }
  void advance(CreditsScreen& screen, int ms) {
    for (int passed = 0; passed < ms; passed += 16) {
      // The clock moves before the update, so each update sees the new time. The loop works in 16
      // ms frames and rounds up: 10000 is exactly 625 of them.
      now_ += 16;
      screen.onUpdate(16);
    }
  }
  uint64_t now_ = 1000;
  FakeGameApp app_;
};

TEST_F(CreditsScreenTest, theBlockMovesUpByLinesTimesTheStepInOnePassThenStartsAgain) {
  CreditsScreen screen(false);
  screen.init();
  ASSERT_EQ(screen.getLines().size(), 10u);
  EXPECT_FLOAT_EQ(screen.getScrollPosition(), 810.0f) << "the pass starts at once";
  advance(screen, 10000);
  // Each step of the pass starts a frame after the previous one ends (0.37 px a frame).
  EXPECT_NEAR(screen.getScrollPosition(), 810.0f - 462.5f / 2, 1.5f);
  // Together with the first stretch this makes 19984 ms, one frame short of the 20 s pass, so the
  // block is almost at its end, 347.5, and has not jumped back yet. The 64 ms below carry it into
  // the next pass.
  advance(screen, 9984);
  EXPECT_NEAR(screen.getScrollPosition(), 810.0f - 462.5f, 1.5f) << "10 lines x 25 x 1.85 in 20 s";
  advance(screen, 64);
  EXPECT_GT(screen.getScrollPosition(), 800.0f) << "the next pass jumps back to 810";
}

TEST_F(CreditsScreenTest, linesKeepTheirTextAndTheLowByteOfEachColour) {
  CreditsScreen screen(true);
  ASSERT_TRUE(screen.loadFile("tests/data/game/menus/TenLines.xml"));
  EXPECT_EQ(screen.getStartX(), 600);
  EXPECT_EQ(screen.getGlobalTiming(), 20000);
  EXPECT_EQ(screen.getBackground(), nullptr) << "an empty background means the yellow fill";
  const CreditsScreen::Line& line = screen.getLines()[3];
  EXPECT_EQ(line.text, "Line 3");
  EXPECT_EQ(line.color.r, 30);
  // 300 & 0xFF is 44: a value above 255 wraps to its low byte and is not clamped.
  EXPECT_EQ(line.color.b, 300 & 0xFF);
  EXPECT_EQ(line.color.a, 0) << "an invisible line (its shadow still shows)";
  EXPECT_TRUE(line.shadow);
}

TEST_F(CreditsScreenTest, missingAttributesTakeDefaultsInsteadOfNullTextOrAZeroPass) {
  CreditsScreen screen(false);
  AssertCapture reports;
  ASSERT_TRUE(screen.loadFile("tests/data/game/menus/CreditsWithoutAttributes.xml"));
  EXPECT_EQ(screen.getGlobalTiming(), CreditsScreen::kDefaultTimingMs);
  EXPECT_EQ(screen.getStartX(), CreditsScreen::kDefaultStartX);
  EXPECT_EQ(screen.getMask(), nullptr);
  EXPECT_EQ(screen.getMaskX(), -1);
  ASSERT_EQ(screen.getLines().size(), 2u);
  EXPECT_EQ(screen.getLines()[0].text, "");
  // A line without colour attributes must be opaque; a default of 0 would make it invisible.
  EXPECT_EQ(screen.getLines()[0].color.a, 255);
  EXPECT_EQ(screen.getLines()[1].text, "Only text");
}

TEST_F(CreditsScreenTest, aFileThatCannotBeReadLeavesNothingToScroll) {
  struct Case {
    const char* file;
    const char* report;
  };
  // A file that cannot be loaded and a file that loads but has no credits give different reports,
  // yet both return false and leave no lines.
  const Case cases[] = {{"tests/data/game/menus/Missing.xml", "MESSAGES NOT LOADED !!!"},
                        {"tests/data/game/menus/NoCredits.xml", "Missing 'Credits' node"},
                        {"", "MESSAGES NOT LOADED !!!"}};
  for (const Case& c : cases) {
    CreditsScreen screen(false);
    AssertCapture reports;
    EXPECT_FALSE(screen.loadFile(c.file)) << c.file;
    EXPECT_TRUE(reports.contains(c.report)) << c.file;
    EXPECT_TRUE(screen.getLines().empty());
  }
}

}  // namespace
