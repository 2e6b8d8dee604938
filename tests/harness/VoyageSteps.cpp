/*
 * Plays the game from first start to credits through simulated clicks and keys, one method per
 * stretch of the journey. A step acts on the screen the previous one left on top, and on items
 * gathered earlier: the harbour's rope opens the slider, the cove's crowbar the wreck's hatch, the
 * wreck's oar and sail the way to the forge, and the two anvil pieces light it. A click or wait
 * that fails mostly ends its step with false, while many plain checks only record the failure and
 * let the step go on. Steps usually end by reading the saved file and asking whether the game's
 * own checks failed.
 */
#include "VoyageSteps.h"

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Adventure/Locations/KRVHiddenObjectLoc.h"
#include "Adventure/Locations/KRVWorldLoc.h"
#include "Adventure/Locations/MapPopUp.h"
#include "ApplicationConfig.h"
#include "Assert.h"
#include "Buffer.h"
#include "DataContainer.h"
#include "GameStart.h"
#include "Harness.h"
#include "HiddenObjectScenario.h"
#include "Inventory/HeldItemSlot.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "Journal/JournalScreen.h"
#include "LocationElements/ActionArea.h"
#include "LocationElements/Item.h"
#include "Menus/CreditsScreen.h"
#include "Menus/MainMenu.h"
#include "Menus/OptionsMenu.h"
#include "Menus/PlayerNameEntry.h"
#include "MiniGameScenario.h"
#include "MiniGames/MgSliderPuzzle.h"
#include "MiniGames/MgSwapElements.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "PlayerProfiles/ProfileFiles.h"
#include "Screens/CutScene.h"
#include "Screens/KRVVideoPlayer.h"
#include "Screens/QuitDialogScreen.h"
#include "System/GameGuiCreator.h"
#include "Texture.h"
#include "Widgets/Button.h"
#include "Widgets/ClickableImageWidget.h"
#include "Widgets/DialogWidget.h"
#include "Widgets/HelpWidget.h"
#include "Widgets/Dialog.h"
#include "Widgets/InventoryWidgetCarousel.h"
#include "Widgets/JournalPopUp.h"
#include "Widgets/MessageDialogSimple.h"
#include "Widgets/RewardItemWidget.h"
#include "Widgets/SimpleImageButton.h"
#include "Widgets/TextLabel.h"
#include "Widgets/VideoPopUp.h"

using MiniGameScenario::clickAt;
using MiniGameScenario::clickWidget;
using MiniGameScenario::topLocationId;
using GameStart::entered;
using GameStart::top;
using GameStart::waitFor;
using GameStart::waitForClip;
using GameStart::widgetOf;

namespace {

// Ids of the places the steps wait for and compare with the player's file. kMap differs: it is
// looked up among a world scene's close-ups and is never the top screen here.
const int kHarbour = 20012;
const int kMarket = 1201;
const int kMap = 20013;
const int kSlider = 3005;
const int kWreck = 20015;
const int kPins = 3006;
const int kCove = 20016;
const int kForge = 20014;
const int kStorm = 20017;
const int kTemple = 20018;
const int kTempleHall = 1202;

}  // namespace

// The assertion count at construction is the baseline, so failures from before the voyage are not
// charged to its first stage.
Voyage::Voyage(Harness& harness, const std::string& playerName)
    : harness_(harness), name_(playerName), reports_(kge::assertionCount()) {
  // A voyage runs for minutes of real time (clips play on their sound's clock): the
  // harness's watchdog, meant for short scenarios, is given longer.
  alarm(1200);
}

KRVWorldLoc* Voyage::scene() { return top<KRVWorldLoc>(harness_); }

// Moves the baseline on after comparing, so a failure is charged to one stage only. With a
// baseline of 2 and a count of 3 this stage fails; the baseline becomes 3, and the next stage
// passes if the count stays there.
bool Voyage::noNewReports(const std::string& stage) {
  const int now = kge::assertionCount();
  const bool none = harness_.expect(now == reports_, stage + ": no check of the game failed on the way");
  reports_ = now;
  return none;
}

