// The screen transitions against a recording Graphics: fade alphas, slide offsets and
// clipping, zoom scaling and the four bands around the zoomed picture.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "ApplicationConfig.h"
#include "Color.h"
#include "EmptyTransition.h"
#include "EnterFromTransition.h"
#include "FadeInTransition.h"
#include "FadeOutTransition.h"
#include "LeaveToTransition.h"
#include "RecordingGraphics.h"
#include "SDLGameApp.h"
#include "TransitionListener.h"
#include "ZoomInTransition.h"
#include "ZoomOutTransition.h"

namespace {

// A float as the recording writes it.
std::string number(float value) {
  // Default stream formatting drops trailing zeros, so 0.5 becomes "0.5", where std::to_string
  // would give "0.500000" and the call strings would not match.
  std::ostringstream out;
  out << value;
  return out.str();
}

// Keeps each reported id in order, so one comparison checks both which transition finished and
// that it reported just once.
class CountingListener : public TransitionListener {
 public:
  void onTransitionFinished(int id) override { ids.push_back(id); }
  std::vector<int> ids;
};

// The configured screen (800x600) and the window (1024x768) differ on purpose: the expected
// numbers show which one a transition measures by. Fades and zooms work in the configured size,
// slides in the window size.
class TransitionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ApplicationConfig::getSingleton()->loadFromFile("tests/data/app/Config800x600.xml");
    ASSERT_EQ(ApplicationConfig::getSingleton()->getWidth(), 800);
    app.setWindowParameters(1024, 768, false);
  }
  SDLGameApp app;
  CountingListener listener;
  RecordingGraphics graphics;
};

}  // namespace

// No update() is needed: the listener is called before start() returns, so a caller must be ready
// for the callback at that point.
TEST_F(TransitionTest, anEmptyTransitionEndsInsideStart) {
  EmptyTransition transition;
  transition.start(&listener, -1000);
  EXPECT_EQ(listener.ids, (std::vector<int>{-1000}));
  EXPECT_FALSE(transition.isRunning());
}

TEST_F(TransitionTest, aTransitionWithoutListenerEndsSilently) {
  EmptyTransition transition;
  transition.start(nullptr, 5);
  EXPECT_FALSE(transition.isRunning());
}

// Reaching the end and reporting it are two separate updates. The 63rd step brings the time to
// 1008 ms and the alpha to 0 while the fade is still running, so the last frame can be drawn fully
// clear; only the 64th calls the listener.
TEST_F(TransitionTest, aFadeInFallsLinearlyToExactlyZeroAndEndsOnTheNextUpdate) {
  FadeInTransition fade(1000, Color(10, 20, 30, 200));
  fade.start(&listener, -1000);
  EXPECT_EQ(fade.getAlpha(), 255);
  int elapsed = 0;
  while (elapsed < 1000) {
    fade.update(16);
    elapsed += 16;
    if (elapsed < 1000) {
      const float fraction = static_cast<float>(elapsed) / 1000.0f;
      // The result is truncated, not rounded: after 16 ms, 255 - 4.08 = 250.92 gives 250. The fade
      // starts from 255 even though the colour has alpha 200.
      EXPECT_EQ(fade.getAlpha(), static_cast<int>(fraction * -255.0f + 255.0f)) << elapsed;
    }
    EXPECT_TRUE(listener.ids.empty()) << elapsed;
  }
  EXPECT_EQ(fade.getAlpha(), 0);
  EXPECT_TRUE(fade.isRunning());
  fade.update(16);
  EXPECT_EQ(listener.ids, (std::vector<int>{-1000}));
  EXPECT_FALSE(fade.isRunning());
}

TEST_F(TransitionTest, aFadeCoversTheConfiguredScreenWithItsColourAtTheCurrentAlpha) {
  FadeInTransition fade(100, Color(10, 20, 30, 200));
  fade.start(&listener, 1);
  fade.update(50);
  fade.preRender(&graphics);
  EXPECT_TRUE(graphics.calls.empty());
  fade.postRender(&graphics);
  // Half of 100 ms gives 127.5, truncated to 127, which replaces the colour's own alpha of 200.
  // Drawing happens only in postRender(), on top of the finished screen.
  EXPECT_EQ(graphics.calls, (std::vector<std::string>{"fillRect 0 0 800 600 10,20,30,127"}));
}

