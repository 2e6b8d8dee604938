// The sample's world scenes on the real game: the harbour from a new player's start (its
// arrival pop-up closed), the rope picked up through its reward panel into the inventory,
// the map opened with its marker on the harbour,
// travel to the cove and, through the map again, back to the harbour. F8 keeps a picture
// of the harbour, of the open map and of a message dialog.
#include <SDL/SDL.h>

#include <cstdio>
#include <string>

#include "Adventure/Locations/KRVVellowaysFavoriteSpot.h"
#include "Adventure/Locations/KRVWorldLoc.h"
#include "Adventure/Locations/MapPopUp.h"
#include "ApplicationConfig.h"
#include "GameStart.h"
#include "Harness.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "LocationElements/ActionArea.h"
#include "LocationElements/Item.h"
#include "Logic/JourneyManager.h"
#include "Logic/RestorePoint.h"
#include "MiniGameScenario.h"
#include "MyApp.h"
#include "PlayerProfiles/JournalEntryRef.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "Scenario.h"
#include "Texture.h"

namespace {

// One id serves several lookups: kHarbour and kCove are compared with both scene ids and the
// profile's current location, kMap is the key of the map among a scene's close-ups, and kRope
// names both the scene element and the inventory item.
const int kHarbour = 20012;
const int kMap = 20013;
const int kCove = 20016;
const int kRope = 9001;

// Being able to open the file for reading is the whole test, so an empty file counts as existing
// too.
bool exists(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file) std::fclose(file);
  return file != nullptr;
}

// Gives null both when no screen is on top and when the top one is not a world scene, so callers
// test the result before using it.
KRVWorldLoc* topScene(MyApp& app) { return dynamic_cast<KRVWorldLoc*>(app.topScreen()); }

// A linear search over the profile's entries, compared by id. The profile is dereferenced at once,
// so it must not be null.
bool hasEntry(const Profile* profile, int id) {
  for (const JournalEntryRef* entry : profile->getJournalEntries()) {
    if (entry->id == id) return true;
  }
  return false;
}

}  // namespace