void Voyage::shot(const std::string& what) {
  char prefix[8];
  // The running number keeps the pictures in the order of the voyage: the fourth, of the harbour,
  // becomes 04-harbour. Two digits are a minimum, and snprintf cuts off what does not fit the
  // buffer.
  std::snprintf(prefix, sizeof prefix, "%02d-", ++shots_);
  GameStart::keepScreenshot(harness_, prefix + what);
}

// Waits for the right location and for the end of its transition, since the id matches as soon as
// the screen is on top. The failure text is built after the wait and so names the screen that was
// up at the end.
bool Voyage::waitForLocation(int locationId, int maxMs) {
  const bool there = waitFor(
      harness_,
      [&] {
        auto* screen = dynamic_cast<ScreenBase*>(harness_.app().topScreen());
        // The id is compared first: with another kind of screen on top it is -1, and the screen
        // pointer, which may then be null, is not touched.
        return topLocationId(harness_) == locationId && screen->getPhase() == ScreenBase::PHASE_DONE;
      },
      static_cast<uint32_t>(maxMs));
  return harness_.expect(there, "location " + std::to_string(locationId) + " comes up (top is " +
                                    std::to_string(topLocationId(harness_)) + ")");
}

// Waits ms for panels that come up by themselves, then photographs and closes them one after
// another until the scene is free. Closing one can bring up the next, as a journal pop-up does
// with its video, hence the loop; ten rounds keep it from running on forever. A panel that will
// not close is reported and ends it.
void Voyage::settle(int ms) {
  harness_.runUntil(harness_.now() + static_cast<uint32_t>(ms));
  for (int round = 0; round < 10; ++round) {
    Widget* panel = MiniGameScenario::openPanel(harness_);
    if (!panel) return;
    // The name serves the picture and the report only; a panel matching none of the casts below
    // keeps this one.
    std::string kind = "message";
    if (dynamic_cast<RewardItemWidget*>(panel)) kind = "reward";
    if (dynamic_cast<JournalPopUp*>(panel)) kind = "journal pop-up";
    if (dynamic_cast<VideoPopUp*>(panel)) kind = "video pop-up";
    if (dynamic_cast<DialogWidget*>(panel)) kind = "dialogue";
    if (dynamic_cast<HelpWidget*>(panel)) kind = "help";
    // Panels grow in first: the picture shows them whole.
    harness_.runUntil(harness_.now() + 700);
    shot(kind);
    using namespace MiniGameScenario;
    // No need to pick the closer by kind: one whose panel is not up returns false at once, and the
    // chain moves on to the next.
    const bool closed = closeRewardPanel(harness_) || closeJournalPopUp(harness_) || closeVideoPopUp(harness_) ||
                        closeDialogue(harness_) || closeHelpPanel(harness_) || closeMessageDialog(harness_);
    if (!harness_.expect(closed, "the " + kind + " closes as a player closes it")) return;
    harness_.runUntil(harness_.now() + 300);
  }
}

// Clicks the middle of an area. For an owner of kind 1 the area's coordinates count from the
// owner's corner, so its position is added: owner x 100, area x 50 and width 40 give 100 + 50 + 20
// = 170. Other owners, and a null one, add nothing.
void Voyage::clickArea(const AdventureLocation* owner, const ActionArea* area, int settleMs) {
  const int ox = owner && owner->getLocationKind() == 1 ? owner->getX() : 0;
  const int oy = owner && owner->getLocationKind() == 1 ? owner->getY() : 0;
  clickAt(harness_, ox + area->getX() + area->getWidth() / 2, oy + area->getY() + area->getHeight() / 2);
  harness_.runUntil(harness_.now() + static_cast<uint32_t>(settleMs));
}

