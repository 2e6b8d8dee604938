/*
 * Draws shapes, textures, outlines and sprite frames through GLGraphics in a real GL context, then
 * reads single window pixels back and compares them with colours worked out from the sample
 * pictures. Many tests also query GL state, because a draw that leaves a test or texturing mode
 * switched would disturb the draws after it. Others skip the window and follow surfaces and images
 * into GL textures, checking format, size, row layout and the release of texture names. The
 * fixture supplies the renderer g_ and the pixel reader at.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <SDL/SDL.h>

#include <memory>
#include <vector>

#include "Animation.h"
#include "GLGraphics.h"
#include "GLTestWindow.h"
#include "GLTexture.h"
#include "Image.h"
#include "ImageFilter.h"
#include "OGL_FromSurface.h"
#include "SDLSurfaceImage.h"

namespace {

class GLPrimitives : public GLFrameTest {};

using GLTestWindow::near;

// Black is what an undrawn window pixel reads as; red and green are the panel picture's frame and
// fill.
const Color kBlack(0, 0, 0, 255);
const Color kRed(200, 30, 30, 255);
const Color kGreen(30, 180, 60, 255);

TEST_F(GLPrimitives, triangleAndFreeQuadCoverWhatTheirCornersSay) {
  g_->drawTriangle(PointF(10, 10), PointF(110, 10), PointF(10, 110), Color(255, 0, 255, 255));
  // The slanted edge is the line x + y = 120: (20, 20) sums to 40 and is inside, (100, 100) sums
  // to 200 and is outside.
  EXPECT_TRUE(near(at(20, 20), Color(255, 0, 255, 255)));
  EXPECT_TRUE(near(at(100, 100), kBlack)) << "beyond the diagonal";

  // The panel's top-left 20 x 20 (red frame, then green) stretched over 100 x 100.
  GLTexture panel("tests/data/content/Images/Samples/panel.png", nullptr);
  // Corners run clockwise from the top left. The stretch is fivefold, so window (210, 210) shows
  // panel pixel (2, 2) in the red frame and (290, 290) shows (18, 18) in the green.
  g_->drawTextureQuad(&panel, PointF(200, 200), PointF(300, 200), PointF(300, 300), PointF(200, 300),
                      UVRect(0, 0, 20, 20), Color::white);
  EXPECT_TRUE(near(at(210, 210), kRed));
  EXPECT_TRUE(near(at(290, 290), kGreen));
  EXPECT_TRUE(near(at(199, 250), kBlack));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D)) << "textured draws leave texturing on";
  g_->fillRect(400, 400, 10, 10, Color::white);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << "fills leave it off";
}

TEST_F(GLPrimitives, colourTintsThePicture) {
  GLTexture panel("tests/data/content/Images/Samples/panel.png", nullptr);
  g_->drawTexture(0, 0, &panel, Color(255, 0, 0, 255));
  // The tint multiplies channel by channel: red (200, 30, 30) keeps only its 200, and the green
  // fill keeps only its 30.
  EXPECT_TRUE(near(at(2, 2), Color(200, 0, 0, 255)));
  EXPECT_TRUE(near(at(50, 50), Color(30, 0, 0, 255)));
}

TEST_F(GLPrimitives, texturedOutlineShowsTheFillPictureInTheRing) {
  GLTexture badge("tests/data/content/Images/Samples/badge.png", nullptr);  // disc radius 24 at (32, 32)
  GLTexture fill("tests/data/content/Images/Samples/panel.png", nullptr);
  g_->drawTextureOutlineTextured(100, 100, &badge, &fill, 3, 0.5f);
  // The badge's centre lands at (132, 132) and the band runs from radius 24 to 27, so 25 is in it
  // and 30 is past it. Window (157, 132) is (57, 32) from the draw position; adding the outline
  // width of 3 gives fill pixel (60, 35).
  EXPECT_TRUE(near(at(132 + 25, 132), kGreen)) << "fill pixel (60, 35) of the panel";
  EXPECT_TRUE(near(at(132, 132 + 25), kGreen));
  EXPECT_TRUE(near(at(132, 132), kBlack)) << "the inside is left alone";
  EXPECT_TRUE(near(at(132 + 30, 132), kBlack)) << "beyond the band";
  EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
  // The outline must put the alpha function back to GL_ALWAYS, or later draws would lose pixels
  // while the alpha test is on.
  GLint alphaFunc = 0;
  glGetIntegerv(GL_ALPHA_TEST_FUNC, &alphaFunc);
  EXPECT_EQ(alphaFunc, GL_ALWAYS);

  // Switched on beforehand so that a call which returns early but still disables the test is
  // noticed; it is switched off again afterwards for the tests that follow.
  glEnable(GL_STENCIL_TEST);
  g_->drawTextureOutlineTextured(0, 0, &badge, nullptr, 3, 0.5f);
  EXPECT_TRUE(glIsEnabled(GL_STENCIL_TEST)) << "a missing texture leaves the state as it was";
  glDisable(GL_STENCIL_TEST);
}

TEST_F(GLPrimitives, modesSwitchDepthAndAlphaTests) {
  g_->set3DMode(1024, 768, 1000);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
  EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
  g_->set2DMode(1024, 768, 1000);
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
  EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));
  // The flags alone don't prove the projection came back, so a fill has to land at its 2D
  // position.
  g_->fillRect(10, 10, 20, 20, Color::white);
  EXPECT_TRUE(near(at(15, 15), Color::white)) << "2D drawing works again after the 3D mode";
}

TEST_F(GLPrimitives, textureFromAnImageTakesItsSizeAndFilter) {
  SDLSurfaceImage* grey = new SDLSurfaceImage(3, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) grey->setPixel(x, y, Color(90, 90, 90, 255));
  }
  IntensityAsAlphaImageFilter filter;
  GLTexture texture(grey, &filter);  // takes the image and deletes it
  EXPECT_EQ(texture.getWidth(), 3);
  EXPECT_EQ(texture.getHeight(), 2);
  // Texture sides round up to a power of two: 3 becomes 4, while 2 already is one.
  EXPECT_EQ(texture.getTextureWidth(), 4);
  EXPECT_EQ(texture.getTextureHeight(), 2);
  // The filter moves brightness into alpha: grey 90 becomes white with alpha 89.
  EXPECT_EQ(texture.getImage()->getPixel(2, 1), Color(255, 255, 255, 89));
  EXPECT_TRUE(texture.isLoaded());
}

TEST_F(GLPrimitives, jpegWithoutCompanionIsOpaque) {
  GLTexture plain("tests/data/content/Images/Samples/plain.jpg", nullptr);
  EXPECT_EQ(plain.getWidth(), 40);
  EXPECT_EQ(plain.getTextureWidth(), 64);
  // The picture is 40 x 30, so (39, 29) is its last pixel and x = 40 is the first column of
  // padding in the 64-wide canvas.
  EXPECT_EQ(plain.getImage()->getPixel(39, 29).a, 255);
  EXPECT_EQ(plain.getImage()->getPixel(40, 29).a, 0) << "canvas beyond the picture";
}

TEST_F(GLPrimitives, surfaceUploadMatchesFormatsAndReportsFailures) {
  EXPECT_EQ(OGL_FromSurface(nullptr), nullptr);
  EXPECT_STREQ(SDL_GetError(), "SDL_oglblit: Surface passed to OGL_FromSurface is NULL.");

  // On a little-endian machine the mask 0xFF is the first byte in memory. Surfaces already laid
  // out as R, G, B or R, G, B, A keep their format; the swapped and 16-bit ones must come out as
  // GL_RGBA.
  struct Case {
    int bits;
    Uint32 r, g, b, a;
    unsigned format;
  } cases[] = {
      {32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000, GL_RGBA},
      {24, 0x0000FF, 0x00FF00, 0xFF0000, 0, GL_RGB},
      {24, 0xFF0000, 0x00FF00, 0x0000FF, 0, GL_RGBA},  // BGR: converted
      {16, 0xF800, 0x07E0, 0x001F, 0, GL_RGBA},
  };
  for (const Case& c : cases) {
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 8, c.bits, c.r, c.g, c.b, c.a);
    ASSERT_NE(surface, nullptr);
    // The pointer frees only the info record. The GL texture and the surface outlive it and are
    // released separately below.
    std::unique_ptr<OGL_TextureInfo> info(OGL_FromSurface(surface));
    ASSERT_NE(info, nullptr) << c.bits;
    EXPECT_EQ(info->format, c.format) << c.bits << " bits";
    EXPECT_EQ(info->surfaceWidth, 16);
    EXPECT_EQ(info->surfaceHeight, 8);
    GLuint name = info->name;
    EXPECT_TRUE(glIsTexture(name));
    glDeleteTextures(1, &name);
    SDL_FreeSurface(surface);
  }
}

TEST_F(GLPrimitives, rgbRowsWithPaddedPitchUploadUnskewed) {
  // 5 pixels of 3 bytes: SDL pads each 15-byte row to a pitch of 16.
  SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 5, 3, 24, 0x0000FF, 0x00FF00, 0xFF0000, 0);
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(surface->pitch, 16);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      // Rows are reached through pitch, not 5 * 3, or each row would start one byte early per row
      // above it.
      Uint8* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 3;
      // Column and row each get their own channel, so a shifted byte shows up. The largest values,
      // 160 and 200, still fit a byte.
      p[0] = static_cast<Uint8>(x * 40);
      p[1] = static_cast<Uint8>(y * 100);
      p[2] = 7;
    }
  }
  std::unique_ptr<OGL_TextureInfo> info(OGL_FromSurface(surface));
  ASSERT_NE(info, nullptr);
  ASSERT_EQ(info->format, static_cast<unsigned>(GL_RGB));
  GLuint name = info->name;
  glBindTexture(GL_TEXTURE_2D, name);
  std::vector<Uint8> got(5 * 3 * 3, 0);
  // Rows must come back tightly packed to fill exactly 45 bytes. With the default alignment of 4,
  // each row would start 16 bytes after the last and the read would run past the vector.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, got.data());
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      const Uint8* p = &got[(y * 5 + x) * 3];
      EXPECT_EQ(p[0], x * 40) << x << "," << y;
      EXPECT_EQ(p[1], y * 100) << x << "," << y;
      EXPECT_EQ(p[2], 7) << x << "," << y;
    }
  }
  glDeleteTextures(1, &name);
  SDL_FreeSurface(surface);
}

TEST_F(GLPrimitives, reloadWithoutUnloadReleasesTheOldTexture) {
  GLTexture texture(new SDLSurfaceImage(4, 4), nullptr);
  GLuint before = texture.getGLName();
  ASSERT_TRUE(glIsTexture(before));
  texture.reload();
  EXPECT_TRUE(glIsTexture(texture.getGLName()));
  // GL may hand out the freed name again. The old name can only be tested when the new one
  // differs.
  if (texture.getGLName() != before) {
    EXPECT_FALSE(glIsTexture(before)) << "the old texture leaked";
  }
}

TEST_F(GLPrimitives, outlineWithoutAPictureLeavesTheStencilTestAsItWas) {
  GLTexture fill(new SDLSurfaceImage(4, 4), nullptr);
  // Both starting states are needed: a call that simply disabled the test would pass with false
  // alone. Ending on false leaves it off.
  for (bool enabled : {true, false}) {
    if (enabled) glEnable(GL_STENCIL_TEST);
    else glDisable(GL_STENCIL_TEST);
    g_->drawTextureOutline(10, 10, nullptr, Color::white, 2, 0.5f);
    g_->drawTextureOutlineTextured(10, 10, nullptr, &fill, 2, 0.5f);
    g_->drawTextureOutlineTexturedUV(10, 10, &fill, nullptr, 2, 0.5f, 4, 4, UVRect(0, 0, 4, 4));
    EXPECT_EQ(glIsEnabled(GL_STENCIL_TEST) == GL_TRUE, enabled);
  }
}

TEST_F(GLPrimitives, spriteAnimationDrawsItsFrameMirroredAndScaled) {
  // Frame i of the strip: a 30 x 30 square of (40 + 25i, 80, 200 - 20i) inside its 32 x 32 cell
  // with the white digit i (3-pixel strokes from (10, 8)).
  GLTexture strip("tests/data/content/Images/Samples/strip8.png", nullptr);
  Animation animation(&strip, 32, 32, 8, 1, 8, 100, 1);
  animation.setFrame(3);
  // Frame 3 by the formula above: 40 + 75 = 115, 80, 200 - 60 = 140.
  const Color cell(115, 80, 140, 255);
  animation.render(g_, Point(300, 50), Color::white, 1.0f, 1.0f);
  EXPECT_TRUE(near(at(300 + 11, 50 + 12), cell)) << "the 3 is open on its left";
  EXPECT_TRUE(near(at(300 + 17, 50 + 12), Color::white)) << "and closed on its right";
  EXPECT_TRUE(near(at(300 + 33, 50 + 12), kBlack)) << "one frame only";

  animation.flip_ = true;
  animation.render(g_, Point(400, 50), Color::white, 1.0f, 1.0f);
  // Mirroring sends column x of the 32-wide cell to 31 - x, so the probes at 11 and 17 move to 20
  // and 14.
  EXPECT_TRUE(near(at(400 + 31 - 11, 50 + 12), cell)) << "mirrored";
  EXPECT_TRUE(near(at(400 + 31 - 17, 50 + 12), Color::white)) << "mirrored";

  animation.flip_ = false;
  animation.render(g_, Point(100, 150), Color::white, 2.0f, 2.0f);  // lands at (200, 300), 64 x 64
  // At double size, offsets 8 and 58 show cell pixels 4 and 29, both inside the coloured square.
  EXPECT_TRUE(near(at(200 + 8, 300 + 8), cell));
  EXPECT_TRUE(near(at(200 + 58, 300 + 58), cell));
  EXPECT_TRUE(near(at(199 - 2, 300 + 8), kBlack));
  EXPECT_TRUE(near(at(100 + 8, 150 + 8), kBlack)) << "the scale moves the position too";
}

}  // namespace
