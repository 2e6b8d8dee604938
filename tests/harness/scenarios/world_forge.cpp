// The forge of the sample on the real game, for a player who carries both anvil pieces:
// each piece is taken from the inventory bar and given to the anvil, after which the forge
// lights and its helmet area opens; the player's file keeps the forge's progress. Then the
// temple's way home (past its first entry's video pop-up) ends the journey: the outro
// starts and the player's file starts over.
#include <SDL/SDL.h>

#include <cstdio>
#include <string>

#include "Adventure/Locations/KRVAsgardForge.h"
#include "ApplicationConfig.h"
#include "GameStart.h"
#include "Harness.h"
#include "Inventory/HeldItemSlot.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "LocationElements/ActionArea.h"
#include "Logic/JourneyManager.h"
#include "Logic/RestorePoint.h"
#include "MiniGameScenario.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "Scenario.h"
#include "Screens/KRVVideoPlayer.h"
#include "System/GameGuiCreator.h"
#include "Widgets/InventoryWidgetCarousel.h"

namespace {

const int kForge = 20014;
const int kTemple = 20018;
// The forge keeps a separate flag for each of these ids, isItem9015Placed and isItem9016Placed.
const int kPieceA = 9015;
const int kPieceB = 9016;

}  // namespace

KGE_HARNESS_GAME_SCENARIO(world_forge) {
  MyApp& app = static_cast<MyApp&>(harness.app());
  GameStart::skipLogos(harness);
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  // Scene positions are relative to the game area while mouse events take window positions, so
  // each one is shifted by the configured offset.
  auto windowX = [config](int x) { return x + config->getOffsetX(); };
  auto windowY = [config](int y) { return y + config->getOffsetY(); };
  // The move is scheduled 20 ms ahead, so that it falls inside the run that follows; settleMs
  // counts from the move.
  auto moveTo = [&](int x, int y, uint32_t settleMs) {
    const uint32_t t = harness.now() + 20;
    harness.mouseMove(t, windowX(x), windowY(y));
    harness.runUntil(t + settleMs);
  };
  // The pointer arrives first and the click follows 20 ms later. From now = 1000 with settleMs =
  // 600, the move is at 1020, the click at 1040 and the run ends at 1660.
  auto clickAt = [&](int x, int y, uint32_t settleMs) {
    const uint32_t t = harness.now() + 20;
    harness.mouseMove(t, windowX(x), windowY(y));
    harness.click(t + 20, windowX(x), windowY(y));
    harness.runUntil(t + 40 + settleMs);
  };

  Profile* profile = MiniGameScenario::freshPlayer(harness, "Smith");
  if (!harness.expect(profile && profile->getInventory(), "a current player with an inventory")) return;
  Inventory* inventory = profile->getInventory();
  // The player found both pieces on the way.
  for (int id : {kPieceA, kPieceB}) {
    // The pieces are marked as carried directly, without playing the scenes that give them. This
    // happens before the forge is created, so its bar can show them from the start.
    if (InventoryItem* item = inventory->getItem(id)) item->equipped = true;
  }

  JourneyManager* journey = JourneyManager::getSingleton();
  AdventureLocation* made = journey->createLocation(kForge);
  // The saved state is applied before the scene goes on screen; the temple below follows the same
  // order.
  profile->getRestorePoint()->restoreLocation(made);
  auto* forge = dynamic_cast<KRVAsgardForge*>(made);
  if (!harness.expect(forge != nullptr, "the forge is the forge scene")) return;
  app.pushScreen(forge);
  harness.runUntil(harness.now() + 800);
  InventoryWidgetCarousel* bar = forge->getGameGui()->getInventoryCarousel();
  ActionArea* anvil = forge->getActionArea(4300);
  ActionArea* helmet = forge->getActionArea(4301);
  if (!harness.expect(bar && anvil && helmet, "the forge has its bar, its anvil and its helmet area")) return;
  // This is the baseline for the later check that the area opened, which would prove nothing if it
  // were visible from the start.
  harness.expect(!helmet->isVisible(), "the helmet area is closed at first");

  // Takes a piece from the bar onto the pointer and gives it to the anvil.
  auto givePiece = [&](int id) {
    // Hovering over the collapsed bar opens it, and 500 ms are allowed for that. The bounds are
    // read again for the slot's position, because those of the open bar may differ.
    const Rect collapsed = bar->getBounds();
    moveTo(collapsed.x + 100, collapsed.y + 40, 500);
    int slot = -1;
    for (size_t i = 0; i < bar->getVisibleItems().size(); ++i) {
      // The slot is searched by item id on each call, since giving a piece away changes what the
      // bar shows. It stays -1 when the piece isn't there, and the check below then ends the step
      // before any click.
      if (bar->getVisibleItems()[i]->itemId == id) slot = static_cast<int>(i);
    }
    if (!harness.expect(bar->isExpanded() && slot >= 0, "piece " + std::to_string(id) + " shows in the open bar")) {
      return;
    }
    // Aims at the middle of the slot. With a bar at x 100, a row starting at 20 and slots 60 wide,
    // slot 2 gives 100 + 20 + 120 + 30 = 270.
    const int x = bar->getBounds().x + bar->getRowX() + slot * bar->getSlotWidth() + bar->getSlotWidth() / 2;
    const int y = bar->getBounds().y + bar->getRowY() + bar->getSlotHeight() / 2;
    clickAt(x, y, 100);
    // This points at the inventory's slot and not at the item, so the same pointer shows after the
    // second click that the slot has emptied.
    const HeldItemSlot* held = inventory->getHeldSlot();
    harness.expect(held->item && held->item->id == id, "piece " + std::to_string(id) + " hangs on the pointer");
    clickAt(anvil->getX() + anvil->getWidth() / 2, anvil->getY() + anvil->getHeight() / 2, 600);
    harness.expect(held->item == nullptr, "the anvil took piece " + std::to_string(id));
    harness.expect(!inventory->getItem(id)->equipped, "piece " + std::to_string(id) + " left the bar");
  };
  // The pieces go in one at a time so that the state between them can be checked: the flag of 9016
  // is set while the forge is still unlit.
  givePiece(kPieceB);
  harness.expect(forge->isItem9016Placed() && !forge->isForgeDone(), "one piece does not light the forge");
  givePiece(kPieceA);
  harness.expect(forge->isForgeDone(), "both pieces light the forge");
  harness.expect(helmet->isVisible() && helmet->isEnabled(), "the helmet area opened");
  harness.expect(!anvil->isVisible(), "the anvil area is done with");

  // Progress survives the scene: what its restore point holds after the player leaves.
  ActionArea* toCove = forge->getActionArea(2401);
  if (!harness.expect(toCove != nullptr, "the forge has its way to the cove")) return;
  // Leaving through the scene's own exit, as a player does, is what must store the progress; the
  // scenario itself saves nothing.
  clickAt(toCove->getX() + toCove->getWidth() / 2, toCove->getY() + toCove->getHeight() / 2, 900);
  // A newly created forge knows only what the restore point gives it, so these checks can't be met
  // by state left in the scene that was played.
  auto* again = dynamic_cast<KRVAsgardForge*>(journey->createLocation(kForge));
  if (harness.expect(again != nullptr, "the forge can be made again")) {
    profile->getRestorePoint()->restoreLocation(again);
    harness.expect(again->isForgeDone() && again->isItem9015Placed() && again->isItem9016Placed(),
                   "the forge's progress was saved");
    harness.expect(again->getActionArea(4301)->isVisible(), "and its helmet area stays open");
    // This copy was never pushed as a screen, so it has to be deleted here.
    delete again;
  }

  // The way home from the temple ends the journey.
  app.popScreen();
  AdventureLocation* temple = journey->createLocation(kTemple);
  profile->getRestorePoint()->restoreLocation(temple);
  auto* templeScene = dynamic_cast<KRVWorldLoc*>(temple);
  if (!harness.expect(templeScene != nullptr, "the temple is a world scene")) return;
  app.pushScreen(templeScene);
  harness.runUntil(harness.now() + 800);
  harness.expect(MiniGameScenario::openPanel(harness) != nullptr, "the temple's first entry shows its video");
  // The panel must be gone before the way home is clicked, because a click beside it closes it and
  // would be spent on that.
  harness.expect(MiniGameScenario::closeAllPanels(harness), "which a click beside it closes");
  ActionArea* home = templeScene->getActionArea(2804);
  // The exit carries kJourneyEndId in place of an ordinary destination, which marks it as the end
  // of the journey.
  if (!harness.expect(home && home->getLocationId() == KRVWorldLoc::kJourneyEndId, "the temple's way home")) return;
  clickAt(home->getX() + home->getWidth() / 2, home->getY() + home->getHeight() / 2, 900);
  harness.expect(dynamic_cast<KRVWorldLoc*>(app.topScreen()) == nullptr, "the journey's end left the scenes");
  auto* outro = dynamic_cast<KRVVideoPlayer*>(app.topScreen());
  harness.expect(outro != nullptr, "the outro plays");
  harness.runUntil(harness.now() + 500);
  // The top screen is compared before getClip is called, so outro is used only while it is still
  // the screen on top.
  harness.expect(outro && app.topScreen() == outro && outro->getClip() != nullptr, "its clip has started");
  harness.expect(profile->getCurrentLocationId() == Profile::kStartLocationId + 0,
                 "the player's file starts at the harbour again");
  // The inventory is fetched again, because the start-over may have replaced the one that the
  // earlier pointer refers to.
  Inventory* fresh = profile->getInventory();
  // Either outcome counts as a fresh start: the item is unknown to the inventory, or it is there
  // but not carried.
  harness.expect(fresh && (!fresh->getItem(kPieceA) || !fresh->getItem(kPieceA)->equipped),
                 "and no longer holds the old progress");
}