// Searches the top screen only, so an area of an open close-up has to go through the other
// overload. True means the click was given, not that it had an effect; callers check that
// themselves.
bool Voyage::clickArea(int areaId, int settleMs) {
  AdventureLocation* location = dynamic_cast<AdventureLocation*>(harness_.app().topScreen());
  ActionArea* area = location ? location->getActionArea(areaId) : nullptr;
  if (!harness_.expect(area && area->isVisible(), "area " + std::to_string(areaId) + " is there to click")) {
    return false;
  }
  clickArea(location, area, settleMs);
  return true;
}

// Clicks an item lying in the top location. The texture is required because the click point is
// taken from its size: an item at x 200 with a texture 61 wide is clicked at 230.
bool Voyage::clickItem(int itemId, int settleMs) {
  AdventureLocation* location = dynamic_cast<AdventureLocation*>(harness_.app().topScreen());
  Item* item = nullptr;
  if (location) {
    for (ActiveElement* element : location->getItems()) {
      if (element->getId() == itemId) item = dynamic_cast<Item*>(element);
    }
  }
  if (!harness_.expect(item && item->isVisible() && item->getTexture(), "item " + std::to_string(itemId) + " lies there")) {
    return false;
  }
  clickAt(harness_, item->getX() + static_cast<int>(item->getTexture()->getWidth()) / 2,
          item->getY() + static_cast<int>(item->getTexture()->getHeight()) / 2);
  harness_.runUntil(harness_.now() + static_cast<uint32_t>(settleMs));
  return true;
}

// Carries an item from the inventory bar to an area in the order a player would: open the bar,
// pick the item up, click the area. The proof that the area accepted it is that the pointer's slot
// is empty afterwards; had the area refused the item, it would still hang there.
bool Voyage::useItem(int itemId, int areaId) {
  KRVWorldLoc* world = scene();
  InventoryWidgetCarousel* bar = world && world->getGameGui() ? world->getGameGui()->getInventoryCarousel() : nullptr;
  Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  if (!harness_.expect(bar && profile, "the scene has its inventory bar")) return false;
  // The bar opens under the pointer.
  const Rect collapsed = bar->getBounds();
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  harness_.mouseMove(harness_.now() + 20, collapsed.x + 100 + config->getOffsetX(), collapsed.y + 40 + config->getOffsetY());
  harness_.runUntil(harness_.now() + 520);
  int slot = -1;
  // The index counts among the visible items, so an item that is owned but scrolled out of the bar
  // leaves slot at -1 and the step fails.
  for (size_t i = 0; i < bar->getVisibleItems().size(); ++i) {
    if (bar->getVisibleItems()[i]->itemId == itemId) slot = static_cast<int>(i);
  }
  if (!harness_.expect(bar->isExpanded() && slot >= 0, "item " + std::to_string(itemId) + " shows in the open bar")) {
    return false;
  }
  // Middle of the slot: with slots 80 wide, index 2 lies 2 * 80 + 40 = 200 to the right of the
  // row's start.
  clickAt(harness_, bar->getBounds().x + bar->getRowX() + slot * bar->getSlotWidth() + bar->getSlotWidth() / 2,
          bar->getBounds().y + bar->getRowY() + bar->getSlotHeight() / 2);
  // The same slot is read through this pointer before and after the click on the area, so it must
  // stay in place while the item is used.
  const HeldItemSlot* held = profile->getInventory()->getHeldSlot();
  if (!harness_.expect(held->item && held->item->id == itemId, "item " + std::to_string(itemId) + " hangs on the pointer")) {
    return false;
  }
  if (!clickArea(areaId, 600)) return false;
  return harness_.expect(held->item == nullptr, "area " + std::to_string(areaId) + " took item " + std::to_string(itemId));
}

