/*
 * Steps an item's blink renderer through time and checks when its green glow waits, rises, fades
 * and starts over, and how it is drawn over the picture. The fixture builds the item from XML and
 * gives it the renderer; each test calls init itself. Time moves only through update, so
 * single-millisecond steps let the tests name the exact update at which a phase ends.
 */
#include <gtest/gtest.h>

#include "Actions/TinyAction.h"
#include "Adventure/Elements/BlinkingCollectableItemRenderer.h"
#include "LocationElements/Item.h"
#include "RendererTestKit.h"
#include "SeededRandom.h"

namespace {

using renderer_test::fromXml;
using renderer_test::kData;

class BlinkingItem : public renderer_test::RendererTest {
 protected:
  void SetUp() override {
    RendererTest::SetUp();
    fromXml(&item, "<Item id=\"9001\" x=\"10\" y=\"20\" layer=\"2\" r=\"255\" g=\"255\" b=\"255\" a=\"255\" "
                   "angle=\"0\" image=\"Item.png\" label=\"ITEM_ROPE\" enabled=\"true\" visible=\"true\"/>");
    blinking = new BlinkingCollectableItemRenderer(&item);
    item.setRenderer(blinking);
  }

  Item item{nullptr};
  BlinkingCollectableItemRenderer* blinking = nullptr;  // owned by the item
};

TEST_F(BlinkingItem, waitsTenToTwentyFiveSecondsBrightensOverTwoAndFadesOverTwoPointOne) {
  blinking->init(screen, kData);
  // Drawn again right after the reseed: the picture's upload may draw from the source too.
  const std::vector<int> draws = reseedRandom(5, 1);
  // The remainder keeps the wait between 10000 and 24999 ms; a draw of 16000 gives 11000.
  // startBlink must be the next to draw from the source, or this forecast is wrong.
  const int wait = 10000 + draws[0] % 15000;
  blinking->startBlink();
  const TinyAction* firstBlink = blinking->getBlinkAction();
  ASSERT_NE(nullptr, firstBlink);
  int peakAt = 0;
  int restartAt = 0;
  int alphaBeforeRestart = -1;
  // The longest cycle is 24999 + 1 + 2000 + 1 + 2100 + 1 = 29102 updates, so 30000 are enough for
  // any draw.
  for (int t = 1; t <= 30000 && !restartAt; ++t) {
    // Read before the update, because the update that restarts the blink already belongs to the
    // next cycle.
    alphaBeforeRestart = blinking->getBlinkAlpha();
    blinking->update(1);
    if (t <= wait + 1) EXPECT_EQ(0, blinking->getBlinkAlpha()) << t;
    if (!peakAt && blinking->getBlinkAlpha() == 255) peakAt = t;
    if (blinking->getBlinkAction() != firstBlink) restartAt = t;
  }
  // One update switches to each next step, one reports the end.
  EXPECT_EQ(wait + 1 + 2000, peakAt);
  // With a wait of 12000 the peak is at 14001 and the restart at 16103.
  EXPECT_EQ(peakAt + 1 + 2100 + 1, restartAt);
  EXPECT_EQ(0, alphaBeforeRestart) << "faded out";
  EXPECT_GE(wait, 10000);
  EXPECT_LT(wait, 25000);
  EXPECT_TRUE(blinking->getBlinkAction()->isRunning()) << "and waits again";
}

TEST_F(BlinkingItem, drawsThePictureThenAGreenCopyWithTheBlinkAlpha) {
  blinking->init(screen, kData);
  // init alone has started the blink. 26000 steps outlast the longest wait and leave about a
  // second of the two-second rise to reach 100.
  for (int t = 0; t < 26000 && blinking->getBlinkAlpha() < 100; ++t) blinking->update(1);
  const int alpha = blinking->getBlinkAlpha();
  ASSERT_GE(alpha, 100);
  blinking->render(&canvas);
  ASSERT_EQ(2u, canvas.draws.size());
  EXPECT_EQ(blinking->getTexture(), canvas.draws[0].texture);
  EXPECT_EQ(255, canvas.draws[0].color.a);
  EXPECT_EQ(blinking->getTexture(), canvas.draws[1].texture);
  EXPECT_EQ(155, canvas.draws[1].color.r);
  EXPECT_EQ(255, canvas.draws[1].color.g);
  EXPECT_EQ(125, canvas.draws[1].color.b);
  EXPECT_EQ(alpha, canvas.draws[1].color.a);
}

}  // namespace
