// The market on the real game, played as a new player would: Play in the main menu leads
// to the harbour, whose arrival pop-up is closed; a click on the market stall leads into
// the market, the HINT button circles an item still to find, and every listed item is
// found by a click on its picture. The find list counts down, the market marks itself
// finished and the game returns to the harbour, whose enter conditions then swap the stall
// for the crate; the player's file on disk holds it all. F8 keeps the market on entry,
// with the hint and half found.
#include <string>

#include "Adventure/Locations/KRVHiddenObjectLoc.h"
#include "Adventure/Locations/KRVWorldLoc.h"
#include "Harness.h"
#include "HiddenObjectScenario.h"
#include "LocationElements/ActionArea.h"
#include "Menus/MainMenu.h"
#include "MiniGameScenario.h"
#include "PlayerProfiles/Profile.h"
#include "Scenario.h"
#include "Widgets/Button.h"

namespace {

const int kHarbour = 20012;
const int kMarket = 1201;
const int kStallArea = 2001;
const int kCrateArea = 2004;
const int kGroups = 4;

kge::Button* playButton(MainMenu* menu) {
  for (Widget* widget : menu->getWidgets()) {
    auto* button = dynamic_cast<kge::Button*>(widget);
    if (button && button->getId() == MainMenu::BUTTON_PLAY) return button;
  }
  return nullptr;
}

}  // namespace

KGE_HARNESS_GAME_SCENARIO(hidden_market) {
  using namespace HiddenObjectScenario;
  Profile* profile = MiniGameScenario::startPlayer(harness, "Finder");
  if (!profile) return;
  MiniGameScenario::clearScreenshots(harness);
  auto* menu = dynamic_cast<MainMenu*>(harness.app().topScreen());
  kge::Button* play = menu ? playButton(menu) : nullptr;
  if (!harness.expect(play != nullptr, "the main menu has its Play button")) return;
  harness.runUntil(harness.now() + 600);
  MiniGameScenario::clickWidget(harness, play);
  harness.runUntil(harness.now() + 1500);
  if (!harness.expect(MiniGameScenario::topLocationId(harness) == kHarbour, "Play leads a new player to the harbour")) {
    return;
  }
  harness.expect(MiniGameScenario::settleScene(harness, 1000), "the harbour's arrival pop-up closes");

  KRVHiddenObjectLoc* market = enterThroughArea(harness, kStallArea, kMarket);
  if (!market) return;
  harness.expect(profile->getCurrentLocationId() == kMarket, "the market is the player's place");
  const bool finished = playScene(harness, profile, market, kGroups, "market");
  market = nullptr;  // gone with its leaving
  if (!finished) return;

  // Back in the harbour: its enter conditions read the finished market.
  harness.expect(MiniGameScenario::settleScene(harness, 800), "the harbour is free again");
  auto* harbour = dynamic_cast<KRVWorldLoc*>(harness.app().topScreen());
  if (!harness.expect(harbour != nullptr, "the harbour is on top")) return;
  ActionArea* stall = harbour->getActionArea(kStallArea);
  ActionArea* crate = harbour->getActionArea(kCrateArea);
  harness.expect(stall && !stall->isVisible(), "the finished market's stall is gone");
  harness.expect(crate && crate->isVisible() && crate->isEnabled(), "the crate shows in its place");
  fileShowsFinished(harness, profile, kMarket, kHarbour);
}