// Travels from the current world scene by its map. mapAreaId belongs to the scene being left, as
// each scene has its own area that opens the map, while the targets on the map are the same from
// anywhere.
bool Voyage::viaMap(int mapAreaId, int targetLocationId) {
  KRVWorldLoc* world = scene();
  if (!harness_.expect(world != nullptr, "a world scene to open the map from")) return false;
  if (!clickArea(mapAreaId, 500)) return false;
  MapPopUp* map = world->getCloseUps().count(kMap) ? world->getCloseUps().at(kMap) : nullptr;
  // A close-up can be listed without being open; only at full zoom is it taken as ready for
  // clicks.
  if (!harness_.expect(map && map->getZoomFactor() == 1.0f, "the map is open")) return false;
  shot("map");
  int target = -1;
  // The two lists are matched by position and must stay in step: kCove is at index 2 and so leads
  // to area 2104. A new destination needs an entry in both.
  const std::vector<int> areas = {2101, 2103, 2104, 2105};
  const std::vector<int> places = {kHarbour, kWreck, kCove, kTemple};
  for (size_t i = 0; i < areas.size(); ++i) {
    if (places[i] == targetLocationId) target = areas[i];
  }
  ActionArea* area = map->getActionArea(target);
  if (!harness_.expect(area != nullptr, "the map shows the way to " + std::to_string(targetLocationId))) return false;
  clickArea(map, area, 200);
  return waitForLocation(targetLocationId);
}

bool Voyage::findAllItems(int hiddenObjectId, int backToId) {
  auto* hidden = top<KRVHiddenObjectLoc>(harness_);
  // Checks where the scene was entered from as well as its id, since the steps carry on in that
  // place once everything is found.
  if (!harness_.expect(hidden && hidden->getId() == hiddenObjectId && hidden->getCameFromLocationId() == backToId,
                       "the hidden-object scene is up")) {
    return false;
  }
  harness_.runUntil(harness_.now() + 600);
  shot("hidden-object scene");
  Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  // The callback takes one picture about halfway; the division drops the remainder, so with 9
  // items it comes at the fourth.
  return HiddenObjectScenario::findEverything(harness_, profile, hidden, [&](int found, int total) {
    if (found == total / 2) shot("items found");
  });
}

// Reads the saved file into a separate profile, so the check sees what is on disk and leaves the
// running player untouched. An empty variable name limits it to the location.
bool Voyage::fileSays(int locationId, const std::string& variable, bool value) {
  Profile* current = PlayerProfiles::getSingleton()->getCurrentProfile();
  std::vector<uint8_t> bytes;
  if (!harness_.expect(current && ProfileFiles::readAll(current->getFilePath(), bytes), "the player's file is there")) {
    return false;
  }
  Buffer buffer;
  buffer.assign(bytes.data(), static_cast<int>(bytes.size()));
  Profile stored(name_);
  if (!harness_.expect(stored.readFrom(buffer), "the player's file reads back whole")) return false;
  bool ok = harness_.expect(stored.getCurrentLocationId() == locationId,
                            "the file places the player at " + std::to_string(locationId) + " (it says " +
                                std::to_string(stored.getCurrentLocationId()) + ")");
  if (!variable.empty()) {
    // The default is the opposite of the expected value, so a variable absent from the file fails
    // the check whichever value is asked for. The expectation stands left of && so that it is
    // still evaluated and reported when the location was already wrong.
    ok = harness_.expect(stored.getDataContainer()->getBool(variable, !value) == value,
                         "the file holds " + variable + (value ? " true" : " false")) && ok;
  }
  return ok;
}

// ---- the front end ------------------------------------------------------------------------

bool Voyage::firstStart() {
  // The first start has no player yet, so the intro and the name entry come before the main menu
  // is free.
  const std::vector<std::string> logos = GameStart::skipLogos(harness_, true);
  harness_.expect(logos.size() == 3, "three logos come first");
  // Numbering goes on after the logos: with three of them the intro's picture gets number 04.
  shots_ = static_cast<int>(logos.size());
  if (!harness_.expect(waitFor(harness_, [&] { return entered<KRVVideoPlayer>(harness_) != nullptr; }, 5000),
                       "without a player the intro plays")) {
    return false;
  }
  harness_.runUntil(harness_.now() + 1500);
  shot("intro");
  // The intro is clicked away rather than played out; the outro in journeyEnd is the one left to
  // run to its end.
  clickAt(harness_, 683, 384);
  if (!harness_.expect(waitFor(harness_, [&] { return entered<PlayerNameEntry>(harness_) != nullptr; }, 5000),
                       "the main menu asks for a name")) {
    return false;
  }
  GameStart::typeText(harness_, name_);
  shot("name entry");
  GameStart::pressEnter(harness_);
  harness_.runUntil(harness_.now() + 1200);
  MainMenu* menu = top<MainMenu>(harness_);
  if (!harness_.expect(menu && menu->getNameLabel()->getText() == name_, "the welcome line names the player")) return false;
  shot("main menu");
  return noNewReports("first start");
}

