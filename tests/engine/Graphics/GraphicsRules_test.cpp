/*
 * Checks the drawing rules that can be tested without a GL window: texture canvas sizes, companion
 * file names, the alpha filter, pixel access and drawing on SDL surfaces, and the frame arithmetic
 * of Graphics. Fake textures stand in for GL ones and count deletions, unloads and reloads, so the
 * manager's ownership shows from outside. RecordingGraphics turns a draw call into a line of text,
 * and the tests compare its last line with the expected coordinates. A texture handed to a
 * ResourceManager belongs to it, so these tests never delete one themselves.
 */
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include "Font.h"
#include "GLTexture.h"
#include "ImageFilter.h"
#include "ImageGraphics.h"
#include "RecordingGraphics.h"
#include "ResourceManager.h"
#include "SDLSurfaceImage.h"
#include "Texture.h"

namespace {

// A texture of a given picture and canvas size that needs no GL.
class FakeTexture : public Texture {
 public:
  // Objects currently in existence, shared by all fakes. It must be back at 0 when a test ends, or
  // the count that another test expects is off.
  static int alive;
  // w and h are the picture's size, tw and th the size of the canvas that holds it. Keeping them
  // apart lets a test notice when the wrong pair is used.
  FakeTexture(int w, int h, int tw, int th) {
    width_ = w;
    height_ = h;
    textureWidth_ = tw;
    textureHeight_ = th;
    ++alive;
  }
  ~FakeTexture() override { --alive; }
  void loadDeferred() override {}
  void bind() override {}
  void reload() override { ++reloads; }
  void unload() override { ++unloads; }
  int reloads = 0;
  int unloads = 0;
};
int FakeTexture::alive = 0;

// A size that already is a power of two stays as it is (256 gives 256), and one pixel more doubles
// the canvas (257 gives 512).
TEST(GLTexture, canvasIsTheNextPowerOfTwo) {
  struct Case {
    int size, canvas;
  } cases[] = {{1, 1}, {2, 2}, {8, 8}, {9, 16}, {200, 256}, {256, 256}, {257, 512}, {300, 512}};
  for (const Case& c : cases) EXPECT_EQ(GLTexture::canvasSize(c.size), c.canvas) << c.size;
}

// The underscore goes before the extension, whose case is kept. A dot in a folder name is no
// extension, so "dir.v2/picture" yields an empty path.
TEST(GLTexture, companionNames) {
  EXPECT_EQ(GLTexture::companionPath("Images/Hall/door.jpg"), "Images/Hall/door_.jpg");
  EXPECT_EQ(GLTexture::companionPath("sky.JPG"), "sky_.JPG");
  EXPECT_EQ(GLTexture::companionPath("dir.v2/picture"), "");
}

// The expected alphas pin the rounding: the mean of 30, 60 and 90 is 60 but the alpha is 59, and
// full white gives 254 rather than 255. The colour itself becomes white everywhere, even for
// black.
TEST(IntensityAsAlphaImageFilter, brightnessBecomesAlphaOnWhite) {
  SDLSurfaceImage image(3, 1);
  image.setPixel(0, 0, Color(255, 255, 255, 255));
  image.setPixel(1, 0, Color(30, 60, 90, 255));
  image.setPixel(2, 0, Color(0, 0, 0, 255));
  IntensityAsAlphaImageFilter filter;
  filter.apply(&image);
  EXPECT_EQ(image.getPixel(0, 0), Color(255, 255, 255, 254));
  EXPECT_EQ(image.getPixel(1, 0), Color(255, 255, 255, 59));
  EXPECT_EQ(image.getPixel(2, 0), Color(255, 255, 255, 0));
}

TEST(SDLSurfaceImage, pixelsOutsideAreTransparentAndWritesThereIgnored) {
  SDLSurfaceImage image(4, 4);
  image.setPixel(1, 1, Color(1, 2, 3, 4));
  EXPECT_EQ(image.getPixel(1, 1), Color(1, 2, 3, 4));
  // One position beyond each side of the 4 x 4 image. Valid coordinates run from 0 to 3, so 4 is
  // already outside.
  for (auto xy : {std::make_pair(-1, 0), std::make_pair(4, 0), std::make_pair(0, 4), std::make_pair(0, -7)}) {
    image.setPixel(xy.first, xy.second, Color::white);
    EXPECT_EQ(image.getPixel(xy.first, xy.second), Color(0, 0, 0, 0));
    EXPECT_TRUE(image.isTransparentAt(xy.first, xy.second));
  }
  // A default-constructed image has no pixel at all, so even (0, 0) counts as outside for reading
  // and writing.
  SDLSurfaceImage empty;
  EXPECT_EQ(empty.getPixel(0, 0), Color(0, 0, 0, 0));
  empty.setPixel(0, 0, Color::white);
  // clone() returns a raw pointer that the caller owns.
  std::unique_ptr<Image> copy(image.clone());
  EXPECT_EQ(copy->getPixel(1, 1), Color(1, 2, 3, 4));
}

TEST(SDLSurfaceImage, rgbSurfaceIsOpaque) {
  // The last argument is an alpha mask of 0, so the surface stores no alpha and getPixel has to
  // supply 255 itself.
  SDL_Surface* rgb = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 24, 0x0000FF, 0x00FF00, 0xFF0000, 0);
  SDLSurfaceImage image(rgb);
  EXPECT_EQ(image.getPixel(0, 0).a, 255);
  EXPECT_FALSE(image.isTransparentAt(1, 1));
}

