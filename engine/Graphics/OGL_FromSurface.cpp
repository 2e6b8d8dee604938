/*
 * Turns an SDL surface into an OpenGL texture. OGL_FromSurface checks whether the pixel layout can
 * be uploaded directly, then looks for a size the driver accepts. If layout or size has to change,
 * OGL_ConvertToRGBA copies the surface onto an RGBA canvas and createTexture uploads that;
 * otherwise the surface itself is uploaded. A GL context must be current, and OGL_FromSurface
 * reports failure as null with the reason in SDL's error string.
 */
#include "OGL_FromSurface.h"

#include <GL/gl.h>
#include <SDL/SDL.h>

#include <cstring>
#include <vector>

namespace {

// On a little-endian machine these masks place the bytes in memory as red, green, blue, alpha,
// which is the order GL reads for GL_RGBA with GL_UNSIGNED_BYTE.
const Uint32 kRed = 0x000000FF;
const Uint32 kGreen = 0x0000FF00;
const Uint32 kBlue = 0x00FF0000;
const Uint32 kAlpha = 0xFF000000;

bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// Finds the highest set bit and goes one above it: 100 has its top bit at position 6, so the
// result is 1 << 7 = 128. A power of two comes back unchanged.
int nextPowerOfTwo(int v) {
  if (isPowerOfTwo(v)) return v;
  int highest = 0;
  for (int bits = v; bits > 1; bits >>= 1) ++highest;
  return 1 << (highest + 1);
}

// A proxy upload stores no image: the driver only tests the request, and reports a width of 0 if
// it can't take it.
bool fits(GLenum format, int width, int height) {
  glTexImage2D(GL_PROXY_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
  GLint got = 0;
  glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &got);
  return got != 0;
}

OGL_TextureInfo* createTexture(SDL_Surface* surface, GLenum format) {
  OGL_TextureInfo* info = new OGL_TextureInfo();
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // GL steps from row to row in whole pixels, but an SDL pitch is rounded up to 4 bytes, so
  // rows of 3-byte pixels may end in padding that no row length can express: those rows
  // are packed tightly first.
  const int bpp = surface->format->BytesPerPixel;
  const int rowBytes = surface->w * bpp;
  const Uint8* pixels = static_cast<const Uint8*>(surface->pixels);
  std::vector<Uint8> packed;
  // Rows are described exactly by the row length or by packing, so GL must not add its default
  // rounding to 4 bytes on top.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (surface->pitch == rowBytes || bpp <= 0) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  } else if (surface->pitch % bpp == 0) {
    // The row length counts pixels, not bytes: a pitch of 512 at 4 bytes per pixel gives 128.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, surface->pitch / bpp);
  } else {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    packed.resize(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(surface->h));
    for (int y = 0; y < surface->h; ++y) {
      std::memcpy(&packed[static_cast<std::size_t>(y) * rowBytes], pixels + y * surface->pitch,
                  static_cast<std::size_t>(rowBytes));
    }
    pixels = packed.data();
  }
  // The byte count doubles as the internal format, since GL accepts the plain component counts 3
  // and 4 there.
  glTexImage2D(GL_TEXTURE_2D, 0, bpp, surface->w, surface->h, 0, format, GL_UNSIGNED_BYTE, pixels);
  // Unpack settings belong to the context, not to the texture, so GL's defaults are put back for
  // later uploads.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (locked) SDL_UnlockSurface(surface);
  info->name = name;
  info->format = format;
  info->textureWidth = surface->w;
  info->textureHeight = surface->h;
  info->surfaceWidth = surface->w;
  info->surfaceHeight = surface->h;
  return info;
}

}  // namespace

// The source keeps its own size and lands in the top left corner: what exceeds the canvas is
// clipped, and uncovered canvas stays transparent. The caller owns the result and frees it with
// SDL_FreeSurface.
SDL_Surface* OGL_ConvertToRGBA(SDL_Surface* source, int width, int height) {
  if (!source || width <= 0 || height <= 0) return nullptr;
  SDL_Surface* canvas =
      SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, width, height, 32, kRed, kGreen, kBlue, kAlpha);
  if (!canvas) return nullptr;
  SDL_FillRect(canvas, nullptr, 0);
  SDL_Rect where = {0, 0, static_cast<Uint16>(source->w), static_cast<Uint16>(source->h)};
  SDL_BlitSurface(source, nullptr, canvas, &where);
  return canvas;
}

OGL_TextureInfo* OGL_FromSurface(SDL_Surface* surface) {
  if (!surface) {
    SDL_SetError("SDL_oglblit: Surface passed to OGL_FromSurface is NULL.");
    return nullptr;
  }
  const SDL_PixelFormat* f = surface->format;
  GLenum format = 0;
  if (f->BytesPerPixel == 4 && f->Rmask == kRed && f->Gmask == kGreen && f->Bmask == kBlue && f->Amask == kAlpha) {
    format = GL_RGBA;
  } else if (f->BytesPerPixel == 3 && f->Rmask == kRed && f->Gmask == kGreen && f->Bmask == kBlue) {
    format = GL_RGB;
  }
  const bool matched = format != 0;
  // Any other layout will be converted to RGBA, so the size tests below must already ask for that
  // format.
  if (!matched) format = GL_RGBA;

  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  int width = surface->w;
  int height = surface->h;
  bool changed = false;
  if (maxSize > 0 && width > maxSize) {
    width = maxSize;
    changed = true;
  }
  if (maxSize > 0 && height > maxSize) {
    height = maxSize;
    changed = true;
  }
  // A driver that refuses the plain size gets a second try with powers of two, capped at its
  // maximum: 100 x 60 becomes 128 x 64. Zero in both marks that no size worked.
  if (!fits(format, width, height)) {
    width = nextPowerOfTwo(width);
    height = nextPowerOfTwo(height);
    if (maxSize > 0 && width > maxSize) width = maxSize;
    if (maxSize > 0 && height > maxSize) height = maxSize;
    changed = true;
    if (!fits(format, width, height)) width = height = 0;
  }
  if (width == 0 || height == 0) {
    SDL_SetError("SDL_oglblit: Couldn't find a suitable texture size for the given surface.");
    return nullptr;
  }

  OGL_TextureInfo* info = nullptr;
  if (!matched || changed) {
    // Copied as it is: with its per-surface alpha on, the blit would blend onto the empty
    // canvas and keep the canvas's zero alpha.
    const Uint32 alphaFlags = surface->flags & (SDL_SRCALPHA | SDL_RLEACCELOK);
    const Uint8 alphaValue = surface->format->alpha;
    SDL_SetAlpha(surface, 0, 0);
    SDL_Surface* converted = OGL_ConvertToRGBA(surface, width, height);
    // Restored before the result is checked, so the caller's surface gets its alpha settings back
    // even when the copy failed.
    SDL_SetAlpha(surface, alphaFlags, alphaValue);
    if (!converted) {
      SDL_SetError("SDL_oglblit: Couldn't copy an unsupported surface to an RGBA surface.");
      return nullptr;
    }
    info = createTexture(converted, GL_RGBA);
    if (!info) {
      SDL_SetError(
          "SDL_oglblit: Couldn't perform a surface to texture conversion, even though the given surface seems "
          "compatible.");
    }
    SDL_FreeSurface(converted);
  } else {
    info = createTexture(surface, format);
  }
  if (!info) SDL_SetError("SDL_oglblit: Unknown error while converting surface to texture.");
  return info;
}
