/*
 * Plays hidden-object scenes by real clicks and checks each result against the scene's own data. A
 * scene is entered through a world area or directly, then playScene checks the list and the items,
 * takes a hint and finds one item before findEverything finds the rest. Click points come from a
 * pixel search that respects element order and interface widgets. Scene pointers die when the last
 * item is found, so whatever is needed after that is read beforehand. The finished flag is checked
 * in the live profile by findEverything and in the saved file by fileShowsFinished.
 */
#include "HiddenObjectScenario.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

#include "Adventure/Elements/ItemSlotButton.h"
#include "Adventure/Elements/SimpleGoalRenderer.h"
#include "Adventure/Locations/KRVHiddenObjectLoc.h"
#include "Adventure/Locations/KRVWorldLoc.h"
#include "Buffer.h"
#include "DataContainer.h"
#include "GameStart.h"
#include "Harness.h"
#include "Image.h"
#include "LabelManager.h"
#include "LocationElements/ActionArea.h"
#include "LocationElements/Item.h"
#include "Logic/JourneyManager.h"
#include "MiniGameScenario.h"
#include "MouseListeningWidget.h"
#include "PlayerProfiles/Profile.h"
#include "System/GameGuiCreator.h"
#include "Texture.h"
#include "Widgets/Button.h"
#include "Widgets/HOCollectedItemEffect.h"
#include "Widgets/HOHintEffect.h"

