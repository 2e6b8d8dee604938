/*
 * Drives hidden-object scenes through their whole life: choosing the item groups, finding items by
 * click, hints, leaving, coming back and saving. A scene picks labels, lists the elements that
 * carry them and gives the find list one entry per label; a click hides the item at once, while
 * the list and the finished flag follow when the item's effect ends. Many checks therefore depend
 * on how much time run() has let pass. State that must outlive a scene is read back through a
 * second scene or a buffer.
 */
#include <algorithm>
#include <functional>
#include <memory>

#include "Buffer.h"
#include "DataContainer.h"
#include "HiddenTestKit.h"
#include "Scripting/ActionList.h"
#include "System/GameGuiCreator.h"
#include "Widgets/Button.h"
#include "Widgets/ChargingWidget.h"
#include "Widgets/HOCollectedItemEffect.h"
#include "Widgets/HOHintEffect.h"

using hidden_test::HiddenTest;

namespace {

// Collects the matching widgets in screen order; the cast also accepts derived types. The pointers
// are borrowed from the screen, so take a new list after run(), which can remove widgets.
template <typename T>
std::vector<T*> widgetsOf(const ScreenBase* screen) {
  std::vector<T*> found;
  for (Widget* widget : screen->getWidgets()) {
    if (T* typed = dynamic_cast<T*>(widget)) found.push_back(typed);
  }
  return found;
}

// Copies the bytes out of the local buffer, so that two saves can be compared with ==.
std::vector<uint8_t> bytesOf(AdventureLocation& location) {
  Buffer buffer;
  location.save(buffer);
  return std::vector<uint8_t>(buffer.getData(), buffer.getData() + buffer.getByteSize());
}

using Labels = std::set<std::string>;

}  // namespace

class HiddenScene : public HiddenTest {};

TEST_F(HiddenScene, itemGroupsAreChosenByLabelMode0OnlyAndNeverTheBackground) {
  struct Case {
    const char* name;
    int location;
    int mode;
    int numberOfItems;
    Labels expected;
    int expectedCount;  // labels, when the choice is random
  };
  // These are all the labels kBare can offer, so asking for 100 groups gives five. BACKGROUNDX
  // counts as an ordinary label.
  const Labels allFive = {"BACKGROUNDX", "HO_CUP", "HO_GEM", "HO_KEY", "HO_RING"};
  // In kSeen the groups of the enabled and the found item are taken first and count towards the
  // number asked for: asking for 0 still gives 2, asking for 3 gives those 2 and 1 more.
  const Case cases[] = {
      {"more groups asked for than labels", kBare, 0, 100, allFive, 5},
      {"no groups", kBare, 0, 0, {}, 0},
      {"no groups, but an enabled and a found item", kSeen, 0, 0, {"HO_BELL", "HO_LAMP"}, 2},
      {"the enabled and the found item's groups and one more", kSeen, 0, 3, {}, 3},
      {"two of the five", kBare, 0, 2, {}, 2},
      {"mode 1 lists nothing", kBare, 1, 3, {}, 0},
      {"mode -1 lists nothing", kBare, -1, 3, {}, 0},
  };
  for (const Case& c : cases) {
    KRVHiddenObjectLoc* scene = showHidden(c.location);
    enter();
    scene->initHOLocation(c.mode, c.numberOfItems);
    const Labels labels = listedLabels(scene);
    // An empty expected set with a count above 0 marks a random choice, where just the size can be
    // checked. "Two of the five" skips this comparison; "no groups" makes it.
    if (!c.expected.empty() || c.expectedCount == 0) {
      EXPECT_EQ(labels, c.expected) << c.name;
    }
    EXPECT_EQ(static_cast<int>(labels.size()), c.expectedCount) << c.name;
    ASSERT_NE(scene->getFindList(), nullptr) << c.name;
    EXPECT_EQ(scene->getFindList()->getEntryCount(), c.expectedCount) << c.name;
    // A chosen label brings every item it names; the others stay unclickable.
    for (ActiveElement* element : scene->getItems()) {
      const bool listed = labels.count(element->getLabel()) > 0;
      const auto& all = scene->getListedElements();
      // Counting instead of searching also catches an element that was listed twice.
      EXPECT_EQ(std::count(all.begin(), all.end(), element), listed ? 1 : 0) << c.name << " " << element->getId();
      // A found item is hidden and disabled although its label is listed, so the enabled flag is
      // compared for visible elements alone.
      if (element->isVisible()) {
        EXPECT_EQ(element->isEnabled(), listed) << c.name << " " << element->getId();
      }
    }
    EXPECT_FALSE(item(scene, 17)->isEnabled()) << c.name;
    while (!app_.getScreens().empty()) app_.popScreenNow();
    app_.flushDeleteQueue();
    // Several cases use the same location; without a fresh game the choice saved by one case would
    // be restored in the next.
    profile()->startFreshGame("tests/data/hidden/Inventory.xml");
  }
}