TEST(SDLImageGraphics, drawImageWithoutAlphaCopiesTransparencyAndFillReplaces) {
  SDLSurfaceImage target(4, 4);
  target.getGraphics()->fillRect(0, 0, 4, 4, Color(10, 20, 30, 255));
  SDLSurfaceImage source(2, 2);  // transparent black
  // With the last argument false the source's alpha is copied too, so transparent pixels punch a
  // hole instead of leaving the target visible.
  target.getGraphics()->drawImage(0, 0, &source, UVRect(0, 0, 2, 2), false);
  EXPECT_EQ(target.getPixel(0, 0).a, 0);
  EXPECT_EQ(target.getPixel(3, 3), Color(10, 20, 30, 255));
  // The fill stores alpha 128 as given. Blending over the opaque colour below would have left
  // other values.
  target.getGraphics()->fillRect(2, 2, 2, 2, Color(100, 100, 100, 128));
  EXPECT_EQ(target.getPixel(3, 3), Color(100, 100, 100, 128));
  source.setPixel(1, 1, Color(9, 9, 9, 255));
  // Shifted by -1, source pixel (1, 1) lands on target (0, 0), and the rest of the source falls
  // outside.
  target.getGraphics()->drawImage(-1, -1, &source, UVRect(0, 0, 2, 2), false);
  EXPECT_EQ(target.getPixel(0, 0), Color(9, 9, 9, 255)) << "clipped, not refused";
}

TEST(SDLImageGraphics, drawImageWithAlphaBlendsAndKeepsTheTargetsAlpha) {
  SDLSurfaceImage target(2, 1);
  target.getGraphics()->fillRect(0, 0, 2, 1, Color(0, 0, 200, 255));
  SDLSurfaceImage source(2, 1);
  source.setPixel(0, 0, Color(255, 0, 0, 0));    // fully transparent: leaves the target
  source.setPixel(1, 0, Color(200, 0, 0, 128));  // half: mixed with the target
  target.getGraphics()->drawImage(0, 0, &source, UVRect(0, 0, 2, 1), true);
  EXPECT_EQ(target.getPixel(0, 0), Color(0, 0, 200, 255));
  Color mixed = target.getPixel(1, 0);
  // Alpha 128 of 255 is about one half, so red becomes 200 / 2 = 100 and blue keeps 200 / 2 = 100.
  // The tolerance of 2 allows for rounding in the blend.
  EXPECT_NEAR(mixed.r, 100, 2);
  EXPECT_NEAR(mixed.b, 100, 2);
  EXPECT_EQ(mixed.a, 255) << "the target's alpha stays";
}

