// F8 (with or without modifiers) writes ScrShot1.bmp, then ScrShot2.bmp, into the
// screenshot folder under the user's data folder, each with the picture of its frame.
#include <SDL/SDL.h>

#include <cstdio>
#include <string>

#include "Color.h"
#include "Graphics.h"
#include "EngineTestApp.h"
#include "Harness.h"
#include "Scenario.h"
#include "TestScreen.h"

namespace {

// Loads the file and compares one pixel exactly, with no tolerance. A file that won't load or
// convert gives false and leaves width as it was; otherwise width is set even when the colours
// differ. The caller must keep x and y inside the picture.
bool bmpPixelIs(const std::string& path, int x, int y, int r, int g, int b, int& width) {
  SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
  if (!loaded) return false;
  SDL_PixelFormat format = {};
  format.BitsPerPixel = 32;
  format.BytesPerPixel = 4;
  // With these masks red is the lowest byte of a pixel on a little-endian machine, so after the
  // conversion bytes 0, 1 and 2 read as red, green and blue whatever layout the BMP had.
  format.Rmask = 0x000000FF;
  format.Gmask = 0x0000FF00;
  format.Bmask = 0x00FF0000;
  format.Rshift = 0;
  format.Gshift = 8;
  format.Bshift = 16;
  SDL_Surface* rgba = SDL_ConvertSurface(loaded, &format, SDL_SWSURFACE);
  SDL_FreeSurface(loaded);
  if (!rgba) return false;
  width = rgba->w;
  // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond its width times 4.
  const Uint8* pixel = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
  const bool same = pixel[0] == r && pixel[1] == g && pixel[2] == b;
  std::printf("[harness] %s (%d, %d) = %d %d %d\n", path.c_str(), x, y, pixel[0], pixel[1], pixel[2]);
  SDL_FreeSurface(rgba);
  return same;
}

bool exists(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file) std::fclose(file);
  return file != nullptr;
}

}  // namespace

KGE_HARNESS_SCENARIO(screenshot) {
  HarnessLog& log = harness.log();
  EngineTestApp& app = harness.engineApp();
  const std::string folder = app.getScreenshotFolder();
  // Leftovers of an earlier run would shift the numbering or satisfy the checks below; number 3
  // goes too, since its absence is checked at the end.
  for (int n = 1; n <= 3; ++n) std::remove((folder + "ScrShot" + std::to_string(n) + ".bmp").c_str());

  auto* screen = new TestScreen("picture", log, Color(10, 200, 30, 255));
  // A yellow band along the top tells whether the rows came out the right way up.
  screen->setDraw([](Graphics* graphics) { graphics->fillRect(0, 0, 800, 40, Color(255, 255, 0, 255)); });
  app.pushScreen(screen);
  harness.runUntil(50);

  harness.keyPress(60, SDLK_F8, KMOD_LCTRL);
  harness.runUntil(120);
  harness.expect(!log.contains("picture: key down sym=" + std::to_string(SDLK_F8)), "F8 is not handed to the screens");
  harness.expect(log.contains("picture: key up sym=" + std::to_string(SDLK_F8)), "its release is");
  int width = 0;
  harness.expect(exists(folder + "ScrShot1.bmp"), "the first screenshot is ScrShot1.bmp in " + folder);
  harness.expect(bmpPixelIs(folder + "ScrShot1.bmp", 400, 300, 10, 200, 30, width), "it holds the frame's colour");
  harness.expect(width == harness.width(), "it is as wide as the window");
  // Row 20 lies inside the 40-row yellow band and row 300 below it, so a picture stored upside
  // down would show the green fill here.
  harness.expect(bmpPixelIs(folder + "ScrShot1.bmp", 400, 20, 255, 255, 0, width), "its first row is the window's top");

  // The fill changes before the second press, so a picture of a stale frame would still hold the
  // old green.
  screen->setFill(Color(200, 40, 90, 255));
  harness.keyPress(150, SDLK_F8);
  harness.runUntil(250);
  harness.expect(exists(folder + "ScrShot2.bmp"), "the second screenshot is ScrShot2.bmp");
  harness.expect(bmpPixelIs(folder + "ScrShot2.bmp", 10, 590, 200, 40, 90, width), "it holds the new frame's colour");
  harness.expect(!exists(folder + "ScrShot3.bmp"), "no third file was written");
}
