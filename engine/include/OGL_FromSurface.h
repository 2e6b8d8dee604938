#ifndef KGE_OGL_FROM_SURFACE_H
#define KGE_OGL_FROM_SURFACE_H

struct SDL_Surface;

// What OGL_FromSurface returns; the caller deletes it once read.
struct OGL_TextureInfo {
  unsigned name = 0;
  unsigned format = 0;  // GL_RGBA or GL_RGB
  int textureWidth = 0;
  int textureHeight = 0;
  int surfaceWidth = 0;
  int surfaceHeight = 0;
};

// Uploads a surface as a GL texture (converting it to RGBA when its format or size does not
// fit); null with SDL's error text set on failure.
OGL_TextureInfo* OGL_FromSurface(SDL_Surface* surface);

// A new zero-filled 32-bit surface (bytes R, G, B, A) of the given size with the source
// blitted to its top-left corner; null on failure.
SDL_Surface* OGL_ConvertToRGBA(SDL_Surface* source, int width, int height);

#endif
