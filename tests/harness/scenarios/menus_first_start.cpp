// First start of the game on its own content from an empty save folder: the intro plays
// and is skipped by a click, the main menu asks for a name, "Ann" is typed and confirmed
// and the welcome line shows it (kept as the game's own F8 screenshot).

#include <string>

#include "ApplicationConfig.h"
#include "GameApp.h"
#include "Harness.h"
#include "Menus/MainMenu.h"
#include "Menus/PlayerNameEntry.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "Scenario.h"
#include "Screens/KRVVideoPlayer.h"

namespace {

template <typename T>
T* top(Harness& harness) {
  return dynamic_cast<T*>(harness.app().topScreen());
}

}  // namespace

KGE_HARNESS_GAME_SCENARIO(menus_first_start) {
  const int ox = ApplicationConfig::getSingleton()->getOffsetX();
  const int oy = ApplicationConfig::getSingleton()->getOffsetY();
  harness.runUntil(200);
  harness.expect(top<KRVVideoPlayer>(harness) != nullptr, "without a player the intro video comes first");
  harness.click(1000, 400, 300);
  harness.runUntil(2200);
  MainMenu* menu = top<MainMenu>(harness) ? top<MainMenu>(harness) : nullptr;
  PlayerNameEntry* entry = top<PlayerNameEntry>(harness);
  harness.expect(entry != nullptr, "the main menu asks for a first name");
  (void)menu;
  uint32_t t = harness.now() + 50;
  harness.keyPress(t, SDLK_a, KMOD_LSHIFT, 'A');
  harness.keyPress(t + 80, SDLK_n, KMOD_NONE, 'n');
  harness.keyPress(t + 160, SDLK_n, KMOD_NONE, 'n');
  harness.keyPress(t + 240, SDLK_1, KMOD_LSHIFT, '!');
  harness.keyPress(t + 320, SDLK_RETURN, KMOD_NONE, 13);
  harness.runUntil(t + 1200);
  PlayerProfiles* profiles = PlayerProfiles::getSingleton();
  harness.expect(profiles->getProfileCount() == 1 && profiles->getCurrentProfile() &&
                     profiles->getCurrentProfile()->getName() == "Ann",
                 "the typed name becomes the current player");
  harness.keyPress(harness.now() + 20, SDLK_F8);
  harness.runUntil(harness.now() + 200);
  (void)ox;
  (void)oy;
}