// An expectation that guards a pointer used later ends the scenario when it fails; the others are
// recorded and the walk goes on. The steps build on one another: the rope must be picked up before
// the trip for the last rope check to mean anything, and each travel step starts from the scene
// the previous one left on top.
KGE_HARNESS_GAME_SCENARIO(world_travel) {
  MyApp& app = static_cast<MyApp&>(harness.app());
  GameStart::skipLogos(harness);
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  // Element positions are in scene coordinates while input events take window coordinates, so the
  // offsets are added just before an event is sent.
  auto windowX = [config](int x) { return x + config->getOffsetX(); };
  auto windowY = [config](int y) { return y + config->getOffsetY(); };
  // The pointer arrives before the button is pressed, and the settle time runs after the click.
  // With now = 1000 and settleMs = 300 the move is at 1020, the click at 1040, and the run ends at
  // 1360.
  auto clickAt = [&](int x, int y, uint32_t settleMs) {
    const uint32_t t = harness.now() + 20;
    harness.mouseMove(t, windowX(x), windowY(y));
    harness.click(t + 20, windowX(x), windowY(y));
    harness.runUntil(t + 40 + settleMs);
  };
  const std::string folder = app.getScreenshotFolder();
  // A picture left by an earlier run would satisfy the existence checks even if F8 did nothing.
  // The result of remove is ignored because the file is often not there.
  for (int n = 1; n <= 3; ++n) std::remove((folder + "ScrShot" + std::to_string(n) + ".bmp").c_str());
  // The key press carries no number, so n must be the number the program will give its next
  // picture; the calls below therefore go 1, 2, 3.
  auto screenshot = [&](int n, const std::string& what) {
    const uint32_t t = harness.now() + 20;
    harness.keyPress(t, SDLK_F8);
    harness.runUntil(t + 100);
    const std::string file = folder + "ScrShot" + std::to_string(n) + ".bmp";
    harness.expect(exists(file), "F8 kept a picture of " + what);
    std::printf("[harness] screenshot %s: %s\n", what.c_str(), file.c_str());
  };

  Profile* profile = MiniGameScenario::freshPlayer(harness, "Traveller");
  if (!harness.expect(profile != nullptr && profile->getRestorePoint(), "a current player with a restore point")) return;
  harness.expect(profile->getCurrentLocationId() == kHarbour, "a new player starts at the harbour");

  JourneyManager* journey = JourneyManager::getSingleton();
  // The scene is created and given the profile's restore point before it is pushed, so the saved
  // state is applied before the first frame is run.
  AdventureLocation* start = journey->createLocation(kHarbour);
  profile->getRestorePoint()->restoreLocation(start);
  auto* harbour = dynamic_cast<KRVWorldLoc*>(start);
  if (!harness.expect(harbour != nullptr, "the harbour is a world scene")) return;
  app.pushScreen(harbour);
  harness.runUntil(harness.now() + 800);
  harness.expect(journey->getLiveLocation(kHarbour) == harbour, "the harbour is live while on screen");
  harness.expect(hasEntry(profile, 1), "the player holds the arrival's journal entry");
  // The pop-up is closed first so that the picture shows the harbour without it and the rope click
  // comes after it is gone.
  harness.expect(MiniGameScenario::settleScene(harness), "the arrival's pop-up closes");
  screenshot(1, "the harbour");

  // The rope: a click on its picture.
  Item* rope = nullptr;
  // The rope stays null when no element has its id, and also when the element with that id is not
  // an Item; both end the scenario at the next check.
  for (ActiveElement* element : harbour->getItems()) {
    if (element->getId() == kRope) rope = dynamic_cast<Item*>(element);
  }
  if (!harness.expect(rope && rope->getTexture(), "the rope lies in the harbour with its picture")) return;
  // The click aims at the middle of the picture: for a picture at x 100 that is 50 wide, x is 125.
  clickAt(rope->getX() + static_cast<int>(rope->getTexture()->getWidth()) / 2,
          rope->getY() + static_cast<int>(rope->getTexture()->getHeight()) / 2, 300);
  // Picking up hides the element and does not take it out of the scene, which is why the same
  // pointer can still be asked here.
  harness.expect(!rope->isVisible(), "the rope was picked up");
  harness.expect(MiniGameScenario::closeRewardPanel(harness), "its reward panel closes by its OK");
  InventoryItem* ropeItem = profile->getInventory()->getItem(kRope);
  harness.expect(ropeItem && ropeItem->equipped, "the rope is in the inventory bar");
  harness.expect(hasEntry(profile, 2), "and its journal entry is unlocked");

  // The map, over the harbour.
  ActionArea* mapArea = harbour->getActionArea(2002);
  if (!harness.expect(mapArea != nullptr, "the harbour has its map area")) return;
  // Areas of the scene itself are placed in scene coordinates, so no position has to be added,
  // unlike the areas inside the map further down.
  clickAt(mapArea->getX() + mapArea->getWidth() / 2, mapArea->getY() + mapArea->getHeight() / 2, 400);
  // The key is counted before at is called, so a map that did not open becomes null and is
  // reported by the next expectation.
  MapPopUp* map = harbour->getCloseUps().count(kMap) ? harbour->getCloseUps().at(kMap) : nullptr;
  if (!harness.expect(map != nullptr, "the map opened over the harbour")) return;
  // The comparison is exact, so the zoom has to end on 1.0 itself, and within the 400 ms the click
  // was given.
  harness.expect(map->getZoomFactor() == 1.0f, "the map has zoomed open");
  harness.expect(map->isBlinkVisible() && map->getBlinkX() == 160 && map->getBlinkY() == 430,
                 "the marker blinks on the harbour");
  harness.runUntil(harness.now() + 250);  // the marker near full strength
  screenshot(2, "the map with its marker");

  // To the cove.
  ActionArea* coveArea = map->getActionArea(2104);
  if (!harness.expect(coveArea != nullptr, "the map has the cove")) return;
  // Areas of the map are placed relative to the map, so its own position is added. With the map at
  // x 50 and an area at 30 that is 20 wide, the click goes to 50 + 30 + 10 = 90. The longer settle
  // time covers the change of scene.
  clickAt(map->getX() + coveArea->getX() + coveArea->getWidth() / 2,
          map->getY() + coveArea->getY() + coveArea->getHeight() / 2, 900);
  // The harbour is no longer live after the trip, so the new scene is fetched from the
  // application, and nothing below uses the old harbour, rope or first map pointer again.
  KRVWorldLoc* cove = topScene(app);
  harness.expect(cove && cove->getId() == kCove, "the map led to the cove");
  harness.expect(dynamic_cast<KRVVellowaysFavoriteSpot*>(cove) != nullptr, "the cove is the favourite spot");
  harness.expect(profile->getCurrentLocationId() == kCove, "the player's place is the cove");
  harness.expect(journey->getLiveLocation(kHarbour) == nullptr, "the harbour is no longer live");
  // The return waits until here so that the four checks above are all recorded; each of them copes
  // with a null cove.
  if (!cove) return;

  // Back through the cove's map.
  ActionArea* coveMapArea = cove->getActionArea(2605);
  if (!harness.expect(coveMapArea != nullptr, "the cove has its map area")) return;
  clickAt(coveMapArea->getX() + coveMapArea->getWidth() / 2, coveMapArea->getY() + coveMapArea->getHeight() / 2, 400);
  map = cove->getCloseUps().count(kMap) ? cove->getCloseUps().at(kMap) : nullptr;
  if (!harness.expect(map != nullptr, "the map opened over the cove")) return;
  // The marker follows the player's place: it was at (160, 430) for the harbour and must have
  // moved to (200, 135) for the cove.
  harness.expect(map->getBlinkX() == 200 && map->getBlinkY() == 135, "its marker is on the cove now");
  ActionArea* harbourArea = map->getActionArea(2101);
  if (!harness.expect(harbourArea != nullptr, "the map has the harbour")) return;
  clickAt(map->getX() + harbourArea->getX() + harbourArea->getWidth() / 2,
          map->getY() + harbourArea->getY() + harbourArea->getHeight() / 2, 900);
  KRVWorldLoc* back = topScene(app);
  harness.expect(back && back->getId() == kHarbour, "the map led back to the harbour");
  harness.expect(profile->getCurrentLocationId() == kHarbour, "the player's place is the harbour again");
  if (!back) return;
  // The pick-up has to survive leaving and coming back, so it is read from the list of the scene
  // now on top and not through the earlier rope pointer.
  for (ActiveElement* element : back->getItems()) {
    if (element->getId() == kRope) harness.expect(!element->isVisible(), "the rope stays picked up");
  }

  // A message dialog of the scene's scripts, open over the harbour.
  harness.runUntil(harness.now() + 300);
  // The dialog is recognised only by the growth of the widget list, so the count is taken before
  // the call. No frame runs between the call and the check, which means the dialog must join the
  // scene within the call itself.
  const size_t widgets = back->getWidgets().size();
  back->displayMessageDialog(1, "MSG_CRATE_OPENED", "");
  harness.expect(back->getWidgets().size() > widgets, "the message dialog joined the scene");
  harness.runUntil(harness.now() + 1200);
  screenshot(3, "a message dialog");
}
