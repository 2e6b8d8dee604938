/*
 * Plays the fade of a collected item inside a hidden-object scene from the shared test kit. The
 * tests start the effect, hand it to the scene as a widget and then call its update themselves in
 * 16 ms frames, watching the alpha, the listener's calls and the scene's widget list. No scene
 * update runs in between, which is why the effect can still be asked for its state after it has
 * ended.
 */
#include <vector>

#include "../Adventure/Locations/HiddenTestKit.h"
#include "Adventure/Elements/CollectedItemEffectListener.h"
#include "RecordingGraphics.h"
#include "Widgets/HOCollectedItemEffect.h"

using hidden_test::HiddenTest;

namespace {

struct RecordingList : CollectedItemEffectListener {
  void onItemEffectStarted(const int& itemId) override { started.push_back(itemId); }
  void onItemEffectFinished(const int& itemId) override { finished.push_back(itemId); }
  std::vector<int> started, finished;
};

}  // namespace

class CollectedItemEffect : public HiddenTest {};

TEST_F(CollectedItemEffect, fadesTheItemOutOver800MsAtItsPlaceAndThenLeavesTheScreen) {
  KRVHiddenObjectLoc* scene = showHidden(kBare);
  enter();
  Item* gem = item(scene, 11);
  RecordingList list;
  auto* effect = new HOCollectedItemEffect(11, gem->getTexture(), &list);
  effect->start(Point(gem->getX(), gem->getY()));
  scene->addWidget(effect);
  EXPECT_EQ(list.started, std::vector<int>{11});
  EXPECT_TRUE(effect->isActive());
  EXPECT_EQ(effect->getAlpha(), 255);

  RecordingGraphics canvas;
  effect->render(&canvas, scene);
  ASSERT_EQ(canvas.draws.size(), 1u);
  EXPECT_EQ(canvas.draws[0].x, 100);
  EXPECT_EQ(canvas.draws[0].y, 100);
  EXPECT_EQ(canvas.draws[0].color.a, 255);

  for (int t = 0; t < 400; t += 16) effect->update(16, scene);
  // 132 is an even fade that began one frame late: after 25 frames 384 of 800 ms have counted, and
  // 255 * (1 - 384 / 800) is 132.6.
  EXPECT_NEAR(effect->getAlpha(), 132, 12);
  EXPECT_TRUE(list.finished.empty());
  for (int t = 400; t < 800; t += 16) effect->update(16, scene);
  // The setter and the fade each take the frame their sequence hands over in.
  EXPECT_LE(effect->getAlpha(), 12);
  EXPECT_TRUE(list.finished.empty());
  // Three more frames, 48 ms, make up for the hand-over frames, so the end is reached here and not
  // at exactly 800 ms.
  for (int t = 800; t < 848; t += 16) effect->update(16, scene);
  EXPECT_EQ(effect->getAlpha(), 0);
  EXPECT_FALSE(effect->isActive());
  EXPECT_EQ(list.finished, std::vector<int>{11});
  EXPECT_FALSE(scene->getWidgetManager()->hasWidget(effect));  // deleted at the next update
}

TEST_F(CollectedItemEffect, withoutAListenerItStillFadesAndAWrongIdIsOnlyReported) {
  KRVHiddenObjectLoc* scene = showHidden(kBare);
  enter();
  auto* effect = new HOCollectedItemEffect(11, item(scene, 11)->getTexture(), nullptr);
  effect->start(Point(5, 6));
  scene->addWidget(effect);
  {
    AssertCapture reports;
    // An id the effect doesn't know gives one report and leaves the fade running, as the loop
    // below shows.
    effect->actionFinished(3);
    EXPECT_EQ(reports.count(), 1);
  }
  EXPECT_TRUE(effect->isActive());
  for (int t = 0; t < 848; t += 16) effect->update(16, scene);
  EXPECT_FALSE(effect->isActive());
  EXPECT_FALSE(scene->getWidgetManager()->hasWidget(effect));
}
