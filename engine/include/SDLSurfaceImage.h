#ifndef KGE_SDL_SURFACE_IMAGE_H
#define KGE_SDL_SURFACE_IMAGE_H

#include "Image.h"

class SDLImageGraphics;
struct SDL_Surface;

// An image on an SDL software surface.
class SDLSurfaceImage : public Image {
 public:
  // IMG_Load of the file; an empty image (and an ERROR) when it cannot be loaded.
  explicit SDLSurfaceImage(const char* path);
  // Takes ownership of the surface (may be null: an empty image).
  explicit SDLSurfaceImage(SDL_Surface* surface);
  // 32-bit RGBA (bytes R, G, B, A), all zero.
  SDLSurfaceImage(int width, int height);
  SDLSurfaceImage();
  ~SDLSurfaceImage() override;

  Image* clone() const override;
  bool isTransparentAt(int x, int y) const override;
  Color getPixel(int x, int y) const override;
  void setPixel(int x, int y, const Color& color) override;
  ImageGraphics* getGraphics() override;

  SDL_Surface* getSurface() const { return surface_; }

 private:
  SDL_Surface* surface_ = nullptr;       // owned
  SDLImageGraphics* graphics_ = nullptr;  // owned
};

#endif
