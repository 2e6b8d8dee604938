// A plain scene whose way out leads to an id the journey cannot make goes back to the
// main menu instead of leaving the player stuck.
#include "Adventure/Locations/PlainWorldLocation.h"
#include "ApplicationConfig.h"
#include "GameStart.h"
#include "Harness.h"
#include "Menus/MainMenu.h"
#include "MyApp.h"
#include "Scenario.h"

namespace {

bool mainMenuShown(SDLGameApp& app) {
  for (GameState* screen : app.getScreens()) {
    if (dynamic_cast<MainMenu*>(screen)) return true;
  }
  return false;
}

bool plainSceneShown(SDLGameApp& app) {
  for (GameState* screen : app.getScreens()) {
    if (dynamic_cast<PlainWorldLocation*>(screen)) return true;
  }
  return false;
}

}  // namespace

KGE_HARNESS_GAME_SCENARIO(game_dead_end) {
  SDLGameApp& app = harness.app();
  GameStart::skipLogos(harness);
  while (app.topScreen()) app.popScreen();
  harness.frame();

  auto* scene = new PlainWorldLocation(1);
  scene->loadFromXml("tests/data/game/dead_end.xml");
  app.pushScreen(scene);
  harness.runUntil(harness.now() + 200);
  harness.expect(plainSceneShown(app) && !mainMenuShown(app), "the plain scene shows");

  // The area's middle, in window coordinates.
  ApplicationConfig* config = ApplicationConfig::getSingleton();
  const int x = 650 + config->getOffsetX();
  const int y = 350 + config->getOffsetY();
  harness.mouseMove(harness.now() + 10, x, y);
  harness.click(harness.now() + 50, x, y);
  harness.runUntil(harness.now() + 500);
  harness.expect(!plainSceneShown(app), "the scene has left");
  harness.expect(mainMenuShown(app), "the main menu follows");
}
