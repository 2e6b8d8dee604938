/*
 * Drives kge actions with a fake application clock and checks the values they write and the
 * reports they send. An action measures its progress from the timer reading at its start, so most
 * tests start it, advance the clock, step it and then look at the target or the listener. Calling
 * update on a delay puts it on manual time instead. Reports are kept in order as number pairs, so
 * one comparison covers both their content and their sequence.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Actions/Actions.h"
#include "GameApp.h"
#include "Point.h"
#include "Timer.h"
#include "FakeGameApp.h"

namespace {

// Events and ends share one log so that their relative order is kept. The marker -1 stays
// unambiguous as long as no action that raises events is started under the id -1.
class RecordingListener : public kge::ActionListener {
 public:
  void actionFinished(int actionId) override { log.emplace_back(-1, actionId); }
  void actionEvent(int actionId, int eventId) override { log.emplace_back(actionId, eventId); }
  int finishedCount() const {
    int n = 0;
    for (const auto& entry : log) n += entry.first == -1 ? 1 : 0;
    return n;
  }
  // (action id, event id) for events; (-1, action id) for ends.
  std::vector<std::pair<int, int>> log;
};

// No action is given the app, yet the actions follow its timer, so a FakeGameApp has to exist
// before one is started.
class ClockActionTest : public ::testing::Test {
 protected:
  FakeGameApp app;
  RecordingListener listener;
};

}  // namespace

TEST_F(ClockActionTest, delayEndsWhenTheTimerHasAdvancedByItsTotal) {
  app.setClock(5000);
  app.getTimer()->reset();
  app.setClock(5000 + 4000);  // the application timer reads 4000 from here
  kge::ActionDelay delay{kge::Duration(1000)};
  delay.start(&listener, 3);
  // The timer reads 4999 here. A delay measuring from 0 instead of from its start at 4000 would
  // already be over.
  app.advanceClock(999);
  delay.step();
  EXPECT_EQ(listener.finishedCount(), 0);
  app.advanceClock(1);
  delay.step();
  ASSERT_EQ(listener.finishedCount(), 1);
  EXPECT_EQ(listener.log.back(), std::make_pair(-1, 3));
}

TEST_F(ClockActionTest, pausedTimerHoldsTheDelay) {
  kge::ActionDelay delay{kge::Duration(1000)};
  delay.start(&listener, 0);
  app.advanceClock(400);
  app.getTimer()->pause();
  app.advanceClock(5000);  // focus lost for five seconds
  delay.step();
  EXPECT_EQ(listener.finishedCount(), 0);
  app.getTimer()->resume();
  // The 5000 ms of the pause do not count: 400 + 599 = 999 is one short of the total, and the last
  // millisecond completes it.
  app.advanceClock(599);
  delay.step();
  EXPECT_EQ(listener.finishedCount(), 0);
  app.advanceClock(1);
  delay.step();
  EXPECT_EQ(listener.finishedCount(), 1);
}

TEST_F(ClockActionTest, timerReadingBelowTheStartCountsAsNoTimeYet) {
  app.advanceClock(4000);
  float value = 10.0f;
  kge::RelIncrementator<float> action(kge::Duration(1000), &value, 100.0f, 1.0f);
  action.start(&listener, 0);
  app.getTimer()->reset();  // the timer now reads 0, below the action's start
  action.step();
  EXPECT_FLOAT_EQ(value, 10.0f);  // not moved backwards
  // The timer reads 4500, which is 500 past the start reading of 4000. That is half the total, so
  // the value is 10 + 100 * 0.5 = 60; the reset did not change the stored start.
  app.advanceClock(4500);
  action.step();
  EXPECT_FLOAT_EQ(value, 60.0f);
  EXPECT_EQ(listener.finishedCount(), 0);
}

TEST_F(ClockActionTest, updateSwitchesToManualTimeForGood) {
  kge::ActionDelay delay{kge::Duration(1000)};
  delay.start(&listener, 0);
  int updates = 0;
  // The limit of 100 keeps a delay that fails to end from hanging the test.
  while (listener.finishedCount() == 0 && updates < 100) {
    app.advanceClock(1000);  // the clock racing ahead changes nothing
    delay.update(16);
    ++updates;
  }
  // 62 updates sum to 992 ms and 63 to 1008, the first sum to reach 1000.
  EXPECT_EQ(updates, 63);
  // Restarted and stepped, it still counts only the milliseconds passed in by hand.
  delay.start(&listener, 0);
  app.advanceClock(100000);
  delay.step();
  // This 1 is the end of the first run. A second end would mean that the step had read the clock.
  EXPECT_EQ(listener.finishedCount(), 1);
}

TEST_F(ClockActionTest, relativeActionsFollowTheTimerAndEndExactly) {
  struct Case {
    bool increment;
    float start;
    float delta;
    int total;
    std::vector<std::pair<int, float>> samples;  // (ms advanced before the step, expected value)
  };
  // The advances add up. In the first row the steps come at 250, 500 and 1100 ms, and the last,
  // past the total, gives exactly 10 + 100. In the second row 400 of 500 ms give 255 - 204 = 51.
  const Case cases[] = {
      {true, 10.0f, 100.0f, 1000, {{250, 35.0f}, {250, 60.0f}, {600, 110.0f}}},
      {false, 255.0f, 255.0f, 500, {{100, 204.0f}, {300, 51.0f}, {100, 0.0f}}},
      {true, 4.0f, 6.0f, 0, {{0, 10.0f}}},  // total 0: the first step ends exactly
  };
  for (const Case& c : cases) {
    RecordingListener local;
    float value = c.start;
    std::unique_ptr<kge::Action> action;
    if (c.increment) {
      action.reset(new kge::RelIncrementator<float>(kge::Duration(c.total), &value, c.delta, 1.0f));
    } else {
      action.reset(new kge::RelDecrementator<float>(kge::Duration(c.total), &value, c.delta, 1.0f));
    }
    action->start(&local, 1);
    for (const auto& sample : c.samples) {
      app.advanceClock(sample.first);
      action->step();
      EXPECT_FLOAT_EQ(value, sample.second);
    }
    EXPECT_EQ(local.finishedCount(), 1);
  }
}

TEST_F(ClockActionTest, intIncrementerTruncates) {
  int value = 0;
  kge::RelIncrementator<int> action(kge::Duration(300), &value, 10, 1.0f);
  action.start(&listener, 0);
  app.advanceClock(100);
  action.step();
  // 100 of 300 ms give 3.33, which is cut to 3. The end value is still exactly 10, so the cut
  // fractions do not add up to an error.
  EXPECT_EQ(value, 3);
  app.advanceClock(200);
  action.step();
  EXPECT_EQ(value, 10);
}

TEST_F(ClockActionTest, sequenceRelaysChildEventsBeforeMovingOn) {
  float value = 0.0f;
  kge::ActionSequence sequence(false);
  // The second argument is the event id raised when the child ends; -1 means no event, as the
  // silent end of the setter shows. The listener gets the child's index, 0 here, as the action id.
  sequence.addAction(new kge::ActionDelay(kge::Duration(100)), 7);
  sequence.addAction(new kge::Setter<float>(&value, 2.0f), -1);
  sequence.start(&listener, 42);
  app.advanceClock(100);
  sequence.step();  // the delay ends: event (0, 7), its end goes to the sequence only
  ASSERT_EQ(listener.log.size(), 1u);
  EXPECT_EQ(listener.log[0], std::make_pair(0, 7));
  EXPECT_EQ(value, 0.0f);
  sequence.step();  // the setter starts; never stepped in the call that starts it
  EXPECT_EQ(value, 2.0f);
  sequence.step();  // the setter ends without an event
  EXPECT_EQ(listener.log.size(), 1u);
  // After the last child has ended, the sequence needs one more step to report its own end.
  sequence.step();
  ASSERT_EQ(listener.log.size(), 2u);
  EXPECT_EQ(listener.log[1], std::make_pair(-1, 42));
}

TEST_F(ClockActionTest, ownEventComesRightBeforeOwnEnd) {
  kge::ActionDelay delay{kge::Duration(0)};
  delay.setEventId(5);
  delay.start(&listener, 8);
  delay.step();
  ASSERT_EQ(listener.log.size(), 2u);
  EXPECT_EQ(listener.log[0], std::make_pair(8, 5));
  EXPECT_EQ(listener.log[1], std::make_pair(-1, 8));
}

TEST_F(ClockActionTest, parallelGroupEndsWhenNoChildRuns) {
  float a = 0.0f;
  // The returned group holds both actions, so it alone gets an owner. Freeing a child separately
  // would delete it twice.
  kge::Action* group = (new kge::ActionDelay(kge::Duration(200)))->parallelWith(new kge::Setter<float>(&a, 1.0f));
  std::unique_ptr<kge::Action> owner(group);
  group->start(&listener, 0);
  EXPECT_EQ(a, 1.0f);
  int steps = 0;
  while (listener.finishedCount() == 0 && steps < 20) {
    app.advanceClock(100);
    group->step();
    ++steps;
  }
  // The delay ends on the second step, at 200 ms. The group reports on the third, when it finds no
  // child running.
  EXPECT_EQ(steps, 3);
}

TEST_F(ClockActionTest, loopOfTwoRelaysEveryPassAndEnds) {
  kge::ActionSequence* body = new kge::ActionSequence(false);
  body->addAction(new kge::ActionDelay(kge::Duration(50)), 1);
  body->addAction(new kge::ActionDelay(kge::Duration(50)), 2);
  kge::LoopAction loop(body, 2);
  loop.start(&listener, 11);
  for (int i = 0; i < 40 && listener.finishedCount() == 0; ++i) {
    app.advanceClock(50);
    loop.update(16);  // a loop always runs on the timer
  }
  // The first number of an event is the child's index in the body, and it passes through the loop
  // unchanged. The end of a single pass is not reported; only the loop's own end appears, under id
  // 11.
  const std::vector<std::pair<int, int>> expected = {{0, 1}, {1, 2}, {0, 1}, {1, 2}, {-1, 11}};
  EXPECT_EQ(listener.log, expected);
}

// The body is empty and has nothing to wait for. Restarting it from within its own end report
// would nest calls until the stack ran out, so each step has to return with the loop still
// running.
TEST_F(ClockActionTest, endlessLoopOverInstantActionDoesNotRecurse) {
  kge::LoopAction loop(new kge::ActionSequence(false), -1);
  loop.start(&listener, 0);
  for (int i = 0; i < 1000; ++i) loop.step();
  EXPECT_EQ(listener.finishedCount(), 0);
  EXPECT_TRUE(loop.isRunning());
}

// Only the copy is started, so the event must come from its own child. The first step ends the
// delay and raises event 4, the second ends the sequence.
TEST_F(ClockActionTest, cloneCopiesChildrenAndEventIds) {
  kge::ActionSequence source(false);
  source.addAction(new kge::ActionDelay(kge::Duration(10)), 4);
  std::unique_ptr<kge::Action> copy(source.clone());
  copy->start(&listener, 2);
  app.advanceClock(10);
  copy->step();
  copy->step();
  const std::vector<std::pair<int, int>> expected = {{0, 4}, {-1, 2}};
  EXPECT_EQ(listener.log, expected);
}