TEST_F(HiddenScene, theSetUpScriptListsTheGroupsOnceAndASecondSetUpIsIgnored) {
  KRVHiddenObjectLoc* scene = showHidden(kHall);
  // The find list does not exist until the enter script has run.
  EXPECT_EQ(scene->getFindList(), nullptr);
  enter();
  ASSERT_NE(scene->getFindList(), nullptr);
  EXPECT_TRUE(scene->areItemGroupsInitialised());
  EXPECT_EQ(scene->getFindList()->getEntryCount(), 5);
  // The three gems share one entry and the other four entries have one item each, which makes the
  // 7 listed elements checked below.
  EXPECT_EQ(scene->getFindList()->getEntryOfItem(11)->getText(), "Gem x 3");

  // Asks for a different number of groups, so a second set-up would show in the item count, the
  // list or the number of renderers.
  scene->initHOLocation(0, 1);
  EXPECT_EQ(widgetsOf<SimpleGoalRenderer>(scene).size(), 1u);
  EXPECT_EQ(scene->getNumberOfItems(), 5);
  EXPECT_EQ(scene->getListedElements().size(), 7u);
}

TEST_F(HiddenScene, aFoundItemFadesPlaysThePickUpAndCountsAtTheEndOfItsEffect) {
  KRVHiddenObjectLoc* scene = showHidden(kHall);
  enter();
  ItemSlotButton* gems = scene->getFindList()->getEntryOfItem(11);
  clickItem(scene, 12);
  Item* found = item(scene, 12);
  EXPECT_FALSE(found->isVisible());
  EXPECT_FALSE(found->isEnabled());
  ASSERT_EQ(widgetsOf<HOCollectedItemEffect>(scene).size(), 1u);
  const auto& animations = scene->getLoadedAnimationIds();
  // The pick-up animation is loaded under the item's own id.
  EXPECT_NE(std::find(animations.begin(), animations.end(), 12), animations.end());
  EXPECT_EQ(gems->getText(), "Gem x 3");  // the list learns of it at the effect's end

  run(848);  // the fade and a frame for each of its two steps
  EXPECT_EQ(gems->getText(), "Gem x 2");
  EXPECT_TRUE(widgetsOf<HOCollectedItemEffect>(scene).empty());
  // A found item leaves the listed elements when its effect ends: 7 becomes 6.
  EXPECT_EQ(scene->getListedElements().size(), 6u);
  run(400);
  EXPECT_EQ(std::find(animations.begin(), animations.end(), 12), animations.end());
  // Found items never enter the inventory.
  EXPECT_EQ(inventory()->getItem(12), nullptr);
}

