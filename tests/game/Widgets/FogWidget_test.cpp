/*
 * Checks the drifting fog by stepping update and render by hand and comparing the widget's offset
 * with the x of the copies it draws. The picture and the recording canvas are shared by the
 * fixture, and the canvas is cleared before a render whose draws are to be read, so older draws
 * can't slip into a result.
 */
#include <gtest/gtest.h>

#include "AssertCapture.h"
#include "FakeGameApp.h"
#include "PictureTexture.h"
#include "RecordingGraphics.h"
#include "Widgets/FogWidget.h"

namespace {

// The test application's screen is 1024 pixels wide; the fog picture is 64 wide.
class Fog : public ::testing::Test {
 protected:
  FakeGameApp app;
  PictureTexture picture{"tests/data/renderers/Fog.png"};
  RecordingGraphics canvas;

  // The x of both copies as drawn.
  std::vector<int> drawnAt(FogWidget& fog) {
    canvas.reset();
    fog.render(&canvas, nullptr);
    std::vector<int> xs;
    for (const auto& draw : canvas.draws) xs.push_back(draw.x);
    return xs;
  }
};

TEST_F(Fog, driftsOneScreenWidthPerTransitAndStartsOverAtTheEnd) {
  FogWidget fog(&picture, 1000);
  EXPECT_TRUE(fog.isDrifting());
  EXPECT_EQ((std::vector<int>{0, 64}), drawnAt(fog));
  fog.update(500, nullptr);
  // Half of the 1000 ms transit covers half of the 1024 pixel screen, to the left: -512. The
  // second copy follows one picture width behind, at -512 + 64 = -448.
  EXPECT_EQ(-512, fog.getOffset());
  EXPECT_EQ((std::vector<int>{-512, -448}), drawnAt(fog));
  fog.update(500, nullptr);
  EXPECT_EQ(0, fog.getOffset());
  EXPECT_TRUE(fog.isDrifting());
  fog.update(250, nullptr);
  EXPECT_EQ(-256, fog.getOffset());
}

TEST_F(Fog, bothCopiesAreDrawnWholeInOpaqueWhite) {
  FogWidget fog(&picture, 1000);
  canvas.reset();
  fog.render(&canvas, nullptr);
  ASSERT_EQ(2u, canvas.draws.size());
  for (const auto& draw : canvas.draws) {
    EXPECT_EQ(&picture, draw.texture);
    EXPECT_EQ(64u, draw.width);
    EXPECT_EQ(255, draw.color.r);
    EXPECT_EQ(255, draw.color.a);
  }
}

TEST_F(Fog, aTransitBelowOneMillisecondKeepsTheFogStillButDrawn) {
  for (int transit : {0, -1, -500}) {
    FogWidget fog(&picture, transit);
    EXPECT_FALSE(fog.isDrifting()) << transit;
    fog.update(700, nullptr);
    EXPECT_EQ(0, fog.getOffset()) << transit;
    EXPECT_EQ((std::vector<int>{0, 64}), drawnAt(fog)) << transit;
  }
}

TEST_F(Fog, withoutAPictureItReportsAndDrawsNothing) {
  AssertCapture reports;
  FogWidget fog(nullptr, 1000);
  // The capture must be alive before the widget is built, since this report comes from the
  // constructor.
  EXPECT_TRUE(reports.contains("fogTex_ != 0"));
  fog.update(100, nullptr);
  EXPECT_TRUE(drawnAt(fog).empty());
}

}  // namespace
