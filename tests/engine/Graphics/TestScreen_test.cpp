#include <gtest/gtest.h>

#include <GL/gl.h>
#include <SDL/SDL.h>
#include <cstdlib>
#include <string>
#include <vector>

#include "AngelFont.h"
#include "FileUtils.h"
#include "GLGraphics.h"
#include "GLTestWindow.h"
#include "GLTexture.h"

namespace {

// Writes the back buffer as a BMP beside the test's other output, for a person to look at.
void saveScreenshot(const std::string& name) {
  const char* out = std::getenv("KGE_TEST_OUTPUT");
  if (!out) return;
  FileUtils::createDirectories(out);
  int w = GLTestWindow::width(), h = GLTestWindow::height();
  std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  SDL_Surface* shot = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0x0000FF, 0x00FF00, 0xFF0000, 0);
  for (int y = 0; y < h; ++y) {
    memcpy(static_cast<unsigned char*>(shot->pixels) + y * shot->pitch, &pixels[static_cast<size_t>(h - 1 - y) * w * 3],
           static_cast<size_t>(w) * 3);
  }
  SDL_SaveBMP(shot, (std::string(out) + "/" + name).c_str());
  SDL_FreeSurface(shot);
}

bool bright(const Color& c) { return c.r > 128 && c.g > 128 && c.b > 128; }

// The columns in [x0, x1) of row band [y0, y1) that hold bright text pixels: first and last.
std::pair<int, int> inkSpan(int x0, int x1, int y0, int y1) {
  int first = -1, last = -1;
  for (int x = x0; x < x1; ++x) {
    for (int y = y0; y < y1; ++y) {
      if (bright(GLTestWindow::readPixel(x, y))) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

int inkRows(int x0, int x1, int y0, int y1) {
  int rows = 0;
  bool inLine = false;
  for (int y = y0; y < y1; ++y) {
    bool any = false;
    for (int x = x0; x < x1 && !any; x += 1) any = bright(GLTestWindow::readPixel(x, y));
    if (any && !inLine) ++rows;
    inLine = any;
  }
  return rows;
}

// One screen with every kind of drawing the engine does: a picture with alpha, a JPEG with
// its companion, an outline and wrapped, aligned text.
TEST(TestScreen, showsPicturesOutlineAndAlignedText) {
  ASSERT_TRUE(GLTestWindow::open());
  GLGraphics* g = GLTestWindow::beginFrame();
  GLTexture panel("Content/Images/Samples/panel.png", nullptr);
  GLTexture photo("Content/Images/Samples/photo.jpg", nullptr);
  GLTexture badge("Content/Images/Samples/badge.png", nullptr);
  AngelFont font("Content/Fonts/CentSchool.fnt");
  ASSERT_GT(font.getLineHeight(), 0);

  g->fillRect(0, 0, 1024, 768, Color(20, 20, 60, 255));
  g->drawTexture(20, 20, &panel, Color::white);
  g->drawTexture(400, 20, &photo, Color::white);
  g->drawTextureOutline(600, 40, &badge, Color(255, 0, 255, 255), 4, 0.5f);
  g->drawTexture(600, 40, &badge, Color::white);

  const Rect left(20, 300, 300, 200), centre(362, 300, 300, 200), right(704, 300, 300, 200);
  for (const Rect& r : {left, centre, right}) g->drawRect(r, Color(90, 90, 90, 255));
  font.drawTextInRect(g, left, "Left aligned text", Color::white, 0, 0, false);
  font.drawTextInRect(g, centre, "Centred", Color::white, 2, 2, false);
  font.drawTextInRect(g, right, "Right", Color::white, 1, 4, false);
  const Rect wrapped(20, 560, 200, 200);
  font.drawTextInRect(g, wrapped, "This sentence is long enough to wrap over several lines", Color::white, 0, 0,
                      true);
  saveScreenshot("test-screen.bmp");

  // Pictures: the panel's frame, the JPEG's opaque half, its transparent half shows the fill.
  EXPECT_EQ(GLTestWindow::readPixel(20, 20).r, 200);
  Color opaque = GLTestWindow::readPixel(410, 30);
  EXPECT_GT(opaque.r, 200);
  Color seeThrough = GLTestWindow::readPixel(500, 30);
  EXPECT_LT(seeThrough.r, 40);
  EXPECT_LT(seeThrough.b, 90);
  // The outline band around the badge's disc (radius 24 about 632, 72).
  Color band = GLTestWindow::readPixel(632 + 26, 72);
  EXPECT_EQ(band.r, 255);
  EXPECT_EQ(band.g, 0);

  // Text: left starts at the rectangle's left edge, centred text is balanced, right text
  // ends at the right edge; the bottom-aligned line sits at the bottom.
  auto l = inkSpan(left.x, left.x + left.width, left.y, left.y + 40);
  EXPECT_GE(l.first, left.x);
  EXPECT_LE(l.first, left.x + 6);
  int midY = centre.y + centre.height / 2;
  auto c = inkSpan(centre.x + 1, centre.x + centre.width - 1, midY - 20, midY + 20);
  ASSERT_GE(c.first, 0);
  int leftGap = c.first - centre.x, rightGap = centre.x + centre.width - 1 - c.second;
  EXPECT_NEAR(leftGap, rightGap, 6);
  auto r = inkSpan(right.x + 1, right.x + right.width - 1, right.y + right.height - 40, right.y + right.height - 1);
  ASSERT_GE(r.second, 0);
  EXPECT_GE(r.second, right.x + right.width - 8);
  EXPECT_EQ(inkSpan(right.x + 1, right.x + right.width - 1, right.y + 1, right.y + 40).first, -1)
      << "nothing at the top of a bottom-aligned rectangle";
  EXPECT_GE(inkRows(wrapped.x, wrapped.x + wrapped.width, wrapped.y, wrapped.y + wrapped.height), 3)
      << "the long sentence wraps";
}

}  // namespace