TEST_F(HiddenScene, findingEveryItemMarksTheSceneFinishedAndReturnsWhereThePlayerCameFrom) {
  KRVHiddenObjectLoc* scene = showHidden(kHall);
  enter();
  for (int id : {11, 12, 13, 14, 15, 16}) clickItem(scene, id);
  // Each end (and each pick-up animation's) costs the widgets above it a frame.
  run(1300);
  // The last item is clicked alone, after the other effects have ended, so the finish hangs on
  // this one effect.
  clickItem(scene, 18);
  run(400);  // the last effect still fades
  // About 416 ms into the effect, counting the frame that clickItem runs, the item is hidden but
  // the scene is not finished yet. The flag is set within the next 560 ms, and the scene then
  // needs more time to leave.
  EXPECT_FALSE(profile()->getDataContainer()->getBool("HO_602_FINISHED", false));
  EXPECT_EQ(top(), scene);
  run(560);
  EXPECT_TRUE(profile()->getDataContainer()->getBool("HO_602_FINISHED", false));
  EXPECT_EQ(top(), scene);  // leaving
  run(400);
  auto* home = dynamic_cast<KRVWorldLoc*>(top());
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->getId(), kHome);
  EXPECT_EQ(JourneyManager::getSingleton()->getLiveLocation(kHall), nullptr);

  // A new location filled from the restore point shows what was really saved. It is not pushed as
  // a screen, so the test owns it.
  std::unique_ptr<AdventureLocation> again(JourneyManager::getSingleton()->createLocation(kHall));
  restorePoint()->restoreLocation(again.get());
  auto* saved = dynamic_cast<KRVHiddenObjectLoc*>(again.get());
  ASSERT_NE(saved, nullptr);
  EXPECT_TRUE(saved->areItemGroupsInitialised());
  EXPECT_FALSE(item(saved, 11)->isVisible());
}

TEST_F(HiddenScene, reEnteringKeepsTheChoiceAndShowsFoundGroupsAsDone) {
  std::srand(3);
  KRVHiddenObjectLoc* scene = showHidden(kBare);
  enter();
  scene->initHOLocation(0, 2);
  const Labels chosen = listedLabels(scene);
  ASSERT_EQ(chosen.size(), 2u);
  // Find one whole group.
  const std::string foundLabel = *chosen.begin();
  // The ids are copied before the clicks because finding an item takes it out of the listed
  // elements.
  std::vector<int> foundIds;
  for (ActiveElement* element : scene->getListedElements()) {
    if (element->getLabel() == foundLabel) foundIds.push_back(element->getId());
  }
  for (int id : foundIds) clickItem(scene, id);
  run(1300);
  scene->leaveThroughArea(90);
  run(400);
  ASSERT_EQ(dynamic_cast<KRVWorldLoc*>(top())->getId(), kHome);

  std::srand(11);  // another random sequence: the choice must not be made again
  KRVHiddenObjectLoc* back = showHidden(kBare);
  // Nobody calls initHOLocation on this visit; the list and the choice have to come from the saved
  // scene.
  enter();
  // The found group is listed again on re-entry, although its elements had left the list during
  // the first visit.
  EXPECT_EQ(listedLabels(back), chosen);
  EXPECT_EQ(widgetsOf<SimpleGoalRenderer>(back).size(), 1u);
  ItemSlotButton* done = back->getFindList()->getEntryOfItem(foundIds.front());
  ASSERT_NE(done, nullptr);
  EXPECT_TRUE(done->isDone());
  // The entry appears in its finished look at once: dimmed, and with no flash playing.
  EXPECT_EQ(done->getAlpha(), 150);
  EXPECT_EQ(done->getFlashAlpha(), 0);
  for (ActiveElement* element : back->getItems()) {
    const bool open = element->isVisible() && chosen.count(element->getLabel());
    EXPECT_EQ(element->isEnabled(), open) << element->getId();
  }
}

TEST_F(HiddenScene, theHintPointsOnlyAtItemsStillToFindAndLetsClicksThrough) {
  KRVHiddenObjectLoc* scene = showHidden(kHall);
  enter();
  for (int id : {11, 12, 13, 15, 16, 18}) clickItem(scene, id);
  run(1300);
  // One hint could name item 14 by luck. Twelve in a row would hardly do so if found items were
  // still candidates.
  for (int i = 0; i < 12; ++i) scene->startHint();
  const auto hints = widgetsOf<HOHintEffect>(scene);
  ASSERT_EQ(hints.size(), 12u);
  for (HOHintEffect* hint : hints) EXPECT_EQ(hint->getItem()->getId(), 14);

  // A click on the hinted item goes through the hint to the item.
  clickItem(scene, 14);
  EXPECT_FALSE(item(scene, 14)->isVisible());
  EXPECT_EQ(widgetsOf<HOCollectedItemEffect>(scene).size(), 1u);
}

TEST_F(HiddenScene, withNothingLeftToFindAHintDoesNothing) {
  KRVHiddenObjectLoc* scene = showHidden(kBare);
  enter();
  // Mode 1 lists no elements, which leaves the hint nothing to choose from.
  scene->initHOLocation(1, 3);
  scene->startHint();
  EXPECT_TRUE(widgetsOf<HOHintEffect>(scene).empty());
}

