// The game's own quit flow on the real application: a close request shows the quit
// dialog once however often it comes, its back button takes it away and allows a new
// one, and its quit button ends the loop only after the dialog has closed; the settings
// file is written on the way out.
#include <fstream>
#include <string>

#include "ApplicationConfig.h"
#include "GameStart.h"
#include "Harness.h"
#include "MyApp.h"
#include "Scenario.h"
#include "ScreenBase.h"
#include "Screens/QuitDialogScreen.h"
#include "Widgets/Dialog.h"

namespace {

int quitDialogs(SDLGameApp& app) {
  int count = 0;
  for (GameState* screen : app.getScreens()) {
    if (dynamic_cast<QuitDialogScreen*>(screen)) ++count;
  }
  return count;
}

kge::Dialog* dialogOf(SDLGameApp& app) {
  for (GameState* screen : app.getScreens()) {
    auto* quit = dynamic_cast<QuitDialogScreen*>(screen);
    if (!quit) continue;
    for (Widget* widget : quit->getWidgets()) {
      if (auto* dialog = dynamic_cast<kge::Dialog*>(widget)) return dialog;
    }
  }
  return nullptr;
}

// Presses a dialog button in window coordinates (the game area stands at the letterbox).
bool pressButton(Harness& harness, int buttonId) {
  kge::Dialog* dialog = dialogOf(harness.app());
  Widget* button = dialog ? dialog->getChild(buttonId) : nullptr;
  if (!button) return false;
  ApplicationConfig* config = ApplicationConfig::getSingleton();
  const Rect& bounds = button->getBounds();
  const int x = bounds.x + bounds.width / 2 + config->getOffsetX();
  const int y = bounds.y + bounds.height / 2 + config->getOffsetY();
  harness.mouseMove(harness.now() + 20, x, y);
  harness.click(harness.now() + 60, x, y);
  return true;
}

}  // namespace

KGE_HARNESS_GAME_SCENARIO(game_quit) {
  SDLGameApp& app = harness.app();
  GameStart::skipLogos(harness);
  harness.expect(app.topScreen() != nullptr, "the game shows its first screen");

  harness.closeWindow(harness.now());
  harness.frame();
  harness.expect(quitDialogs(app) == 1 && g_gameApp->isQuitDialogShown(), "a close request shows the quit dialog");
  harness.expect(!app.isQuitRequested() && !app.isQuitting(), "the request itself is refused");
  harness.keyPress(harness.now() + 10, SDLK_F4, KMOD_LALT);
  harness.closeWindow(harness.now() + 50);
  harness.runUntil(harness.now() + 200);
  harness.expect(quitDialogs(app) == 1, "further requests while it shows add none");

  // Open animation and the buttons' fade-in, then back.
  harness.runUntil(harness.now() + 800);
  harness.expect(pressButton(harness, QuitDialogScreen::kBackButton), "the dialog has its back button");
  harness.runUntil(harness.now() + 1000);
  harness.expect(quitDialogs(app) == 0 && !g_gameApp->isQuitDialogShown(), "back takes the dialog away");
  harness.expect(!app.isQuitting(), "and the game goes on");

  harness.closeWindow(harness.now());
  harness.runUntil(harness.now() + 1000);
  harness.expect(quitDialogs(app) == 1, "after back a new request shows the dialog again");
  harness.expect(pressButton(harness, QuitDialogScreen::kQuitButton), "the dialog has its quit button");
  const uint32_t pressedAt = harness.now() + 60;
  bool running = harness.runUntil(pressedAt + 20);
  harness.expect(running && !app.isQuitting(), "the press alone does not end the game");
  running = harness.runUntil(pressedAt + 2000);
  harness.expect(!running && app.isQuitting(), "the loop ends once the dialog has closed");
  harness.expect(harness.now() >= pressedAt + 300, "not before the close animation");

  app.onQuit();
  std::ifstream settings((g_gameApp->getSaveDirectory() + "Settings.sav").c_str(), std::ios::binary);
  harness.expect(settings.good(), "the settings file is there after quitting");
}
