/*
 * Follows the hint effect over a hidden item through its whole life, then looks at what it draws.
 * The scene owns the hint once it is added, but the tests drive update directly in 16 ms frames,
 * so alpha, angles and removal can be checked at known times.
 */
#include "../Adventure/Locations/HiddenTestKit.h"
#include "System/ResourceHandles.h"
#include "RecordingGraphics.h"
#include "Widgets/HOHintEffect.h"

using hidden_test::HiddenTest;

class HintEffect : public HiddenTest {};

TEST_F(HintEffect, circlesFadeInStayAndFadeOutWhileTurningOppositeWays) {
  KRVHiddenObjectLoc* scene = showHidden(kBare);
  enter();
  Item* gem = item(scene, 11);
  auto* hint = new HOHintEffect(gem);
  EXPECT_FALSE(hint->isEnabled());  // clicks reach the item below
  EXPECT_EQ(hint->getBounds().x, 100);
  EXPECT_EQ(hint->getBounds().width, 40);
  scene->addWidget(hint);
  EXPECT_TRUE(hint->isActive());

  // The fade's sequence hands over from one step to the next in a frame of its own, so
  // its steps start a frame or so after their nominal times.
  struct Case {
    int at;
    int alpha;
    int tolerance;
  };
  // The times must rise, because now carries on from one case to the next, and they are multiples
  // of 16 so that the loop lands on them exactly: 256 is 16 frames, 1296 is 81.
  const Case cases[] = {{0, 0, 0}, {256, 122, 12}, {752, 255, 0}, {1008, 255, 0}, {1296, 140, 20}};
  int now = 0;
  for (const Case& c : cases) {
    for (; now < c.at; now += 16) hint->update(16, scene);
    EXPECT_NEAR(hint->getAlpha(), c.alpha, c.tolerance) << c.at;
  }
  for (; now < 1504; now += 16) hint->update(16, scene);
  // The turns end exactly on time.
  EXPECT_FLOAT_EQ(hint->getInnerAngle(), 270.0f);
  EXPECT_FLOAT_EQ(hint->getOuterAngle(), 107.99999f);
  // EXPECT_FLOAT_EQ allows a few rounding steps and would accept 108 as well, so this line pins
  // the angle below it.
  EXPECT_LT(hint->getOuterAngle(), 108.0f);
  // The limit of 1700 ends the loop even if the effect stays active; the check of isActive then
  // fails instead of the test hanging.
  for (; now < 1700 && hint->isActive(); now += 16) hint->update(16, scene);
  EXPECT_EQ(hint->getAlpha(), 0);
  EXPECT_FLOAT_EQ(hint->getInnerAngle(), 270.0f);
  EXPECT_FLOAT_EQ(hint->getOuterAngle(), 107.99999f);
  EXPECT_LT(hint->getOuterAngle(), 108.0f);
  EXPECT_FALSE(hint->isActive());
  EXPECT_FALSE(scene->getWidgetManager()->hasWidget(hint));
}

TEST_F(HintEffect, drawsBothCirclesAndTheItemOnlyWhileTheItemIsStillThere) {
  KRVHiddenObjectLoc* scene = showHidden(kBare);
  enter();
  Item* gem = item(scene, 11);
  auto* hint = new HOHintEffect(gem);
  scene->addWidget(hint);
  for (int t = 0; t < 600; t += 16) hint->update(16, scene);

  auto drawnTextures = [&]() {
    RecordingGraphics canvas;
    hint->render(&canvas, scene);
    std::vector<Texture*> textures;
    for (const auto& draw : canvas.draws) textures.push_back(draw.texture);
    return textures;
  };
  // The order counts too: the circles are painted first and the item's own picture on top of them.
  EXPECT_EQ(drawnTextures(), (std::vector<Texture*>{g_HO_HINT_OUTER_CIRCLE, g_HO_HINT_INNER_CIRCLE, gem->getTexture()}));
  gem->setVisible(false);
  EXPECT_EQ(drawnTextures(), (std::vector<Texture*>{g_HO_HINT_OUTER_CIRCLE, g_HO_HINT_INNER_CIRCLE}));
}
