/*
 * Recolours pictures while copying them into an image: it reads only their alpha and mixes the ink
 * into the target pixel by pixel in software.
 */
#include "Journal/InkImageGraphics.h"

#include "Image.h"
#include "UVRect.h"

namespace {

// Adding 127, half of 255, rounds to the nearest value instead of down: 3 over 0 at alpha 128
// gives 511 / 255 = 2, not 384 / 255 = 1.
uint8_t blend(int over, int under, int alpha) {
  return static_cast<uint8_t>((over * alpha + under * (255 - alpha) + 127) / 255);
}

}  // namespace

void InkImageGraphics::fillRect(int16_t x, int16_t y, uint16_t width, uint16_t height, const Color& color) {
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) target_->setPixel(column, row, color);
  }
}

void InkImageGraphics::drawImage(int16_t x, int16_t y, Image* source, const UVRect& uv, bool useAlpha) {
  (void)useAlpha;
  if (!source || !target_) return;
  const int left = static_cast<int>(uv.left), top = static_cast<int>(uv.top);
  const int width = static_cast<int>(uv.right - uv.left), height = static_cast<int>(uv.bottom - uv.top);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const int alpha = source->getPixel(left + column, top + row).a * ink_.a / 255;
      if (alpha == 0) continue;
      const int tx = x + column, ty = y + row;
      const Color under = target_->getPixel(tx, ty);
      // Coverage adds up without passing 255: alpha 128 over an under.a of 128 gives 128 + 128 *
      // 127 / 255 = 191.
      const uint8_t outAlpha = static_cast<uint8_t>(alpha + under.a * (255 - alpha) / 255);
      target_->setPixel(tx, ty, Color(blend(ink_.r, under.r, alpha), blend(ink_.g, under.g, alpha),
                                      blend(ink_.b, under.b, alpha), outAlpha));
    }
  }
}
