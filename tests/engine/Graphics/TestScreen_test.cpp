// A whole test screen drawn through the engine's Graphics (pictures, a JPEG with its alpha
// companion, a sprite frame, a stencil outline, clipping and wrapped, aligned text) and
// checked by reading the frame back. The frame is also written to KGE_TEST_OUTPUT.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <sstream>
#include <string>
#include <vector>

#include "AngelFont.h"
#include "GLGraphics.h"
#include "GLTestWindow.h"
#include "GLTexture.h"
#include "ResourceManager.h"

namespace {

// The colours are far apart, so a probe can't mistake one for another. Only the text colour among
// these four passes isInk().
const Color kBackground(0, 0, 0, 255);
const Color kTextColor(255, 255, 0, 255);
const Color kOutline(0, 255, 0, 255);
const Color kClipFill(0, 0, 255, 255);

// The box covers columns 300 to 659 and rows 300 to 499, clear of the pictures above it, some of
// whose colours would count as ink.
const Rect kWrapRect(300, 300, 360, 200);
const Rect kRightRect(300, 560, 360, 60);
const std::string kWrapped = "The quick brown fox jumps over the lazy dog while the old clock in the hall strikes nine";
const std::string kRightLine = "Right edge";

// Compares red, green and blue separately and ignores alpha. The tolerance leaves room for the
// small colour errors of JPEG compression.
bool near(const Color& got, const Color& want, int tolerance = 10) {
  auto d = [](int a, int b) { return a > b ? a - b : b - a; };
  return d(got.r, want.r) <= tolerance && d(got.g, want.g) <= tolerance && d(got.b, want.b) <= tolerance;
}

// The casts make the channels print as numbers even where they are stored as bytes, which a stream
// would print as characters.
std::string show(const Color& c) {
  std::ostringstream out;
  out << int(c.r) << "," << int(c.g) << "," << int(c.b);
  return out.str();
}

// Accepts yellowish pixels, including the dimmer ones at smoothed glyph edges. The grey frame
// around the text box (90, 90, 90) stays below the limit of 96, and white fails on its blue.
bool isInk(const Color& c) { return c.r > 96 && c.g > 96 && c.b < 64; }

// The bounding box of text-coloured pixels in a block of the frame.
struct Ink {
  // The starting values are inverted, so the first ink pixel replaces all four. right stays -1
  // when nothing was found, which is what any() tests.
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  bool any() const { return right >= 0; }
};

// The block must lie inside the frame, since nothing is clipped here. Pixels are stored row by
// row: with a width of 1024, column 5 of row 2 is index 2 * 1024 + 5 = 2053.
Ink inkIn(const std::vector<Color>& frame, int frameWidth, int x, int y, int w, int h) {
  Ink ink;
  for (int row = y; row < y + h; ++row) {
    for (int col = x; col < x + w; ++col) {
      if (!isInk(frame[static_cast<size_t>(row) * frameWidth + col])) continue;
      ink.left = std::min(ink.left, col);
      ink.right = std::max(ink.right, col);
      ink.top = std::min(ink.top, row);
      ink.bottom = std::max(ink.bottom, row);
    }
  }
  return ink;
}

// A newline at the very end adds no empty line, so the count matches the lines that were drawn.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class TestScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window comes first because the textures need a GL context. A failed ASSERT in SetUp also
    // keeps the test body from running.
    ASSERT_TRUE(GLTestWindow::open()) << "needs an X display (xvfb-run)";
    resources_.reset(new ResourceManager());
    font_ = new AngelFont("tests/data/content/Fonts/CentSchool.fnt");
    resources_->addFont("CentSchool", font_);
    ASSERT_GT(font_->getLineHeight(), 0) << "the sample font did not load";
  }

  Texture* picture(const std::string& path) { return GLTexture::getShared(path, resources_.get()); }

  // The screen under test; drawn again after a display-mode cycle.
  void drawScreen() {
    GLGraphics* g = GLTestWindow::beginFrame();
    // Paints everything black, so a probe beside an element has a known colour to find.
    g->fillRect(0, 0, 1024, 768, kBackground);
    g->drawTexture(20, 20, picture("tests/data/content/Images/Samples/panel.png"), Color::white);

    // The JPEG over white: its transparent half lets the white through.
    g->fillRect(360, 20, 128, 64, Color::white);
    g->drawTexture(360, 20, picture("tests/data/content/Images/Samples/photo.jpg"), Color::white);

    Texture* badge = picture("tests/data/content/Images/Samples/badge.png");
    // The outline goes first and the badge over it, so only the rim that sticks out past the disc
    // remains green.
    g->drawTextureOutline(520, 20, badge, kOutline, 3, 0.5f);
    g->drawTexture(520, 20, badge, Color::white);

    g->drawFrameOfGrid(640, 20, 4, 2, 5, picture("tests/data/content/Images/Samples/grid4x2.png"), Color::white, true);

    // The fill below is larger than this box on every side, so each edge of the box has to cut
    // something off.
    g->setClipRect(20, 260, 200, 100);
    g->enableClipping(true);
    g->fillRect(0, 240, 260, 160, kClipFill);
    // Clipping has to be off again before the text, which lies outside the box and would vanish.
    g->enableClipping(false);

    g->drawRect(kWrapRect, Color(90, 90, 90, 255));
    // The pair 2, 2 centres the text both ways, and the pair 1, 0 below puts it at the right and
    // top. The last argument turns wrapping on.
    font_->drawTextInRect(g, kWrapRect, kWrapped, kTextColor, 2, 2, true);
    font_->drawTextInRect(g, kRightRect, kRightLine, kTextColor, 1, 0, false);
  }

  std::unique_ptr<ResourceManager> resources_;
  AngelFont* font_ = nullptr;  // owned by resources_
};

