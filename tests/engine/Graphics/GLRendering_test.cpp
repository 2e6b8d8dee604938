/*
 * Loads sample pictures into GL textures, draws them and checks window pixels at and just past the
 * edges where each picture should end. A second group follows the CPU canvas behind a texture:
 * when it is dropped after the upload, when asking for pixels makes it again from the file, and
 * when it has to stay. Those tests write their own large bitmap to the temporary directory,
 * because the size of the canvas decides whether it is kept. Unloading and reloading stand in for
 * a display-mode change.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <SDL/SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "AssertCapture.h"
#include "GLGraphics.h"
#include "GLTestWindow.h"
#include "GLTexture.h"
#include "Image.h"
#include "ImageFilter.h"
#include "SDLSurfaceImage.h"
#include "ResourceManager.h"

namespace {

class GLRendering : public GLFrameTest {};

// Shows whether the texture holds its CPU canvas now or would make it again from its file.
class CanvasPeek : public GLTexture {
 public:
  using GLTexture::GLTexture;
  // True means the canvas is gone and can be rebuilt from the file. In the tests below, false goes
  // with a canvas that is still held.
  bool letItsCanvasGo() const { return canRestoreImage(); }
};

using GLTestWindow::near;

const Color kRed(200, 30, 30, 255);
const Color kGreen(30, 180, 60, 255);
const Color kBlack(0, 0, 0, 255);

TEST_F(GLRendering, aPictureInALargerTextureLandsExactlyWhereItShould) {
  GLTexture panel("tests/data/content/Images/Samples/panel.png", nullptr);
  EXPECT_EQ(panel.getWidth(), 300);
  EXPECT_EQ(panel.getHeight(), 200);
  // The canvas has power-of-two sides, 300 x 200 inside 512 x 256, so drawing must use the
  // picture's size and not the texture's.
  EXPECT_EQ(panel.getTextureWidth(), 512);
  EXPECT_EQ(panel.getTextureHeight(), 256);
  EXPECT_EQ(panel.getImage()->getPixel(305, 10).a, 0) << "canvas outside the picture is transparent";

  g_->drawTexture(100, 50, &panel, Color::white);
  // Drawn at (100, 50), the picture covers x 100 to 399 and y 50 to 249. The probes take its
  // corner pixels and their neighbours one step outside.
  EXPECT_TRUE(near(at(100, 50), kRed)) << "top-left corner";
  EXPECT_TRUE(near(at(399, 249), kRed)) << "bottom-right corner";
  EXPECT_TRUE(near(at(99, 50), kBlack)) << "left of the picture";
  EXPECT_TRUE(near(at(400, 249), kBlack)) << "right of the picture";
  EXPECT_TRUE(near(at(100, 250), kBlack)) << "below the picture";
  EXPECT_TRUE(near(at(130, 80), kGreen));
  // Window (250, 150) is picture pixel (150, 100).
  EXPECT_TRUE(near(at(250, 150), kBlack)) << "the transparent hole";
}

TEST_F(GLRendering, jpegTakesItsAlphaFromTheCompanion) {
  GLTexture photo("tests/data/content/Images/Samples/photo.jpg", nullptr);
  // Both alpha and colour get some slack, since JPEG compression does not keep exact values.
  EXPECT_GT(photo.getImage()->getPixel(10, 10).a, 240);
  EXPECT_LT(photo.getImage()->getPixel(100, 10).a, 15);
  g_->drawTexture(0, 0, &photo, Color::white);
  EXPECT_TRUE(near(at(10, 10), Color(220, 120, 40, 255), 12));
  EXPECT_TRUE(near(at(100, 10), kBlack, 16)) << "the transparent half shows the background";
}

TEST_F(GLRendering, webpAndMissingPictures) {
  GLTexture tile("tests/data/content/Images/Samples/tile.webp", nullptr);
  EXPECT_EQ(tile.getWidth(), 32);
  g_->drawTexture(0, 0, &tile, Color::white);
  EXPECT_TRUE(near(at(5, 5), Color(90, 20, 160, 255)));

  GLTexture missing("tests/data/content/Images/Samples/no-such.png", nullptr);
  // A file that can't be loaded gives a 1 x 1 transparent picture, so it can still be drawn and
  // queried.
  EXPECT_EQ(missing.getWidth(), 1);
  EXPECT_EQ(missing.getHeight(), 1);
  EXPECT_TRUE(missing.getImage()->isTransparentAt(0, 0));
  g_->drawTexture(200, 200, &missing, Color::white);
  EXPECT_TRUE(near(at(200, 200), kBlack)) << "an unloadable picture draws nothing";
}

TEST_F(GLRendering, spriteFrameShowsItsOwnCell) {
  GLTexture strip("tests/data/content/Images/Samples/strip8.png", nullptr);
  g_->drawFrameOfRow(0, 0, 8, 3, &strip, Color::white);
  // The strip's colours change with the frame number, so a neighbouring cell would fail here:
  // frame 3 is (115, 80, 140).
  EXPECT_TRUE(near(at(2, 2), Color(40 + 3 * 25, 80, 200 - 3 * 20, 255)));
  EXPECT_TRUE(near(at(40, 2), kBlack)) << "only one frame wide";
}

TEST_F(GLRendering, scissorClipsInWindowPixels) {
  // The clip covers x 10 to 109 and y 20 to 69. GL counts scissor rows from the bottom of the
  // window, so a wrong conversion of y would show at the upper and lower probes.
  g_->setClipRect(10, 20, 100, 50);
  g_->enableClipping(true);
  // The fill reaches beyond every probe, so a black one can only come from the clip.
  g_->fillRect(0, 0, 300, 300, Color(255, 255, 255, 255));
  g_->enableClipping(false);
  EXPECT_TRUE(near(at(10, 20), Color::white));
  EXPECT_TRUE(near(at(109, 69), Color::white));
  EXPECT_TRUE(near(at(9, 20), kBlack));
  EXPECT_TRUE(near(at(10, 19), kBlack));
  EXPECT_TRUE(near(at(110, 69), kBlack));
  EXPECT_TRUE(near(at(10, 70), kBlack));
}

TEST_F(GLRendering, stencilOutlineIsARingAroundTheOpaqueShape) {
  GLTexture badge("tests/data/content/Images/Samples/badge.png", nullptr);  // disc radius 24 at (32, 32)
  g_->drawTextureOutline(100, 100, &badge, Color(0, 255, 0, 255), 3, 0.5f);
  EXPECT_TRUE(near(at(132, 132), kBlack)) << "inside stays as it was";
  // The disc's edge is at radius 24 and the band is 3 wide: 25 falls in it, 30 beyond.
  EXPECT_TRUE(near(at(132 + 25, 132), Color(0, 255, 0, 255))) << "just outside the disc";
  EXPECT_TRUE(near(at(132 + 30, 132), kBlack)) << "beyond the band";
  EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));

  g_->drawTextureOutline(0, 0, nullptr, Color::white, 3, 0.5f);  // nothing, no crash
}

TEST_F(GLRendering, sharedTextureLoadsOnce) {
  ResourceManager resources;
  // Both calls must return one object, registered once with the manager. The test doesn't delete
  // it.
  GLTexture* a = GLTexture::getShared("tests/data/content/Images/Samples/badge.png", &resources);
  GLTexture* b = GLTexture::getShared("tests/data/content/Images/Samples/badge.png", &resources);
  EXPECT_EQ(a, b);
  EXPECT_EQ(resources.getTextureCount(), 1);
  // The shared pointer has to stay usable across an unload and reload, so the draw below goes
  // through the same object.
  a->unload();
  a->reload();
  g_->drawTexture(0, 0, a, Color::white);
  EXPECT_TRUE(near(at(32, 32), Color(240, 200, 40, 255)));
}

// A picture file of 600 x 300 (a canvas of 1024 x 512, above the size whose canvas is kept):
// red on the left half, green on the right.
std::string writeLargePicture(const std::string& name) {
  const std::string path = std::filesystem::temp_directory_path() / name;
  SDLSurfaceImage picture(600, 300);
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 600; ++x) picture.setPixel(x, y, x < 300 ? kRed : kGreen);
  }
  // A 24-bit surface has no alpha channel, so the saved bitmap is fully opaque.
  SDL_Surface* opaque = SDL_CreateRGBSurface(SDL_SWSURFACE, 600, 300, 24, 0xFF, 0xFF00, 0xFF0000, 0);
  // Turns blending off for the source, so the blit copies its colours as they are.
  SDL_SetAlpha(picture.getSurface(), 0, 255);
  SDL_BlitSurface(picture.getSurface(), nullptr, opaque, nullptr);
  SDL_SaveBMP(opaque, path.c_str());
  // Only this surface is freed here; the other one belongs to the picture object. The caller
  // removes the file.
  SDL_FreeSurface(opaque);
  return path;
}

TEST_F(GLRendering, aLargePictureLetsItsCanvasGoUntilItsPixelsAreAskedFor) {
  const std::string path = writeLargePicture("kge-canvas-large.bmp");
  CanvasPeek large(path.c_str(), nullptr);
  EXPECT_TRUE(large.letItsCanvasGo());
  EXPECT_TRUE(large.hasImage()) << "a canvas that can be made again counts as there";
  EXPECT_TRUE(large.isOpaque()) << "known from the upload";
  // A display-mode change uploads it again without keeping it.
  large.unload();
  large.reload();
  EXPECT_TRUE(large.letItsCanvasGo());
  g_->drawTexture(0, 0, &large, Color::white);
  EXPECT_TRUE(near(at(10, 10), kRed));
  EXPECT_TRUE(near(at(310, 10), kGreen));

  // Asking for the canvas rebuilds it from the file and pins it. From here until letImageGo,
  // unload and reload must leave this pointer valid.
  Image* canvas = large.getImage();
  ASSERT_NE(canvas, nullptr);
  EXPECT_FALSE(large.letItsCanvasGo());
  EXPECT_EQ(canvas->getWidth(), 1024) << "the power-of-two canvas, as loaded";
  EXPECT_TRUE(near(canvas->getPixel(310, 10), kGreen));
  EXPECT_EQ(canvas->getPixel(700, 10).a, 0) << "beyond the picture";
  large.unload();
  large.reload();
  EXPECT_EQ(large.getImage(), canvas) << "a canvas handed out stays";

  // Done with it for now: it goes again, and comes back as it was.
  large.letImageGo();
  EXPECT_TRUE(large.letItsCanvasGo());
  EXPECT_TRUE(near(large.getImage()->getPixel(10, 10), kRed));
  // Kept for hit tests from the start.
  large.letImageGo();
  // Brings the dropped canvas back without anyone asking for a pixel.
  large.keepImage();
  EXPECT_FALSE(large.letItsCanvasGo());

  // A filter changes the canvas: such a picture keeps it.
  IntensityAsAlphaImageFilter grey;
  CanvasPeek filtered(path.c_str(), &grey);
  EXPECT_FALSE(filtered.letItsCanvasGo());
  // The file may go only now: the steps above rebuilt the canvas from it several times.
  std::remove(path.c_str());

  // Small pictures are the buttons and items hit tests read all the time: they keep theirs.
  CanvasPeek panel("tests/data/content/Images/Samples/panel.png", nullptr);
  EXPECT_FALSE(panel.letItsCanvasGo());
  panel.letImageGo();
  EXPECT_TRUE(panel.letItsCanvasGo()) << "unless the caller is done with it";
  EXPECT_EQ(panel.getImage()->getPixel(150, 100).a, 0) << "the hole, made again";

  // A canvas made in memory has no file to come back from.
  CanvasPeek composed(new SDLSurfaceImage(40, 20), nullptr);
  composed.letImageGo();
  EXPECT_FALSE(composed.letItsCanvasGo());
  ASSERT_NE(composed.getImage(), nullptr);
  // The canvas in memory was widened too, from 40 to the next power of two.
  EXPECT_EQ(composed.getImage()->getWidth(), 64);
}

TEST_F(GLRendering, aPictureGoneFromDiskBeforeItsHitTestGivesATransparentCanvasOfItsSize) {
  const std::string path = writeLargePicture("kge-canvas-gone.bmp");
  GLTexture large(path.c_str(), nullptr);
  // Removed after the upload but before the first request for pixels, so the rebuild finds no
  // file.
  std::remove(path.c_str());
  Image* canvas = large.getImage();
  ASSERT_NE(canvas, nullptr);
  // The replacement canvas keeps the dimensions of the lost one, 1024 x 512 for a 600 x 300
  // picture, so coordinates that were valid before still are.
  EXPECT_EQ(canvas->getWidth(), 1024);
  EXPECT_EQ(canvas->getHeight(), 512);
  EXPECT_EQ(canvas->getPixel(30, 30).a, 0) << "hit tests miss";
  EXPECT_EQ(large.getWidth(), 600) << "the picture keeps its size";
  g_->drawTexture(0, 0, &large, Color::white);
  EXPECT_TRUE(near(at(30, 30), kRed)) << "the GL texture is untouched";
}

}  // namespace
