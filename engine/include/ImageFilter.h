#ifndef KGE_IMAGE_FILTER_H
#define KGE_IMAGE_FILTER_H

#include "ReferenceCountable.h"

class Image;

// Changes an image's pixels in place before it is uploaded.
class ImageFilter : public ReferenceCountable {
 public:
  virtual ~ImageFilter() = default;
  virtual void apply(Image* image) = 0;
};

// White with the pixel's brightness as alpha: (R + G + B) * 0.3333 (white gives 254).
class IntensityAsAlphaImageFilter : public ImageFilter {
 public:
  void apply(Image* image) override;
};

#endif
