/*
 * Keeps an image in an SDL surface that is loaded from a file, taken over from the caller or
 * created blank, and gives access to single pixels. The object owns the surface and the
 * SDLImageGraphics helper that draws into it, and frees both. It may also exist without a surface,
 * for instance after a failed load: reads then give transparent pixels, writes are ignored and
 * clone returns another image without one. width_ and height_ copy the surface's size and serve as
 * bounds for pixel access.
 */
#include "SDLSurfaceImage.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include "Log.h"
#include "SDLImageGraphics.h"

SDLSurfaceImage::SDLSurfaceImage(const char* path) : graphics_(new SDLImageGraphics(this)) {
  surface_ = path ? IMG_Load(path) : nullptr;
  if (!surface_) {
    Log().error() << "SDLSurfaceImage: cannot load " << (path ? path : "(null)") << ": " << IMG_GetError();
    return;
  }
  width_ = surface_->w;
  height_ = surface_->h;
}

// Takes ownership: the destructor frees the surface, so the caller must not. Null is accepted and
// gives an image without a surface.
SDLSurfaceImage::SDLSurfaceImage(SDL_Surface* surface) : surface_(surface), graphics_(new SDLImageGraphics(this)) {
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
  }
}

SDLSurfaceImage::SDLSurfaceImage(int width, int height) : graphics_(new SDLImageGraphics(this)) {
  if (width > 0 && height > 0) {
    surface_ = SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, width, height, 32, 0x000000FF, 0x0000FF00,
                                    0x00FF0000, 0xFF000000);
  }
  if (surface_) {
    // Zero means alpha 0 under these masks, so a new image starts fully transparent.
    SDL_FillRect(surface_, nullptr, 0);
    width_ = surface_->w;
    height_ = surface_->h;
  }
}

SDLSurfaceImage::SDLSurfaceImage() : graphics_(new SDLImageGraphics(this)) {}

SDLSurfaceImage::~SDLSurfaceImage() {
  if (surface_) SDL_FreeSurface(surface_);
  delete graphics_;
}

Image* SDLSurfaceImage::clone() const {
  if (!surface_) return new SDLSurfaceImage();
  const SDL_PixelFormat* f = surface_->format;
  SDL_Surface* copy = SDL_CreateRGBSurface(surface_->flags, surface_->w, surface_->h, f->BitsPerPixel, f->Rmask,
                                           f->Gmask, f->Bmask, f->Amask);
  if (copy) {
    // A copy takes the pixels as they are: blending over the empty copy would lose them.
    Uint32 flags = surface_->flags & (SDL_SRCALPHA | SDL_RLEACCELOK);
    Uint8 alpha = surface_->format->alpha;
    SDL_SetAlpha(surface_, 0, 0);
    SDL_UpperBlit(surface_, nullptr, copy, nullptr);
    SDL_SetAlpha(surface_, flags, alpha);
  }
  // If the copy could not be created, the constructor accepts the null and the clone simply has no
  // surface.
  return new SDLSurfaceImage(copy);
}

bool SDLSurfaceImage::isTransparentAt(int x, int y) const { return getPixel(x, y).a == 0; }

Color SDLSurfaceImage::getPixel(int x, int y) const {
  // Outside the picture (or without one) is transparent: hit tests may ask anywhere.
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0, 0, 0, 0);
  bool locked = SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) == 0;
  const int bpp = surface_->format->BytesPerPixel;
  // Rows are stepped by pitch because they may end in padding: 5 pixels of 3 bytes take 15 bytes,
  // but the pitch is 16.
  const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * bpp;
  Uint32 value = 0;
  switch (bpp) {
    case 1: value = *p; break;
    case 2: value = *reinterpret_cast<const Uint16*>(p); break;
    // No integer type has three bytes, so the value is put together low byte first, the same order
    // setPixel writes: 0x10, 0x20, 0x30 gives 0x302010.
    case 3: value = p[0] | (p[1] << 8) | (p[2] << 16); break;
    case 4: value = *reinterpret_cast<const Uint32*>(p); break;
    default: value = 0;
  }
  Uint8 r = 0, g = 0, b = 0, a = 0;
  // For a format without an alpha channel SDL reports 255, so isTransparentAt is false everywhere
  // inside such a picture.
  SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
  if (locked) SDL_UnlockSurface(surface_);
  return Color(r, g, b, a);
}

void SDLSurfaceImage::setPixel(int x, int y, const Color& color) {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Packs the color into the surface's own format, so precision may be lost: a palette surface
  // gets the closest entry, and a format without alpha drops that value.
  Uint32 value = SDL_MapRGBA(surface_->format, color.r, color.g, color.b, color.a);
  const int bpp = surface_->format->BytesPerPixel;
  Uint8* p = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch + x * bpp;
  switch (bpp) {
    case 1: *p = static_cast<Uint8>(value); break;
    case 2: *reinterpret_cast<Uint16*>(p) = static_cast<Uint16>(value); break;
    case 3:
      p[0] = value & 0xFF;
      p[1] = (value >> 8) & 0xFF;
      p[2] = (value >> 16) & 0xFF;
      break;
    case 4: *reinterpret_cast<Uint32*>(p) = value; break;
    default: break;
  }
}

ImageGraphics* SDLSurfaceImage::getGraphics() { return graphics_; }
