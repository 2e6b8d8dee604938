// The first half of a voyage that is interrupted: from a first start on an empty save
// folder through the harbour, the market and the slider to the cove, where the window is
// closed and the quit dialog's quit ends the game. voyage_from_cove starts the game again
// on the same save folder.
#include "Harness.h"
#include "Scenario.h"
#include "VoyageSteps.h"

KGE_HARNESS_GAME_SCENARIO(voyage_to_cove) {
  Voyage voyage(harness, "Ben");
  if (!voyage.firstStart() || !voyage.play(20012)) return;
  if (!voyage.harbour() || !voyage.market() || !voyage.slider() || !voyage.cove()) return;
  if (!voyage.quit(true)) return;
  voyage.fileSays(20016, "FISHER_TALKED");
}
