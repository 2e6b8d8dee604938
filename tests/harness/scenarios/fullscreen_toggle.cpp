// Alt+Return switches to full screen and back. Every GL object goes through release and
// reload (the application's registry, the screens' own), and the textures still draw
// their pictures afterwards. The screens see no key record for the press, only its release.
#include <string>

#include "Color.h"
#include "GLTexture.h"
#include "Graphics.h"
#include "EngineTestApp.h"
#include "Harness.h"
#include "ResourceManager.h"
#include "SDLSurfaceImage.h"
#include "Scenario.h"
#include "TestScreen.h"

namespace {

// Toggles full screen twice and checks after each switch that two textures still show their
// colours. One texture is registered with the screen and the other with the application, so a
// picture vouches for each registry's reload. The helpers build a plain 32x32 texture, compare
// pixels of a captured frame, and read the order of the switch from the log.
Texture* solidTexture(const Color& colour) {
  auto* image = new SDLSurfaceImage(32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) image->setPixel(x, y, colour);
  }
  return new GLTexture(image, nullptr);
}

// The points follow from where the textures are drawn: a 32x32 picture at 100,100 has its middle
// at 116,116, and the one at 300,100 at 316,116. The point 500,500 lies outside both and shows the
// fill.
void checkTexturesDraw(Harness& harness, const std::string& when) {
  harness.captureFrame();
  harness.expect(harness.capturedPixelIs(116, 116, 250, 120, 10), "the screen's texture draws " + when);
  harness.expect(harness.capturedPixelIs(316, 116, 20, 160, 240), "the application's texture draws " + when);
  harness.expect(harness.capturedPixelIs(500, 500, 40, 40, 40), "the screen's fill draws " + when);
}

// firstLine is the log's length before the key press, so the second switch cannot be satisfied by
// lines of the first.
void checkSwitch(Harness& harness, bool fullscreen, int firstLine) {
  HarnessLog& log = harness.log();
  const std::string mode = fullscreen ? "1" : "0";
  const int before = log.find("app: before video mode change fullscreen=" + mode, firstLine);
  const int release = log.find("desk: release gl", firstLine);
  const int reload = log.find("desk: reload gl", firstLine);
  const int after = log.find("app: after video mode change 800x600 fullscreen=" + mode, firstLine);
  harness.expect(harness.app().isFullscreen() == fullscreen, std::string("the window is ") + (fullscreen ? "full screen" : "a window"));
  // A missing line gives a negative index. Requiring the first to be found and each next one to be
  // greater therefore proves that all four are present and in order.
  harness.expect(before >= 0 && release > before && reload > release && after > reload,
                 "before the change, release, reload, after the change, in that order");
  harness.expect(log.count("desk: key down sym=13") == 0, "the screen got no key record for Alt+Return");
}

}  // namespace

KGE_HARNESS_SCENARIO(fullscreen_toggle) {
  HarnessLog& log = harness.log();
  EngineTestApp& app = harness.engineApp();
  auto* screen = new TestScreen("desk", log, Color(40, 40, 40, 255));
  screen->getResourceManager()->addTexture("orange", solidTexture(Color(250, 120, 10, 255)));
  app.getResourceManager()->addTexture("blue", solidTexture(Color(20, 160, 240, 255)));
  // Both textures are looked up by name on each draw, so no texture pointer is kept across a
  // switch.
  screen->setDraw([screen](Graphics* graphics) {
    graphics->drawTexture(100, 100, screen->getResourceManager()->getTexture("orange"), Color::white);
    graphics->drawTexture(300, 100, g_app->getResourceManager()->getTexture("blue"), Color::white);
  });
  app.pushScreen(screen);
  harness.runUntil(50);
  checkTexturesDraw(harness, "in the window");

  int firstLine = static_cast<int>(log.lines().size());
  harness.keyPress(harness.now() + 10, SDLK_RETURN, KMOD_LALT, 13);
  harness.runUntil(harness.now() + 100);
  checkSwitch(harness, true, firstLine);
  harness.expect(log.count("desk: key up sym=13") == 1, "the screen got the release of Return");
  checkTexturesDraw(harness, "in full screen");

  firstLine = static_cast<int>(log.lines().size());
  // The way back uses the right Alt key, so both Alt keys are covered.
  harness.keyPress(harness.now() + 10, SDLK_RETURN, KMOD_RALT, 13);
  harness.runUntil(harness.now() + 100);
  checkSwitch(harness, false, firstLine);
  checkTexturesDraw(harness, "back in the window");
}
