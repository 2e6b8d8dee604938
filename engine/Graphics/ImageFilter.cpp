/*
 * Rewrites an image in place as white pixels whose alpha is roughly the mean of the old red, green
 * and blue: full white gives 765 * 0.3333, truncated to 254.
 */
#include "ImageFilter.h"

#include "Image.h"

void IntensityAsAlphaImageFilter::apply(Image* image) {
  if (!image) return;
  const float factor = 0.3333f;
  for (int y = 0; y < image->getHeight(); ++y) {
    for (int x = 0; x < image->getWidth(); ++x) {
      Color c = image->getPixel(x, y);
      float a = (static_cast<float>(c.r) + c.g + c.b) * factor;
      if (a > 255.0f) a = 255.0f;
      image->setPixel(x, y, Color(255, 255, 255, static_cast<uint8_t>(a)));
    }
  }
}
