// The whole sample voyage as a player plays it, from a first start on an empty save folder
// to the credits: the logos and the intro clicked away, a name typed, the harbour, the
// market, the slider, the map, the cove, the wreck with its pin puzzle, the boat to the
// forge, the storm cut-scene, the temple with its pop-ups and its hall, the way home with
// the outro and the credits; then a chapter of the main menu and the quit dialog. Every
// screen passed is kept as an F8 picture; the player's file is checked at each stage.
#include "Harness.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "Scenario.h"
#include "VoyageSteps.h"

KGE_HARNESS_GAME_SCENARIO(voyage_playthrough) {
  Voyage voyage(harness, "Ann");
  if (!voyage.firstStart() || !voyage.play(20012)) return;
  if (!voyage.harbour() || !voyage.market() || !voyage.slider()) return;
  if (!voyage.cove() || !voyage.wreck() || !voyage.boatToForge()) return;
  if (!voyage.forgeAndStorm() || !voyage.temple() || !voyage.journeyEnd()) return;
  // The last chapter starts in the temple; from there back to the menu and out.
  if (!voyage.chapter(9, 20018) || !voyage.toMainMenu()) return;
  voyage.quit(false);
  PlayerProfiles* profiles = PlayerProfiles::getSingleton();
  harness.expect(profiles->getProfileCount() == 1 && profiles->getCurrentProfile()->getName() == "Ann",
                 "the settings list the one player, current");
}