TEST(ResourceManager, textureIndicesAreStableAndReplacementsDeleteTheOld) {
  {
    ResourceManager resources;
    FakeTexture* first = new FakeTexture(1, 1, 1, 1);
    resources.addTexture("a", first);
    resources.addTexture("b", new FakeTexture(1, 1, 1, 1));
    FakeTexture* again = new FakeTexture(1, 1, 1, 1);
    // Replacing "a" deletes the first texture, leaving two of the three alive, and the new one
    // takes over index 0. Code that stored the index therefore keeps working, but a stored pointer
    // to the old texture would dangle.
    resources.addTexture("a", again);
    EXPECT_EQ(FakeTexture::alive, 2);
    EXPECT_EQ(resources.getTextureIndex("a"), 0);
    EXPECT_EQ(resources.getTextureIndex("b"), 1);
    EXPECT_EQ(resources.getTexture(0), again);
    EXPECT_EQ(resources.getTexture("a"), again);
    resources.addTexture("a", again);  // the very same object: kept, not deleted
    EXPECT_EQ(FakeTexture::alive, 2);
    EXPECT_EQ(resources.getTexture("a"), again);
    EXPECT_EQ(resources.getTexture("none"), nullptr);
    EXPECT_EQ(resources.getTexture(7), nullptr);
    EXPECT_EQ(resources.getTexture(-1), nullptr);
    EXPECT_EQ(resources.getFont("none"), nullptr);
  }
  EXPECT_EQ(FakeTexture::alive, 0);
}

TEST(ResourceManager, releaseAndReloadFollowTheFlags) {
  ResourceManager resources;
  FakeTexture* a = new FakeTexture(1, 1, 1, 1);
  FakeTexture* b = new FakeTexture(1, 1, 1, 1);
  resources.addTexture("a", a);
  resources.addTexture("b", b);
  // Only the kinds named in the flags are touched, so releasing fonts must leave the textures
  // loaded.
  resources.releaseResources(ResourceManager::FONTS);
  EXPECT_EQ(a->unloads, 0);
  resources.releaseResources(ResourceManager::ALL);
  resources.reloadResources(ResourceManager::ALL);
  EXPECT_EQ(a->unloads, 1);
  EXPECT_EQ(b->unloads, 1);
  EXPECT_EQ(a->reloads, 1);
  EXPECT_EQ(b->reloads, 1);
}

TEST(Graphics, wholePictureAndFramesUseUVsInPicturePixels) {
  RecordingGraphics g;
  FakeTexture picture(300, 200, 512, 256);
  // The picture is 300 x 200 on a 512 x 256 canvas. The UVs must stop at 300 and 200, or the
  // unused canvas would be drawn too.
  g.drawTexture(5, 6, &picture, Color::white);
  EXPECT_EQ(g.calls.back(), "drawTextureScaled 5 6 300 200 tex 0,0,300,200 255,255,255,255");

  FakeTexture strip(400, 50, 512, 64);
  // Four frames in 400 pixels are 100 wide, so frame 1 covers 100 to 199. The drawn size is the
  // difference of the UV edges, 199 - 100 = 99, not 100.
  g.drawFrameOfRow(0, 0, 4, 1, &strip, Color::white);
  EXPECT_EQ(g.calls.back(), "drawTextureScaled 0 0 99 49 tex 100,0,199,49 255,255,255,255");
  // Two frames in 50 pixels are 25 high, so frame 1 covers 25 to 49 and is drawn 24 high.
  g.drawFrameOfColumn(0, 0, 2, 1, &strip, Color::white);
  EXPECT_EQ(g.calls.back(), "drawTextureScaled 0 0 399 24 tex 0,25,399,49 255,255,255,255");

  FakeTexture grid(400, 200, 512, 256);
  // The last argument chooses the counting direction. With true, frames run along the rows: 5 % 4
  // = column 1 and 5 / 4 = row 1. With false they run down the columns: 5 / 2 = column 2 and 5 % 2
  // = row 1.
  g.drawFrameOfGrid(0, 0, 4, 2, 5, &grid, Color::white, true);  // column 1, row 1
  EXPECT_EQ(g.calls.back(), "drawTextureScaled 0 0 99 99 tex 100,100,199,199 255,255,255,255");
  g.drawFrameOfGrid(0, 0, 4, 2, 5, &grid, Color::white, false);  // column 2, row 1
  EXPECT_EQ(g.calls.back(), "drawTextureScaled 0 0 99 99 tex 200,100,299,199 255,255,255,255");

  size_t before = g.calls.size();
  g.drawFrameOfRow(0, 0, 0, 0, &strip, Color::white);
  g.drawTextureOutline(0, 0, nullptr, Color::white, 2, 0.5f);
  EXPECT_EQ(g.calls.size(), before) << "no frames, or no picture: nothing drawn";
}

}  // namespace
