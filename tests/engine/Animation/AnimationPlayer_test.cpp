/*
 * Plays animations loaded from small XML scenes and checks what their elements hold after a
 * counted number of updates. Either the fixture steps an animation directly with a null screen, or
 * an EmptyScreen does the stepping, and a listener logs the reported ends. The timing checks count
 * updates, not just milliseconds: two go to the setters and one to the hand-over before an
 * interval starts to move values, so a change in how actions are chained shifts the expected
 * numbers. The later tests cover lifetime: who deletes an animation when the player, the screen or
 * the end callback acts first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Actions/TinyAction.h"
#include "Animation/Animation2D.h"
#include "Animation/AnimationElement2D.h"
#include "Animation/AnimationPlayer.h"
#include "Animation/KeyFrame.h"
#include "ScreenBase.h"
#include "FakeGameApp.h"
#include "Widgets/WidgetManager.h"
#include "EmptyScreen.h"

namespace {

const std::string kData = "tests/data/animation/";

// Keeps, for each reported end, the id and the update it came in. The update number comes from
// currentUpdate, which the fixture's run() advances; tests that step through a screen leave it at
// 0 and can use the ids alone.
class FinishLog : public AnimationPlayerListener {
 public:
  void onAnimationFinished(int animationId) override {
    ids.push_back(animationId);
    updates.push_back(currentUpdate);
  }
  std::vector<int> ids;
  std::vector<int> updates;
  int currentUpdate = 0;
};

struct Sample {
  int updates;  // of 100 ms each, counted from the play
  float x, y, angle, scaleX, scaleY, red, blue, alpha;
};

// The members are destroyed in reverse order, so the player goes first, while the listener it
// points to and the application object still exist. Keep that order when adding members.
class AnimationPlayerTest : public ::testing::Test {
 protected:
  AnimationPlayerTest() : player(&finished) {}

  // Gives nullptr when the file could not be loaded, because no animation is then stored under the
  // id. If the id is already taken, it gives the animation that is there.
  Animation2D* load(int id, const std::string& file) {
    player.loadAnimation(id, kData + file);
    return player.getAnimation(id);
  }
  // Updates the animation the way its owner would when it is not on a screen.
  void run(Animation2D* animation, int updates, int dt = 100) {
    for (int i = 0; i < updates; ++i) {
      // Advanced before the update, so an end reported from inside the first update is logged as
      // 1, not 0.
      ++finished.currentUpdate;
      animation->update(dt, nullptr);
    }
  }

  FakeGameApp app;
  FinishLog finished;
  AnimationPlayer player;
};

}  // namespace

TEST_F(AnimationPlayerTest, loadsSceneAttributesAndAppliesTheFirstKeyFrame) {
  Animation2D* animation = load(3, "timeline.xml");
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(animation->getSceneName(), "Timeline");
  EXPECT_EQ(animation->getLength(), 1500);
  EXPECT_FALSE(animation->isLooping());
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_EQ(animation->getBounds().width, 320);
  EXPECT_EQ(animation->getBounds().height, 200);
  ASSERT_EQ(animation->getElements().size(), 1u);
  const AnimationElement2D* element = animation->getElements()[0];
  // The duration is the time of the last key frame, while the length of 1500 belongs to the scene;
  // the 500 ms between them become the tail that delays the end report.
  EXPECT_EQ(element->getDuration(), 1000);
  EXPECT_FLOAT_EQ(element->z, 1.0f);
  // Nothing has been played yet, so these values can come only from loading, which already writes
  // the first key frame into the element.
  EXPECT_FLOAT_EQ(element->alpha, 0.0f);
  EXPECT_FLOAT_EQ(element->scaleX, 100.0f);
  // A second load under the same id reads nothing.
  player.loadAnimation(3, kData + "loop.xml");
  EXPECT_EQ(player.getAnimation(3), animation);
}

TEST_F(AnimationPlayerTest, keyFramesAreOrderedByTimeDuplicatesDroppedDefaultsApplied) {
  Animation2D* animation = load(0, "keyframes.xml");
  ASSERT_NE(animation, nullptr);
  ASSERT_EQ(animation->getElements().size(), 2u);
  // b.png's default depth (-1) sorts it before a.png (0).
  const AnimationElement2D* first = animation->getElements()[1];
  std::vector<int> times;
  for (const auto& entry : first->getKeyFrames()) times.push_back(entry.first);
  EXPECT_EQ(times, (std::vector<int>{0, 300, 600}));
  EXPECT_EQ(first->getDuration(), 600);
  const KeyFramePropertiesImage* at600 = first->getKeyFrames().at(600)->getImageProperties();
  ASSERT_NE(at600, nullptr);
  EXPECT_FLOAT_EQ(at600->x, 60.0f);  // the earlier of the two at 600
  // A key frame may carry no properties at all; it still holds its place in the map, but its
  // properties pointer is null and must be checked before use.
  EXPECT_EQ(first->getKeyFrames().at(300)->getProperties(), nullptr);
  EXPECT_EQ(first->getFile(), "a.png");

  const AnimationElement2D* second = animation->getElements()[0];
  EXPECT_EQ(second->getFile(), "b.png");
  // Pairs each value with its name, so that a failure in the loop below tells which field was
  // wrong.
  struct Field {
    const char* name;
    float value;
    float expected;
  };
  const Field fields[] = {{"x", second->x, 12.0f},          {"y", second->y, -1.0f},
                          {"z", second->z, -1.0f},          {"scaleX", second->scaleX, 100.0f},
                          {"scaleY", second->scaleY, 100.0f}, {"angle", second->angle, 0.0f},
                          {"red", second->red, 255.0f},     {"alpha", second->alpha, 255.0f}};
  for (const Field& f : fields) EXPECT_FLOAT_EQ(f.value, f.expected) << f.name;
}

TEST_F(AnimationPlayerTest, valuesBeyondIntAreClampedWhenRead) {
  // 2 to the power 24 is 16777216. A float holds every whole number up to it exactly, so the
  // clamped values compare equal both as int and as float.
  const int limit = 1 << 24;
  Animation2D* animation = load(0, "hostile.xml");
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(animation->getLength(), limit);
  EXPECT_EQ(animation->getBounds().width, limit);
  std::vector<std::string> order;
  for (const AnimationElement2D* element : animation->getElements()) order.push_back(element->getFile());
  EXPECT_EQ(order, (std::vector<std::string>{"shallow", "nan", "deep"})) << "NaN keeps the default depth";
  const AnimationElement2D* deep = animation->getElements()[2];
  EXPECT_EQ(deep->getDuration(), limit);
  EXPECT_FLOAT_EQ(deep->z, static_cast<float>(limit));
  EXPECT_FLOAT_EQ(animation->getElements()[1]->z, -1.0f);
  const KeyFramePropertiesImage* first = deep->getKeyFrames().at(0)->getImageProperties();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->red, limit);
  EXPECT_EQ(first->green, -limit);
  EXPECT_FLOAT_EQ(first->scaleX, static_cast<float>(limit));
  player.play(0, 0, 0, 0, nullptr);
  // Five steps of 5000000 ms make 25000000 ms, more than the clamped length of 16777216. No value
  // is checked afterwards; the point is that updating gets through such times.
  run(animation, 5, 5000000);
}

TEST_F(AnimationPlayerTest, unreadableFilesLeaveTheIdFree) {
  const char* files[] = {"missing.xml", "broken.xml", "wrongroot.xml"};
  for (const char* file : files) {
    EXPECT_EQ(load(1, file), nullptr) << file;
    // A failed load leaves nothing under the id, so play, stop and pause must each cope with an id
    // that has no animation.
    player.play(1, 0, 0, 0, nullptr);
    player.stop(1);
    player.pause(1);
  }
  // The same id has failed three times by now, and a readable file must still be able to take it.
  EXPECT_NE(load(1, "timeline.xml"), nullptr);
}

// Elements whose depths are equal once cut to whole numbers must stay in file order, so the sort
// has to be stable: first still comes before second, and third before fourth.
TEST_F(AnimationPlayerTest, elementsSortByTruncatedDepthKeepingFileOrder) {
  Animation2D* animation = load(0, "depth.xml");
  ASSERT_NE(animation, nullptr);
  std::vector<std::string> order;
  for (const AnimationElement2D* element : animation->getElements()) order.push_back(element->getFile());
  EXPECT_EQ(order, (std::vector<std::string>{"fifth", "third", "fourth", "first", "second"}));
}

TEST_F(AnimationPlayerTest, timelineSampledAtFixedTimes) {
  Animation2D* animation = load(7, "timeline.xml");
  ASSERT_NE(animation, nullptr);
  // Layer 4 is added to the depth of 1 from the first key frame, which gives the 5 checked below
  // and at each sample.
  player.play(7, 4, 0, 0, nullptr);
  const AnimationElement2D* e = animation->getElements()[0];
  EXPECT_FLOAT_EQ(e->z, 5.0f);  // first key frame's depth plus the layer
  // Two updates for the setters' group to hand over, then 100 ms of the interval per update.
  const Sample samples[] = {
      {2, 0.0f, 0.0f, 0.0f, 100.0f, 100.0f, 255.0f, 255.0f, 0.0f},
      {3, 0.0f, 0.0f, 0.0f, 100.0f, 100.0f, 255.0f, 255.0f, 0.0f},
      {4, 10.0f, 5.0f, -9.0f, 95.0f, 110.0f, 235.0f, 229.5f, 25.5f},
      {8, 50.0f, 25.0f, -45.0f, 75.0f, 150.0f, 155.0f, 127.5f, 127.5f},
      {13, 100.0f, 50.0f, -90.0f, 50.0f, 200.0f, 55.0f, 0.0f, 255.0f},
      {20, 100.0f, 50.0f, -90.0f, 50.0f, 200.0f, 55.0f, 0.0f, 255.0f},
  };
  int done = 0;
  for (const Sample& s : samples) {
    // The table holds totals since the play, so just the difference is run: going from the row for
    // 4 to the row for 8 takes four more updates. The rows must therefore stay in rising order.
    run(animation, s.updates - done);
    done = s.updates;
    EXPECT_NEAR(e->x, s.x, 1e-3) << "after " << s.updates;
    EXPECT_NEAR(e->y, s.y, 1e-3) << "after " << s.updates;
    EXPECT_NEAR(e->angle, s.angle, 1e-3) << "after " << s.updates;
    EXPECT_NEAR(e->scaleX, s.scaleX, 1e-3) << "after " << s.updates;
    EXPECT_NEAR(e->scaleY, s.scaleY, 1e-3) << "after " << s.updates;
    EXPECT_NEAR(e->red, s.red, 1e-3) << "after " << s.updates;
    EXPECT_NEAR(e->blue, s.blue, 1e-3) << "after " << s.updates;
    EXPECT_NEAR(e->alpha, s.alpha, 1e-3) << "after " << s.updates;
    EXPECT_FLOAT_EQ(e->z, 5.0f);  // depth is never interpolated
  }
  EXPECT_TRUE(finished.ids.empty());
  // The 500 ms tail ends on update 20; the sequence reports one update later.
  run(animation, 1);
  EXPECT_EQ(finished.ids, (std::vector<int>{7}));
  // Going on after the end must not report it again, and the animation still counts as playing
  // until it is stopped.
  run(animation, 30);
  EXPECT_EQ(finished.ids.size(), 1u);
  EXPECT_TRUE(animation->isPlaying());
}

// The wait of 500 ms before the first key frame is left out, so the interval from 500 to 900
// starts right after the hand-over. The tail is 400 - 900 = -500 ms, and a negative tail must not
// keep the end from being reported. The change in x is too small to be applied, while the step to
// 0.02 in y is.
TEST_F(AnimationPlayerTest, tinyDifferencesAreSkippedAndTheFirstKeyFrameIsNotWaitedFor) {
  Animation2D* animation = load(0, "thresholds.xml");
  ASSERT_NE(animation, nullptr);
  player.play(0, 0, 0, 0, nullptr);
  const AnimationElement2D* e = animation->getElements()[0];
  // Key frames at 500 and 900 ms, length 400: setters, 400 ms interval, a -500 ms tail.
  run(animation, 2 + 1 + 4);
  EXPECT_FLOAT_EQ(e->x, 0.0f);
  EXPECT_NEAR(e->y, 0.02f, 1e-6);
  EXPECT_TRUE(finished.ids.empty());  // the interval lasts its full 400 ms
  // Four more updates leave room for the group's end, the start of the tail, its run and the
  // report.
  run(animation, 1 + 1 + 1 + 1);
  EXPECT_EQ(finished.ids.size(), 1u);
}

// Two key frames with the same values give nothing to interpolate, yet the time between them must
// still pass. If the interval were dropped, the end would come long before update 15.
TEST_F(AnimationPlayerTest, equalKeyFramesStillLastTheirWholeInterval) {
  Animation2D* animation = load(4, "equal.xml");
  ASSERT_NE(animation, nullptr);
  player.play(4, 0, 0, 0, nullptr);
  // Setters (2), hand-over (1), ten 100 ms steps, the group's end, the sequence's end.
  run(animation, 30);
  // A fatal check, because the next line reads element 0 and the log would be empty if no end had
  // been reported.
  ASSERT_EQ(finished.updates.size(), 1u);
  EXPECT_EQ(finished.updates[0], 15);
  EXPECT_FLOAT_EQ(animation->getElements()[0]->alpha, 200.0f);
}

TEST_F(AnimationPlayerTest, otherKindsOfKeyFramesAreCrossedWithTheirTimeCounted) {
  Animation2D* animation = load(6, "otherkinds.xml");
  ASSERT_NE(animation, nullptr);
  player.play(6, 0, 0, 0, nullptr);
  // Waits 400 ms for its first usable key frame: one update starts the delay and four of 100 ms
  // use it up, so the values appear at update 5.
  const AnimationElement2D* late = animation->getElements()[0];   // first key frame of kind 1
  // Moves 60 units in 600 ms, so 10 per update from update 4 on. Had a key frame of another kind
  // split the interval, the sample at update 6 would not be 30.
  const AnimationElement2D* moved = animation->getElements()[1];  // kinds 2 and 3 inside its interval
  // The 600 ms interval runs from the image key frame at 0 to the one at 600: setters (2),
  // hand-over (1), then 100 ms per update.
  struct Sample {
    int updates;
    float lateX, lateAlpha, movedX;
  };
  const Sample samples[] = {
      {4, 0.0f, 0.0f, 10.0f},      // the late element still waits for its first values
      {5, 40.0f, 128.0f, 20.0f},   // 400 ms of waiting, then its key frame's values at once
      {6, 40.0f, 128.0f, 30.0f},   // half way: the key frame at 300 ms did not cut the interval
      {9, 40.0f, 128.0f, 60.0f},
  };
  int done = 0;
  for (const Sample& s : samples) {
    run(animation, s.updates - done);
    done = s.updates;
    EXPECT_NEAR(late->x, s.lateX, 1e-3) << "after " << s.updates;
    EXPECT_NEAR(late->alpha, s.lateAlpha, 1e-3) << "after " << s.updates;
    EXPECT_NEAR(moved->x, s.movedX, 1e-3) << "after " << s.updates;
  }
  // Group end (10), tail delay of 900 - 600 ms started (11) and run (12-14), report (15).
  run(animation, 5);
  EXPECT_TRUE(finished.ids.empty());
  run(animation, 1);
  EXPECT_EQ(finished.updates, (std::vector<int>{15}));
}

TEST_F(AnimationPlayerTest, loopingSceneRestartsFromTheFirstKeyFrameAndNeverEnds) {
  Animation2D* animation = load(2, "loop.xml");
  ASSERT_NE(animation, nullptr);
  player.play(2, 0, 0, 0, nullptr);
  const AnimationElement2D* e = animation->getElements()[0];
  std::vector<float> xs;
  for (int i = 0; i < 16; ++i) {
    run(animation, 1);
    xs.push_back(e->x);
  }
  // Pass: setters (2 updates), hand-over, two 100 ms steps, group end, sequence end; the
  // loop restarts at once, so the setters write 0 again.
  const std::vector<float> expected = {0, 0, 0, 20, 40, 40, 0, 0, 0, 0, 20, 40, 40, 0, 0, 0};
  EXPECT_EQ(xs, expected);
  // One pass takes 7 updates, so these 200 cover more than 28 further passes, none of which may
  // report an end.
  run(animation, 200);
  EXPECT_TRUE(finished.ids.empty());
}

TEST_F(AnimationPlayerTest, playAfterTheEndRestartsWithoutRebuildingAndStopRebuilds) {
  Animation2D* animation = load(0, "timeline.xml");
  ASSERT_NE(animation, nullptr);
  player.play(0, 1, 0, 0, nullptr);
  // Remembered to tell reuse from rebuilding: the second play must find the same root action here,
  // while stop empties the list. Do not use this pointer after the stop.
  const TinyAction* root = animation->getActions().at(0);
  // The end comes at update 21, so 25 updates are enough to pass it.
  run(animation, 25);
  ASSERT_EQ(finished.ids.size(), 1u);
  player.play(0, 9, 0, 0, nullptr);
  EXPECT_EQ(animation->getActions().at(0), root);
  const AnimationElement2D* e = animation->getElements()[0];
  EXPECT_FLOAT_EQ(e->x, 0.0f);
  EXPECT_FLOAT_EQ(e->z, 2.0f);  // still the first layer
  run(animation, 8);
  EXPECT_NEAR(e->x, 50.0f, 1e-3);
  // Stop drops the actions and puts the first key frame back. That is why the next play takes its
  // new layer, 1 + 9 = 10, where the replay before it kept 1 + 1 = 2.
  player.stop(0);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_TRUE(animation->getActions().empty());
  EXPECT_FLOAT_EQ(e->x, 0.0f);
  EXPECT_FLOAT_EQ(e->z, 1.0f);  // first key frame without the layer
  player.play(0, 9, 0, 0, nullptr);
  EXPECT_FLOAT_EQ(e->z, 10.0f);
  EXPECT_EQ(animation->getLayer(), 9);
}

TEST_F(AnimationPlayerTest, pauseHoldsTheTimeline) {
  Animation2D* animation = load(0, "timeline.xml");
  player.play(0, 0, 0, 0, nullptr);
  run(animation, 8);
  player.pause(0);
  run(animation, 50);
  EXPECT_NEAR(animation->getElements()[0]->x, 50.0f, 1e-3);
  EXPECT_TRUE(finished.ids.empty());
  player.resume(0);
  // 8 updates before the pause and 13 after it make the 21 that this scene needs; the 50 in
  // between must not count.
  run(animation, 13);
  EXPECT_EQ(finished.ids.size(), 1u);
}

// With no elements there is nothing whose end could be reported, so the scene stays in the playing
// state and the listener hears nothing.
TEST_F(AnimationPlayerTest, sceneWithoutObjectsPlaysAndNeverEnds) {
  Animation2D* animation = load(0, "empty.xml");
  ASSERT_NE(animation, nullptr);
  player.play(0, 0, 0, 0, nullptr);
  EXPECT_TRUE(animation->isPlaying());
  run(animation, 20);
  EXPECT_TRUE(finished.ids.empty());
}

TEST_F(AnimationPlayerTest, playingOnAScreenAddsTheWidgetOnceAndTheScreenDrivesIt) {
  EmptyScreen screen;
  Animation2D* animation = load(5, "timeline.xml");
  ASSERT_NE(animation, nullptr);
  // Taken as a base, so that the test does not depend on how many widgets the screen starts with.
  const std::size_t before = screen.getWidgetManager()->getWidgets().size();
  player.play(5, 6, 30, 40, &screen);
  EXPECT_TRUE(animation->isAdded());
  EXPECT_FALSE(animation->isEnabled());
  EXPECT_EQ(animation->getWidgetManager(), screen.getWidgetManager());
  EXPECT_EQ(animation->getBounds().z, 6);
  EXPECT_EQ(animation->getBounds().x, 30);
  EXPECT_EQ(animation->getBounds().y, 40);
  // The widget is already on the screen, so a second play must move it to the new place and layer
  // without adding it again.
  player.play(5, 8, 50, 60, &screen);
  EXPECT_EQ(screen.getWidgetManager()->getWidgets().size(), before + 1);
  EXPECT_EQ(screen.getWidgets().size(), before + 1);
  EXPECT_EQ(animation->getBounds().z, 8);
  EXPECT_EQ(animation->getBounds().x, 50);
  // The same 21 updates as when stepped by hand. The screen passes time on to the animation
  // although it is not enabled.
  for (int i = 0; i < 21; ++i) screen.update(100);
  EXPECT_EQ(finished.ids, (std::vector<int>{5}));
  player.removeAnimation(5, &screen);
  EXPECT_EQ(player.getAnimation(5), nullptr);
  // The pointer may still be read here because the deletion waits for the screen's next update;
  // after that it dangles.
  EXPECT_EQ(animation->getWidgetManager(), nullptr);
  screen.update(16);  // the screen deletes it
  EXPECT_EQ(screen.getWidgets().size(), before);
}

TEST_F(AnimationPlayerTest, removeAnimationIgnoresUnknownIdsAndNeedsAScreen) {
  EmptyScreen screen;
  Animation2D* animation = load(1, "timeline.xml");
  player.removeAnimation(99, &screen);
  // Without a screen the call does nothing, and the animation stays with the player.
  player.removeAnimation(1, nullptr);
  EXPECT_EQ(player.getAnimation(1), animation);
  EXPECT_EQ(player.getAnimation(99), nullptr);
  // Never shown: the player deletes it itself.
  player.removeAnimation(1, &screen);
  EXPECT_EQ(player.getAnimation(1), nullptr);
  screen.update(16);
}

TEST(AnimationPlayerLifetime, playerDestroyedWhileItsAnimationIsOnALiveScreen) {
  FakeGameApp app;
  FinishLog finished;
  EmptyScreen screen;
  AnimationPlayer* player = new AnimationPlayer(&finished);
  player->loadAnimation(0, kData + "timeline.xml");
  player->loadAnimation(1, kData + "loop.xml");  // never shown: deleted with the player
  player->play(0, 1, 0, 0, &screen);
  // Stops in the middle of the scene, so its actions are still running when the player is deleted.
  for (int i = 0; i < 5; ++i) screen.update(100);
  Animation2D* animation = player->getAnimation(0);
  delete player;
  // The animation outlives its player for now, as the screen still holds it, but it has to be
  // hidden and detached. It must not be read once the screen updates again.
  EXPECT_FALSE(animation->isVisible());
  EXPECT_EQ(animation->getWidgetManager(), nullptr);
  // Together with the first 5 this makes 35 updates, well past the end at 21, so a report to the
  // listener of the deleted player would show up here.
  for (int i = 0; i < 30; ++i) screen.update(100);
  EXPECT_TRUE(finished.ids.empty());
}

// The inner block destroys the screen, and the animation with it, while the player lives on. The
// player must have dropped its pointer by then, or the calls after the block would reach a deleted
// object.
TEST(AnimationPlayerLifetime, screenDeletingTheAnimationFirstLeavesThePlayerClean) {
  FakeGameApp app;
  FinishLog finished;
  AnimationPlayer player(&finished);
  {
    EmptyScreen screen;
    player.loadAnimation(0, kData + "timeline.xml");
    player.play(0, 1, 0, 0, &screen);
  }
  EXPECT_EQ(player.getAnimation(0), nullptr);
  player.stop(0);
  player.removeAnimation(0, nullptr);
}

namespace {

// Removes (or destroys the player of) the animation from inside its end callback.
class RemovingOwner : public AnimationPlayerListener {
 public:
  void onAnimationFinished(int animationId) override {
    ++ends;
    // Both switches are off by default, so each test picks one action. The count is raised before
    // either of them, which lets the test loops stop right after the callback.
    if (removeWith) player->removeAnimation(animationId, removeWith);
    if (deletePlayer) {
      delete player;
      // Cleared so that the test can see that the deletion took place.
      player = nullptr;
    }
  }
  AnimationPlayer* player = nullptr;
  ScreenBase* removeWith = nullptr;
  bool deletePlayer = false;
  int ends = 0;
};

}  // namespace

TEST(AnimationPlayerLifetime, ownerMayRemoveAnUnshownAnimationFromItsEndCallback) {
  FakeGameApp app;
  EmptyScreen screen;
  RemovingOwner owner;
  owner.player = new AnimationPlayer(&owner);
  owner.removeWith = &screen;
  owner.player->loadAnimation(0, kData + "timeline.xml");
  Animation2D* animation = owner.player->getAnimation(0);
  owner.player->play(0, 0, 0, 0, nullptr);
  // The check of ends is needed for more than speed: after the callback the animation is gone, and
  // one more update would use a deleted object.
  for (int i = 0; i < 21 && owner.ends == 0; ++i) animation->update(100, nullptr);
  EXPECT_EQ(owner.ends, 1);
  EXPECT_EQ(owner.player->getAnimation(0), nullptr);  // and freed once its update returned
  delete owner.player;
}

TEST(AnimationPlayerLifetime, ownerMayDestroyThePlayerFromAnEndCallback) {
  FakeGameApp app;
  RemovingOwner owner;
  owner.player = new AnimationPlayer(&owner);
  owner.deletePlayer = true;
  owner.player->loadAnimation(0, kData + "timeline.xml");
  Animation2D* animation = owner.player->getAnimation(0);
  owner.player->play(0, 0, 0, 0, nullptr);
  // Here the player is deleted while the animation's own update is still on the stack, so that
  // update must be able to return before the animation is freed. The loop then stops before
  // touching the pointer again.
  for (int i = 0; i < 21 && owner.ends == 0; ++i) animation->update(100, nullptr);
  EXPECT_EQ(owner.ends, 1);
  EXPECT_EQ(owner.player, nullptr);
}
