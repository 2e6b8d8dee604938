// The disk fills up under a playing game: the options menu's save, the player's checkpoint
// on entering the voyage and the saves on quitting all fail, each with its report, while
// the game goes on and ends normally; the save folder keeps the files of the last good
// save byte for byte and nothing beside them.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ApplicationConfig.h"
#include "AssertCapture.h"
#include "BaseClases/AdventureLocation.h"
#include "FileSizeLimit.h"
#include "GameStart.h"
#include "Harness.h"
#include "Menus/MainMenu.h"
#include "Menus/OptionsMenu.h"
#include "MiniGameScenario.h"
#include "MyApp.h"
#include "SaveGame.h"
#include "Scenario.h"
#include "Screens/QuitDialogScreen.h"
#include "Widgets/Button.h"
#include "Widgets/Dialog.h"

namespace {

using Files = std::map<std::string, std::vector<uint8_t>>;

// Walks a player through options, play and quitting while a file size limit of zero is in force,
// and counts the reports that failed saves raise. The folder is read into a map from path to bytes
// before the limit starts and again at the very end. Comparing the two maps reveals a changed,
// missing or extra file at once, whatever order the directory is listed in. Button helpers return
// null or false when their target is absent, so a wrong screen becomes a failed expectation.
Files filesIn(const std::string& folder) {
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    files[entry.path().string()] =
        std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  return files;
}

// Gives null unless the quit dialog is the top screen, so the same call serves as the condition to
// wait for and as the way to find the button. Only the first dialog widget is asked for the id.
Widget* quitDialogButton(SDLGameApp& app, int id) {
  auto* quit = dynamic_cast<QuitDialogScreen*>(app.topScreen());
  if (!quit) return nullptr;
  for (Widget* widget : quit->getWidgets()) {
    if (auto* dialog = dynamic_cast<kge::Dialog*>(widget)) return dialog->getChild(id);
  }
  return nullptr;
}

// True means only that the widget existed and was clicked. What the click led to has to be checked
// separately, which is why the menu presses are followed by a wait for the next screen.
bool press(Harness& harness, Widget* widget) {
  if (!widget) return false;
  MiniGameScenario::clickWidget(harness, widget);
  harness.runUntil(harness.now() + 150);
  return true;
}

}  // namespace

using GameStart::waitFor;
using GameStart::top;
using GameStart::widgetOf;

KGE_HARNESS_GAME_SCENARIO(game_full_disk) {
  SDLGameApp& app = harness.app();
  if (!MiniGameScenario::startPlayer(harness, "Ann")) return;
  harness.expect(app.getSaveGame()->save(), "the settings are saved while there is room");
  const std::string folder = g_gameApp->getSaveDirectory();
  // Must be read after the good save and before the limit, as it is the state the last check
  // compares with.
  const Files before = filesIn(folder);
  harness.expect(before.size() == 2, "the folder holds the settings and Ann's file");

  harness.expect(waitFor(harness, [&] { return GameStart::entered<MainMenu>(harness) != nullptr; }),
                 "the main menu has come in");
  harness.runUntil(harness.now() + 500);

  // Being a local of the scenario, the limit stays in place through onQuit and the final
  // comparison.
  FileSizeLimit full(0);
  harness.expect(full.isActive(), "the disk is full");
  AssertCapture reports;

  harness.expect(press(harness, widgetOf<kge::Button>(top<ScreenBase>(harness), MainMenu::BUTTON_OPTIONS)),
                 "the main menu opens the options");
  harness.expect(waitFor(harness, [&] { return dynamic_cast<OptionsMenu*>(app.topScreen()) != nullptr; }),
                 "the options show");
  harness.runUntil(harness.now() + 600);
  harness.expect(press(harness, widgetOf<kge::Button>(top<ScreenBase>(harness), OptionsMenu::BUTTON_BACK)),
                 "the options have a back button");
  harness.expect(waitFor(harness, [&] { return dynamic_cast<MainMenu*>(app.topScreen()) != nullptr; }),
                 "back in the main menu after the settings could not be saved");

  harness.runUntil(harness.now() + 600);
  // The options menu's save may already have added reports, so the checkpoint is judged by growth
  // from this number and not by the total.
  const int reportsBeforePlay = reports.count();
  harness.expect(press(harness, widgetOf<kge::Button>(top<ScreenBase>(harness), MainMenu::BUTTON_PLAY)),
                 "the main menu has its play button");
  harness.expect(waitFor(harness, [&] { return dynamic_cast<AdventureLocation*>(app.topScreen()) != nullptr; }),
                 "play enters the player's location");
  harness.runUntil(harness.now() + 2000);
  harness.expect(reports.count() > reportsBeforePlay, "its checkpoint could not be written and said so");
  harness.expect(dynamic_cast<AdventureLocation*>(app.topScreen()) != nullptr, "and the location plays on");

  harness.closeWindow(harness.now() + 20);
  harness.expect(waitFor(harness, [&] { return quitDialogButton(app, QuitDialogScreen::kQuitButton) != nullptr; }),
                 "a close request shows the quit dialog");
  harness.runUntil(harness.now() + 800);
  harness.expect(press(harness, quitDialogButton(app, QuitDialogScreen::kQuitButton)), "its quit button is there");
  // runUntil returns false when the loop ends before the given time, so both halves together show
  // that the game stopped because it was quitting.
  harness.expect(!harness.runUntil(harness.now() + 3000) && app.isQuitting(), "the game ends as asked");
  // Taken after the loop has ended, so the growth checked below comes from the onQuit call alone.
  const int reportsBeforeQuit = reports.count();
  g_gameApp->onQuit();
  harness.expect(reports.count() > reportsBeforeQuit, "the saves on quitting failed and said so");

  harness.expect(filesIn(folder) == before, "the folder holds the last good save, unchanged, and nothing else");
}