// A duration of 0 must neither divide by zero into a stray alpha nor finish inside start(), as an
// EmptyTransition does. The alpha is still 0 after the update that ends it.
TEST_F(TransitionTest, aZeroLengthFadeOutStaysClearUntilItsFirstUpdateEndsIt) {
  FadeOutTransition fade(0, Color(0, 0, 0, 255));
  fade.start(&listener, -1001);
  EXPECT_EQ(fade.getAlpha(), 0);
  EXPECT_TRUE(fade.isRunning());
  fade.update(16);
  EXPECT_EQ(fade.getAlpha(), 0);
  EXPECT_EQ(listener.ids, (std::vector<int>{-1001}));
}

TEST_F(TransitionTest, aFadeOutCoversTheScreenAndCanBeRestarted) {
  FadeOutTransition fade(100, Color(0, 0, 0, 255));
  fade.start(&listener, 2);
  // Seven steps make 112 ms, past the 100 ms duration, so the alpha is full but the end is
  // reported only by the update after them.
  for (int i = 0; i < 7; ++i) fade.update(16);
  EXPECT_EQ(fade.getAlpha(), 255);
  fade.update(16);
  EXPECT_EQ(listener.ids.size(), 1u);
  fade.start(&listener, 2);
  EXPECT_EQ(fade.getAlpha(), 0);
  EXPECT_TRUE(fade.isRunning());
}

TEST_F(TransitionTest, enteringFromTheTopStartsAboveTheWindowAndArrivesAtRest) {
  // The window is made 800x600 here, so the start offset of -600 is one full window height above
  // the rest position.
  app.setWindowParameters(800, 600, false);
  EnterFromTransition slide(0, 1000);
  slide.start(&listener, -1000);
  EXPECT_FLOAT_EQ(slide.getOffsetY(), -600.0f);
  EXPECT_FLOAT_EQ(slide.getOffsetX(), 0.0f);
  std::vector<float> offsets{slide.getOffsetY()};
  // The cap of 200 entries makes a slide that never finishes fail the assertion below instead of
  // looping forever.
  while (listener.ids.empty() && offsets.size() < 200) {
    slide.update(100);
    offsets.push_back(slide.getOffsetY());
  }
  ASSERT_EQ(listener.ids, (std::vector<int>{-1000}));
  EXPECT_NEAR(offsets.back(), 0.0f, 1e-3);
  // One start value plus ten updates of 100 ms. Unlike a fade, a slide reports its end in the same
  // update that reaches the duration.
  EXPECT_EQ(offsets.size(), 11u);  // ends in the update that reaches the duration
  const float firstStep = offsets[1] - offsets[0];
  const float lastStep = offsets[10] - offsets[9];
  EXPECT_GT(firstStep, 0.0f);
  // The movement slows down towards the rest position: a linear slide would have equal steps and
  // fail here.
  EXPECT_GT(firstStep, 10.0f * lastStep);
}

// Expected offsets in pixels before and after a whole slide, for the 1024x768 window of the
// fixture.
struct SlideCase {
  bool entering;
  int direction;
  float startX, startY, endX, endY;
};

TEST_F(TransitionTest, slidesMoveTowardsOrAwayFromTheirSide) {
  // Directions 0 to 3 are top, right, bottom and left; other numbers, such as 9 and 7 here, act
  // like bottom. Entering runs from the side to 0, leaving from 0 to the side, so the same
  // direction has its start and end swapped.
  const SlideCase cases[] = {
      {true, 0, 0, -768, 0, 0},    {true, 1, 1024, 0, 0, 0},   {true, 2, 0, 768, 0, 0},
      {true, 3, -1024, 0, 0, 0},   {true, 9, 0, 768, 0, 0},    {false, 0, 0, 0, 0, -768},
      {false, 1, 0, 0, 1024, 0},   {false, 2, 0, 0, 0, 768},   {false, 3, 0, 0, -1024, 0},
      {false, 7, 0, 0, 0, 768},
  };
  for (const SlideCase& c : cases) {
    // The cast gives both branches of the conditional a common type; the two classes are siblings
    // and would not convert to each other.
    SlideTransition* slide = c.entering ? static_cast<SlideTransition*>(new EnterFromTransition(c.direction, 300))
                                        : new LeaveToTransition(c.direction, 300);
    slide->start(&listener, 1);
    EXPECT_FLOAT_EQ(slide->getOffsetX(), c.startX) << c.entering << " " << c.direction;
    EXPECT_FLOAT_EQ(slide->getOffsetY(), c.startY) << c.entering << " " << c.direction;
    // One update covering the whole duration must land on the end offset, without any steps
    // between.
    slide->update(300);
    EXPECT_NEAR(slide->getOffsetX(), c.endX, 1e-3) << c.entering << " " << c.direction;
    EXPECT_NEAR(slide->getOffsetY(), c.endY, 1e-3) << c.entering << " " << c.direction;
    EXPECT_FALSE(slide->isRunning());
    delete slide;
  }
}

