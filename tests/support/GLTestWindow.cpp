/*
 * Keeps one SDL window with an OpenGL context for the whole process, in which a test draws a frame
 * and reads back single pixels. The functions share the window size and the graphics object, so
 * readPixel needs an earlier successful open or beginFrame.
 */
#include "GLTestWindow.h"

#include <GL/gl.h>
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include "GLGraphics.h"

namespace GLTestWindow {
namespace {

bool g_open = false;
int g_width = 0;
int g_height = 0;
GLGraphics* g_graphics = nullptr;

}  // namespace

bool open(int w, int h) {
  // The first size wins: later calls succeed without resizing.
  if (g_open) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // SDL applies these attributes when the video mode is set, so they must come first.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  if (!SDL_SetVideoMode(w, h, 32, SDL_OPENGL)) return false;
  g_width = w;
  g_height = h;
  g_graphics = new GLGraphics();
  g_graphics->initWindow(w, h, 1000);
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
  // OpenGL counts rows from the bottom: in a window 600 high, y = 0 reads row 599.
  glReadPixels(x, g_height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return Color(rgba[0], rgba[1], rgba[2], rgba[3]);
}

int width() { return g_width; }
int height() { return g_height; }

}  // namespace GLTestWindow
