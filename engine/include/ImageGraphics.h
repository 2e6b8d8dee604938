#ifndef KGE_IMAGE_GRAPHICS_H
#define KGE_IMAGE_GRAPHICS_H

#include <cstdint>

#include "Color.h"
#include "UVRect.h"

class Image;

// Draws into an image in memory.
class ImageGraphics {
 public:
  virtual ~ImageGraphics() = default;
  // Replaces the pixels (alpha included), no blending.
  virtual void fillRect(int16_t x, int16_t y, uint16_t width, uint16_t height, const Color& color) = 0;
  // Copies a part of another image; with useAlpha it is blended by its alpha, otherwise
  // copied alpha and all. Clipped to both images.
  virtual void drawImage(int16_t x, int16_t y, Image* source, const UVRect& uv, bool useAlpha) = 0;
};

#endif