// Direction 4 asks for a random side. The choice must survive a restart, or a reused transition
// would change sides between runs. Twenty objects are tried because a single draw could hide a
// value outside 0 to 3.
TEST_F(TransitionTest, aRandomSideIsChosenOnceAtConstruction) {
  for (int i = 0; i < 20; ++i) {
    EnterFromTransition slide(4, 100);
    const int side = slide.getDirection();
    EXPECT_GE(side, 0);
    EXPECT_LE(side, 3);
    slide.start(&listener, 1);
    slide.update(100);
    slide.start(&listener, 1);
    EXPECT_EQ(slide.getDirection(), side);
  }
}

TEST_F(TransitionTest, aSlideClipsAndMovesTheScreenByItsOffset) {
  EnterFromTransition slide(3, 1000);
  slide.start(&listener, 1);
  slide.update(500);
  const float x = slide.getOffsetX();
  slide.preRender(&graphics);
  slide.postRender(&graphics);
  // The clip rectangle takes whole pixels, so x is truncated there, while the translation keeps
  // the fraction. Clipping is set before the translation and switched off again in postRender(),
  // so it does not reach later drawing.
  EXPECT_EQ(graphics.calls,
            (std::vector<std::string>{"setClipRect " + std::to_string(static_cast<int>(x)) + " 0 1024 768",
                                      "enableClipping true", "translate " + number(x) + " 0",
                                      "enableClipping false"}));
}

TEST_F(TransitionTest, aHalfwayZoomOutScalesAboutTheCentreAndFillsFourBands) {
  ZoomOutTransition zoom(1000, Color(1, 2, 3, 255));
  zoom.start(&listener, -1001);
  zoom.update(500);
  EXPECT_FLOAT_EQ(zoom.getFactor(), 0.5f);
  zoom.preRender(&graphics);
  zoom.postRender(&graphics);
  // At factor 0.5 the picture is 400x300, leaving margins of (800 - 400) / 2 = 200 and (600 - 300)
  // / 2 = 150. The bands follow popMatrix because they are given in unscaled screen coordinates;
  // they overlap in the corners. The lower and right bands start at 600 - 150 = 450 and 800 - 200
  // = 600.
  EXPECT_EQ(graphics.calls, (std::vector<std::string>{
                                  "pushMatrix",
                                  "translate 200 150",
                                  "scale 0.5 0.5",
                                  "popMatrix",
                                  "fillRect 0 0 800 150 1,2,3,255",
                                  "fillRect 0 0 200 600 1,2,3,255",
                                  "fillRect 0 450 800 150 1,2,3,255",
                                  "fillRect 600 0 200 600 1,2,3,255",
                              }));
  zoom.update(500);
  EXPECT_EQ(listener.ids, (std::vector<int>{-1001}));
  EXPECT_FLOAT_EQ(zoom.getFactor(), 0.0f);
}

TEST_F(TransitionTest, aZoomInGrowsFromNothingAndEndsInTheUpdateThatReachesFullSize) {
  ZoomInTransition zoom(100, Color(0, 0, 0, 255));
  zoom.start(&listener, -1000);
  EXPECT_FLOAT_EQ(zoom.getFactor(), 0.0f);
  zoom.preRender(&graphics);
  // With factor 0 the margins are half the screen, so the picture grows out of its centre. Entry 0
  // is the pushMatrix.
  EXPECT_EQ(graphics.calls[1], "translate 400 300");
  // Six steps make 96 ms, just short of 100. The seventh reaches 112 ms, ends the zoom at once and
  // holds the factor at 1 instead of overshooting.
  for (int i = 0; i < 6; ++i) zoom.update(16);
  EXPECT_TRUE(listener.ids.empty());
  zoom.update(16);
  EXPECT_EQ(listener.ids, (std::vector<int>{-1000}));
  EXPECT_FLOAT_EQ(zoom.getFactor(), 1.0f);
}
