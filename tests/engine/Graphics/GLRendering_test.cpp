#include <gtest/gtest.h>

#include <GL/gl.h>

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
  EXPECT_EQ(panel.getTextureWidth(), 512);
  EXPECT_EQ(panel.getTextureHeight(), 256);
  EXPECT_EQ(panel.getImage()->getPixel(305, 10).a, 0) << "canvas outside the picture is transparent";

  g_->drawTexture(100, 50, &panel, Color::white);
  EXPECT_TRUE(near(at(100, 50), kRed)) << "top-left corner";
  EXPECT_TRUE(near(at(399, 249), kRed)) << "bottom-right corner";
  EXPECT_TRUE(near(at(99, 50), kBlack)) << "left of the picture";
  EXPECT_TRUE(near(at(400, 249), kBlack)) << "right of the picture";
  EXPECT_TRUE(near(at(100, 250), kBlack)) << "below the picture";
  EXPECT_TRUE(near(at(130, 80), kGreen));
  EXPECT_TRUE(near(at(250, 150), kBlack)) << "the transparent hole";
}

TEST_F(GLRendering, jpegTakesItsAlphaFromTheCompanion) {
  GLTexture photo("tests/data/content/Images/Samples/photo.jpg", nullptr);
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
  EXPECT_EQ(missing.getWidth(), 1);
  EXPECT_EQ(missing.getHeight(), 1);
  EXPECT_TRUE(missing.getImage()->isTransparentAt(0, 0));
  g_->drawTexture(200, 200, &missing, Color::white);
  EXPECT_TRUE(near(at(200, 200), kBlack)) << "an unloadable picture draws nothing";
}

TEST_F(GLRendering, spriteFrameShowsItsOwnCell) {
  GLTexture strip("tests/data/content/Images/Samples/strip8.png", nullptr);
  g_->drawFrameOfRow(0, 0, 8, 3, &strip, Color::white);
  EXPECT_TRUE(near(at(2, 2), Color(40 + 3 * 25, 80, 200 - 3 * 20, 255)));
  EXPECT_TRUE(near(at(40, 2), kBlack)) << "only one frame wide";
}

TEST_F(GLRendering, scissorClipsInWindowPixels) {
  g_->setClipRect(10, 20, 100, 50);
  g_->enableClipping(true);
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
  EXPECT_TRUE(near(at(132 + 25, 132), Color(0, 255, 0, 255))) << "just outside the disc";
  EXPECT_TRUE(near(at(132 + 30, 132), kBlack)) << "beyond the band";
  EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));

  g_->drawTextureOutline(0, 0, nullptr, Color::white, 3, 0.5f);  // nothing, no crash
}

TEST_F(GLRendering, sharedTextureLoadsOnce) {
  ResourceManager resources;
  GLTexture* a = GLTexture::getShared("tests/data/content/Images/Samples/badge.png", &resources);
  GLTexture* b = GLTexture::getShared("tests/data/content/Images/Samples/badge.png", &resources);
  EXPECT_EQ(a, b);
  EXPECT_EQ(resources.getTextureCount(), 1);
  a->unload();
  a->reload();
  g_->drawTexture(0, 0, a, Color::white);
  EXPECT_TRUE(near(at(32, 32), Color(240, 200, 40, 255)));
}

TEST_F(GLRendering, aLoadedPictureLetsItsCanvasGoUntilItsPixelsAreAskedFor) {
  CanvasPeek panel("tests/data/content/Images/Samples/panel.png", nullptr);
  EXPECT_TRUE(panel.letItsCanvasGo());
  EXPECT_TRUE(panel.hasImage()) << "a canvas that can be made again counts as there";
  // A display-mode change uploads it again without keeping it.
  panel.unload();
  panel.reload();
  EXPECT_TRUE(panel.letItsCanvasGo());
  g_->drawTexture(100, 50, &panel, Color::white);
  EXPECT_TRUE(near(at(130, 80), kGreen));

  Image* canvas = panel.getImage();
  ASSERT_NE(canvas, nullptr);
  EXPECT_FALSE(panel.letItsCanvasGo());
  EXPECT_EQ(canvas->getWidth(), 512) << "the power-of-two canvas, as loaded";
  EXPECT_EQ(canvas->getPixel(30, 30).a, 255);
  EXPECT_EQ(canvas->getPixel(150, 100).a, 0) << "the hole";
  panel.unload();
  panel.reload();
  EXPECT_EQ(panel.getImage(), canvas) << "a canvas handed out stays";

  // Done with it for now: it goes again, and comes back as it was.
  panel.letImageGo();
  EXPECT_TRUE(panel.letItsCanvasGo());
  EXPECT_EQ(panel.getImage()->getPixel(150, 100).a, 0);
  EXPECT_EQ(panel.getImage()->getPixel(30, 30).a, 255);

  // A canvas made in memory has no file to come back from.
  CanvasPeek composed(new SDLSurfaceImage(40, 20), nullptr);
  composed.letImageGo();
  EXPECT_FALSE(composed.letItsCanvasGo());
  ASSERT_NE(composed.getImage(), nullptr);
  EXPECT_EQ(composed.getImage()->getWidth(), 64);

  // A filter changes the canvas: such a picture keeps it.
  IntensityAsAlphaImageFilter grey;
  CanvasPeek filtered("tests/data/content/Images/Samples/panel.png", &grey);
  EXPECT_FALSE(filtered.letItsCanvasGo());
}

TEST_F(GLRendering, aPictureGoneFromDiskBeforeItsHitTestGivesATransparentCanvasOfItsSize) {
  const std::string copy = std::filesystem::temp_directory_path() / "kge-canvas-gone.png";
  std::filesystem::copy_file("tests/data/content/Images/Samples/panel.png", copy,
                             std::filesystem::copy_options::overwrite_existing);
  GLTexture panel(copy.c_str(), nullptr);
  std::remove(copy.c_str());
  Image* canvas = panel.getImage();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->getWidth(), 512);
  EXPECT_EQ(canvas->getHeight(), 256);
  EXPECT_EQ(canvas->getPixel(30, 30).a, 0) << "hit tests miss";
  EXPECT_EQ(panel.getWidth(), 300) << "the picture keeps its size";
  g_->drawTexture(0, 0, &panel, Color::white);
  EXPECT_TRUE(near(at(30, 30), kGreen)) << "the GL texture is untouched";
}

}  // namespace
