#ifndef KRV_TESTS_LOCATIONS_HIDDEN_TEST_KIT_H
#define KRV_TESTS_LOCATIONS_HIDDEN_TEST_KIT_H

// Hidden-object scenes on a small journey (tests/data/hidden): the world scenes' test
// application and player, the game's renderers, and scenes whose way to the main menu
// shows a marker screen.

#include <cstdlib>
#include <set>
#include <string>

#include "Adventure/Elements/ItemSlotButton.h"
#include "Adventure/Elements/SimpleGoalRenderer.h"
#include "Adventure/Locations/KRVHiddenObjectLoc.h"
#include "BaseClases/CloseUpLocation.h"
#include "LocationElements/Item.h"
#include "Utilities/ActiveElementRendererFactory.h"
#include "Widgets/WidgetManager.h"
#include "WorldTestKit.h"

namespace hidden_test {

class Scene : public KRVHiddenObjectLoc {
 public:
  Scene(int id, int cameFrom) : KRVHiddenObjectLoc(id, cameFrom) {}

 protected:
  ScreenBase* makeMainMenu() override { return new world_test::MarkerScreen("main menu"); }
};

class PopUp : public CloseUpLocation {
 public:
  explicit PopUp(int id) : CloseUpLocation(id, nullptr) {}
  void loadFromXml(const std::string& fileName) override { loadLocationXml(fileName); }
};

class HiddenTest : public world_test::WorldTest {
 protected:
  static constexpr int kHome = 601;
  static constexpr int kHall = 602;
  static constexpr int kBare = 603;
  static constexpr int kSeen = 604;
  static constexpr int kPopUp = 605;

  void SetUp() override {
    world_test::WorldTest::SetUp();
    if (HasFatalFailure()) return;
    static bool renderers = false;
    if (!renderers) {
      GeneratorRegistration::registerRendererGenerators();
      renderers = true;
    }
    std::srand(7);
    app_.getGameMessages()->load("tests/data/hidden/Labels.xml");
    JourneyManager* journey = JourneyManager::getSingleton();
    journey->reset();
    GeneratorRegistration::registerLocationGenerators();
    journey->registerLocationGenerator(
        "HiddenObjectLocation", [](const LocationDescriptor::Attributes& a) -> AdventureLocation* {
          return new Scene(world_test::idOf(a), GeneratorRegistration::attributeInt(a, "cameFromLocationId", -1));
        });
    journey->registerLocationGenerator("WorldLocation", [](const LocationDescriptor::Attributes& a) -> AdventureLocation* {
      return new world_test::Scene(world_test::idOf(a));
    });
    journey->registerLocationGenerator("PopUpLocation", [](const LocationDescriptor::Attributes& a) -> AdventureLocation* {
      return new PopUp(world_test::idOf(a));
    });
    journey->loadFromXml("tests/data/hidden/Journey.xml");
    profile()->startFreshGame("tests/data/hidden/Inventory.xml");
  }

  KRVHiddenObjectLoc* showHidden(int id) { return show<KRVHiddenObjectLoc>(id); }

  static Item* item(KRVHiddenObjectLoc* scene, int id) {
    for (ActiveElement* element : scene->getItems()) {
      if (element->getId() == id) return dynamic_cast<Item*>(element);
    }
    return nullptr;
  }

  // The labels of the listed elements, and of the find list's entries.
  static std::set<std::string> listedLabels(const KRVHiddenObjectLoc* scene) {
    std::set<std::string> labels;
    for (const ActiveElement* element : scene->getListedElements()) labels.insert(element->getLabel());
    return labels;
  }

  // The pointer moves to the middle of an item's 40 x 40 picture (the scene picks the
  // element on moves) and clicks, then one frame passes: the screen drops mouse events
  // from a widget removal until its next update.
  void clickItem(KRVHiddenObjectLoc* scene, int id) {
    Item* found = item(scene, id);
    ASSERT_NE(found, nullptr) << id;
    MouseEvent move = mouseMove(found->getX() + 20, found->getY() + 20);
    scene->onMouseEvent(&move);
    click(scene, found->getX() + 20, found->getY() + 20);
    run(16);
  }
};

}  // namespace hidden_test

#endif
