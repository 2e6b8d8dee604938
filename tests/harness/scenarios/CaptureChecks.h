#ifndef KGE_HARNESS_CAPTURE_CHECKS_H
#define KGE_HARNESS_CAPTURE_CHECKS_H

// Pixel and picture helpers of the dialog scenarios. Header only: every .cpp file in this
// folder is a scenario of its own.

#include <SDL/SDL.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace capture_checks {

// Whether the pixel is within tolerance of (r, g, b) in every channel; prints both, so a
// failed run shows what was drawn.
inline bool near(const SDL_Color& c, int r, int g, int b, int tolerance) {
  std::printf("[harness] pixel %d %d %d, expected about %d %d %d\n", c.r, c.g, c.b, r, g, b);
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

// Writes the captured frame (RGBA rows, top first) as a BMP file named name into the test
// output folder.
inline bool saveCapture(const std::vector<unsigned char>& pixels, int width, int height, const std::string& name) {
  if (pixels.size() < static_cast<size_t>(width) * height * 4) return false;
  const char* folder = std::getenv("KGE_TEST_OUTPUT");
  std::string path = folder ? folder : ".";
  mkdir(path.c_str(), 0755);
  path += "/" + name;
  std::vector<unsigned char> copy(pixels.begin(), pixels.end());
  SDL_Surface* surface = SDL_CreateRGBSurfaceFrom(copy.data(), width, height, 32, width * 4, 0x000000FF, 0x0000FF00,
                                                  0x00FF0000, 0);
  if (!surface) return false;
  const bool written = SDL_SaveBMP(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  std::printf("[harness] captured picture: %s\n", path.c_str());
  return written;
}

}  // namespace capture_checks

#endif