bool Voyage::laterStart() {
  GameStart::skipLogos(harness_);
  if (!harness_.expect(waitFor(harness_, [&] { return entered<MainMenu>(harness_) != nullptr; }, 5000),
                       "with a player the main menu comes after the logos")) {
    return false;
  }
  // Used without a null test because the wait above has just seen the main menu on top.
  MainMenu* menu = top<MainMenu>(harness_);
  harness_.expect(menu->getNameLabel()->getText() == name_, "and welcomes the player back");
  shot("main menu again");
  return noNewReports("later start");
}

bool Voyage::play(int expectedLocationId) {
  MainMenu* menu = top<MainMenu>(harness_);
  kge::Button* play = widgetOf<kge::Button>(menu, MainMenu::BUTTON_PLAY);
  if (!harness_.expect(play != nullptr, "the main menu has its play button")) return false;
  clickWidget(harness_, play);
  return waitForLocation(expectedLocationId);
}

// ---- the voyage ---------------------------------------------------------------------------

bool Voyage::harbour() {
  // The first wait is longer than in most scenes, giving the arrival's own panels time to come up
  // before anything is clicked.
  settle(1500);
  shot("harbour");
  Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  harness_.expect(profile->getDataContainer()->getBool("HARBOUR_VISITED", false), "the arrival is recorded");
  // The rope must be taken here, because slider() cannot start without it.
  if (!clickItem(9001, 600)) return false;
  settle();
  InventoryItem* rope = profile->getInventory()->getItem(9001);
  harness_.expect(rope && rope->equipped, "the rope is in the inventory bar");
  if (!clickArea(2007, 600)) return false;  // the harbour master
  settle();
  shot("harbour master");
  // The scene wrote the file when it started; what happens in it is written when it is left.
  fileSays(kHarbour);
  return noNewReports("harbour");
}

bool Voyage::market() {
  if (!clickArea(2001, 200)) return false;
  if (!waitForLocation(kMarket)) return false;
  if (!findAllItems(kMarket, kHarbour)) return false;
  // The next click is on an area of the harbour, so the finished market must have led back there
  // by the end of this wait.
  settle(1200);
  // The crate the market's end uncovered.
  if (!clickArea(2004, 600)) return false;
  settle();
  Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  // An item counts as received only when it is equipped too, meaning it shows in the bar and is
  // not merely known to the inventory.
  InventoryItem* piece = profile->getInventory()->getItem(9015);
  harness_.expect(piece && piece->equipped, "the crate gave the first anvil piece");
  shot("harbour after the market");
  fileSays(kHarbour, "HO_1201_FINISHED");
  return noNewReports("market");
}

