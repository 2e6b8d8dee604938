/*
 * Draws into the SDL surface of a target image, either solid rectangles or parts of other surface
 * images. The surface is fetched anew on each call, and without one the call does nothing.
 */
#include "SDLImageGraphics.h"

#include <SDL/SDL.h>

#include "SDLSurfaceImage.h"

void SDLImageGraphics::fillRect(int16_t x, int16_t y, uint16_t width, uint16_t height, const Color& color) {
  SDL_Surface* surface = target_ ? target_->getSurface() : nullptr;
  if (!surface) return;
  SDL_Rect rect = {x, y, width, height};
  // The fill overwrites the pixels, alpha included; it does not blend.
  SDL_FillRect(surface, &rect, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
}

void SDLImageGraphics::drawImage(int16_t x, int16_t y, Image* source, const UVRect& uv, bool useAlpha) {
  SDL_Surface* surface = target_ ? target_->getSurface() : nullptr;
  // Only images backed by an SDL surface can be blitted, so any other kind fails the cast and
  // draws nothing.
  SDLSurfaceImage* from = dynamic_cast<SDLSurfaceImage*>(source);
  if (!surface || !from || !from->getSurface()) return;
  SDL_Rect src = {static_cast<Sint16>(uv.left), static_cast<Sint16>(uv.top),
                  static_cast<Uint16>(static_cast<int>(uv.right - uv.left)),
                  static_cast<Uint16>(static_cast<int>(uv.bottom - uv.top))};
  SDL_Rect dst = {x, y, src.w, src.h};
  // With SDL_SRCALPHA the blit blends by the source's alpha; without it the pixels are copied as
  // they are. The setting remains on the source surface after the call.
  SDL_SetAlpha(from->getSurface(), useAlpha ? SDL_SRCALPHA : 0, 255);
  SDL_UpperBlit(from->getSurface(), &src, surface, &dst);
}