TEST_F(TestScreen, everyElementLandsWhereItWasDrawn) {
  drawScreen();
  const int fw = GLTestWindow::width();
  const std::vector<Color> frame = GLTestWindow::readPixels(0, 0, fw, GLTestWindow::height());
  GLTestWindow::saveScreenshot("TestScreen.bmp");
  // Row 0 is the top of the screen, so the probes use the same coordinates as the drawing calls.
  auto at = [&](int x, int y) { return frame[static_cast<size_t>(y) * fw + x]; };

  // Probes sit on the last pixel inside an edge and the first one outside. The clip box starts at
  // 20 and is 200 wide, so column 219 is still blue, and column 19 is black.
  struct Probe {
    int x, y;
    Color want;
    const char* what;
  } probes[] = {
      {20, 20, Color(200, 30, 30, 255), "panel: top-left corner of the frame"},
      {319, 219, Color(200, 30, 30, 255), "panel: bottom-right corner"},
      {320, 219, kBackground, "panel: one past its right edge"},
      {60, 60, Color(30, 180, 60, 255), "panel: the field"},
      {170, 120, kBackground, "panel: the transparent hole"},
      {380, 40, Color(220, 120, 40, 255), "photo: the opaque half"},
      {460, 40, Color::white, "photo: the companion's black half is transparent"},
      {552, 52, Color(240, 200, 40, 255), "badge: the disc itself"},
      {552 + 26, 52, kOutline, "badge: the outline just outside the disc"},
      {552 + 31, 52, kBackground, "badge: beyond the outline"},
      {645, 25, Color(200, 160, 60, 255), "grid frame 5 (column 1, row 1)"},
      {640 + 33, 25, kBackground, "grid: only one frame wide"},
      {20, 260, kClipFill, "clip: top-left of the scissor box"},
      {219, 359, kClipFill, "clip: bottom-right of the scissor box"},
      {19, 300, kBackground, "clip: left of the box"},
      {100, 259, kBackground, "clip: above the box"},
      {100, 360, kBackground, "clip: below the box"},
  };
  for (const Probe& p : probes) {
    EXPECT_TRUE(near(at(p.x, p.y), p.want)) << p.what << ": " << show(at(p.x, p.y)) << " instead of "
                                            << show(p.want);
  }

  // Wrapped text: the block of lines centred both ways, each line centred on its own.
  std::string wrapped;
  // Wraps again with the same width as the drawing did, so these are the lines that should be on
  // the screen.
  font_->wrapText(kWrapped, wrapped, kWrapRect.width);
  const std::vector<std::string> lines = linesOf(wrapped);
  ASSERT_GE(lines.size(), 3u) << "the sentence must need wrapping";
  const int lh = font_->getLineHeight();
  // Half of the unused height goes above the block. With 4 lines of 20 pixels it would start at
  // 300 + (200 - 80) / 2 = 360.
  const int blockTop = kWrapRect.y + (kWrapRect.height - static_cast<int>(lines.size()) * lh) / 2;
  const Ink all = inkIn(frame, fw, kWrapRect.x, kWrapRect.y, kWrapRect.width, kWrapRect.height);
  ASSERT_TRUE(all.any());
  EXPECT_GE(all.top, blockTop);
  EXPECT_LE(all.bottom, blockTop + static_cast<int>(lines.size()) * lh);
  // Compares the gap above the ink with the gap below it. Glyphs don't fill their line, so the two
  // may differ by up to a line height.
  EXPECT_NEAR(all.top - kWrapRect.y, kWrapRect.y + kWrapRect.height - 1 - all.bottom, lh);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int top = blockTop + static_cast<int>(i) * lh;
    // Scans just this line's strip, so a line that is off centre can't hide behind a wider
    // neighbour.
    const Ink line = inkIn(frame, fw, kWrapRect.x, top, kWrapRect.width, lh);
    ASSERT_TRUE(line.any()) << "line " << i << " '" << lines[i] << "' is missing";
    EXPECT_LE(line.right - line.left + 1, kWrapRect.width) << "line " << i << " is wider than its box";
    EXPECT_NEAR(line.left - kWrapRect.x, kWrapRect.x + kWrapRect.width - 1 - line.right, 6)
        << "line " << i << " '" << lines[i] << "' is not centred";
    EXPECT_NEAR(line.right - line.left + 1, font_->getTextWidth(lines[i]), 6) << "line " << i;
  }

  // Right-aligned, top-aligned single line.
  const Ink right = inkIn(frame, fw, kRightRect.x, kRightRect.y, kRightRect.width, kRightRect.height);
  ASSERT_TRUE(right.any());
  EXPECT_LE(right.right, kRightRect.x + kRightRect.width - 1);
  // The last column of the box is 300 + 360 - 1 = 659. The ink must end between 655 and 659, which
  // leaves room for empty space at the glyph's side.
  EXPECT_GE(right.right, kRightRect.x + kRightRect.width - 5);
  EXPECT_LT(right.bottom, kRightRect.y + lh);
  // Covers columns 0 to 298 over the full height. The photo, badge and grid have ink-like colours
  // but start at column 360 or later, so they don't disturb this check.
  const Ink outside = inkIn(frame, fw, 0, 0, kRightRect.x - 1, GLTestWindow::height());
  EXPECT_FALSE(outside.any()) << "text ink left of the text boxes";
}

TEST_F(TestScreen, aDisplayModeCycleRedrawsTheSameFrame) {
  drawScreen();
  const std::vector<Color> before = GLTestWindow::readPixels(0, 0, GLTestWindow::width(), GLTestWindow::height());
  // Releases and reloads everything between two identical drawings, the way a display-mode change
  // does. Textures and font must come back under the same objects, because font_ is used again
  // unchanged.
  resources_->releaseResources(ResourceManager::ALL);
  resources_->reloadResources(ResourceManager::ALL);
  drawScreen();
  const std::vector<Color> after = GLTestWindow::readPixels(0, 0, GLTestWindow::width(), GLTestWindow::height());
  ASSERT_EQ(before.size(), after.size());
  size_t differing = 0;
  // Counts exact differences without tolerance, since both frames come from the same data and the
  // same renderer.
  for (size_t i = 0; i < before.size(); ++i) differing += before[i] != after[i] ? 1 : 0;
  EXPECT_EQ(differing, 0u);
}

}  // namespace
