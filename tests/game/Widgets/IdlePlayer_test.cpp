/*
 * Tests the timer that asks for a hint when the player does nothing for a while or clicks beside
 * everything too often. Time comes in through update, miss clicks through notify and useful clicks
 * through reset; both ways to a hint end in the listener's onPlayerIdle and start the time and the
 * count over.
 */
#include <gtest/gtest.h>

#include "AssertCapture.h"
#include "Widgets/IdlePlayer.h"
#include "Widgets/IdlePlayerListener.h"

namespace {

class CountingListener : public IdlePlayerListener {
 public:
  void onPlayerIdle() override { ++hints; }
  int hints = 0;
};

// Without the game's parameters the defaults hold: 35 s of idleness or 5 miss clicks.
void run(IdlePlayer& idle, int ms) {
  for (; ms > 0; ms -= 10) idle.update(10, nullptr);
}

}  // namespace

TEST(IdlePlayer, hintComesAfterTheIdleTimeAndAgainEveryIdleTime) {
  CountingListener listener;
  IdlePlayer idle(&listener);
  EXPECT_EQ(idle.getIdleMs(), 35000);
  // 3499 steps of 10 ms stop one step short of the limit, so the next step alone must bring the
  // hint.
  run(idle, 34990);
  EXPECT_EQ(listener.hints, 0);
  run(idle, 10);
  EXPECT_EQ(listener.hints, 1);
  run(idle, 35000);
  EXPECT_EQ(listener.hints, 2);
}

TEST(IdlePlayer, missClicksAndActivity) {
  struct Case {
    const char* name;
    const char* presses;  // m: miss click, e: element click
    int hints;
    int countAfter;
  };
  const Case cases[] = {
      {"five misses in a row fire at the fifth", "mmmmm", 1, 0},
      {"four misses do not", "mmmm", 0, 4},
      {"an element click starts the count again", "mmmmemmmm", 0, 4},
      {"ten misses fire twice", "mmmmmmmmmm", 2, 0},
  };
  for (const Case& c : cases) {
    CountingListener listener;
    IdlePlayer idle(&listener);
    for (const char* p = c.presses; *p; ++p) {
      if (*p == 'm') idle.notify();
      else idle.reset();
    }
    // Firing sets the count back to 0, so ten misses fire at the fifth and the tenth and leave
    // nothing over.
    EXPECT_EQ(listener.hints, c.hints) << c.name;
    EXPECT_EQ(idle.getMissClickCount(), c.countAfter) << c.name;
  }
}

TEST(IdlePlayer, firingOrActivityRestartsTheIdleTime) {
  CountingListener listener;
  IdlePlayer idle(&listener);
  run(idle, 30000);
  for (int i = 0; i < 5; ++i) idle.notify();  // the hint at the fifth press
  EXPECT_EQ(listener.hints, 1);
  // Had the miss clicks not restarted the time, the 30000 ms from before would bring a hint after
  // another 5000.
  run(idle, 34990);
  EXPECT_EQ(listener.hints, 1);
  run(idle, 10);
  EXPECT_EQ(listener.hints, 2);

  run(idle, 30000);
  idle.reset();
  run(idle, 34990);
  EXPECT_EQ(listener.hints, 2);
}

TEST(IdlePlayer, neverTakesTheMouseAndReportsAMissingListener) {
  CountingListener listener;
  IdlePlayer idle(&listener);
  EXPECT_EQ(idle.getBounds().width, 0);
  EXPECT_EQ(idle.getBounds().height, 0);
  EXPECT_FALSE(idle.contains(0, 0));

  AssertCapture reports;
  IdlePlayer orphan(nullptr);
  EXPECT_TRUE(reports.contains("Listener is null."));
  for (int i = 0; i < 5; ++i) orphan.notify();  // fires to nobody, without a crash
  EXPECT_EQ(orphan.getMissClickCount(), 0);
  // One miss is counted first, so the 0 at the end shows that firing by idle time clears the count
  // too.
  orphan.notify();
  run(orphan, 35000);  // so does the idle time
  EXPECT_EQ(orphan.getMissClickCount(), 0);
}