TEST_F(HiddenScene, theHintButtonStartsAHintAndANewCharge) {
  KRVHiddenObjectLoc* scene = showHidden(kHall);
  enter();
  GameGuiCreator* gui = scene->getGameGui();
  ASSERT_NE(gui, nullptr);
  ASSERT_NE(gui->getHelpButton(), nullptr);
  scene->onButton(GameGuiCreator::BUTTON_HELP, 1);
  ASSERT_EQ(widgetsOf<HOHintEffect>(scene).size(), 1u);
  EXPECT_FALSE(gui->getHelpButton()->isEnabled());
  // Ends the charge by hand instead of waiting for it to run out.
  scene->onChargingFinished(0);
  EXPECT_TRUE(gui->getHelpButton()->isEnabled());
  // The button is enabled again here, so the second argument alone decides that no hint starts.
  scene->onButton(GameGuiCreator::BUTTON_HELP, 2);  // only a click counts
  EXPECT_EQ(widgetsOf<HOHintEffect>(scene).size(), 1u);
}

TEST_F(HiddenScene, leavingByAreaAndByMenu) {
  struct Case {
    const char* name;
    std::function<void(KRVHiddenObjectLoc*)> act;
    std::string screen;  // "" for the scene itself staying, "home" for the world scene
  };
  const Case cases[] = {
      {"area to a world scene", [](KRVHiddenObjectLoc* s) { s->leaveThroughArea(90); }, "home"},
      {"area to a close-up", [](KRVHiddenObjectLoc* s) { s->leaveThroughArea(91); }, ""},
      {"area to a place the journey lacks", [](KRVHiddenObjectLoc* s) { s->leaveThroughArea(92); }, ""},
      {"area to the journey's end", [](KRVHiddenObjectLoc* s) { s->leaveThroughArea(93); }, "main menu"},
      {"options menu's main-menu button", [](KRVHiddenObjectLoc* s) { s->onQuitToMainMenu(); }, "main menu"},
  };
  for (const Case& c : cases) {
    KRVHiddenObjectLoc* scene = showHidden(kHall);
    enter();
    c.act(scene);
    run(400);
    if (c.screen.empty()) {
      EXPECT_EQ(top(), scene) << c.name;
      // PHASE_DONE means that no leaving transition was begun, not just that it is unfinished.
      EXPECT_EQ(scene->getPhase(), ScreenBase::PHASE_DONE) << c.name;
    } else if (c.screen == "home") {
      auto* home = dynamic_cast<KRVWorldLoc*>(top());
      ASSERT_NE(home, nullptr) << c.name;
      EXPECT_EQ(home->getId(), kHome) << c.name;
    } else {
      EXPECT_EQ(topName(), c.screen) << c.name;
    }
    // Exactly one screen is left: the old scene was replaced, not covered.
    EXPECT_EQ(app_.getScreens().size(), 1u) << c.name;
    while (!app_.getScreens().empty()) app_.popScreenNow();
    app_.flushDeleteQueue();
  }
}

TEST_F(HiddenScene, restorePointBufferRoundTrip) {
  KRVHiddenObjectLoc* scene = showHidden(kHall);
  enter();
  const std::vector<uint8_t> saved = bytesOf(*scene);
  Buffer buffer;
  scene->save(buffer);
  buffer.rewind();
  // The -5 is a wrong origin that load has to overwrite with the saved one.
  KRVHiddenObjectLoc copy(kHall, -5);
  copy.load(buffer);
  EXPECT_EQ(copy.getCameFromLocationId(), kHome);
  EXPECT_EQ(copy.getMode(), 0);
  EXPECT_EQ(copy.getNumberOfItems(), 5);
  EXPECT_TRUE(copy.areItemGroupsInitialised());
  EXPECT_NE(copy.getActionList(), nullptr);
  EXPECT_EQ(copy.getLocationKind(), int{AdventureLocation::KIND_HIDDEN_OBJECT});
  // Saving the copy again also compares fields that have no getter here.
  EXPECT_EQ(bytesOf(copy), saved);
}


