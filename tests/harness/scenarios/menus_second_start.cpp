// The start after menus_first_start, on the save folder it left: no intro, the main menu
// at once, welcoming Ann.

#include <string>

#include "GameStart.h"
#include "Harness.h"
#include "Menus/MainMenu.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "Scenario.h"
#include "ScreenBase.h"
#include "Screens/KRVVideoPlayer.h"
#include "Widgets/TextLabel.h"

KGE_HARNESS_GAME_SCENARIO(menus_second_start) {
  // Past the logos, frames until the main menu has entered (scripted time, at most 5 s).
  GameStart::skipLogos(harness);
  const uint32_t until = harness.now() + 5000;
  MainMenu* menu = nullptr;
  while (harness.now() < until && harness.frame()) {
    menu = dynamic_cast<MainMenu*>(harness.app().topScreen());
    if (menu && menu->getPhase() == ScreenBase::PHASE_DONE) break;
  }
  harness.expect(menu != nullptr, "with a player the main menu comes first, without the intro");
  harness.expect(menu && !menu->isFirstShow(), "without the first-show greeting");
  Profile* current = PlayerProfiles::getSingleton()->getCurrentProfile();
  harness.expect(current && current->getName() == "Ann", "Ann is still the current player");
  harness.expect(menu && menu->getNameLabel()->getText() == "Ann", "and the welcome line names her");
}
