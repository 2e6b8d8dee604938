/*
 * Checks the Tiny actions, which receive time as milliseconds handed to update. A test typically
 * starts an action with a listener and an id, updates it a known number of times, and compares the
 * target values and the update in which the end was reported. That update number matters because a
 * sequence or parallel group may need a further update after a child has ended before it moves on
 * or reports. Actions added to a composite belong to it, so a test owns only the root of a tree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Actions/TinyActions.h"

namespace {

// Records every end report with the number of the update during which it came
// (0 = inside start).
class RecordingListener : public kge::ActionListener {
 public:
  void actionFinished(int actionId) override {
    ids.push_back(actionId);
    updates.push_back(currentUpdate);
    // This deletes the action that is in the middle of calling this method, so the caller must not
    // touch its members once the report returns. Clearing the pointer keeps a second report from
    // deleting it twice.
    if (deleteOnFinish) {
      delete deleteOnFinish;
      deleteOnFinish = nullptr;
    }
  }
  int count() const { return static_cast<int>(ids.size()); }

  std::vector<int> ids;
  std::vector<int> updates;
  int currentUpdate = 0;
  TinyAction* deleteOnFinish = nullptr;
};

// Updates the action until it reports or the limit is reached; returns the update number
// of the first report (0 inside start, -1 never).
int runUntilFinished(TinyAction* action, RecordingListener& listener, int dt, int limit) {
  // The count is tested before each update, so an action that reported inside start is not updated
  // at all, and one deleted by its listener is not touched again. The number is set before the
  // update so that a report during it is stamped correctly.
  for (int i = 1; i <= limit && listener.count() == 0; ++i) {
    listener.currentUpdate = i;
    action->update(dt);
  }
  return listener.count() == 0 ? -1 : listener.updates.front();
}

// The parameter scales the result, so only a parameter of 1 makes the curve arrive at 1; with 2 it
// arrives at 2. The total must not be 0, since 0 / 0 gives no usable number.
float quadraticEasing(float elapsed, float total, float parameter) {
  const float f = elapsed / total;
  return f * f * parameter;
}

}  // namespace

TEST(TinySetter, writesAtStartAndReportsOnFirstUpdateOnly) {
  RecordingListener listener;
  std::string text = "old";
  TinySetter<std::string> setter(&text, "new");
  setter.start(&listener, 4);
  EXPECT_EQ(text, "new");
  EXPECT_TRUE(setter.isRunning());
  EXPECT_EQ(listener.count(), 0);  // started, never updated: no report
  listener.currentUpdate = 1;
  setter.update(16);
  ASSERT_EQ(listener.count(), 1);
  EXPECT_EQ(listener.ids[0], 4);
  // A finished action ignores further updates, so the count stays at 1.
  setter.update(16);
  EXPECT_EQ(listener.count(), 1);
}

TEST(TinyRelIncrementator, followsTheEasingFunctionAndEndsOnTheExactSum) {
  struct Case {
    EasingFunction easing;
    float parameter;
    int dt;
    std::vector<float> expected;  // after each update
  };
  // The total is 1000 ms and the delta 100. In the second row the first update gives 0.25 * 0.25 *
  // 100 = 6.25. In the last row half the time gives 0.25 * 2 * 100 = 50, and the end would be 200
  // if the curve alone decided it.
  const Case cases[] = {
      {linearEasing, 1.0f, 250, {25.0f, 50.0f, 75.0f, 100.0f}},
      {quadraticEasing, 1.0f, 250, {6.25f, 25.0f, 56.25f, 100.0f}},
      {linearEasing, 1.0f, 300, {30.0f, 60.0f, 90.0f, 100.0f}},  // overshoot clamps to the sum
      {quadraticEasing, 2.0f, 500, {50.0f, 100.0f}},             // end value forced, not 200
  };
  for (const Case& c : cases) {
    RecordingListener listener;
    float value = 0.0f;
    TinyRelIncrementator<float> action(TinyDuration(1000), &value, 100.0f, c.easing, c.parameter);
    action.start(&listener, 1);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      action.update(c.dt);
      EXPECT_FLOAT_EQ(value, c.expected[i]) << "update " << i + 1;
    }
    EXPECT_EQ(listener.count(), 1);
  }
}

TEST(TinyRelIncrementator, intTargetTruncatesAndRestartBeginsAtCurrentValue) {
  RecordingListener listener;
  int value = 10;
  TinyRelIncrementator<int> action(TinyDuration(300), &value, 10, linearEasing, 1.0f);
  action.start(&listener, 0);
  action.update(100);
  EXPECT_EQ(value, 13);  // 10 + 3.33 truncated
  action.update(100);
  // 10 + 6.67 is cut to 16. Each value is computed from the start value 10, not from the previous
  // one: adding a truncated 3 three times would end at 19 instead of 20.
  EXPECT_EQ(value, 16);
  action.update(100);
  EXPECT_EQ(value, 20);
  // A restart takes the current 20 as its new base, so the same delta leads to 30.
  action.start(&listener, 0);
  action.update(300);
  EXPECT_EQ(value, 30);
}

TEST(TinyRelIncrementator, zeroTotalReportsInsideStartAndLeavesTargetAlone) {
  RecordingListener listener;
  int value = 7;
  TinyRelIncrementator<int> action(TinyDuration(0), &value, 5, linearEasing, 1.0f);
  action.start(&listener, 3);
  // With a total of 0 the end comes inside start and the delta of 5 is not applied. Whoever starts
  // such an action must be ready for the report before start returns.
  EXPECT_EQ(listener.count(), 1);
  EXPECT_FALSE(action.isRunning());
  EXPECT_EQ(value, 7);
}

TEST(TinyRelIncrementator, unsignedCharWrapsToItsLowEightBits) {
  RecordingListener listener;
  unsigned char value = 200;
  TinyRelIncrementator<unsigned char> action(TinyDuration(100), &value, 100, linearEasing, 1.0f);
  action.start(&listener, 0);
  action.update(50);
  EXPECT_EQ(value, 250);
  action.update(50);
  // 200 + 100 = 300 does not fit into eight bits, and 300 - 256 = 44 remains. The 250 at half time
  // still fitted.
  EXPECT_EQ(value, 44);
}

TEST(TinyRelDecrementator, zeroTotalEndsOnFirstUpdateAtStartMinusDelta) {
  RecordingListener listener;
  int value = 50;
  TinyRelDecrementator<int> action(TinyDuration(0), &value, 20, linearEasing, 1.0f);
  action.start(&listener, 0);
  EXPECT_EQ(listener.count(), 0);
  // Unlike the incrementer with a total of 0, this one waits for an update before it reports, and
  // it does apply its delta: 50 - 20 = 30.
  action.update(16);
  EXPECT_EQ(listener.count(), 1);
  EXPECT_EQ(value, 30);
}

TEST(TinyRelDecrementator, unsignedCharFadeOut) {
  RecordingListener listener;
  unsigned char alpha = 255;
  TinyRelDecrementator<unsigned char> action(TinyDuration(1000), &alpha, 255, linearEasing, 1.0f);
  action.start(&listener, 0);
  action.update(500);
  EXPECT_EQ(alpha, 127);  // 255 - 127.5 truncated
  action.update(500);
  EXPECT_EQ(alpha, 0);
  EXPECT_EQ(listener.count(), 1);
}

TEST(TinyAccelerator, valuesAlongTheCurveInBothDirections) {
  struct Case {
    int direction;
    std::vector<int> expected;  // after each update of 250 ms
  };
  // Direction -1 follows 200 t - 100 t^2. At t = 0.25 the terms are 50 and 6.25; the second is cut
  // to 6 before the subtraction, which gives 44, while cutting the finished 43.75 would give 43.
  const Case cases[] = {
      {1, {6, 25, 56, 100}},    // 100 t^2: from rest
      {-1, {44, 75, 94, 100}},  // arriving at rest (terms truncated toward zero)
  };
  for (const Case& c : cases) {
    RecordingListener listener;
    int value = 0;
    TinyAccelerator<int> action(TinyDuration(1000), &value, 100, c.direction);
    action.start(&listener, 0);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      // The number is set by hand because the value is checked after every update, which
      // runUntilFinished does not allow.
      listener.currentUpdate = static_cast<int>(i) + 1;
      action.update(250);
      EXPECT_EQ(value, c.expected[i]) << "direction " << c.direction << " update " << i + 1;
    }
    ASSERT_EQ(listener.count(), 1);
    EXPECT_EQ(listener.updates[0], 4);
  }
}

TEST(TinyAccelerator, floatTargetKeepsTheFraction) {
  RecordingListener listener;
  float value = 1.0f;
  TinyAccelerator<float> action(TinyDuration(1000), &value, 100.0f, 1);
  action.start(&listener, 0);
  // These are 1 + 100 t^2 for t = 0.25, 0.5, 0.75 and 1. The start value 1 is added to the whole
  // curve.
  const float expected[] = {7.25f, 26.0f, 57.25f, 101.0f};
  for (float e : expected) {
    action.update(250);
    EXPECT_FLOAT_EQ(value, e);
  }
  EXPECT_EQ(listener.count(), 1);
  action.update(250);  // idle: nothing more is written
  EXPECT_FLOAT_EQ(value, 101.0f);
}

TEST(TinyAccelerator, arrivingAtRestWithHalfSteps) {
  RecordingListener listener;
  int value = 10;
  TinyAccelerator<int> action(TinyDuration(1000), &value, 100, -1);
  action.start(&listener, 0);
  action.update(500);
  // Half the time gives 10 + 100 - 25 = 85, so three quarters of the way are already done.
  // Direction 1 would stand at 35 here.
  EXPECT_EQ(value, 85);
  EXPECT_EQ(listener.count(), 0);
  action.update(500);
  EXPECT_EQ(value, 110);
  EXPECT_EQ(listener.count(), 1);
}

TEST(TinyAccelerator, zeroTotalJumpsToItsEndOnTheFirstUpdate) {
  const int directions[] = {1, -1};
  for (int direction : directions) {
    RecordingListener listener;
    int value = 5;
    TinyAccelerator<int> action(TinyDuration(0), &value, 100, direction);
    action.start(&listener, 2);
    // Nothing is written or reported inside start; the jump by the full delta waits for the first
    // update in both directions.
    EXPECT_EQ(value, 5);
    EXPECT_EQ(listener.count(), 0);
    action.update(16);
    EXPECT_EQ(value, 105) << "direction " << direction;
    EXPECT_EQ(listener.count(), 1);
  }
}

TEST(TinyActionDelay, endsWhenTheSummedTimeReachesTheTotal) {
  struct Case {
    int total;
    int dt;
    int expectedUpdate;
  };
  // The sum may pass the total: three updates of 30 give 90, so the fourth, at 120, ends a delay
  // of 100. A total of 0 still needs one update, because a delay does not end inside start.
  const Case cases[] = {{100, 50, 2}, {100, 30, 4}, {0, 16, 1}, {1000, 16, 63}};
  for (const Case& c : cases) {
    RecordingListener listener;
    TinyActionDelay delay{TinyDuration(c.total)};
    delay.start(&listener, 0);
    EXPECT_EQ(runUntilFinished(&delay, listener, c.dt, 200), c.expectedUpdate) << c.total << "/" << c.dt;
  }
}

TEST(TinyActionSequence, handsOverOneUpdateLaterUnlessImmediate) {
  struct Case {
    bool immediate;
    int secondWrittenOnUpdate;
    int reportUpdate;
  };
  // Without the flag, update 1 ends the first setter, update 2 starts the second, which writes at
  // once, update 3 ends it and update 4 reports. With the flag the second value is still written
  // on update 2, but the report comes one update earlier.
  const Case cases[] = {{false, 2, 4}, {true, 2, 3}};
  for (const Case& c : cases) {
    RecordingListener listener;
    int a = 0;
    int b = 0;
    TinyActionSequence sequence(c.immediate);
    sequence.addAction(new TinySetter<int>(&a, 1));
    sequence.addAction(new TinySetter<int>(&b, 2));
    sequence.start(&listener, 9);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    int writtenOn = -1;
    for (int i = 1; i <= 10 && listener.count() == 0; ++i) {
      listener.currentUpdate = i;
      sequence.update(16);
      // Only the first update that shows the value is kept, since b stays 2 afterwards.
      if (b == 2 && writtenOn < 0) writtenOn = i;
    }
    EXPECT_EQ(writtenOn, c.secondWrittenOnUpdate);
    ASSERT_EQ(listener.count(), 1);
    EXPECT_EQ(listener.updates[0], c.reportUpdate) << "immediate " << c.immediate;
    EXPECT_EQ(listener.ids[0], 9);
  }
}

// With no children there is nothing to wait for, so both reports arrive before any update. A
// parent that starts an empty composite must therefore cope with an end during start.
TEST(TinyComposites, emptySequenceAndGroupReportInsideStart) {
  RecordingListener listener;
  TinyActionSequence sequence(false);
  TinyParalelAction group;
  sequence.start(&listener, 1);
  group.start(&listener, 2);
  ASSERT_EQ(listener.count(), 2);
  EXPECT_EQ(listener.updates[0], 0);
  EXPECT_EQ(listener.updates[1], 0);
}

TEST(TinyParalelAction, reportsOnTheUpdateAfterItsLastChildEnded) {
  RecordingListener listener;
  int value = 0;
  TinyParalelAction group;
  group.addAction(new TinyActionDelay(TinyDuration(100)));
  group.addAction(new TinySetter<int>(&value, 5));
  group.start(&listener, 0);
  EXPECT_EQ(value, 5);
  // The setter ends on update 1 and the delay on update 2, at 100 ms. The group finds no running
  // child on update 3.
  EXPECT_EQ(runUntilFinished(&group, listener, 50, 10), 3);
}

TEST(TinyLoopAction, countsPassesAndEndlessNeverEnds) {
  struct Case {
    int count;
    int expectedUpdate;
  };
  // A pass takes two updates of 50 ms, and the next begins without a gap, so three passes end on
  // update 6. A count of 0 still runs one pass, like 1. With -1 the loop goes on until the helper
  // gives up at 200 updates and returns -1.
  const Case cases[] = {{3, 6}, {1, 2}, {0, 2}, {-1, -1}};
  for (const Case& c : cases) {
    RecordingListener listener;
    TinyLoopAction loop(new TinyActionDelay(TinyDuration(100)), c.count);
    loop.start(&listener, 0);
    EXPECT_EQ(runUntilFinished(&loop, listener, 50, 200), c.expectedUpdate) << "count " << c.count;
  }
}

TEST(TinyLoopAction, relativeIncrementerKeepsClimbingEachPass) {
  RecordingListener listener;
  int value = 0;
  TinyLoopAction loop(new TinyRelIncrementator<int>(TinyDuration(100), &value, 10, linearEasing, 1.0f), 3);
  loop.start(&listener, 0);
  // Every pass restarts the same incrementer from the value the last one left: 10, 20, 30. No
  // update is lost between passes.
  EXPECT_EQ(runUntilFinished(&loop, listener, 100, 10), 3);
  EXPECT_EQ(value, 30);
}

TEST(TinyLoopAction, actionEndingInsideStartRunsOnePassPerUpdate) {
  // An empty sequence ends inside its own start: an endless loop over it must not recurse.
  RecordingListener endless;
  TinyLoopAction forever(new TinyActionSequence(false), -1);
  forever.start(&endless, 0);
  for (int i = 0; i < 1000; ++i) forever.update(16);
  EXPECT_EQ(endless.count(), 0);
  EXPECT_TRUE(forever.isRunning());

  RecordingListener counted;
  int value = 3;
  TinyLoopAction loop(new TinyRelIncrementator<int>(TinyDuration(0), &value, 1, linearEasing, 1.0f), 4);
  loop.start(&counted, 0);
  EXPECT_EQ(counted.count(), 0);  // never inside start
  // The incrementer ends inside its own start, yet the loop runs one pass per update, so four
  // passes need four updates. Since a total of 0 skips the delta, the value stays 3.
  EXPECT_EQ(runUntilFinished(&loop, counted, 16, 20), 4);
  EXPECT_EQ(value, 3);
}

TEST(TinyAction, stopTellsNobodyAndRestartWorks) {
  RecordingListener listener;
  TinyActionSequence sequence(false);
  sequence.addAction(new TinyActionDelay(TinyDuration(100)));
  sequence.addAction(new TinyActionDelay(TinyDuration(100)));
  sequence.start(&listener, 0);
  sequence.update(50);
  // Stopping must reach the child that is running too; its delay is only half done at 50 of 100
  // ms. The ten updates after it show that a stopped sequence neither continues nor reports.
  sequence.stop();
  EXPECT_FALSE(sequence.isRunning());
  EXPECT_FALSE(sequence.getActions()[0]->isRunning());
  for (int i = 0; i < 10; ++i) sequence.update(50);
  EXPECT_EQ(listener.count(), 0);
  sequence.start(&listener, 0);
  // 100 ms, hand-over, 100 ms, report.
  EXPECT_EQ(runUntilFinished(&sequence, listener, 100, 10), 4);
}

TEST(TinyAction, thenAndParallelWithBuildOwningComposites) {
  RecordingListener listener;
  int a = 0;
  int b = 0;
  int c = 0;
  // The second then is called on the sequence the first one returned and adds to it instead of
  // wrapping it, hence three children and no nesting. parallelWith behaves the same way below: its
  // group holds the chain and the two delays.
  TinyAction* chain = (new TinySetter<int>(&a, 1))->then(new TinySetter<int>(&b, 2))->then(new TinySetter<int>(&c, 3));
  auto* sequence = dynamic_cast<TinyActionSequence*>(chain);
  ASSERT_NE(sequence, nullptr);
  EXPECT_EQ(sequence->getActions().size(), 3u);
  TinyAction* group = chain->parallelWith(new TinyActionDelay(TinyDuration(10)))
                          ->parallelWith(new TinyActionDelay(TinyDuration(20)));
  auto* parallel = dynamic_cast<TinyParalelAction*>(group);
  ASSERT_NE(parallel, nullptr);
  EXPECT_EQ(parallel->getActions().size(), 3u);
  group->start(&listener, 0);
  runUntilFinished(group, listener, 16, 20);
  EXPECT_EQ(listener.count(), 1);
  EXPECT_EQ(c, 3);
  // Deleting the group frees the chain, its setters and both delays. The chain must not be deleted
  // separately.
  delete group;
}

TEST(TinyAction, cloneRunsLikeTheOriginal) {
  int original = 0;
  TinyActionSequence source(true);
  source.addAction(new TinyRelIncrementator<int>(TinyDuration(100), &original, 10, linearEasing, 1.0f));
  source.addAction(new TinyActionDelay(TinyDuration(50)));
  std::unique_ptr<TinyAction> copy(source.clone());
  RecordingListener a;
  RecordingListener b;
  source.start(&a, 1);
  const int sourceUpdate = runUntilFinished(&source, a, 25, 50);
  // The copy has its own children, but they write to the same int. Putting it back to 0 means that
  // the 10 checked below comes from the copy's run.
  original = 0;
  copy->start(&b, 1);
  const int copyUpdate = runUntilFinished(copy.get(), b, 25, 50);
  EXPECT_EQ(sourceUpdate, copyUpdate);
  EXPECT_EQ(original, 10);
}

TEST(TinyAction, listenerMayDeleteTheWholeTreeOnFinish) {
  RecordingListener listener;
  int value = 0;
  TinyActionSequence* root = new TinyActionSequence(true);
  TinyParalelAction* group = new TinyParalelAction();
  group->addAction(new TinyRelIncrementator<int>(TinyDuration(32), &value, 4, linearEasing, 1.0f));
  root->addAction(group);
  root->addAction(new TinySetter<int>(&value, 9));
  // The loop owns the sequence, which owns the group, so deleting the loop frees the whole tree
  // while calls into it may still be active. Each of them has to return without using its members
  // after the report.
  TinyLoopAction* loop = new TinyLoopAction(root, 2);
  listener.deleteOnFinish = loop;
  loop->start(&listener, 5);
  // The count is tested before each update, so the deleted loop is not called again.
  for (int i = 1; i <= 50 && listener.count() == 0; ++i) loop->update(16);
  EXPECT_EQ(listener.count(), 1);
  EXPECT_EQ(listener.deleteOnFinish, nullptr);  // deleted inside actionFinished, nothing touched it after
  // The first pass climbs to 4 and then sets 9; the second climbs from 9 to 13 and sets 9 again.
  // The int belongs to the test, so it can be read after the tree is gone.
  EXPECT_EQ(value, 9);
}
