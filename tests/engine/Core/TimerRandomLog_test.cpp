/*
 * Moves a timer by a hand-set clock, checks the limits of the shared random generator and reads
 * back what the logger prints. The timer cases add to now_ and compare getElapsed() with the spans
 * during which the timer ran, so no real time has to pass. The log case swaps the stream buffer of
 * std::cout for a string stream and then matches the captured lines one after another.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <regex>
#include <sstream>

#include "Log.h"
#include "RandomGenerator.h"
#include "Timer.h"

namespace {

class TimerWithFakeClock : public ::testing::Test {
 protected:
  // Stands before timer_ because members are initialised in declaration order, so the clock is
  // readable even during the timer's construction.
  uint64_t now_ = 1000;
  Timer timer_{[this] { return now_; }};
};

TEST_F(TimerWithFakeClock, newTimerStandsAtZeroUntilReset) {
  now_ += 300;
  EXPECT_EQ(timer_.getElapsed(), 0u);
  EXPECT_TRUE(timer_.isPaused());
  timer_.reset();
  now_ += 250;
  // The 300 before reset() do not count: the span runs from 1300 to 1550.
  EXPECT_EQ(timer_.getElapsed(), 250u);
}

TEST_F(TimerWithFakeClock, pauseFreezesAndResumeSkipsThePausedSpan) {
  timer_.reset();
  now_ += 500;
  timer_.pause();
  now_ += 1000;
  timer_.pause();  // a second pause keeps the first start
  now_ += 1000;
  // The timer ran from 1000 to 1500; the later 2000 fall inside the pause.
  EXPECT_EQ(timer_.getElapsed(), 500u);
  timer_.resume();
  EXPECT_EQ(timer_.getElapsed(), 500u);
  timer_.resume();  // running: nothing happens
  now_ += 40;
  EXPECT_EQ(timer_.getElapsed(), 540u);
}

TEST(RandomGenerator, rangesAndDegenerateLimits) {
  RandomGenerator* random = RandomGenerator::getSingleton();
  EXPECT_EQ(random, RandomGenerator::getSingleton());
  EXPECT_EQ(random, g_randomGenerator);
  for (int i = 0; i < 100; ++i) {
    int value = random->getRandom(5);
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 5);
    // The upper limit is exclusive, so 3 is the sole result.
    EXPECT_EQ(random->getRandomInRange(3, 4), 3);
  }
  EXPECT_EQ(random->getRandom(0), 0);
  EXPECT_EQ(random->getRandom(-3), 0);
  EXPECT_EQ(random->getRandomInRange(5, 5), 5);
  EXPECT_EQ(random->getRandomInRange(5, 2), 5);
  // A span wider than an int still draws across the range instead of sticking to min.
  bool movedOffMin = false;
  for (int i = 0; i < 20; ++i) {
    // The span is 4000000000, while a 32-bit int ends at 2147483647.
    int value = random->getRandomInRange(-2000000000, 2000000000);
    EXPECT_GE(value, -2000000000);
    EXPECT_LT(value, 2000000000);
    movedOffMin = movedOffMin || value != -2000000000;
  }
  EXPECT_TRUE(movedOffMin);
  std::vector<int*> none;
  EXPECT_EQ(random->pickRandom(none), nullptr);
  int one = 1;
  std::vector<int*> single{&one};
  EXPECT_EQ(random->pickRandom(single), &one);
}

TEST(Log, lineHasDashTimeLevelAndText) {
  std::ostringstream captured;
  std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
  { Log().error() << "cannot open " << 42; }
  { Log().info() << "ready"; }
  { Log().warning() << "odd"; }
  // Put back before the first ASSERT can leave the test, or std::cout would keep pointing at a
  // destroyed buffer.
  std::cout.rdbuf(old);
  std::istringstream lines(captured.str());
  std::string line;
  const char* expected[] = {"ERROR: cannot open 42", "INFO: ready", "WARNING: odd"};
  for (const char* text : expected) {
    ASSERT_TRUE(std::getline(lines, line));
    // "- Sat Dec 19 03:37:37 2026 ERROR: ..." (ctime without its line end)
    std::regex shape("- [A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\\d \\d\\d:\\d\\d:\\d\\d \\d{4} (.*)");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, shape)) << line;
    EXPECT_EQ(match[1].str(), text);
  }
  EXPECT_FALSE(std::getline(lines, line));
}

}  // namespace
