// The temple hall on the real game, entered from the player's restore point: its set-up
// script lists five groups (in two rows), the HINT button circles one still to find, and
// every listed item is found by a click on its picture. The hall marks itself finished and
// the game returns to the temple, whose enter conditions then give the coin; the player's
// file on disk holds it. F8 keeps the hall on entry, with the hint and half found.
#include "Adventure/Locations/KRVHiddenObjectLoc.h"
#include "DataContainer.h"
#include "Harness.h"
#include "HiddenObjectScenario.h"
#include "MiniGameScenario.h"
#include "PlayerProfiles/Profile.h"
#include "Scenario.h"

namespace {

const int kTemple = 20018;
const int kHall = 1202;
const int kGroups = 5;

}  // namespace

KGE_HARNESS_GAME_SCENARIO(hidden_temple_hall) {
  using namespace HiddenObjectScenario;
  Profile* profile = MiniGameScenario::startPlayer(harness, "Seeker");
  if (!profile) return;
  MiniGameScenario::clearScreenshots(harness);
  KRVHiddenObjectLoc* hall = enterDirectly(harness, profile, kHall);
  if (!hall) return;
  harness.expect(hall->getCameFromLocationId() == kTemple, "the hall leads back to the temple");
  harness.expect(profile->getCurrentLocationId() == kHall, "the hall is the player's place");
  const bool finished = playScene(harness, profile, hall, kGroups, "temple_hall");
  hall = nullptr;  // gone with its leaving
  if (!finished) return;
  harness.runUntil(harness.now() + 800);
  harness.expect(profile->getDataContainer()->getBool("GOT_9020", false),
                 "the temple's enter conditions give the coin for the finished hall");
  fileShowsFinished(harness, profile, kHall, kTemple);
}
