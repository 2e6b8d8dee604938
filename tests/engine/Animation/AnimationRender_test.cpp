/*
 * Checks how loaded scenes turn into pictures, in two ways. Some tests render into a
 * RecordingGraphics and compare the list of calls, others draw into a real GL window and read
 * pixels back. The fixture opens that window before each test body, since the players load
 * textures. Poses are reached by fixed steps: eight updates of 100 ms are three of start-up and
 * 500 ms of movement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Animation/Animation2D.h"
#include "Animation/AnimationElement2D.h"
#include "Animation/AnimationPlayer.h"
#include "Color.h"
#include "GLGraphics.h"
#include "GLTestWindow.h"
#include "RecordingGraphics.h"
#include "ResourceManager.h"
#include "ScreenBase.h"
#include "FakeGameApp.h"
#include "Texture.h"
#include "EmptyScreen.h"

namespace {

const std::string kLogo = "tests/data/content/Animations/Logo/Logo.xml";

class NoListener : public AnimationPlayerListener {
 public:
  void onAnimationFinished(int animationId) override { (void)animationId; }
};

// Allows each channel its own deviation, because blending and filtering round differently between
// drivers. Alpha is not compared.
bool near(const Color& actual, int r, int g, int b, int tolerance) {
  return std::abs(actual.r - r) <= tolerance && std::abs(actual.g - g) <= tolerance &&
         std::abs(actual.b - b) <= tolerance;
}

std::string describe(const Color& c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

class AnimationRenderTest : public ::testing::Test {
 protected:
  // A fatal failure here makes the test framework skip the test body, so nothing tries to load
  // textures without a window.
  void SetUp() override { ASSERT_TRUE(GLTestWindow::open(640, 480)) << "needs an X display (xvfb-run)"; }

  FakeGameApp app;
  NoListener listener;
};

}  // namespace

TEST_F(AnimationRenderTest, picturesAreSharedPerPathAndPivotsAreHalfThePicture) {
  AnimationPlayer player(&listener);
  player.loadAnimation(0, kLogo);
  player.loadAnimation(1, kLogo);
  Animation2D* animation = player.getAnimation(0);
  ASSERT_NE(animation, nullptr);
  ASSERT_EQ(animation->getElements().size(), 3u);
  // Two animations of three elements each give 3 textures, not 6, because a picture is loaded once
  // per path.
  EXPECT_EQ(player.getResourceManager()->getTextureCount(), 3);
  EXPECT_EQ(player.getResourceManager()->getTexture("tests/data/content/Animations/Logo/emblem.png"),
            player.getAnimation(1)->getElements()[1]->getTexture());
  const AnimationElement2D* emblem = animation->getElements()[1];
  EXPECT_EQ(emblem->getFile(), "emblem.png");
  EXPECT_FLOAT_EQ(emblem->getPivotX(), 32.0f);
  EXPECT_FLOAT_EQ(emblem->getPivotY(), 32.0f);
  const AnimationElement2D* bar = animation->getElements()[0];
  // Half of the picture's size: the bar measures 128 by 16, which gives 64 and 8.
  EXPECT_FLOAT_EQ(bar->getPivotX(), 64.0f);
  EXPECT_FLOAT_EQ(bar->getPivotY(), 8.0f);
}

TEST_F(AnimationRenderTest, elementTurnsAndScalesAboutThePictureCentre) {
  EmptyScreen screen;
  AnimationPlayer player(&listener);
  player.loadAnimation(0, kLogo);
  Animation2D* animation = player.getAnimation(0);
  ASSERT_NE(animation, nullptr);
  RecordingGraphics unattached;
  animation->render(&unattached, &screen);
  EXPECT_TRUE(unattached.calls.empty());  // nothing is drawn off a screen

  player.play(0, 1, 0, 0, &screen);
  for (int i = 0; i < 8; ++i) animation->update(100, &screen);  // 500 ms into the emblem's turn
  RecordingGraphics g;
  animation->render(&g, &screen);
  // bar, emblem, spark in depth order, each between its own push and pop.
  ASSERT_EQ(g.callsNamed("pushMatrix").size(), 3u);
  ASSERT_EQ(g.callsNamed("drawTextureScaled").size(), 3u);
  // Each element makes seven calls, so the bar fills 0 to 6 and the emblem 7 to 13.
  const std::vector<std::string> emblem(g.calls.begin() + 7, g.calls.begin() + 14);
  // The order of the calls matters: move to the element's position plus pivot (96 + 32, 16 + 32),
  // turn, scale, then step back by the pivot so that the picture's centre stays in place. A scale
  // of 100 becomes 1, and half of 255 is cut to 127.
  const std::vector<std::string> expected = {
      "pushMatrix",   "translate 128 48", "rotate -45 0 0 1", "scale 1 1", "translate -32 -32",
      "drawTextureScaled 0 0 64 64 tex 0,0,64,64 255,255,255,127", "popMatrix"};
  EXPECT_EQ(emblem, expected);
  // renderAtPosition adds the widget's own position.
  animation->setPosition(10, 20);
  RecordingGraphics moved;
  animation->renderAtPosition(&moved);
  // Call 8 is the emblem's first translate, right after its push: 128 + 10 and 48 + 20.
  EXPECT_EQ(moved.calls[8], "translate 138 68");
}

TEST_F(AnimationRenderTest, midAnimationFrameShowsTheEmblemHalfFadedAndTurned) {
  EmptyScreen screen;
  AnimationPlayer player(&listener);
  player.loadAnimation(0, kLogo);
  player.play(0, 1, 100, 100, &screen);
  for (int i = 0; i < 8; ++i) screen.update(100);
  GLGraphics* g = GLTestWindow::beginFrame();
  screen.render(g);
  // The emblem's centre on screen: widget (100, 100) + element (96, 16) + pivot (32, 32).
  const int cx = 228;
  const int cy = 148;
  const Color centre = GLTestWindow::readPixel(cx, cy);
  EXPECT_TRUE(near(centre, 120, 65, 10, 8)) << describe(centre);  // orange at half alpha over black
  // Turned by -45 degrees: the white bar of the picture's upper half now lies up-left of the
  // centre, while up-right shows the orange disc (unturned, both would be white).
  const Color upLeft = GLTestWindow::readPixel(cx - 10, cy - 10);
  const Color upRight = GLTestWindow::readPixel(cx + 10, cy - 10);
  EXPECT_TRUE(near(upLeft, 127, 127, 127, 8)) << describe(upLeft);
  EXPECT_TRUE(near(upRight, 120, 65, 10, 8)) << describe(upRight);
  // Outside the disc nothing is drawn.
  EXPECT_TRUE(near(GLTestWindow::readPixel(cx + 40, cy + 40), 0, 0, 0, 2));
}

TEST_F(AnimationRenderTest, everySampleSceneLoadsWithItsPictures) {
  AnimationPlayer player(&listener);
  int id = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("tests/data/content/Animations")) {
    if (entry.path().extension() != ".xml") continue;
    // Each file gets its own id, because loading under a taken id would read nothing and hand back
    // the earlier scene.
    player.loadAnimation(id, entry.path().generic_string());
    Animation2D* animation = player.getAnimation(id);
    ASSERT_NE(animation, nullptr) << entry.path();
    EXPECT_FALSE(animation->getElements().empty()) << entry.path();
    for (const AnimationElement2D* element : animation->getElements()) {
      // Elements of other types are not expected to have a picture, so a null texture is no
      // failure for them.
      if (element->getType() != 0) continue;
      ASSERT_NE(element->getTexture(), nullptr) << entry.path();
      EXPECT_GT(element->getTexture()->getWidth(), 0) << entry.path() << " " << element->getFile();
    }
    ++id;
  }
  // Guards against a walk that finds no scenes, in which case the loop would pass without checking
  // anything.
  EXPECT_GE(id, 2);
}

TEST_F(AnimationRenderTest, sampleLoopPulsesForEver) {
  class Counting : public AnimationPlayerListener {
   public:
    void onAnimationFinished(int animationId) override { (void)animationId; ++ends; }
    int ends = 0;
  } counting;
  AnimationPlayer player(&counting);
  player.loadAnimation(0, "tests/data/content/Animations/Logo/LogoLoop.xml");
  Animation2D* animation = player.getAnimation(0);
  ASSERT_NE(animation, nullptr);
  EXPECT_TRUE(animation->isLooping());
  player.play(0, 0, 0, 0, nullptr);
  const AnimationElement2D* spark = animation->getElements()[0];
  float largest = 0.0f;
  // 400 steps of 16 ms cover 6400 ms of looping.
  for (int i = 0; i < 400; ++i) {
    animation->update(16, nullptr);
    // Keeps the peak over the whole run, since the scale at the last step depends on where in the
    // pulse it falls.
    largest = std::max(largest, spark->scaleX);
  }
  EXPECT_EQ(counting.ends, 0);
  EXPECT_GT(largest, 200.0f);
  EXPECT_LE(largest, 250.0f);
}
