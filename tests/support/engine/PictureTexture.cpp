/*
 * Fills the texture's image and size fields from a file or from memory, without OpenGL.
 */
#include "PictureTexture.h"

#include <SDL_image.h>

#include "Image.h"
#include "SDLSurfaceImage.h"

PictureTexture::PictureTexture(const std::string& path) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  // An unreadable file leaves loaded_ unset here.
  if (!surface) return;
  image_ = new SDLSurfaceImage(surface);
  width_ = textureWidth_ = surface->w;
  height_ = textureHeight_ = surface->h;
  loaded_ = true;
}

PictureTexture::PictureTexture(Image* image, int width, int height) {
  image_ = image;
  width_ = width;
  height_ = height;
  textureWidth_ = image ? image->getWidth() : 0;
  textureHeight_ = image ? image->getHeight() : 0;
  loaded_ = true;
}

// Sizes and loaded_ stay, so layout still works; a second call is harmless.
void PictureTexture::dropImage() {
  delete image_;
  image_ = nullptr;
}
