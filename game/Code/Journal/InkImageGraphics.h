#ifndef KRV_JOURNAL_INK_IMAGE_GRAPHICS_H
#define KRV_JOURNAL_INK_IMAGE_GRAPHICS_H

#include "Color.h"
#include "ImageGraphics.h"

class Image;

// Draws into an image with every copied picture turned into one ink colour: each source
// pixel's alpha lays the ink over the target. Fonts copy their glyph pages in the pages'
// own colours, so this is how journal text gets its colour on a page canvas.
class InkImageGraphics : public ImageGraphics {
 public:
  InkImageGraphics(Image* target, const Color& ink) : target_(target), ink_(ink) {}

  void fillRect(int16_t x, int16_t y, uint16_t width, uint16_t height, const Color& color) override;
  // Blends whatever useAlpha says: ink over the target, by source alpha times ink alpha.
  void drawImage(int16_t x, int16_t y, Image* source, const UVRect& uv, bool useAlpha) override;

 private:
  Image* target_;  // not owned
  Color ink_;
};

#endif
