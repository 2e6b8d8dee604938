// The pin puzzle on the real game: after the tutorial the SKIP button waits for the meter
// to charge, then skips the puzzle like solving it and the game returns to the wreck.
#include "DataContainer.h"
#include "Harness.h"
#include "MiniGameScenario.h"
#include "MiniGames/MgSwapElements.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "PlayerProfiles/Profile.h"
#include "Scenario.h"
#include "System/GameGuiCreator.h"
#include "Widgets/Button.h"
#include "Widgets/ClickableImageWidget.h"
#include "Widgets/MessageDialogSimple.h"
#include "Widgets/SimpleImageButton.h"

KGE_HARNESS_GAME_SCENARIO(minigame_pins) {
  using namespace MiniGameScenario;
  Profile* profile = startPlayer(harness, "Pins");
  if (!profile) return;
  auto* puzzle = dynamic_cast<MgSwapElements*>(enterMiniGame(harness, profile, 3006));
  if (!harness.expect(puzzle != nullptr, "3006 is the pin puzzle")) return;
  harness.runUntil(harness.now() + 1500);
  MessageDialogSimple* dialog = tutorialDialog(puzzle);
  if (!harness.expect(dialog && dialog->getButton(), "the tutorial opens")) return;
  clickWidget(harness, dialog->getButton());
  harness.runUntil(harness.now() + 1500);

  // One exchange by clicks on the pins themselves.
  if (harness.expect(puzzle->getPins().size() == 5, "five pins")) {
    const int slotBefore = puzzle->getPins()[0]->slotId;
    clickWidget(harness, puzzle->getPins()[0]->widget_);
    harness.expect(puzzle->getSelectedPinId() == 0, "a click selects a pin");
    clickWidget(harness, puzzle->getPins()[1]->widget_);
    harness.expect(puzzle->getSelectedPinId() == -1 && puzzle->getPins()[1]->slotId == slotBefore,
                   "a second click exchanges the two pins");
  }
  harness.expect(!screenshot(harness).empty(), "a picture of the rack");

  kge::Button* skip = puzzle->getGui() ? puzzle->getGui()->getSkipButton() : nullptr;
  if (!harness.expect(skip != nullptr, "the mini-game interface has SKIP")) return;
  harness.expect(!skip->isEnabled(), "SKIP waits for the meter");
  // Four stages over the configured charge time, then the meter's own blinking.
  const uint32_t charging = harness.now();
  while (!skip->isEnabled() && harness.now() - charging < 40000) harness.runUntil(harness.now() + 500);
  harness.expect(skip->isEnabled(), "a full charge enables SKIP");
  harness.expect(harness.now() - charging >= 20000, "not before the charge time has passed");
  clickWidget(harness, skip);
  harness.runUntil(harness.now() + 1500);
  harness.expect(profile->getDataContainer()->getBool("MG_3006_SOLVED", false), "SKIP counts as solved");
  harness.expect(topLocationId(harness) == 20015, "the game goes back to the wreck");
  // The wreck's enter conditions hand over the sail: its reward panel, closed by its OK.
  harness.expect(settleScene(harness), "the wreck's panels close");
  InventoryItem* sail = profile->getInventory() ? profile->getInventory()->getItem(9005) : nullptr;
  harness.expect(sail && sail->equipped, "the sail is in the inventory bar");
}
