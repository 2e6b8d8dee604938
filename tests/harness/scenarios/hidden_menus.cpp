// The interface of a hidden-object scene on the real game: the journal button opens the
// journal over the market and its close button returns to it; OPTIONS opens the in-game
// options, whose main-menu button ends the visit in the main menu with the market's state
// kept in the player's restore point.
#include <memory>

#include "Adventure/Locations/KRVHiddenObjectLoc.h"
#include "Harness.h"
#include "HiddenObjectScenario.h"
#include "Journal/JournalScreen.h"
#include "Logic/JourneyManager.h"
#include "Logic/RestorePoint.h"
#include "Menus/MainMenu.h"
#include "Menus/OptionsMenu.h"
#include "MiniGameScenario.h"
#include "PlayerProfiles/Profile.h"
#include "Scenario.h"
#include "System/GameGuiCreator.h"
#include "Widgets/Button.h"
#include "Widgets/JournalButton.h"

namespace {

const int kMarket = 1201;

template <typename T>
T* topOf(Harness& harness) {
  return dynamic_cast<T*>(harness.app().topScreen());
}

kge::Button* buttonOf(ScreenBase* screen, int id) {
  for (Widget* widget : screen->getWidgets()) {
    auto* button = dynamic_cast<kge::Button*>(widget);
    if (button && button->getId() == id) return button;
  }
  return nullptr;
}

}  // namespace

KGE_HARNESS_GAME_SCENARIO(hidden_menus) {
  using namespace MiniGameScenario;
  Profile* profile = startPlayer(harness, "Browser");
  if (!profile) return;
  KRVHiddenObjectLoc* market = HiddenObjectScenario::enterDirectly(harness, profile, kMarket);
  if (!market || !harness.expect(market->getGameGui() != nullptr, "the market has its interface")) return;
  GameGuiCreator* gui = market->getGameGui();

  // The journal, over the market.
  if (!harness.expect(gui->getJournalButton() != nullptr, "the market has its journal button")) return;
  clickWidget(harness, gui->getJournalButton());
  harness.runUntil(harness.now() + 800);
  auto* journal = topOf<JournalScreen>(harness);
  if (!harness.expect(journal != nullptr, "the journal button opens the journal")) return;
  harness.expect(journal->getCloseButton() != nullptr, "the journal has its close button");
  if (journal->getCloseButton()) clickWidget(harness, journal->getCloseButton());
  harness.runUntil(harness.now() + 800);
  if (!harness.expect(topOf<KRVHiddenObjectLoc>(harness) == market, "closing the journal returns to the market")) return;

  // The options, and from them the main menu.
  kge::Button* options = gui->getOptionsButton();
  if (!harness.expect(options != nullptr, "the market has its OPTIONS button")) return;
  const Rect& b = options->getBounds();
  clickAt(harness, b.x + b.width / 2, b.y + 8);  // only the button's top edge is on the screen
  harness.runUntil(harness.now() + 800);
  auto* menu = topOf<OptionsMenu>(harness);
  if (!harness.expect(menu != nullptr, "OPTIONS opens the options over the market")) return;
  kge::Button* mainMenu = buttonOf(menu, OptionsMenu::BUTTON_MAIN_MENU);
  if (!harness.expect(mainMenu != nullptr, "the in-game options offer the main menu")) return;
  clickWidget(harness, mainMenu);
  harness.runUntil(harness.now() + 1500);
  harness.expect(topOf<MainMenu>(harness) != nullptr, "the main-menu button ends the visit in the main menu");
  harness.expect(JourneyManager::getSingleton()->getLiveLocation(kMarket) == nullptr, "the market is no longer live");
  harness.expect(profile->getCurrentLocationId() == kMarket, "Play would enter the market again");
  // The restore point keeps the group choice for the next visit.
  std::unique_ptr<AdventureLocation> again(JourneyManager::getSingleton()->createLocation(kMarket));
  profile->getRestorePoint()->restoreLocation(again.get());
  auto* saved = dynamic_cast<KRVHiddenObjectLoc*>(again.get());
  harness.expect(saved && saved->areItemGroupsInitialised(), "the market's state is in the restore point");
}
