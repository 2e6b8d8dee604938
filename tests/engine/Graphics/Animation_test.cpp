/*
 * Checks how Animation cuts a sprite sheet into frames, moves through them and draws them, without
 * needing a GL window. A stub texture supplies only sheet dimensions, so the frame rectangles can
 * be worked out by hand. Stepping is driven directly by nextFrame or by elapsed time through
 * update. AssertCapture collects the reports of rejected input, and RecordingGraphics turns a
 * render into a list of call strings to compare.
 */
#include <gtest/gtest.h>

#include "Animation.h"
#include "AssertCapture.h"
#include "RecordingGraphics.h"
#include "Texture.h"

namespace {

// Sets the size fields directly and leaves the loading and binding overrides empty, so nothing
// here touches GL or the disk.
class SheetTexture : public Texture {
 public:
  SheetTexture() {
    width_ = 256;
    height_ = 64;
    textureWidth_ = 256;
    textureHeight_ = 64;
  }
  void loadDeferred() override {}
  void bind() override {}
  void reload() override {}
  void unload() override {}
};

// Records the frame before the first step too, so the result holds count + 1 entries.
std::vector<int> steps(Animation& a, int count) {
  std::vector<int> seen{a.getCurrentFrame()};
  for (int i = 0; i < count; ++i) {
    a.nextFrame();
    seen.push_back(a.getCurrentFrame());
  }
  return seen;
}

TEST(Animation, cutsRowByRowOrColumnByColumn) {
  SheetTexture sheet;
  Animation rows(&sheet, 64, 32, 4, 2, 6, 100, 1);
  ASSERT_EQ(rows.getFrames().size(), 6u);
  // Index 4 in rows of four columns is column 0, row 1: left 0, top 32.
  const UVRect& fifth = rows.getFrames()[4]->rect;
  EXPECT_EQ(fifth.left, 0);
  EXPECT_EQ(fifth.right, 64);
  EXPECT_EQ(fifth.top, 32);
  EXPECT_EQ(fifth.bottom, 64);
  EXPECT_EQ(rows.getFrames()[3]->rect.left, 192);
  // The last argument, 0, fills columns first, so frame 1 sits below frame 0 instead of beside it.
  Animation columns(&sheet, 64, 32, 4, 2, 6, 100, 0);
  EXPECT_EQ(columns.getFrames()[1]->rect.left, 0);
  EXPECT_EQ(columns.getFrames()[1]->rect.top, 32);
}

TEST(Animation, stepsByMode) {
  SheetTexture sheet;
  // Ping-pong turns at 2 and 0 without showing either end twice, and a single frame has nowhere to
  // go.
  struct Case {
    int mode, frames, start, step;
    std::vector<int> expected;
  } cases[] = {
      {Animation::MODE_WRAP, 5, 4, 1, {4, 0, 1}},
      {Animation::MODE_PING_PONG, 3, 0, 1, {0, 1, 2, 1, 0, 1, 2}},
      {Animation::MODE_PING_PONG, 1, 0, 1, {0, 0, 0}},
      {Animation::MODE_ONCE, 3, 0, 1, {0, 1, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    Animation a(&sheet, 32, 32, 8, 2, c.frames, 100, 1);
    a.mode_ = c.mode;
    a.setFrame(c.start);
    EXPECT_EQ(steps(a, static_cast<int>(c.expected.size()) - 1), c.expected) << "mode " << c.mode;
  }
}

TEST(Animation, updateStepsAtMostOncePerCallAndPausedKeepsConsumingTime) {
  SheetTexture sheet;
  Animation a(&sheet, 32, 32, 8, 1, 8, 100, 1);
  // A call adds 250 and one step takes back 100: 0 + 250 - 100 = 150, then 300, then 450.
  int elapsed[] = {150, 300, 450};
  for (int i = 0; i < 3; ++i) {
    a.update(250);
    EXPECT_EQ(a.getElapsed(), elapsed[i]);
    EXPECT_EQ(a.getCurrentFrame(), i + 1);
  }
  // Paused, the 100 is added and taken back (450 + 100 - 100) while the frame stays at 3.
  a.paused_ = true;
  a.update(100);
  EXPECT_EQ(a.getCurrentFrame(), 3);
  EXPECT_EQ(a.getElapsed(), 450);
}

TEST(Animation, outOfRangeFramesAndOversizedCountsAreSafe) {
  SheetTexture sheet;
  AssertCapture reports;
  Animation a(&sheet, 32, 32, 2, 1, 5, 100, 1);  // only 2 frames fit
  EXPECT_EQ(a.getFrameCount(), 2);
  // Starting from 1 tells a kept frame from one reset to 0.
  a.setFrame(1);
  a.setFrame(2);
  EXPECT_TRUE(reports.contains("frame < frameNum_"));
  EXPECT_EQ(a.getCurrentFrame(), 1) << "the current frame is kept";
  a.setFrame(-3);
  EXPECT_TRUE(reports.contains("frame >= 0")) << "the guard on the low side is reported too";
  EXPECT_EQ(a.getCurrentFrame(), 1);
  for (int i = 0; i < 5; ++i) a.nextFrame();
  EXPECT_LT(a.getCurrentFrame(), 2);

  Animation empty(&sheet, 32, 32, 0, 0, 3, 100, 1);
  RecordingGraphics g;
  empty.nextFrame();
  empty.update(500);
  empty.render(&g, Point(0, 0), Color::white, 1.0f, 1.0f);
  EXPECT_TRUE(g.calls.empty()) << "an empty strip is inert";
}

TEST(Animation, hostileGridsStayInRangeAndFinish) {
  SheetTexture sheet;
  AssertCapture reports;
  const int huge = 0x7FFFFFFF;
  Animation wide(&sheet, 1 << 30, 1 << 30, 4, 4, 16, 100, 1);
  ASSERT_EQ(wide.getFrames().size(), 16u);
  // Frame 15 is column 3, row 3. Its left edge, 3 * 2^30, is already beyond the int range, so the
  // edges must be computed in floating point.
  EXPECT_FLOAT_EQ(wide.getFrames()[15]->rect.left, 3.0f * (1 << 30));
  EXPECT_FLOAT_EQ(wide.getFrames()[15]->rect.bottom, 4.0f * (1 << 30));
  struct Case {
    int columns, rows, count, order;
    size_t frames;
  };
  // A zero side gives no frames however large the other is, full-size grids stop at kMaxFrames,
  // and a negative count gives none.
  const Case cases[] = {{huge, 0, 5, 0, 0}, {0, huge, 5, 1, 0}, {huge, huge, huge, 1, Animation::kMaxFrames},
                        {huge, huge, huge, 0, Animation::kMaxFrames}, {2, 3, -4, 1, 0}};
  for (const Case& c : cases) {
    Animation a(&sheet, 32, 32, c.columns, c.rows, c.count, 100, c.order);
    EXPECT_EQ(a.getFrames().size(), c.frames) << c.columns << "x" << c.rows << " " << c.count;
  }
  EXPECT_TRUE(reports.contains("more frames than a sheet can hold"));
}

TEST(Animation, renderScalesAboutTheOriginAndFlipsByExchangingEdges) {
  SheetTexture sheet;
  Animation a(&sheet, 32, 32, 8, 1, 8, 100, 1);
  a.setFrame(2);
  a.flip_ = true;
  RecordingGraphics g;
  a.render(&g, Point(10, 20), Color::white, 2.0f, 2.0f);
  ASSERT_EQ(g.calls.size(), 4u);
  EXPECT_EQ(g.calls[0], "pushMatrix");
  EXPECT_EQ(g.calls[1], "scale 2 2");
  // Frame 2 spans 64 to 96, and the flip swaps those edges. Position and size stay unscaled
  // because the matrix does the scaling.
  EXPECT_EQ(g.calls[2], "drawTextureScaled 10 20 32 32 tex 96,0,64,32 255,255,255,255");
  EXPECT_EQ(g.calls[3], "popMatrix");
}

}  // namespace
