// The second half of the interrupted voyage (after voyage_to_cove, on its save folder): a
// later start shows the main menu with the player, play continues in the cove with what
// the player's file kept, and the voyage goes on from there to the credits.
#include "Harness.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "Scenario.h"
#include "VoyageSteps.h"

KGE_HARNESS_GAME_SCENARIO(voyage_from_cove) {
  Voyage voyage(harness, "Ben");
  if (!voyage.laterStart() || !voyage.play(20016)) return;
  Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  for (int id : {9002, 9015, 9016}) {
    const InventoryItem* item = profile->getInventory()->getItem(id);
    harness.expect(item && item->equipped, "item " + std::to_string(id) + " is still in the bar");
  }
  if (!voyage.wreck() || !voyage.boatToForge()) return;
  if (!voyage.forgeAndStorm() || !voyage.temple() || !voyage.journeyEnd()) return;
  voyage.quit(false);
}
