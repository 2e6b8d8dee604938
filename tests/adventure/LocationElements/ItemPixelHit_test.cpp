#include <gtest/gtest.h>

#include <memory>

#include "AssertCapture.h"
#include "GLTestWindow.h"
#include "GLTexture.h"
#include "LocationElements/Item.h"

namespace {

// The sample pictures: Shell.png is 32x32 with an opaque disc of radius 14 about (16, 16);
// Key.png is 40x16 with a ring at x 0..15 and a shaft on rows 6..9.
class ItemPixelHit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GLTestWindow::open(64, 64)) << "needs an X display (xvfb-run)";
    shell_ = std::make_unique<GLTexture>("tests/data/content/Locations/Harbour/Shell.png", nullptr);
    key_ = std::make_unique<GLTexture>("tests/data/content/Locations/Harbour/Key.png", nullptr);
    ASSERT_EQ(32, shell_->getWidth());
    ASSERT_EQ(40, key_->getWidth());
    ASSERT_EQ(16, key_->getHeight());
  }

  static void place(Item& item, int x, int y, Texture* texture) {
    item.setPosition(x, y);
    item.setTexture(texture);
  }

  std::unique_ptr<GLTexture> shell_;
  std::unique_ptr<GLTexture> key_;
};

}  // namespace

TEST_F(ItemPixelHit, acceptsOnlyOpaquePixelsOfThePicture) {
  struct Case {
    int x;
    int y;
    bool hit;
    const char* why;
  };
  // The key stands at (100, 50): picture pixel (px, py) is location point (100 + px, 50 + py).
  const Case cases[] = {
      {100 + 30, 50 + 7, true, "shaft"},
      {100 + 30, 50 + 1, false, "transparent above the shaft"},
      {100 + 8, 50 + 8, false, "the ring's hole"},
      {100 + 1, 50 + 8, true, "left edge of the ring, inside the picture"},
      {100 + 39, 50 + 7, true, "last column of the picture"},
      {100 + 40, 50 + 7, false, "x = x_ + width is outside"},
      {100 + 30, 50 + 16, false, "y = y_ + height is outside"},
      {99, 50 + 8, false, "left of the picture"},
      {100 + 20, 49, false, "above the picture"},
      // Inside the power-of-two canvas (64x16) but outside the 40-pixel picture.
      {100 + 50, 50 + 7, false, "canvas beyond the picture"},
  };
  Item item(nullptr);
  place(item, 100, 50, key_.get());
  for (const Case& c : cases) {
    EXPECT_EQ(c.hit, item.hitTest(c.x, c.y)) << c.why << " (" << c.x << ", " << c.y << ")";
  }
}

TEST_F(ItemPixelHit, roundPictureHasTransparentCorners) {
  Item item(nullptr);
  place(item, 0, 0, shell_.get());
  EXPECT_TRUE(item.hitTest(16, 16));
  EXPECT_TRUE(item.hitTest(16, 3));
  EXPECT_FALSE(item.hitTest(0, 0));
  EXPECT_FALSE(item.hitTest(31, 31));
  EXPECT_FALSE(item.hitTest(-1, 16));
}

TEST_F(ItemPixelHit, clickThroughItemIsNeverHitEvenOnOpaquePixels) {
  Item item(nullptr);
  place(item, 0, 0, shell_.get());
  item.setClickThrough(true);
  EXPECT_FALSE(item.hitTest(16, 16));
  item.setClickThrough(false);
  item.setTexture(nullptr);
  EXPECT_FALSE(item.hitTest(16, 16));
}

TEST_F(ItemPixelHit, hitTestIgnoresTheFlags) {
  // Visibility is the router's business: a hidden, disabled item still answers by pixel.
  Item item(nullptr);
  place(item, 0, 0, shell_.get());
  item.setEnabled(false);
  item.setVisible(false);
  EXPECT_TRUE(item.hitTest(16, 16));
}
