#include <gtest/gtest.h>

#include <vector>

#include "Actions/ActionListener.h"
#include "FakeGameApp.h"
#include "Widgets/ColorWall.h"
#include "Widgets/PopUpZoom.h"

namespace {

class Ends : public kge::ActionListener {
 public:
  void actionFinished(int id) override { ids.push_back(id); }
  std::vector<int> ids;
};

}  // namespace

// Opening and closing grow and shrink the scale over the zoom while the wall darkens and
// clears; the end is reported once, after the settle time.
TEST(PopUpZoom, opensAndClosesWithTheWallAndReportsEachEndAfterItsSettleTime) {
  FakeGameApp app;
  struct Case {
    int settleMs;
  };
  for (const Case c : {Case{0}, Case{50}}) {
    PopUpZoom zoom(c.settleMs);
    Ends ends;
    EXPECT_EQ(zoom.getWall(), nullptr) << "no wall until one is made";
    zoom.makeWall();
    ASSERT_NE(zoom.getWall(), nullptr);
    zoom.start(PopUpZoom::MODE_OPEN, &ends);
    for (int t = 0; t < 150; t += 10) zoom.update(10, nullptr);
    EXPECT_NEAR(zoom.getScale(), 0.5f, 0.05f) << c.settleMs;
    for (int t = 150; t < PopUpZoom::kZoomMs; t += 10) zoom.update(10, nullptr);
    EXPECT_FLOAT_EQ(zoom.getScale(), 1.0f) << c.settleMs;
    EXPECT_EQ(zoom.getWall()->getAlpha(), PopUpZoom::kWallAlpha) << c.settleMs;
    EXPECT_EQ(ends.ids.empty(), c.settleMs > 0) << "the end waits for the settle time";
    for (int t = 0; t < c.settleMs + 20; t += 10) zoom.update(10, nullptr);
    EXPECT_EQ(ends.ids, std::vector<int>{PopUpZoom::MODE_OPEN}) << c.settleMs;

    zoom.start(PopUpZoom::MODE_CLOSE, &ends);
    for (int t = 0; t < PopUpZoom::kZoomMs + c.settleMs + 20; t += 10) zoom.update(10, nullptr);
    EXPECT_FLOAT_EQ(zoom.getScale(), 0.0f) << c.settleMs;
    EXPECT_EQ(zoom.getWall()->getAlpha(), 0) << c.settleMs;
    EXPECT_EQ(ends.ids, (std::vector<int>{PopUpZoom::MODE_OPEN, PopUpZoom::MODE_CLOSE})) << c.settleMs;
  }
}

// A close that interrupts the opening shrinks from where the opening had got to, and the
// interrupted opening is never reported.
TEST(PopUpZoom, aZoomThatInterruptsAnotherStartsFromItsScale) {
  FakeGameApp app;
  PopUpZoom zoom(0);
  Ends ends;
  zoom.start(PopUpZoom::MODE_OPEN, &ends);
  for (int t = 0; t < 150; t += 10) zoom.update(10, nullptr);
  zoom.start(PopUpZoom::MODE_CLOSE, &ends);
  for (int t = 0; t < PopUpZoom::kZoomMs; t += 10) zoom.update(10, nullptr);
  EXPECT_FLOAT_EQ(zoom.getScale(), 0.0f);
  EXPECT_EQ(ends.ids, std::vector<int>{PopUpZoom::MODE_CLOSE});
}
