/*
 * Loads bitmap fonts and checks their pages, their measuring and the text they draw. The fixture
 * opens a GL window and begins a frame before each test, which must come before any font is built
 * because loading a page makes a texture. Drawn text is judged by inkIn, which reads the back
 * buffer and gives the bounds of the lit pixels to compare with getTextWidth and getLineHeight.
 * Shipped fonts are held to bounds with a few pixels of slack, while writeSmallFont makes a font
 * with known metrics whose results can be checked exactly.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

#include "AngelFont.h"
#include "AssertCapture.h"
#include "GLGraphics.h"
#include "GLTestWindow.h"
#include "Image.h"
#include "RecordingGraphics.h"
#include "SDLSurfaceImage.h"
#include "Texture.h"

// Text drawn with the shipped fonts, checked by reading the frame back.
#include "TestFiles.h"

namespace {

// Columns and rows of a window region that hold any non-black pixel.
struct Ink {
  // All four edges are window coordinates with rows counted from the top; -1 means no ink was
  // found.
  int left = -1;
  int right = -1;  // inclusive
  int top = -1;
  int bottom = -1;
  bool any() const { return left >= 0; }
};

// Gives the bounding box of the ink in a region whose x and y must not be negative. It reads the
// back buffer, so it has to run before the frame is swapped.
Ink inkIn(int x, int y, int width, int height) {
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
  glFinish();
  glReadBuffer(GL_BACK);
  // Rows must follow each other without padding, since the index below steps by width * 4 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL counts rows from the bottom of the window, so the region's lower edge, y + height, is
  // subtracted from the window height.
  glReadPixels(x, GLTestWindow::height() - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  Ink ink;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // GL rows run bottom up.
      const unsigned char* p = &pixels[(static_cast<size_t>(height - 1 - row) * width + column) * 4];
      // A pixel counts as background when all three channels are below 40, so faint smoothed edges
      // are left out and the ink may start slightly inside the glyph.
      if (p[0] < 40 && p[1] < 40 && p[2] < 40) continue;
      const int wx = x + column;
      const int wy = y + row;
      if (!ink.any() || wx < ink.left) ink.left = wx;
      // The line above has already set left, so any() is true even for the first ink pixel; right
      // still gets its value then because every wx is above -1.
      if (!ink.any() || wx > ink.right) ink.right = wx;
      if (ink.top < 0 || wy < ink.top) ink.top = wy;
      if (wy > ink.bottom) ink.bottom = wy;
    }
  }
  return ink;
}

std::string outputFolder() { return TestFiles::outputFolder(); }

// A 32 x 32 page: 8-bit grey levels (value = x * 8 + 7) or 32-bit opaque white.
void writePage(const std::string& path, bool grey) {
  SDL_Surface* surface = grey ? SDL_CreateRGBSurface(SDL_SWSURFACE, 32, 32, 8, 0, 0, 0, 0)
                              : SDL_CreateRGBSurface(SDL_SWSURFACE, 32, 32, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
  // ASSERT macros return from the function they stand in, which is why this helper returns void.
  ASSERT_NE(surface, nullptr);
  if (grey) {
    SDL_Color ramp[256];
    for (int i = 0; i < 256; ++i) ramp[i].r = ramp[i].g = ramp[i].b = static_cast<Uint8>(i);
    // The palette maps index i to grey i, so the byte stored in a pixel is also its grey level.
    SDL_SetColors(surface, ramp, 0, 256);
  }
  for (int y = 0; y < 32; ++y) {
    // Rows are stepped by pitch, which may be larger than the bytes the 32 pixels need.
    Uint8* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < 32; ++x) {
      if (grey) {
        // Runs from 7 at x = 0 to 255 at x = 31, so it just fits a byte.
        row[x] = static_cast<Uint8>(x * 8 + 7);
      } else {
        reinterpret_cast<Uint32*>(row)[x] = 0xFFFFFFFFu;
      }
    }
  }
  ASSERT_EQ(SDL_SaveBMP(surface, path.c_str()), 0);
  SDL_FreeSurface(surface);
}

std::string writeSmallFont(bool grey) {
  const std::string folder = outputFolder();
  const std::string page = grey ? "grey.bmp" : "white.bmp";
  writePage(folder + "/" + page, grey);
  const std::string path = folder + "/" + (grey ? "grey.fnt" : "white.fnt");
  std::ofstream file(path.c_str(), std::ios::binary);
  // Attributes left out repeat the previous char's: 66 takes y 0, height 10 and page 0 from 65,
  // and 67 takes xoffset 0 from 66. Only page 0 is listed, so 67 on page 5 cannot be drawn.
  file << "<font><common lineHeight=\"20\"/><pages><page id=\"0\" file=\"" << page << "\"/></pages><chars>"
       << "<char id=\"65\" x=\"0\" y=\"0\" width=\"8\" height=\"10\" xoffset=\"1\" yoffset=\"2\" xadvance=\"10\" "
          "page=\"0\"/>"
       << "<char id=\"66\" x=\"8\" width=\"6\" xoffset=\"0\" yoffset=\"4\" xadvance=\"7\"/>"
       << "<char id=\"67\" page=\"5\" xadvance=\"5\"/>"
       << "</chars><kernings><kerning first=\"65\" second=\"66\" amount=\"-2\"/></kernings></font>";
  return path;
}

class AngelFontGL : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so the bodies can use graphics_
    // without checking it.
    if (!GLTestWindow::open()) GTEST_SKIP() << "no display";
    graphics_ = GLTestWindow::beginFrame();
  }
  GLGraphics* graphics_ = nullptr;
};

TEST_F(AngelFontGL, shippedFontsLoadWithTheirPagesAndKerning) {
  for (const char* path : {"tests/data/content/Fonts/CentSchool.fnt", "tests/data/content/Fonts_HIGH/CentSchool.fnt",
                           "tests/data/content/Fonts/SmallSans.fnt", "tests/data/content/Fonts_HIGH/SmallSans.fnt"}) {
    AssertCapture reports;
    AngelFont font(path);
    EXPECT_EQ(reports.count(), 0) << path;
    ASSERT_EQ(font.getPageCount(), 1u) << path;
    ASSERT_NE(font.getPage(0), nullptr) << path;
    EXPECT_GT(font.getLineHeight(), 10) << path;
    EXPECT_GT(font.getTextWidth("Hello"), 0) << path;
    // Windows-1252: the euro sign and Latin-1 letters have glyphs.
    EXPECT_GT(font.getTextWidth("\x80"), 0) << path;
    EXPECT_GT(font.getTextWidth("\xE9"), 0) << path;
    const CharDescriptor* a = font.findChar('A');
    ASSERT_NE(a, nullptr);
    int pairs = 0;
    // The comparison is done before the addition, so each non-zero kerning entry adds one.
    for (int i = 0; i < 256; ++i) pairs += a->kerning[i] != 0;
    EXPECT_GT(pairs, 0) << path;
  }
  AngelFont normal("tests/data/content/Fonts/CentSchool.fnt");
  AngelFont high("tests/data/content/Fonts_HIGH/CentSchool.fnt");
  EXPECT_GT(high.getLineHeight(), normal.getLineHeight());
}

TEST_F(AngelFontGL, greyPageBecomesWhiteGlyphsWithTheGreyAsAlpha) {
  AngelFont font("tests/data/content/Fonts/SmallSans.fnt");
  ASSERT_NE(font.getPage(0), nullptr);
  Image* image = font.getPage(0)->getImage();
  ASSERT_NE(image, nullptr);
  int maxAlpha = 0;
  for (int y = 0; y < image->getHeight(); ++y) {
    for (int x = 0; x < image->getWidth(); ++x) {
      const Color pixel = image->getPixel(x, y);
      // Colour must be full white even where no glyph lies. The shape is held in alpha alone,
      // which lets the text colour tint it when drawn.
      ASSERT_EQ(pixel.r, 255);
      ASSERT_EQ(pixel.b, 255);
      if (pixel.a > maxAlpha) maxAlpha = pixel.a;
    }
  }
  // Full coverage (grey 255) gives alpha (255 * 3) * 0.3333 = 254.
  EXPECT_EQ(maxAlpha, 254);
}

TEST_F(AngelFontGL, glyphsAreDrawnAtThePenWithKerningAndLineFeeds) {
  AssertCapture reports;
  AngelFont font(writeSmallFont(false).c_str());
  // The glyph on page 5 is reported; it keeps its advance but is never drawn.
  EXPECT_EQ(reports.count(), 1);
  EXPECT_TRUE(reports.contains("char on a page that does not exist"));
  ASSERT_EQ(font.getPageCount(), 1u);
  ASSERT_NE(font.getPage(0), nullptr);
  EXPECT_EQ(font.getPage(0)->getWidth(), 32);
  // A character measures its advance less its xoffset: A gives 10 - 1 = 9, B gives 7 - 0 = 7, and
  // the pair A-B takes off 2.
  EXPECT_EQ(font.getTextWidth("AB"), 9 + 7 - 2);
  EXPECT_EQ(font.getTextWidth("CA"), 5 + 9);

  RecordingGraphics graphics;
  // A lands at y 50 + 2 and at x 100, without its xoffset added. B follows at 100 + 9 - 2 = 107.
  // The line feed returns x to 100 and adds the line height of 20; C moves the pen by 5 without a
  // draw call, so the second A is at 105, 72.
  font.drawText(&graphics, 100, 50, "AB\nCA", Color(1, 2, 3, 4));
  const std::vector<std::string> expected = {
      "enableBlending true",
      "drawTextureScaled 100 52 8 10 tex 0,0,8,10 1,2,3,4",
      "drawTextureScaled 107 54 6 10 tex 8,0,14,10 1,2,3,4",
      "drawTextureScaled 105 72 8 10 tex 0,0,8,10 1,2,3,4",
  };
  EXPECT_EQ(graphics.calls, expected);

  // A carriage return breaks kerning but does not move the pen.
  RecordingGraphics second;
  font.drawText(&second, 0, 0, "A\rB", Color::white);
  // One call for blending and one for each letter. B sits at 9 and not at 7 because the carriage
  // return keeps the -2 pair from applying.
  ASSERT_EQ(second.calls.size(), 3u);
  EXPECT_EQ(second.calls[2], "drawTextureScaled 9 4 6 10 tex 8,0,14,10 255,255,255,255");
}

TEST_F(AngelFontGL, eightBitPageTurnsGreyIntoAlpha) {
  AssertCapture reports;
  AngelFont font(writeSmallFont(true).c_str());
  ASSERT_NE(font.getPage(0), nullptr);
  Image* image = font.getPage(0)->getImage();
  ASSERT_NE(image, nullptr);
  // The page holds grey x * 8 + 7, and alpha is the sum of the three channels times 0.3333, cut to
  // a whole number: grey 7 gives 21 * 0.3333 = 6.99, so 6; grey 15 gives 14; grey 255 gives 254.
  struct Case {
    int x;
    int alpha;
  } cases[] = {{0, 6}, {1, 14}, {31, 254}};
  for (const Case& c : cases) {
    const Color pixel = image->getPixel(c.x, 3);
    EXPECT_EQ(pixel.r, 255) << c.x;
    EXPECT_EQ(pixel.g, 255) << c.x;
    EXPECT_EQ(pixel.a, c.alpha) << c.x;
  }
  AngelFont white(writeSmallFont(false).c_str());
  // The 32-bit page stays fully opaque. The grey rule would have given 254 here.
  EXPECT_EQ(white.getPage(0)->getImage()->getPixel(31, 3).a, 255);
}

TEST_F(AngelFontGL, centredTextSitsInTheMiddleOfItsRectangle) {
  AngelFont font("tests/data/content/Fonts/CentSchool.fnt");
  const std::string text = "HHHH";
  const int width = font.getTextWidth(text);
  const Rect rect(100, 100, 400, 80);
  // The two codes are horizontal and vertical alignment, 2 being centre for both; the last
  // argument turns wrapping off.
  font.drawTextInRect(graphics_, rect, text, Color::white, 2, 2, false);

  // The region is larger than the rectangle, so text drawn outside it would still be noticed.
  const Ink ink = inkIn(0, 0, 640, 300);
  ASSERT_TRUE(ink.any());
  const int x0 = rect.x + (rect.width - width) / 2;
  const int top = rect.y + (rect.height - font.getLineHeight()) / 2;
  EXPECT_GE(ink.left, x0);
  EXPECT_LE(ink.left, x0 + 3);
  EXPECT_LE(ink.right, x0 + width);
  EXPECT_GE(ink.right, x0 + width - 4);
  EXPECT_GE(ink.top, top);
  EXPECT_LE(ink.bottom, top + font.getLineHeight());
  // Centred both ways: the margins left and right agree within the glyphs' bearings.
  EXPECT_NEAR(ink.left - rect.x, rect.x + rect.width - 1 - ink.right, 4);
}

TEST_F(AngelFontGL, rightAlignedTextEndsAtTheRightEdge) {
  AngelFont font("tests/data/content/Fonts/CentSchool.fnt");
  const Rect rect(100, 300, 400, 60);
  // Code 1 aligns right and 4 aligns to the bottom. HHH is the wider line, so it alone decides the
  // left edge of the ink.
  font.drawTextInRect(graphics_, rect, "HHH\nH", Color(255, 0, 0, 255), 1, 4, false);
  const Ink ink = inkIn(0, 250, 640, 150);
  ASSERT_TRUE(ink.any());
  EXPECT_LE(ink.right, rect.x + rect.width - 1);
  // The last column inside the rectangle is 499, so ink may end anywhere from 496 to 499, leaving
  // room for the last glyph's bearing.
  EXPECT_GE(ink.right, rect.x + rect.width - 4);
  const int h = font.getTextWidth("HHH");
  EXPECT_GE(ink.left, rect.x + rect.width - h);
  EXPECT_LE(ink.left, rect.x + rect.width - h + 3);
  // Bottom-aligned two lines: the block ends at the rectangle's bottom.
  EXPECT_GE(ink.top, rect.y + rect.height - 2 * font.getLineHeight());
  EXPECT_LE(ink.bottom, rect.y + rect.height);
  // The colour tints the white glyphs.
  std::vector<unsigned char> pixel(4);
  // Smoothed edges blend towards the black background, so the search goes on until it meets a
  // strongly red pixel. An untinted white glyph would pass the red test but fail on green and
  // blue.
  bool sawRed = false;
  for (int x = ink.left; x <= ink.right && !sawRed; ++x) {
    for (int y = ink.top; y <= ink.bottom && !sawRed; ++y) {
      const Color c = GLTestWindow::readPixel(x, y);
      if (c.r > 200) {
        sawRed = true;
        EXPECT_LT(c.g, 30);
        EXPECT_LT(c.b, 30);
      }
    }
  }
  EXPECT_TRUE(sawRed);
}

TEST_F(AngelFontGL, textStillDrawsAfterADisplayModeCycle) {
  AngelFont font("tests/data/content/Fonts/SmallSans.fnt");
  // Releasing comes before reloading, as around a real mode change; the text drawn afterwards
  // shows that the page texture was made again.
  font.releaseGLResources();
  font.reloadGLResources();
  font.drawText(graphics_, 20, 20, "Caf\xE9", Color::white);
  const Ink ink = inkIn(0, 0, 200, 60);
  ASSERT_TRUE(ink.any());
  EXPECT_GE(ink.left, 20);
  EXPECT_LE(ink.right, 20 + font.getTextWidth("Caf\xE9"));
}

TEST_F(AngelFontGL, lineFeedStartsTheNextLineAtTheSameX) {
  AngelFont font("tests/data/content/Fonts/CentSchool.fnt");
  font.drawText(graphics_, 50, 40, "H\nH", Color::white);
  // Each line is read in a strip of its own, one line height tall, so the ink of one H cannot
  // widen the bounds of the other.
  const Ink first = inkIn(0, 40, 300, font.getLineHeight());
  const Ink second = inkIn(0, 40 + font.getLineHeight(), 300, font.getLineHeight());
  ASSERT_TRUE(first.any());
  ASSERT_TRUE(second.any());
  EXPECT_EQ(first.left, second.left);
  EXPECT_EQ(first.right, second.right);
  EXPECT_EQ(second.top - first.top, font.getLineHeight());
}

TEST_F(AngelFontGL, softwareRenderingCopiesGlyphsIntoAnImage) {
  AngelFont font("tests/data/content/Fonts/CentSchool.fnt");
  SDLSurfaceImage target(256, 64);
  font.renderTextInRect(target.getGraphics(), Rect(0, 0, 256, 64), "HH", Color::white, 2, 2, false, false);
  const int width = font.getTextWidth("HH");
  const int x0 = (256 - width) / 2;
  int left = -1;
  int right = -1;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 256; ++x) {
      // Alpha 0 marks a pixel no glyph has touched, which relies on the new image starting out
      // fully transparent.
      if (target.getPixel(x, y).a == 0) continue;
      if (left < 0 || x < left) left = x;
      if (x > right) right = x;
    }
  }
  ASSERT_GE(left, 0);
  EXPECT_GE(left, x0);
  EXPECT_LE(right, x0 + width);
}

}  // namespace
