/*
 * Checks the back-and-forth swim of a fish drawn as a strip: a random wait, a swim over a fixed
 * distance, a turn, and the same again the other way. The fixture builds the element and calls
 * init, but nothing moves until startSwim is called. A helper then updates in 1 ms steps until the
 * turned flag changes and records how far the strip's x went.
 */
#include <gtest/gtest.h>

#include <string>

#include "Adventure/Elements/FishRenderer.h"
#include "LocationElements/AnimationElement.h"
#include "RecordingGraphics.h"
#include "RendererTestKit.h"
#include "SeededRandom.h"

namespace {

using renderer_test::fromXml;
using renderer_test::kData;

TEST(FishSwim, distanceByEffectiveDirectionAndArtSet) {
  struct Case {
    int direction;
    bool high;
    int distance;
  };
  // The sign gives the side, 0 to the left and 1 to the right, and the second value picks 2500
  // instead of 1700. Other directions give 0 whichever set is used.
  for (const Case& c : {Case{0, false, -1700}, Case{1, false, 1700}, Case{0, true, -2500}, Case{1, true, 2500},
                        Case{2, false, 0}, Case{-1, true, 0}}) {
    EXPECT_EQ(c.distance, FishRenderer::swimDistance(c.direction, c.high)) << c.direction << " " << c.high;
  }
}

class Fish : public renderer_test::RendererTest {
 protected:
  void SetUp() override {
    RendererTest::SetUp();
    fromXml(&element, "<Animation id=\"30098\" x=\"-200\" y=\"300\" layer=\"6\" type=\"ANIMATION_STRIP\" "
                      "filename=\"StripOnly.xml\" enabled=\"true\" visible=\"true\"/>");
    fish = new FishRenderer(&element);
    element.setRenderer(fish);
    fish->init(screen, kData);
  }

  // Steps 1 ms at a time until the fish turns; returns the number of steps (0: never).
  int swimUntilTurned(int limit, int& lowestX, int& highestX) {
    // Both bounds start at the present position, so an earlier call's values are dropped. They are
    // also updated before the turn is checked, so the swim's last position still counts.
    const bool turned = fish->isTurned();
    lowestX = highestX = fish->getStripRect().x;
    for (int step = 1; step <= limit; ++step) {
      fish->update(1);
      lowestX = std::min(lowestX, fish->getStripRect().x);
      highestX = std::max(highestX, fish->getStripRect().x);
      if (fish->isTurned() != turned) return step;
    }
    return 0;
  }

  AnimationElement element;
  FishRenderer* fish = nullptr;  // owned by the element
};

TEST_F(Fish, itStaysPutUntilItsSceneStartsTheSwim) {
  fish->update(20000);
  EXPECT_EQ(0, fish->getStripRect().x);
  EXPECT_EQ(nullptr, fish->getSwimAction());
}

TEST_F(Fish, aSwimWaitsUnderEightSecondsThenCoversTheDistanceInFiveToThirteen) {
  // Looks ahead at the two draws startSwim will take, so nothing else may draw in between. Draws
  // of 9000 and 10000 would give a wait of 1000 ms and a swim of 7000 ms.
  const std::vector<int> draws = reseedRandom(11, 2);
  const int wait = draws[0] % 8000;  // drawn first
  const int swim = 5000 + draws[1] % 8000;
  fish->startSwim(1);
  // Runs wait + 1 times: the wait itself and the one update that switches to the swim.
  for (int t = 0; t <= wait; ++t) fish->update(1);
  EXPECT_EQ(0, fish->getStripRect().x) << "still waiting";
  int lowest = 0;
  int highest = 0;
  // The sequence takes one update to switch to the swim and one to report its end.
  EXPECT_EQ(swim + 1, swimUntilTurned(20000, lowest, highest));
  EXPECT_EQ(1700, fish->getStripRect().x);
  EXPECT_EQ(0, lowest) << "to the right only";
  EXPECT_EQ(1700, highest);
  EXPECT_LT(wait, 8000);
  EXPECT_GE(swim, 5000);
  EXPECT_LT(swim, 13000);
}

TEST_F(Fish, afterEachSwimItTurnsSwimsBackInStripCoordinatesAndIsDrawnMirrored) {
  fish->startSwim(1);
  int lowest = 0;
  int highest = 0;
  // At most 7999 + 1 + 12999 + 1 = 21000 updates pass before a turn, so the limit of 30000 holds
  // for any draw.
  ASSERT_NE(0, swimUntilTurned(30000, lowest, highest));
  EXPECT_TRUE(fish->isTurned());
  EXPECT_EQ(1, fish->getRequestedDirection()) << "the request stays; the turn swaps it";
  RecordingGraphics mirrored;
  fish->render(&mirrored);
  // The mirrored draw must set the scale back to 1, or whatever is drawn next would be mirrored
  // too.
  EXPECT_EQ((std::vector<std::string>{"scale -1 1", "scale 1 1"}), mirrored.callsNamed("scale"));

  ASSERT_NE(0, swimUntilTurned(30000, lowest, highest));
  EXPECT_FALSE(fish->isTurned());
  // With the request still at 1, the turned fish uses direction 0: 1700 - 1700 = 0.
  EXPECT_EQ(0, fish->getStripRect().x) << "back by the whole distance";
  EXPECT_EQ(0, lowest);
  EXPECT_EQ(1700, highest);
  RecordingGraphics plain;
  fish->render(&plain);
  EXPECT_EQ((std::vector<std::string>{"scale 1 1"}), plain.callsNamed("scale"));
}

TEST_F(Fish, directionZeroSwimsLeftAndOtherDirectionsStayPut) {
  fish->startSwim(0);
  int lowest = 0;
  int highest = 0;
  ASSERT_NE(0, swimUntilTurned(30000, lowest, highest));
  EXPECT_EQ(-1700, fish->getStripRect().x);
  EXPECT_EQ(0, highest);

  // An unknown direction still waits, swims and turns, only over a distance of 0. The position
  // stays at -1700 and not 0, because startSwim goes on from where the fish is.
  fish->startSwim(7);
  ASSERT_NE(0, swimUntilTurned(30000, lowest, highest));
  EXPECT_EQ(-1700, fish->getStripRect().x);
  EXPECT_EQ(-1700, lowest);
  EXPECT_EQ(-1700, highest);
}

TEST_F(Fish, startingAgainReplacesTheRunningSwim) {
  fish->startSwim(1);
  const TinyAction* first = fish->getSwimAction();
  fish->update(3);
  fish->startSwim(0);
  EXPECT_NE(nullptr, fish->getSwimAction());
  EXPECT_EQ(0, fish->getRequestedDirection());
  (void)first;
  int lowest = 0;
  int highest = 0;
  ASSERT_NE(0, swimUntilTurned(30000, lowest, highest));
  // Exactly one distance to the left of 0, so the replaced swim to the right has added nothing.
  EXPECT_EQ(-1700, fish->getStripRect().x);
}

}  // namespace
