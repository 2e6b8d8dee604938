#include "Texture.h"

#include "Assert.h"
#include "Image.h"

Texture::~Texture() { delete image_; }

Image* Texture::getImage() const {
  KGE_ASSERT(image_ != NULL && "NULL pointer access!!!");
  return image_;
}
