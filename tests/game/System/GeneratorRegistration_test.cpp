/*
 * Checks GeneratorRegistration from three sides: journey entries that become locations, XML tags
 * that become elements, and categories that become renderers. The location tests load a journey
 * file, register the generators and then ask JourneyManager for locations by id. The element tests
 * call the create functions directly, then repeat the work through a location file. The journey
 * manager and the renderer factory are singletons that outlive a single test, so the tests that
 * fill them reset them before and after use. Created objects belong to the caller, unless a
 * location has built them from its file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "Adventure/Elements/ActionAreaRenderer.h"
#include "Adventure/Elements/AnimationPlayerItemRenderer.h"
#include "Adventure/Elements/AnimationRenderer.h"
#include "Adventure/Elements/BlinkingCollectableItemRenderer.h"
#include "Adventure/Elements/ClickThroughTextureRenderer.h"
#include "Adventure/Elements/CollectableItemRenderer.h"
#include "Adventure/Elements/FishRenderer.h"
#include "Adventure/Elements/FogRenderer.h"
#include "Adventure/Elements/PlayAnimationRenderer.h"
#include "Adventure/Elements/SimpleTextureRenderer.h"
#include "Adventure/Locations/KRVAsgardForge.h"
#include "Adventure/Locations/KRVHiddenObjectLoc.h"
#include "Adventure/Locations/KRVShipWreck.h"
#include "Adventure/Locations/KRVVellowaysFavoriteSpot.h"
#include "Adventure/Locations/KRVWorldLoc.h"
#include "Adventure/Locations/MapPopUp.h"
#include "Adventure/Locations/PlainWorldLocation.h"
#include "AssertCapture.h"
#include "BaseClases/AdventureLocation.h"
#include "FakeGameApp.h"
#include "ElementGeneratorsScope.h"
#include "ExtraClasses/ConditionActionArea.h"
#include "ExtraClasses/InteractiveActionArea.h"
#include "ExtraClasses/LockedActionArea.h"
#include "LocationElements/ActionArea.h"
#include "LocationElements/AnimationElement.h"
#include "LocationElements/Item.h"
#include "Logic/JourneyManager.h"
#include "System/GeneratorRegistration.h"
#include "FakeGameApp.h"
#include "Utilities/ActiveElementRendererFactory.h"

namespace {

// Gives each journey test a freshly filled manager. The app is a member, so it exists before SetUp
// runs and is still there when TearDown empties the manager.
class Generators : public ::testing::Test {
 protected:
  void SetUp() override {
    // Entries left in the singleton by an earlier test would mix with these, so it is emptied
    // before the file is loaded and the generators are registered.
    JourneyManager::getSingleton()->reset();
    JourneyManager::getSingleton()->loadFromXml("tests/data/game/journey_types.xml");
    GeneratorRegistration::registerLocationGenerators();
  }
  void TearDown() override { JourneyManager::getSingleton()->reset(); }

  FakeGameApp app_;
};

TEST_F(Generators, everyJourneyTypeMakesALocationWithItsId) {
  for (int id = 1; id <= 9; ++id) {
    std::unique_ptr<AdventureLocation> location(JourneyManager::getSingleton()->createLocation(id));
    // ASSERT rather than EXPECT, because the next line dereferences the pointer and a null would
    // crash the whole test program instead of failing one test.
    ASSERT_NE(location, nullptr) << "entry " << id;
    EXPECT_EQ(location->getId(), id);
  }
}

TEST_F(Generators, everyJourneyTypeHasAClassOfItsOwn) {
  for (int id = 1; id <= 9; ++id) {
    std::unique_ptr<AdventureLocation> location(JourneyManager::getSingleton()->createLocation(id));
    // The cast also gives null for a null location, so this line speaks only about the class. That
    // ids 1 to 9 make a location at all is checked by the test before it.
    EXPECT_EQ(dynamic_cast<PlainWorldLocation*>(location.get()), nullptr) << "entry " << id;
  }
}

TEST_F(Generators, worldTypesMakeTheirSceneClasses) {
  // A class cannot be stored as data, so each row carries its own dynamic_cast in a lambda. The
  // lambdas capture nothing, which is what lets them convert to the plain function pointer isIt.
  struct Case {
    int id;
    const char* type;
    bool (*isIt)(AdventureLocation*);
    int kind;
  };
  // The last number is the expected location kind: 0 for the four world scenes, 1 for the pop-up
  // and 2 for the hidden object scene.
  const Case cases[] = {
      {1, "WorldLocation", [](AdventureLocation* l) { return dynamic_cast<KRVWorldLoc*>(l) != nullptr; }, 0},
      {2, "AsgardForge", [](AdventureLocation* l) { return dynamic_cast<KRVAsgardForge*>(l) != nullptr; }, 0},
      {3, "ShipWreck", [](AdventureLocation* l) { return dynamic_cast<KRVShipWreck*>(l) != nullptr; }, 0},
      {4, "VellowaysFavoriteSpot",
       [](AdventureLocation* l) { return dynamic_cast<KRVVellowaysFavoriteSpot*>(l) != nullptr; }, 0},
      {6, "PopUpLocation", [](AdventureLocation* l) { return dynamic_cast<MapPopUp*>(l) != nullptr; }, 1},
      {5, "HiddenObjectLocation",
       [](AdventureLocation* l) {
         // This row also proves that an attribute reached the new object: the location it came
         // from must be 1. The null test has to stand first, since && then skips the call on a
         // failed cast.
         auto* scene = dynamic_cast<KRVHiddenObjectLoc*>(l);
         return scene != nullptr && scene->getCameFromLocationId() == 1;
       },
       2},
  };
  for (const Case& c : cases) {
    std::unique_ptr<AdventureLocation> location(JourneyManager::getSingleton()->createLocation(c.id));
    ASSERT_NE(location, nullptr) << c.type;
    EXPECT_TRUE(c.isIt(location.get())) << c.type;
    EXPECT_EQ(location->getLocationKind(), c.kind) << c.type;
  }
}

TEST_F(Generators, anUnknownTypeMakesNothing) {
  // The capture must exist before createLocation runs, otherwise the report would not be recorded.
  // Id 10 lies just past the ids 1 to 9 that the tests above create.
  AssertCapture reports;
  EXPECT_EQ(JourneyManager::getSingleton()->createLocation(10), nullptr);
  EXPECT_TRUE(reports.contains("Generator not registered"));
}

TEST(GeneratorAttributes, absentOrUnreadableAttributesGiveTheFallback) {
  const LocationDescriptor::Attributes attributes = {{"id", "20012"}, {"cameFromLocationId", "x"}, {"path", "a/"}};
  // A readable value wins over the fallback, so "20012" gives 20012 and not -1. The next line asks
  // for a key that is not in the map and gets the -1 passed in. attributeText takes no fallback
  // argument.
  EXPECT_EQ(GeneratorRegistration::attributeInt(attributes, "id", -1), 20012);
  EXPECT_EQ(GeneratorRegistration::attributeInt(attributes, "missing", -1), -1);
  EXPECT_EQ(GeneratorRegistration::attributeText(attributes, "path"), "a/");
  EXPECT_EQ(GeneratorRegistration::attributeText(attributes, "fileName"), "");
}

TEST(ElementGenerators, eachTagMakesItsElementListeningToTheOwner) {
  FakeGameApp app;
  // The owner is declared before the elements, so it is destroyed after them. They keep a pointer
  // to it as their listener, and this order keeps that pointer valid for their whole life.
  PlainWorldLocation owner(1);
  std::unique_ptr<ActiveElement> area(GeneratorRegistration::createActionArea(&owner));
  std::unique_ptr<ActiveElement> item(GeneratorRegistration::createItem(&owner));
  std::unique_ptr<ActiveElement> condition(GeneratorRegistration::createConditionActionArea(&owner));
  std::unique_ptr<ActiveElement> interactive(GeneratorRegistration::createInteractiveActionArea(&owner));
  std::unique_ptr<ActiveElement> locked(GeneratorRegistration::createLockedActionArea(&owner));
  // Each cast is asserted before the same cast is dereferenced on the following line.
  ASSERT_NE(dynamic_cast<ActionArea*>(area.get()), nullptr);
  EXPECT_EQ(dynamic_cast<ActionArea*>(area.get())->getAreaListener(), &owner);
  ASSERT_NE(dynamic_cast<Item*>(item.get()), nullptr);
  EXPECT_EQ(dynamic_cast<Item*>(item.get())->getItemListener(), &owner);
  auto* conditional = dynamic_cast<ConditionActionArea*>(condition.get());
  ASSERT_NE(conditional, nullptr);
  // The generator leaves the condition unset but already connects the owner as listener.
  EXPECT_EQ(conditional->getCondition(), nullptr);
  EXPECT_EQ(conditional->getAreaListener(), &owner);
  ASSERT_NE(dynamic_cast<InteractiveActionArea*>(interactive.get()), nullptr);
  ASSERT_NE(dynamic_cast<LockedActionArea*>(locked.get()), nullptr);
  EXPECT_EQ(dynamic_cast<LockedActionArea*>(locked.get())->getAreaListener(), &owner);
}

TEST(ElementGenerators, anAnimationIsMadeWithoutItsOwnerAndIsCategoryTwo) {
  // The animation generator accepts a null owner and still returns a complete element.
  std::unique_ptr<ActiveElement> animation(GeneratorRegistration::createAnimationElement(nullptr));
  ASSERT_NE(dynamic_cast<AnimationElement*>(animation.get()), nullptr);
  EXPECT_EQ(animation->getCategory(), 2);
  // With no owner, the item is still made and its listener is simply null.
  std::unique_ptr<ActiveElement> item(GeneratorRegistration::createItem(nullptr));
  EXPECT_EQ(dynamic_cast<Item*>(item.get())->getItemListener(), nullptr);
}

TEST(ElementGenerators, theLocationFileBuildsEveryTagThroughTheFactory) {
  FakeGameApp app;
  // Created before the load because the tags are turned into elements while the file is being
  // read.
  ElementGeneratorsScope generators;
  PlainWorldLocation location(1);
  location.loadFromXml("tests/data/game/every_tag.xml");
  // The three lists add up to the whole: 4 action areas, 1 item and 1 animation make 6 elements.
  // The four areas match the plain, condition, interactive and locked generators tested above.
  ASSERT_EQ(location.getElements().size(), 6u);
  EXPECT_EQ(location.getActionAreas().size(), 4u);
  EXPECT_EQ(location.getItems().size(), 1u);
  EXPECT_EQ(location.getAnimations().size(), 1u);
}

TEST(RendererRegistration, eachCategoryMakesItsRendererAndUnlistedIdsAreCollectables) {
  FakeGameApp app;  // the renderers read the screen size when made
  ActiveElementRendererFactory* factory = ActiveElementRendererFactory::getSingleton();
  factory->reset();
  // Capturing starts before registration, so a complaint from either the registration or the
  // category file would raise the count above 0.
  AssertCapture reports;
  GeneratorRegistration::registerRendererGenerators();
  factory->loadCategories("tests/data/renderers/Categories.xml");
  EXPECT_EQ(0, reports.count()) << "all eleven registered once";
  // The position in this array is the category id, so the order matters. Ids 0 and 3 share the
  // collectable renderer, which makes ten classes for eleven ids. A new category needs an entry
  // here and a higher loop limit below.
  const std::type_info* expected[] = {
      &typeid(CollectableItemRenderer),     &typeid(SimpleTextureRenderer),
      &typeid(ClickThroughTextureRenderer), &typeid(CollectableItemRenderer),
      &typeid(ActionAreaRenderer),          &typeid(AnimationPlayerItemRenderer),
      &typeid(AnimationRenderer),           &typeid(FogRenderer),
      &typeid(PlayAnimationRenderer),       &typeid(FishRenderer),
      &typeid(BlinkingCollectableItemRenderer)};
  for (int id = 0; id <= 10; ++id) {
    Item item(nullptr);
    // The factory finds the category through the item's id. The test relies on the category file
    // listing ids 0 to 10 under the category of the same number.
    item.setId(id);
    ActiveElementRenderer* renderer = factory->createRenderer(&item);
    ASSERT_NE(nullptr, renderer) << id;
    // typeid compares the exact class, so a renderer derived from the expected one would fail
    // here, where a dynamic_cast would let it pass.
    EXPECT_EQ(*expected[id], typeid(*renderer)) << "category " << id;
    delete renderer;
  }
  Item unlisted(nullptr);
  // An id that the category file does not list falls back to the collectable renderer.
  unlisted.setId(424242);
  ActiveElementRenderer* renderer = factory->createRenderer(&unlisted);
  EXPECT_EQ(typeid(CollectableItemRenderer), typeid(*renderer));
  delete renderer;
  // Leaves the shared factory empty, so tests that run later do not find these registrations.
  factory->reset();
}

}  // namespace
