#ifndef KGE_SDL_IMAGE_GRAPHICS_H
#define KGE_SDL_IMAGE_GRAPHICS_H

#include "ImageGraphics.h"

class SDLSurfaceImage;

// Draws into an SDLSurfaceImage with SDL's fill and blit.
class SDLImageGraphics : public ImageGraphics {
 public:
  explicit SDLImageGraphics(SDLSurfaceImage* target) : target_(target) {}
  void fillRect(int16_t x, int16_t y, uint16_t width, uint16_t height, const Color& color) override;
  void drawImage(int16_t x, int16_t y, Image* source, const UVRect& uv, bool useAlpha) override;

 private:
  SDLSurfaceImage* target_;  // not owned: the image owns its graphics
};

#endif
