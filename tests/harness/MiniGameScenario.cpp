#include "MiniGameScenario.h"

#include <cstdio>
#include <string>

#include "ApplicationConfig.h"
#include "BaseClases/AdventureLocation.h"
#include "GameStart.h"
#include "Harness.h"
#include "Logic/JourneyManager.h"
#include "Menus/JourneyLocationLauncher.h"
#include "Menus/MainMenu.h"
#include "MiniGames/MiniGameBase.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "ScreenBase.h"
#include "Widgets/MessageDialogSimple.h"
#include "Widgets/SimpleImageButton.h"

namespace MiniGameScenario {

namespace {

bool fileExists(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file) std::fclose(file);
  return file != nullptr;
}

}  // namespace

Profile* startPlayer(Harness& harness, const std::string& name) {
  PlayerProfiles* profiles = PlayerProfiles::getSingleton();
  // A settings file left by an earlier run may list the name already: start from none.
  for (int index = profiles->findProfileIndex(name); index >= 0; index = profiles->findProfileIndex(name)) {
    profiles->removeProfile(index);
  }
  profiles->addProfile(name);
  profiles->setCurrentProfile(profiles->findProfileIndex(name));
  Profile* profile = profiles->getCurrentProfile();
  if (!harness.expect(profile != nullptr, "a current player")) return nullptr;
  // A file left by an earlier run would not be a new player's.
  std::remove(profile->getFilePath().c_str());
  profile->load();
  JourneyManager::getSingleton()->setRestorePoint(profile->getRestorePoint());
  // With a player listed, the logos end in the main menu.
  GameStart::skipLogos(harness);
  for (int i = 0; i < 4000 && !dynamic_cast<MainMenu*>(harness.app().topScreen()); ++i) harness.frame();
  harness.expect(dynamic_cast<MainMenu*>(harness.app().topScreen()) != nullptr, "the main menu follows the logos");
  return profile;
}

bool showLocation(Harness& harness, Profile* profile, int locationId) {
  (void)harness;
  return JourneyLocationLauncher::show(locationId, profile) == JourneyLocationLauncher::SHOWN;
}

MiniGameBase* enterMiniGame(Harness& harness, Profile* profile, int locationId) {
  harness.app().popScreen();
  harness.frame();
  const bool shown = showLocation(harness, profile, locationId);
  if (!harness.expect(shown, "the journey makes location " + std::to_string(locationId))) return nullptr;
  auto* game = dynamic_cast<MiniGameBase*>(harness.app().topScreen());
  if (!harness.expect(game != nullptr, "it is a mini-game")) return nullptr;
  harness.runUntil(harness.now() + 600);
  return game;
}

MessageDialogSimple* tutorialDialog(ScreenBase* screen) {
  for (Widget* widget : screen->getWidgets()) {
    auto* dialog = dynamic_cast<MessageDialogSimple*>(widget);
    if (dialog && dialog->getDialogId() == MiniGameBase::kTutorialDialogId) return dialog;
  }
  return nullptr;
}

void clickAt(Harness& harness, int x, int y) {
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  const int wx = x + config->getOffsetX();
  const int wy = y + config->getOffsetY();
  harness.mouseMove(harness.now() + 16, wx, wy);
  harness.click(harness.now() + 40, wx, wy);
  harness.runUntil(harness.now() + 120);
}

void clickWidget(Harness& harness, const Widget* widget) {
  const Rect& bounds = widget->getBounds();
  clickAt(harness, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

std::string screenshot(Harness& harness) {
  const std::string folder = harness.app().getScreenshotFolder();
  for (int n = 1; n < 50; ++n) {
    const std::string name = folder + "ScrShot" + std::to_string(n) + ".bmp";
    if (fileExists(name)) continue;
    harness.keyPress(harness.now() + 16, SDLK_F8);
    harness.runUntil(harness.now() + 80);
    if (!fileExists(name)) return "";
    std::printf("[harness] screenshot %s\n", name.c_str());
    return name;
  }
  return "";
}

int topLocationId(Harness& harness) {
  auto* location = dynamic_cast<AdventureLocation*>(harness.app().topScreen());
  return location ? location->getId() : -1;
}

}  // namespace MiniGameScenario