bool Voyage::slider() {
  // Using the rope on the area is what opens the puzzle, so no further click is needed to enter
  // it.
  if (!useItem(9001, 2003)) return false;
  if (!waitForLocation(kSlider)) return false;
  auto* puzzle = top<MgSliderPuzzle>(harness_);
  harness_.runUntil(harness_.now() + 1500);
  MessageDialogSimple* tutorial = MiniGameScenario::tutorialDialog(puzzle);
  if (!harness_.expect(tutorial && tutorial->getButton(), "the first visit shows the tutorial")) return false;
  shot("slider tutorial");
  clickWidget(harness_, tutorial->getButton());
  harness_.runUntil(harness_.now() + 1500);
  shot("slider board");
  // Solved from the board as it stands now: the list only fits this shuffle, so no click on the
  // board may come between here and the loop.
  const std::vector<int> clicks = MiniGameScenario::solveSlider(*puzzle, 3);
  if (!harness_.expect(!clicks.empty(), "the shuffled board can be solved")) return false;
  for (int rect : clicks) {
    const Rect& r = puzzle->getRects()[rect];
    clickAt(harness_, r.x + r.width / 2, r.y + r.height / 2);
    harness_.runUntil(harness_.now() + 200);
    // The move that solves the puzzle can take its screen off the stack. The pointer is only
    // compared here; going on would read rectangles from a screen that has left.
    if (top<MgSliderPuzzle>(harness_) != puzzle) break;
  }
  if (!waitForLocation(kHarbour)) return false;
  settle(1200);
  Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  InventoryItem* piece = profile->getInventory()->getItem(9016);
  harness_.expect(piece && piece->equipped, "the solved puzzle gave the second anvil piece");
  fileSays(kHarbour, "MG_3005_SOLVED");
  return noNewReports("slider");
}

bool Voyage::cove() {
  // Area 2002 must be in the scene the player stands in, so this step follows one that ends in the
  // harbour.
  if (!viaMap(2002, kCove)) return false;
  settle(1200);
  shot("cove");
  if (!clickItem(9002, 600)) return false;
  settle();
  if (!clickArea(2604, 600)) return false;  // the fisher
  settle();
  Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  // The same variable is looked for in the file again at the end of boatToForge, after two more
  // changes of place.
  harness_.expect(profile->getDataContainer()->getBool("FISHER_TALKED", false), "the fisher was spoken to");
  fileSays(kCove);
  return noNewReports("cove");
}

bool Voyage::wreck() {
  if (!viaMap(2605, kWreck)) return false;
  settle(1200);
  shot("wreck");
  if (!clickArea(2504, 800)) return false;  // the winch brings up the oar
  settle();
  Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  InventoryItem* oar = profile->getInventory()->getItem(9003);
  harness_.expect(oar && oar->equipped, "the winch gave the oar");
  // The item only unlocks the hatch; a second click on the same area, further down, goes through
  // it.
  if (!useItem(9002, 2501)) return false;  // the crowbar opens the hatch
  settle();
  if (!clickArea(2501, 200)) return false;
  if (!waitForLocation(kPins)) return false;
  auto* pins = top<MgSwapElements>(harness_);
  harness_.runUntil(harness_.now() + 1500);
  MessageDialogSimple* tutorial = MiniGameScenario::tutorialDialog(pins);
  // Unlike in the slider step the tutorial is optional here: if none shows, the pins are played at
  // once.
  if (tutorial && tutorial->getButton()) {
    clickWidget(harness_, tutorial->getButton());
    harness_.runUntil(harness_.now() + 1500);
  }
  shot("pin puzzle");
  // Each slot in turn gets the pin of its type, by two clicks.
  for (const MgSwapElements::Slot& slot : pins->getSlots()) {
    // The last swap can end the puzzle, so this test comes before any further use of the slot or
    // the pins.
    if (top<MgSwapElements>(harness_) != pins) break;
    MgSwapElements::Pin* standing = nullptr;
    MgSwapElements::Pin* wanted = nullptr;
    for (MgSwapElements::Pin* pin : pins->getPins()) {
      if (pin->slotId == slot.id) standing = pin;
      if (pin->typeID == slot.typeID) wanted = pin;
    }
    if (!standing || !wanted || standing == wanted) continue;
    clickWidget(harness_, standing->widget_);
    clickWidget(harness_, wanted->widget_);
    harness_.runUntil(harness_.now() + 300);
  }
  if (!waitForLocation(kWreck)) return false;
  settle(1200);
  InventoryItem* sail = profile->getInventory()->getItem(9005);
  harness_.expect(sail && sail->equipped, "the solved pins gave the sail");
  fileSays(kWreck, "MG_3006_SOLVED");
  return noNewReports("wreck");
}