namespace HiddenObjectScenario {

namespace {

// Long enough for a fade-out of the scene left, the fade-in of the next and its enter
// conditions, with frames to spare.
const uint32_t kSceneChangeMs = 1200;
// The collected-item effect fades for 800 ms; its end reaches the list a frame or two later.
const uint32_t kEffectMs = 900;

// Null when the top screen is of another type, so callers can test the type and the presence in
// one check.
template <typename T>
T* top(Harness& harness) {
  return dynamic_cast<T*>(harness.app().topScreen());
}

// Turns the point into picture coordinates, counting on the picture being drawn unscaled from the
// item's position. The range test must come before getPixel: callers pass points beyond the
// picture too.
bool opaqueAt(const Item* item, int x, int y) {
  Texture* texture = item->getTexture();
  if (!texture) return false;
  const int u = x - item->getX();
  const int v = y - item->getY();
  if (u < 0 || v < 0 || u >= texture->getWidth() || v >= texture->getHeight()) return false;
  return texture->getImage()->getPixel(u, v).a > 0;
}

// Interface widgets that take a click before the scene does.
bool underWidget(KRVHiddenObjectLoc* scene, int x, int y) {
  for (Widget* widget : scene->getWidgets()) {
    // Disabled widgets are skipped here because the question is who takes the click; underPicture
    // counts them, since a disabled widget can still hide the picture.
    if (widget == scene->getFullScreenWidget() || !widget->isEnabled()) continue;
    const Rect& b = widget->getBounds();
    if (b.width <= 0 || b.height <= 0) continue;
    // The right and bottom edges are exclusive: with x 10 and width 5, the columns 10 to 14 are
    // inside.
    if (x >= b.x && y >= b.y && x < b.x + b.width && y < b.y + b.height) return true;
  }
  return false;
}

// Widgets drawn over the scene (the find list itself only writes its text).
bool underPicture(KRVHiddenObjectLoc* scene, int x, int y) {
  const Widget* list = scene->getFindList();
  for (Widget* widget : scene->getWidgets()) {
    if (widget == scene->getFullScreenWidget() || widget == list || dynamic_cast<ItemSlotButton*>(widget)) continue;
    const Rect& b = widget->getBounds();
    if (x >= b.x && y >= b.y && x < b.x + b.width && y < b.y + b.height) return true;
  }
  return false;
}

// Elements later in the list lie above earlier ones, so only those after the item are asked. An
// item that is not in the list counts as covered, which keeps callers from picking a point on it.
bool coveredAbove(KRVHiddenObjectLoc* scene, const Item* item, int x, int y) {
  const std::vector<ActiveElement*>& elements = scene->getElements();
  auto at = std::find(elements.begin(), elements.end(), item);
  if (at == elements.end()) return true;
  for (++at; at != elements.end(); ++at) {
    if ((*at)->isVisible() && (*at)->hitTest(x, y)) return true;
  }
  return false;
}

}  // namespace

std::string finishedVariable(int hiddenId) { return "HO_" + std::to_string(hiddenId) + "_FINISHED"; }

KRVHiddenObjectLoc* enterThroughArea(Harness& harness, int areaId, int hiddenId) {
  auto* world = top<KRVWorldLoc>(harness);
  if (!harness.expect(world != nullptr, "a world scene is on top")) return nullptr;
  ActionArea* area = world->getActionArea(areaId);
  if (!harness.expect(area && area->isVisible() && area->isEnabled(),
                      "the world scene shows its area " + std::to_string(areaId))) {
    return nullptr;
  }
  // A wrong target is reported here but does not stop the visit; the check of the scene's id after
  // the click decides the result.
  harness.expect(area->getLocationId() == hiddenId, "the area leads to " + std::to_string(hiddenId));
  // The middle of the area's rectangle is pressed, in game coordinates; clickAt adds the window
  // offset.
  MiniGameScenario::clickAt(harness, area->getX() + area->getWidth() / 2, area->getY() + area->getHeight() / 2);
  harness.runUntil(harness.now() + kSceneChangeMs);
  auto* scene = top<KRVHiddenObjectLoc>(harness);
  if (!harness.expect(scene && scene->getId() == hiddenId, "the click led into " + std::to_string(hiddenId))) {
    return nullptr;
  }
  return scene;
}

KRVHiddenObjectLoc* enterDirectly(Harness& harness, Profile* profile, int hiddenId) {
  // The old screen is popped and a frame run before the journey is asked, so that the new scene
  // does not go on top of the old one.
  harness.app().popScreen();
  harness.frame();
  if (!harness.expect(MiniGameScenario::showLocation(harness, profile, hiddenId),
                      "the journey makes location " + std::to_string(hiddenId))) {
    return nullptr;
  }
  harness.runUntil(harness.now() + kSceneChangeMs);
  auto* scene = top<KRVHiddenObjectLoc>(harness);
  harness.expect(scene && scene->getId() == hiddenId, std::to_string(hiddenId) + " is a hidden-object scene");
  return scene;
}

// Writes x and y only when it returns true; a missing item or picture gives false.
bool clickPoint(KRVHiddenObjectLoc* scene, const Item* item, int* x, int* y) {
  Texture* texture = item ? item->getTexture() : nullptr;
  if (!texture) return false;
  const int w = texture->getWidth();
  const int h = texture->getHeight();
  // The middle first, then outwards ring by ring on a coarse grid.
  const int step = 3;
  // Radius 0 tests the middle alone, radius 3 the 8 points around it and radius 6 the next 16. The
  // radius follows the longer side, so on a narrow picture many points fall outside it and
  // opaqueAt turns them down.
  for (int radius = 0; radius <= std::max(w, h) / 2; radius += step) {
    for (int dy = -radius; dy <= radius; dy += step) {
      for (int dx = -radius; dx <= radius; dx += step) {
        // Points inside the ring were already tried at a smaller radius.
        if (std::max(std::abs(dx), std::abs(dy)) < radius) continue;
        const int px = item->getX() + w / 2 + dx;
        const int py = item->getY() + h / 2 + dy;
        if (!opaqueAt(item, px, py) || coveredAbove(scene, item, px, py) || underWidget(scene, px, py)) continue;
        *x = px;
        *y = py;
        return true;
      }
    }
  }
  return false;
}

// Gives the visible part of the opaque pixels, from 0 to 1. Transparent pixels are left out of
// both counts, so a thin object in a large picture is judged by its own shape.
double shownShare(KRVHiddenObjectLoc* scene, const Item* item) {
  Texture* texture = item->getTexture();
  if (!texture) return 0.0;
  int opaque = 0;
  int shown = 0;
  // Every second pixel each way is enough for a share and costs a quarter of the hit tests.
  for (int v = 0; v < texture->getHeight(); v += 2) {
    for (int u = 0; u < texture->getWidth(); u += 2) {
      const int x = item->getX() + u;
      const int y = item->getY() + v;
      if (!opaqueAt(item, x, y)) continue;
      ++opaque;
      if (!coveredAbove(scene, item, x, y) && !underPicture(scene, x, y)) ++shown;
    }
  }
  // A picture without an opaque sample gives 0.0 instead of a division by zero.
  return opaque ? static_cast<double>(shown) / opaque : 0.0;
}

bool everyItemShowsAndCanBeClicked(Harness& harness, KRVHiddenObjectLoc* scene) {
  bool all = true;
  for (ActiveElement* element : scene->getItems()) {
    auto* item = dynamic_cast<Item*>(element);
    // Overlays carry the label BACKGROUND and are not meant to be found, so neither check applies
    // to them.
    if (!item || item->getLabel() == "BACKGROUND") continue;
    const std::string name = "item " + std::to_string(item->getId()) + " (" + item->getLabel() + ")";
    // The cast cuts the fraction off: a share of 0.499 becomes 49 and misses the limit of 50.
    const int percent = static_cast<int>(shownShare(scene, item) * 100);
    // The expect call stands before "&& all" so that it still runs after an earlier failure; the
    // other way round, the first bad item would hide the rest.
    all = harness.expect(percent >= 50, name + " shows at least half of its picture (" + std::to_string(percent) + "%)") &&
          all;
    int x = 0;
    int y = 0;
    all = harness.expect(clickPoint(scene, item, &x, &y), name + " can be clicked") && all;
  }
  return all;
}

// A clicked item turns invisible and disabled at once but stays listed until its effect ends.
// Filtering on both flags leaves it out straight away, so no caller clicks it twice.
std::vector<Item*> itemsToFind(KRVHiddenObjectLoc* scene) {
  std::vector<Item*> open;
  for (ActiveElement* element : scene->getListedElements()) {
    auto* item = dynamic_cast<Item*>(element);
    if (item && item->isVisible() && item->isEnabled()) open.push_back(item);
  }
  return open;
}

// Compares each entry's text with a count made afresh from the scene's elements. A missing list or
// entry ends the check early; a wrong text is noted and the remaining entries are still checked.
bool findListShowsWhatIsLeft(Harness& harness, KRVHiddenObjectLoc* scene) {
  SimpleGoalRenderer* list = scene->getFindList();
  if (!harness.expect(list != nullptr, "the scene has its find list")) return false;
  LabelManager* labels = harness.app().getGameMessages();
  bool all = true;
  for (int index = 0; index < list->getEntryCount(); ++index) {
    ItemSlotButton* entry = list->getEntry(index);
    if (!harness.expect(entry != nullptr, "the find list has entry " + std::to_string(index))) return false;
    // An entry loses its elements as they are found; with none left it must be done and show its
    // bare label without a number.
    if (entry->getElements().empty()) {
      all = harness.expect(entry->isDone() && entry->getText() == entry->getLabel(),
                           "the found group \"" + entry->getLabel() + "\" is done") &&
            all;
      continue;
    }
    const ActiveElement* first = *entry->getElements().begin();
    int left = 0;
    for (ActiveElement* element : scene->getListedElements()) {
      // Only visible elements count, because one whose effect is still running is listed but
      // already found.
      if (element->getLabel() == first->getLabel() && element->isVisible()) ++left;
    }
    const std::string text = labels->getLabel(first->getLabel());
    // The number appears from two items up: with two left the entry ends in " x 2", with one left
    // it is the text alone.
    const std::string expected = left > 1 ? text + " x " + std::to_string(left) : text;
    all = harness.expect(entry->getText() == expected && !entry->isDone(),
                         "the entry of " + first->getLabel() + " reads \"" + expected + "\" (it reads \"" +
                             entry->getText() + "\")") &&
          all;
  }
  return all;
}

// Presses the button and looks for the hint effect among the scene's widgets. The item comes from
// the effect itself, so the caller can compare it with the items still open.
Item* takeHint(Harness& harness, KRVHiddenObjectLoc* scene) {
  kge::Button* hint = scene->getGameGui() ? scene->getGameGui()->getHelpButton() : nullptr;
  if (!harness.expect(hint && hint->isEnabled(), "the HINT button is there and charged")) return nullptr;
  // Counted before the press: the hint must add a widget, so an effect that was already there is
  // not enough.
  const size_t before = scene->getWidgets().size();
  // Only the button's top edge lies on the screen: press it there.
  const Rect& b = hint->getBounds();
  MiniGameScenario::clickAt(harness, b.x + b.width / 2, b.y + 8);
  HOHintEffect* effect = nullptr;
  for (Widget* widget : scene->getWidgets()) {
    if (auto* found = dynamic_cast<HOHintEffect*>(widget)) effect = found;
  }
  if (!harness.expect(effect != nullptr && scene->getWidgets().size() > before, "the HINT button starts a hint")) {
    return nullptr;
  }
  harness.expect(!hint->isEnabled(), "and recharges, disabled meanwhile");
  return dynamic_cast<Item*>(effect->getItem());
}

// Checks a find in two stages: the click must hide and disable the item at once, while the list
// may drop it only when the effect is over. The item must therefore still be open when this is
// called.
bool findItem(Harness& harness, KRVHiddenObjectLoc* scene, Item* item, const std::function<void()>& duringEffect) {
  int x = 0;
  int y = 0;
  const std::string name = std::to_string(item->getId()) + " (" + item->getLabel() + ")";
  if (!harness.expect(clickPoint(scene, item, &x, &y), "item " + name + " shows a pixel to click")) return false;
  // Taken before the click for the comparison at the end: with 12 listed before, 11 must remain,
  // as 11 + 1 is 12.
  const size_t listed = scene->getListedElements().size();
  MiniGameScenario::clickAt(harness, x, y);
  if (!harness.expect(!item->isVisible() && !item->isEnabled(), "a click at " + std::to_string(x) + ", " +
                                                                     std::to_string(y) + " finds item " + name)) {
    return false;
  }
  bool fading = false;
  for (Widget* widget : scene->getWidgets()) fading = fading || dynamic_cast<HOCollectedItemEffect*>(widget) != nullptr;
  const std::vector<int>& animations = scene->getLoadedAnimationIds();
  // The pick-up animation is looked up by the item's own id among those the scene has loaded.
  harness.expect(fading && std::find(animations.begin(), animations.end(), item->getId()) != animations.end(),
                 "item " + name + " fades with its pick-up animation");
  // clickAt has already run some time past the press, so the waits measured from here end a little
  // later in the effect than their numbers say: the hook at 300 ms, the end at 900 ms.
  const uint32_t clicked = harness.now();
  if (duringEffect) {
    harness.runUntil(clicked + kEffectMs / 3);
    duringEffect();
  }
  harness.runUntil(clicked + kEffectMs);
  // The scene pointer is only compared here, not followed, since the scene may be gone after its
  // last item.
  if (top<KRVHiddenObjectLoc>(harness) != scene) return true;  // the last one: the scene is leaving
  return harness.expect(scene->getListedElements().size() + 1 == listed, "the list counts " + name + " at its effect's end");
}

bool findEverything(Harness& harness, Profile* profile, KRVHiddenObjectLoc* scene,
                    const std::function<void(int found, int total)>& afterEach) {
  // Both ids are read now because the scene no longer exists when the final checks need them.
  const int id = scene->getId();
  const int cameFrom = scene->getCameFromLocationId();
  // Counts what is open at the call, not the scene's full list: after playScene's first find the
  // total is one lower.
  const int total = static_cast<int>(itemsToFind(scene).size());
  if (!harness.expect(total > 0, "location " + std::to_string(id) + " has items to find")) return false;
  for (int found = 0; found < total; ++found) {
    // Asked again on each pass, because found items drop out; the front one is then the next to
    // find.
    std::vector<Item*> open = itemsToFind(scene);
    if (!harness.expect(!open.empty(), "an item is left to find")) return false;
    if (!findItem(harness, scene, open.front())) return false;
    if (found + 1 < total) findListShowsWhatIsLeft(harness, scene);
    if (afterEach) afterEach(found + 1, total);
    // The checks that touch the scene are skipped after the last item, when it may already be
    // leaving.
    if (found + 1 < total &&
        !harness.expect(top<KRVHiddenObjectLoc>(harness) == scene, "the scene stays while items are left")) {
      return false;
    }
  }
  // The scene leaves once the last effect is over: its fade-out, then the place it came from.
  harness.runUntil(harness.now() + kSceneChangeMs);
  // The default false makes a variable that was never written fail like one that is not set.
  bool ok = harness.expect(profile->getDataContainer()->getBool(finishedVariable(id), false),
                           finishedVariable(id) + " is set in the player's variables");
  // The place's own enter conditions may already have opened a screen over it.
  ok = harness.expect(JourneyManager::getSingleton()->getLiveLocation(cameFrom) != nullptr &&
                          JourneyManager::getSingleton()->getLiveLocation(id) == nullptr,
                      "the game returns to " + std::to_string(cameFrom)) &&
       ok;
  ok = harness.expect(profile->getCurrentLocationId() == cameFrom, std::to_string(cameFrom) + " is the player's place") && ok;
  return ok;
}

bool playScene(Harness& harness, Profile* profile, KRVHiddenObjectLoc* scene, int groups,
               const std::string& picturePrefix) {
  auto keep = [&](const std::string& what) {
    if (!picturePrefix.empty()) GameStart::keepScreenshot(harness, picturePrefix + "_" + what);
  };
  const std::string where = "location " + std::to_string(scene->getId());
  SimpleGoalRenderer* list = scene->getFindList();
  if (!harness.expect(list != nullptr, where + " shows its find list")) return false;
  harness.expect(list->getEntryCount() == groups, "its find list names " + std::to_string(groups) + " groups");
  // A set keeps each label once, so its size is the number of groups: three items sharing a label
  // count as one.
  std::set<std::string> labels;
  for (ActiveElement* element : scene->getListedElements()) labels.insert(element->getLabel());
  harness.expect(static_cast<int>(labels.size()) == groups && !labels.count("BACKGROUND"),
                 std::to_string(groups) + " labels are listed, an overlay never");
  // Goes through all the scene's items, not just the listed ones, to show that an item is enabled
  // exactly when its label was chosen.
  for (ActiveElement* element : scene->getItems()) {
    const bool listed = labels.count(element->getLabel()) > 0;
    harness.expect(element->isEnabled() == listed, "item " + std::to_string(element->getId()) +
                                                       (listed ? " is listed and clickable" : " is left out"));
  }
  findListShowsWhatIsLeft(harness, scene);
  everyItemShowsAndCanBeClicked(harness, scene);
  keep("entry");

  // Taken before the first find, while the full list is open. Without a hint the visit goes on,
  // the failure having been reported by takeHint.
  if (Item* hinted = takeHint(harness, scene)) {
    const std::vector<Item*> open = itemsToFind(scene);
    harness.expect(std::find(open.begin(), open.end(), hinted) != open.end(), "the hint circles an item still to find");
    harness.runUntil(harness.now() + 500);  // the circles at full strength
    keep("hint");
  }
  // The first find with its pick-up on the picture; then the rest.
  const std::vector<Item*> open = itemsToFind(scene);
  // Needs at least two open items: finding a lone one here would end the scene and leave
  // findEverything with a dead pointer.
  if (open.size() > 1 && !findItem(harness, scene, open.front(), [&] { keep("pick_up"); })) return false;
  return findEverything(harness, profile, scene, [&](int found, int total) {
    // The total is what was left after the first find: of 9 the picture comes after the 4th. With
    // a single item the half is 0, which found never equals, so no picture is kept.
    if (found == total / 2) keep("half_found");
  });
}

// Reads the file into a new Profile instead of asking the running one, so a value that was set but
// not saved cannot pass.
bool fileShowsFinished(Harness& harness, const Profile* profile, int hiddenId, int locationId) {
  FILE* file = std::fopen(profile->getFilePath().c_str(), "rb");
  if (!harness.expect(file != nullptr, "the player's file is on disk")) return false;
  std::vector<unsigned char> bytes;
  unsigned char chunk[4096];
  // Appends only the n bytes just read; a read of 0 ends the loop.
  for (size_t n = 0; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
  std::fclose(file);
  Buffer buffer;
  buffer.assign(bytes.data(), static_cast<int>(bytes.size()));
  Profile onDisk(profile->getName());
  if (!harness.expect(onDisk.readFrom(buffer), "the player's file reads back whole")) return false;
  bool ok = harness.expect(onDisk.getDataContainer()->getBool(finishedVariable(hiddenId), false),
                           "the file holds " + finishedVariable(hiddenId));
  ok = harness.expect(onDisk.getCurrentLocationId() == locationId,
                      "the file's place is " + std::to_string(locationId) + " (it is " +
                          std::to_string(onDisk.getCurrentLocationId()) + ")") &&
       ok;
  return ok;
}

}  // namespace HiddenObjectScenario
