/*
 * Keeps one OpenGL window for the whole process in namespace-level state and reads its pixels back
 * for tests. open() creates window and renderer once, beginFrame() opens on demand and clears,
 * then the test draws and reads the back buffer. Nothing here swaps buffers, so reading must
 * follow the drawing in the same frame.
 */
#include "GLTestWindow.h"

#include <GL/gl.h>
#include <SDL/SDL.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "GLGraphics.h"

namespace GLTestWindow {
namespace {

bool g_open = false;
int g_width = 0;
int g_height = 0;
GLGraphics* g_graphics = nullptr;

}  // namespace

// Gives up at the fifth failure, after four pauses of 200 ms.
bool startVideo() {
  int attempt = 0;
  while (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "GLTestWindow: SDL video: %s\n", SDL_GetError());
    if (++attempt == 5) return false;
    SDL_Delay(200);
  }
  return true;
}

bool open(int w, int h) {
  // The first size wins: open(640, 480) after a 1024 x 768 window returns true and changes
  // nothing.
  if (g_open) return true;
  if (!startVideo()) return false;
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  if (!SDL_SetVideoMode(w, h, 32, SDL_OPENGL)) {
    std::fprintf(stderr, "GLTestWindow: no %dx%d OpenGL window: %s\n", w, h, SDL_GetError());
    return false;
  }
  g_width = w;
  g_height = h;
  g_graphics = new GLGraphics();
  g_graphics->initWindow(w, h, 1000);
  // Set last, so a failed attempt leaves it false and the next call tries again.
  g_open = true;
  return true;
}

GLGraphics* beginFrame() {
  if (!open()) return nullptr;
  g_graphics->initWindow(g_width, g_height, 1000);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  g_graphics->loadIdentity();
  return g_graphics;
}

Color readPixel(int x, int y) {
  unsigned char rgba[4] = {0, 0, 0, 0};
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL counts rows from the bottom: in a 768-pixel window, y = 0 reads row 767.
  glReadPixels(x, g_height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return Color(rgba[0], rgba[1], rgba[2], rgba[3]);
}

std::vector<Color> readPixels(int x, int y, int w, int h) {
  std::vector<Color> block;
  if (w <= 0 || h <= 0) return block;
  std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL wants the block's lowest row: y = 10, h = 20 in a height of 768 starts at 738.
  glReadPixels(x, g_height - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  block.reserve(static_cast<size_t>(w) * h);
  // GL's rows run bottom-up.
  for (int row = h - 1; row >= 0; --row) {
    const unsigned char* p = &rgba[static_cast<size_t>(row) * w * 4];
    for (int col = 0; col < w; ++col, p += 4) block.push_back(Color(p[0], p[1], p[2], p[3]));
  }
  return block;
}

bool saveScreenshot(const std::string& fileName) {
  const char* folder = std::getenv("KGE_TEST_OUTPUT");
  if (!folder || !*folder || !g_open) return false;
  const std::string base(folder);
  // Makes each parent in turn, starting past a leading slash: "/tmp/a/b" gives "/tmp", then
  // "/tmp/a". Results are ignored because existing folders fail too; a missing folder shows up
  // when the BMP is saved.
  for (size_t slash = base.find('/', 1); slash != std::string::npos; slash = base.find('/', slash + 1)) {
    mkdir(base.substr(0, slash).c_str(), 0755);
  }
  mkdir(base.c_str(), 0755);
  std::vector<Color> pixels = readPixels(0, 0, g_width, g_height);
  SDL_Surface* surface =
      SDL_CreateRGBSurface(SDL_SWSURFACE, g_width, g_height, 24, 0x0000FF, 0x00FF00, 0xFF0000, 0);
  if (!surface) return false;
  for (int y = 0; y < g_height; ++y) {
    // Step by pitch, not width * 3, because SDL may pad rows.
    unsigned char* row = static_cast<unsigned char*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < g_width; ++x) {
      const Color& c = pixels[static_cast<size_t>(y) * g_width + x];
      row[x * 3] = c.r;
      row[x * 3 + 1] = c.g;
      row[x * 3 + 2] = c.b;
    }
  }
  const std::string path = base + "/" + fileName;
  const bool written = SDL_SaveBMP(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return written;
}

int width() { return g_width; }
int height() { return g_height; }

::testing::AssertionResult near(const Color& got, const Color& want, int tolerance) {
  auto d = [](int a, int b) { return a > b ? a - b : b - a; };
  // Alpha is not compared. With tolerance 8, 247 matches 255 and 246 does not.
  if (d(got.r, want.r) <= tolerance && d(got.g, want.g) <= tolerance && d(got.b, want.b) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << int(got.r) << "," << int(got.g) << "," << int(got.b) << " instead of "
                                       << int(want.r) << "," << int(want.g) << "," << int(want.b);
}

}  // namespace GLTestWindow