bool Voyage::boatToForge() {
  if (!viaMap(2502, kCove)) return false;
  settle(1200);
  // Oar and sail go to the same area one after the other, each with its own check that it was
  // taken. Panels are closed in between, as they would catch the next click.
  if (!useItem(9003, 2601)) return false;
  settle();
  if (!useItem(9005, 2601)) return false;
  settle();
  // If the scene has not moved on by itself after the sail, a click on the area sets off. Its
  // result is ignored because the wait below decides.
  if (topLocationId(harness_) != kForge) clickArea(2601, 200);
  if (!waitForLocation(kForge)) return false;
  settle(1200);
  shot("forge");
  fileSays(kForge, "FISHER_TALKED");
  return noNewReports("boat");
}

bool Voyage::forgeAndStorm() {
  // Both anvil pieces go to the same area; they come from slider() and market(), so those steps
  // must have been played.
  if (!useItem(9016, 4300)) return false;
  settle();
  if (!useItem(9015, 4300)) return false;
  settle();
  shot("forge lit");
  if (!clickArea(4301, 200)) return false;
  if (!harness_.expect(waitFor(harness_, [&] { return top<CutScene>(harness_) != nullptr; }, 3000),
                       "the helmet leads to the storm")) {
    return false;
  }
  CutScene* storm = top<CutScene>(harness_);
  // The clip's sound is its clock: it plays in real time.
  waitFor(harness_, [&] { return storm->getSequenceIndex() == 0 && storm->getVideoClip(); }, 3000);
  harness_.runUntil(harness_.now() + 1500);
  shot("storm");
  // The top screen is compared first, so the cutscene is no longer asked for its index once it has
  // been replaced.
  waitFor(harness_, [&] { return top<CutScene>(harness_) != storm || storm->getSequenceIndex() >= 1; }, 20000);
  if (top<CutScene>(harness_) == storm) {
    harness_.runUntil(harness_.now() + 1200);
    shot("landing");
  }
  if (!waitForLocation(kTemple, 20000)) return false;
  fileSays(kTemple, "RUSTY_HELMET_CUTSCENE");
  return noNewReports("forge and storm");
}

bool Voyage::temple() {
  settle(1500);
  shot("temple");
  if (!clickArea(2805, 900)) return false;  // the statue
  settle(1200);
  shot("statue");
  if (!clickArea(2807, 900)) return false;  // the brazier
  settle(1200);
  shot("brazier");
  if (!clickArea(2801, 200)) return false;  // the hall
  if (!waitForLocation(kTempleHall)) return false;
  if (!findAllItems(kTempleHall, kTemple)) return false;
  harness_.runUntil(harness_.now() + 1000);
  // Back from the hall the journal opens at once.
  if (auto* journal = top<JournalScreen>(harness_)) {
    shot("journal");
    if (journal->getCloseButton()) clickWidget(harness_, journal->getCloseButton());
    harness_.runUntil(harness_.now() + 1200);
  }
  settle();
  Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  InventoryItem* coin = profile->getInventory()->getItem(9020);
  harness_.expect(coin && coin->equipped, "the temple gave the coin");
  shot("temple after the hall");
  fileSays(kTemple, "HO_1202_FINISHED");
  return noNewReports("temple");
}

bool Voyage::journeyEnd() {
  if (!clickArea(2804, 200)) return false;
  if (!harness_.expect(waitFor(harness_, [&] { return entered<KRVVideoPlayer>(harness_) != nullptr; }, 5000),
                       "the way home plays the outro")) {
    return false;
  }
  harness_.runUntil(harness_.now() + 2000);
  shot("outro");
  // The outro plays to its end without a click, so the limit has to leave room for the whole clip.
  if (!harness_.expect(waitForClip(harness_, [&] { return entered<CreditsScreen>(harness_) != nullptr; }, 20000),
                       "the outro ends in the credits")) {
    return false;
  }
  harness_.runUntil(harness_.now() + 4000);
  shot("credits");
  clickAt(harness_, 683, 384);
  if (!harness_.expect(waitFor(harness_, [&] { return entered<MainMenu>(harness_) != nullptr; }, 5000),
                       "a click on the credits gives the main menu")) {
    return false;
  }
  // After the journey's end the file must be back at the harbour with this variable stored as
  // false; since the default is then true, a file merely lacking it would fail.
  fileSays(kHarbour, "RUSTY_HELMET_CUTSCENE", false);
  return noNewReports("journey's end");
}

