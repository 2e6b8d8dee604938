#ifndef KGE_TESTS_HARNESS_HIDDEN_OBJECT_SCENARIO_H
#define KGE_TESTS_HARNESS_HIDDEN_OBJECT_SCENARIO_H

#include <functional>
#include <string>
#include <vector>

class Harness;
class Item;
class KRVHiddenObjectLoc;
class Profile;

// Steps of the hidden-object scenes on the real game, played through the event pump as a
// player would: every click goes to a place worked out from the scene's own data.
namespace HiddenObjectScenario {

// The top world scene's action area is clicked and the game runs until the hidden-object
// scene hiddenId has entered (its fade-in and enter conditions done). Null when not.
KRVHiddenObjectLoc* enterThroughArea(Harness& harness, int areaId, int hiddenId);
// The top screen makes way and the journey shows hiddenId from the player's restore point.
KRVHiddenObjectLoc* enterDirectly(Harness& harness, Profile* profile, int hiddenId);

// A game-coordinate point where a click reaches the item: on an opaque pixel of its
// picture that no element drawn over it and no interface widget covers. False when the
// picture has no such pixel.
bool clickPoint(KRVHiddenObjectLoc* scene, const Item* item, int* x, int* y);
// Whichever groups the scene chooses, each of its items (the overlays aside) shows at
// least half of its picture past the interface and the elements over it, and a pixel to
// click.
bool everyItemShowsAndCanBeClicked(Harness& harness, KRVHiddenObjectLoc* scene);
// The listed items still to find, in list order.
std::vector<Item*> itemsToFind(KRVHiddenObjectLoc* scene);
// Every entry of the find list shows its label and the number left of its items; a group
// found whole is done.
bool findListShowsWhatIsLeft(Harness& harness, KRVHiddenObjectLoc* scene);

// A click on the HINT button; the item the hint circles, or null when none appeared.
Item* takeHint(Harness& harness, KRVHiddenObjectLoc* scene);
// A click on the item, which fades with its pick-up animation (duringEffect runs a third of
// the way through), then the effect runs out; true when the list counted it.
bool findItem(Harness& harness, KRVHiddenObjectLoc* scene, Item* item,
              const std::function<void()>& duringEffect = nullptr);
// Finds every listed item (the hook runs after each with the number found so far and
// the total) and runs until the scene has left; true when it went to cameFromLocationId
// with "HO_<id>_FINISHED" set in the player's variables. The scene is gone afterwards.
bool findEverything(Harness& harness, Profile* profile, KRVHiddenObjectLoc* scene,
                    const std::function<void(int found, int total)>& afterEach = nullptr);

// The whole visit as a player plays it: the find list names `groups` groups of the
// scene's items (never an overlay) and only their items can be clicked, every item shows
// and can be clicked, the HINT button circles one still to find, then everything is found
// (findItem, findEverything). With a picture prefix F8 keeps <prefix>_entry, _hint,
// _pick_up (during the first find) and _half_found (of what the first find left). True when the scene was finished; it is gone afterwards.
bool playScene(Harness& harness, Profile* profile, KRVHiddenObjectLoc* scene, int groups,
               const std::string& picturePrefix = std::string());

// The player's file as it lies on disk holds the variable set and the place given.
bool fileShowsFinished(Harness& harness, const Profile* profile, int hiddenId, int locationId);

// The scene's variable that says it was finished.
std::string finishedVariable(int hiddenId);

}  // namespace HiddenObjectScenario

#endif
