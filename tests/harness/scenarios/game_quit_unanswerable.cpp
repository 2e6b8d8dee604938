// A quit dialog that could never be answered - its file or its open animation does not
// load - would leave a screen that swallows every input: the game quits at once instead.
#include <string>

#include "ConfigFile.h"
#include "GameStart.h"
#include "Harness.h"
#include "MyApp.h"
#include "Scenario.h"

KGE_HARNESS_GAME_SCENARIO(game_quit_unanswerable) {
  SDLGameApp& app = harness.app();
  GameStart::skipLogos(harness);
  const char* const files[] = {"tests/data/game/NoSuchDialog.xml", "tests/data/game/QuitDialogNoAnimation.xml"};
  for (const char* file : files) {
    g_gameApp->getGameParameters()->loadFromString(std::string("QuitDialog.default = ") + file + "\n");
    app.setQuit(false);
    app.setQuitRequested(false);
    g_gameApp->setQuitDialogShown(false);
    harness.closeWindow(harness.now());
    const bool running = harness.frame() && harness.frame();
    harness.expect(!running && app.isQuitting(), std::string("the game quits at once with ") + file);
  }
}