// The code is the id of the chapter's button in the main menu and also names the picture; where
// the chapter should start is given by the caller.
bool Voyage::chapter(int code, int expectedLocationId) {
  MainMenu* menu = top<MainMenu>(harness_);
  kge::Button* button = widgetOf<kge::Button>(menu, code);
  if (!harness_.expect(button != nullptr, "the main menu has chapter " + std::to_string(code))) return false;
  clickWidget(harness_, button);
  if (!waitForLocation(expectedLocationId)) return false;
  settle(1200);
  shot("chapter " + std::to_string(code));
  fileSays(expectedLocationId);
  return noNewReports("chapter");
}

// Works from a world scene only, as the options button is taken from that scene's interface. The
// pause lets the options come up before their own button is looked for.
bool Voyage::toMainMenu() {
  KRVWorldLoc* world = scene();
  kge::Button* options = world && world->getGameGui() ? world->getGameGui()->getOptionsButton() : nullptr;
  if (!harness_.expect(options != nullptr, "the scene has its options button")) return false;
  clickWidget(harness_, options);
  harness_.runUntil(harness_.now() + 800);
  auto* menu = top<OptionsMenu>(harness_);
  kge::Button* toMenu = widgetOf<kge::Button>(menu, OptionsMenu::BUTTON_MAIN_MENU);
  if (!harness_.expect(toMenu != nullptr, "the options in a scene lead to the main menu")) return false;
  shot("options in the game");
  clickWidget(harness_, toMenu);
  return harness_.expect(waitFor(harness_, [&] { return entered<MainMenu>(harness_) != nullptr; }, 5000),
                         "the main menu is back");
}

bool Voyage::quit(bool byWindowClose) {
  // Closing the window and the menu's quit button must both lead to the same dialog, so from there
  // on one path serves both.
  if (byWindowClose) {
    harness_.closeWindow(harness_.now() + 20);
  } else {
    MainMenu* menu = top<MainMenu>(harness_);
    kge::Button* quit = widgetOf<kge::Button>(menu, MainMenu::BUTTON_QUIT);
    if (!harness_.expect(quit != nullptr, "the main menu has its quit button")) return false;
    clickWidget(harness_, quit);
  }
  if (!harness_.expect(waitFor(harness_, [&] { return top<QuitDialogScreen>(harness_) != nullptr; }, 2000),
                       "the quit dialog asks first")) {
    return false;
  }
  harness_.runUntil(harness_.now() + 900);
  shot("quit dialog");
  auto* dialogScreen = top<QuitDialogScreen>(harness_);
  Widget* yes = nullptr;
  // The button is a child of a dialog widget, not of the screen, so the dialog has to be found
  // first.
  for (Widget* widget : dialogScreen->getWidgets()) {
    if (auto* dialog = dynamic_cast<kge::Dialog*>(widget)) yes = dialog->getChild(QuitDialogScreen::kQuitButton);
  }
  if (!harness_.expect(yes != nullptr, "the dialog has its quit button")) return false;
  clickWidget(harness_, yes);
  // runUntil returns false when the application stops before the time is up, which is the result
  // wanted here.
  const bool ended = !harness_.runUntil(harness_.now() + 1500);
  if (!harness_.expect(ended, "the quit button ends the game")) return false;
  // What the engine's loop does after its last frame.
  harness_.app().notifyScreensOfExit();
  harness_.app().onQuit();
  // Asked after the exit calls, so checks that fail while the game shuts down count too.
  return noNewReports("quit");
}
