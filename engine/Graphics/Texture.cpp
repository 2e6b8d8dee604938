#include "Texture.h"

#include "Assert.h"
#include "Image.h"

Texture::~Texture() { delete image_; }

Image* Texture::getImage() const {
  // The canvas is a cache of the file: making it again leaves the texture as it was.
  const_cast<Texture*>(this)->keepImage();
  KGE_ASSERT(image_ != NULL && "NULL pointer access!!!");
  return image_;
}
