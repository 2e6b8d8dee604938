#ifndef KGE_IMAGE_H
#define KGE_IMAGE_H

#include "Color.h"
#include "ReferenceCountable.h"

class ImageGraphics;

// A picture in main memory. Pixel access outside the picture reads transparent black and
// ignores writes.
class Image : public ReferenceCountable {
 public:
  Image() = default;
  virtual ~Image() = default;
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  virtual Image* clone() const = 0;
  virtual bool isTransparentAt(int x, int y) const = 0;
  virtual Color getPixel(int x, int y) const = 0;
  virtual void setPixel(int x, int y, const Color& color) = 0;
  virtual ImageGraphics* getGraphics() = 0;

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }

 protected:
  int width_ = 0;
  int height_ = 0;
};

#endif
