/*
 * Checks how journey entries, the saved state of locations and the locations on screen work
 * together. The usual path is to load a journey file, register a generator for its location type,
 * let RestorePoint build one buffer per usable entry, and then create a location and fill it from
 * its buffer. ElementState steps change that buffer and, when the location is registered as live,
 * the object on screen as well. JourneyManager and the element factory are singletons, so the
 * fixture resets both before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AssertCapture.h"
#include "BaseClases/ActiveElement.h"
#include "BaseClases/AdventureLocation.h"
#include "Buffer.h"
#include "Extensions/GoalSystem/Goal.h"
#include "Extensions/GoalSystem/GoalManager.h"
#include "LocationElements/Item.h"
#include "Logic/JourneyManager.h"
#include "Logic/RestorePoint.h"
#include "Scripting/ActionStep.h"
#include "Scripting/ConditionHandler.h"
#include "StringUtils.h"
#include "Utilities/ActiveElementFactory.h"

namespace {

// A location that reads its own file, the way the game's scenes do.
class TestLocation : public AdventureLocation {
 public:
  // Goes up in the constructor and down in the destructor. Being static, it also counts locations
  // that the manager or a restore point makes and drops internally, so a leak there shows up in
  // TearDown.
  static int alive;
  explicit TestLocation(int id) : AdventureLocation(id) { ++alive; }
  ~TestLocation() override { --alive; }
  void loadFromXml(const std::string& fileName) override { loadLocationXml(fileName); }
};
int TestLocation::alive = 0;

// Like the map pop-up: it registers itself as live when it is made.
class SelfRegisteringLocation : public TestLocation {
 public:
  // The base constructor has already taken the id when this body runs, so the location can be
  // found under that id. Each creation changes the live registry, even that of a short-lived
  // object.
  explicit SelfRegisteringLocation(int id) : TestLocation(id) {
    JourneyManager::getSingleton()->registerLiveLocation(this);
  }
  // Runs before the base destructors, while the id can still be read.
  ~SelfRegisteringLocation() override { JourneyManager::getSingleton()->unregisterLiveLocation(this); }
};

AdventureLocation* makeTestLocation(const LocationDescriptor::Attributes& attributes) {
  // An entry without an id gives a location with id -1 instead of failing. The caller owns the
  // returned object.
  auto id = attributes.find("id");
  return new TestLocation(id == attributes.end() ? -1 : StringUtils::toInt(id->second.c_str(), -1));
}

AdventureLocation* makeSelfRegistering(const LocationDescriptor::Attributes& attributes) {
  // Unlike makeTestLocation, this needs the id attribute: at() throws when the key is absent.
  return new SelfRegisteringLocation(StringUtils::toInt(attributes.at("id").c_str(), -1));
}

// The owning location is passed as the item's listener, so it is the one told about clicks.
ActiveElement* makeItem(AdventureLocation* owner) { return new Item(owner); }

// Returns the first element with the id, or null. The pointer is borrowed from the location and
// must not be used after the location is gone.
ActiveElement* findElement(AdventureLocation& location, int id) {
  for (ActiveElement* element : location.getElements()) {
    if (element->getId() == id) return element;
  }
  return nullptr;
}

class JourneyTest : public ::testing::Test {
 protected:
  JourneyManager* journey_ = JourneyManager::getSingleton();

  void SetUp() override {
    journey_->reset();
    ActiveElementFactory::getSingleton()->reset();
    // Locations name their elements by type, so the factory needs this entry to make the items
    // found in location files and buffers.
    ActiveElementFactory::getSingleton()->registerGenerator("Item", &makeItem);
  }
  // Runs after the test body, so locations held in its local variables are already destroyed. The
  // count is taken after the resets and must then be 0.
  void TearDown() override {
    journey_->reset();
    ActiveElementFactory::getSingleton()->reset();
    EXPECT_EQ(TestLocation::alive, 0) << "no location is left behind";
  }
  // The capture ends with this method, so reports raised by loading don't count in a test that
  // starts its own capture afterwards.
  void loadJourney() {
    AssertCapture reports;
    journey_->loadFromXml("tests/data/journey/journey.xml");
    journey_->registerLocationGenerator("TestLocation", &makeTestLocation);
  }
  // createLocation alone gives a location without elements; restoreLocation then fills it from the
  // buffer stored under its id. Each call makes a new object, so what it shows comes from the
  // restore point and not from an earlier visit.
  std::unique_ptr<AdventureLocation> visit(int id, RestorePoint& restorePoint) {
    std::unique_ptr<AdventureLocation> location(journey_->createLocation(id));
    restorePoint.restoreLocation(location.get());
    return location;
  }
};

TEST_F(JourneyTest, entriesNeedAnIdAndATypeAndALaterIdWins) {
  loadJourney();
  std::vector<int> ids;
  for (const LocationDescriptor* d : journey_->getDescriptors()) ids.push_back(d->getId());
  // The descriptors come back in ascending id order, and id 5 appears once although it was given
  // more than once.
  EXPECT_EQ(ids, (std::vector<int>{3, 5, 6, 7}));
  EXPECT_EQ(journey_->getDescriptor(5)->getAttribute("note"), "second");
  // The id stays among the attributes as text, which is where the generators above read it.
  EXPECT_EQ(journey_->getDescriptor(5)->getAttribute("id"), "5");
  EXPECT_EQ(journey_->getDescriptor(3)->getType(), "TestLocation");
  EXPECT_EQ(journey_->getGoalListFile(), "tests/data/journey/goals.xml");
}

TEST_F(JourneyTest, fileLevelReports) {
  struct Case {
    const char* file;
    const char* report;
  } cases[] = {{"", "Filename is empty."},
               {"tests/data/journey/none.xml", "Journey configuration xml error."},
               {"tests/data/journey/first.xml", "Journey element error."}};
  // A load can stop for three reasons, each with its own report, and in each case the descriptor
  // list is empty afterwards.
  for (const Case& c : cases) {
    AssertCapture reports;
    journey_->loadFromXml(c.file);
    EXPECT_TRUE(reports.contains(c.report)) << c.file;
    EXPECT_TRUE(journey_->getDescriptors().empty());
  }
}

TEST_F(JourneyTest, createLocationByTypeAndGeneratorRules) {
  loadJourney();
  AssertCapture reports;
  std::unique_ptr<AdventureLocation> made(journey_->createLocation(3));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->getId(), 3);
  EXPECT_TRUE(made->getElements().empty()) << "neither loaded nor restored";
  // An id without a descriptor gives null silently. Id 7 below has a descriptor but no generator
  // for its type, and that is reported, so the zero count has to be checked between the two calls.
  EXPECT_EQ(journey_->createLocation(99), nullptr);
  EXPECT_EQ(reports.count(), 0);
  EXPECT_EQ(journey_->createLocation(7), nullptr);
  EXPECT_TRUE(reports.contains("ERROR: Generator not registered!!!"));
  journey_->registerLocationGenerator("X", nullptr);
  EXPECT_TRUE(reports.contains("ERROR: Generator function can't be NULL!!!"));
}

TEST_F(JourneyTest, buildFromJourneyGivesBuffersAndNamesMissingFiles) {
  loadJourney();
  RestorePoint restorePoint;
  // Names of missing files are printed to standard output and not reported through the assert
  // handler, so the test captures the stream. GetCapturedStdout below must follow to end the
  // capture.
  testing::internal::CaptureStdout();
  {
    AssertCapture reports;
    restorePoint.buildFromJourney();
  }
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("tests/data/journey/missing.xml- DOESN'T EXIST\n"), std::string::npos);
  EXPECT_NE(restorePoint.getBuffer(3), nullptr);
  EXPECT_NE(restorePoint.getBuffer(5), nullptr);
  EXPECT_EQ(restorePoint.getBuffer(6), nullptr);
  EXPECT_EQ(restorePoint.getBuffer(7), nullptr);
  // Entries 6 and 7 are skipped without stopping the build, which leaves buffers for 3 and 5 only.
  EXPECT_EQ(restorePoint.getSize(), 2);

  std::unique_ptr<AdventureLocation> location = visit(3, restorePoint);
  ASSERT_EQ(location->getElements().size(), 2u);
  EXPECT_EQ(location->getElements()[0]->getId(), 31) << "saved in layer order";
  EXPECT_EQ(location->getLabel(), "FIRST");
}

// On some platforms a folder can be opened like a file, so a successful open doesn't prove that
// there is a file to read. Folder paths must end up the same way as missing files.
TEST_F(JourneyTest, entriesNamingFoldersAreReportedMissingAndGetNoBuffer) {
  {
    AssertCapture reports;
    journey_->loadFromXml("tests/data/journey/folders.xml");  // its goal list is "/"
  }
  journey_->registerLocationGenerator("TestLocation", &makeTestLocation);
  // The goal manager exists even when the goal list can't be read; it just holds no goals.
  EXPECT_EQ(nullptr, journey_->getGoalManager()->getGoal(0));
  RestorePoint restorePoint;
  testing::internal::CaptureStdout();
  {
    AssertCapture reports;
    restorePoint.buildFromJourney();
  }
  std::string printed = testing::internal::GetCapturedStdout();
  // Covers the path with and without a closing slash, since the two can behave differently when
  // opened.
  for (const char* folder : {"tests/data/journey/", "tests/data/journey"}) {
    EXPECT_NE(printed.find(std::string(folder) + "- DOESN'T EXIST\n"), std::string::npos) << folder;
  }
  EXPECT_EQ(nullptr, restorePoint.getBuffer(8));
  EXPECT_EQ(nullptr, restorePoint.getBuffer(9));
  EXPECT_EQ(0, restorePoint.getSize());
}

TEST_F(JourneyTest, restorePointRoundTripAndReplace) {
  loadJourney();
  RestorePoint restorePoint;
  restorePoint.buildFromJourney();
  Buffer saved;
  restorePoint.save(saved);

  RestorePoint loaded;
  Buffer junk;
  // A restore point record is a count followed, for each entry, by an id and its bytes with their
  // length. This one holds a single entry with id 42.
  junk.writeInt(1);
  junk.writeInt(42);
  junk.writeBytes({1, 2, 3});
  loaded.load(junk);
  ASSERT_NE(loaded.getBuffer(42), nullptr);
  saved.rewind();
  loaded.load(saved);
  EXPECT_EQ(loaded.getBuffer(42), nullptr) << "loading replaces what was held";
  ASSERT_EQ(loaded.getSize(), restorePoint.getSize());
  for (int id : {3, 5}) {
    Buffer* a = restorePoint.getBuffer(id);
    Buffer* b = loaded.getBuffer(id);
    ASSERT_NE(b, nullptr);
    // Equal sizes must be established first, or memcmp could read past the end of the shorter
    // buffer.
    ASSERT_EQ(a->getByteSize(), b->getByteSize());
    EXPECT_EQ(0, memcmp(a->getData(), b->getData(), a->getByteSize()));
  }
}

TEST_F(JourneyTest, damagedRestorePointRecordsAreClamped) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    // The number of entries expected after loading. Integers are stored lowest byte first, so FF
    // FF FF 7F is 2147483647 and four FF bytes are -1. In the third row the entry for id 9 claims
    // 2147483647 bytes while two are left, and the entry is still kept. In the last row the count
    // is 2, but only two bytes of the first id follow, so nothing is added.
    int size;
  } cases[] = {
      {"huge count, no entries", {0xFF, 0xFF, 0xFF, 0x7F}, 0},
      {"negative count", {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}, 0},
      {"entry length beyond the data", {1, 0, 0, 0, 9, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2}, 1},
      {"truncated after the count", {2, 0, 0, 0, 9, 0}, 0},
  };
  for (const Case& c : cases) {
    Buffer buffer;
    buffer.assign(c.bytes.data(), static_cast<int>(c.bytes.size()));
    RestorePoint restorePoint;
    restorePoint.load(buffer);
    EXPECT_EQ(restorePoint.getSize(), c.size) << c.what;
  }
}

TEST_F(JourneyTest, saveAndRestoreNeedABufferAndAPointer) {
  loadJourney();
  RestorePoint restorePoint;
  std::unique_ptr<AdventureLocation> location(journey_->createLocation(3));
  // Saving only updates a buffer that already exists. This restore point was never built, so the
  // call adds no entry for location 3.
  restorePoint.saveLocation(location.get());
  EXPECT_EQ(restorePoint.getSize(), 0);
  AssertCapture reports;
  restorePoint.saveLocation(nullptr);
  restorePoint.restoreLocation(nullptr);
  // One report from each of the two null calls; the capture starts after the first save, so that
  // one is not counted.
  EXPECT_EQ(reports.count(), 2);
  EXPECT_TRUE(reports.contains("Location pointer is NULL."));
}

class ElementStateTest : public JourneyTest {
 protected:
  RestorePoint restorePoint_;
  void SetUp() override {
    // The base SetUp resets the journey, so it has to run before the journey is loaded.
    JourneyTest::SetUp();
    loadJourney();
    restorePoint_.buildFromJourney();
    // The manager works on this same object, so a test can read the effect of its steps back
    // through restorePoint_.
    journey_->setRestorePoint(&restorePoint_);
  }
  // A null flag leaves the parameter out of the step, so a test can tell an absent flag from one
  // that says "false". The step is allocated here and deleted by run.
  ActionStep* step(int locationId, int elementId, const char* enabled, const char* visible) {
    ActionStep* s = new ActionStep("ElementState");
    s->setParameter("locationId", StringUtils::toString(locationId));
    s->setParameter("elementId", StringUtils::toString(elementId));
    if (enabled) s->setParameter("enabled", enabled);
    if (visible) s->setParameter("visible", visible);
    return s;
  }
  // Takes over the steps and deletes them after execution, so a step can't be run twice.
  void run(std::vector<ActionStep*> steps) {
    ConditionHandler handler;
    handler.executeActionSteps(steps);
    for (ActionStep* s : steps) delete s;
  }
};

TEST_F(ElementStateTest, onALocationNotOnScreenOnlyItsBufferChanges) {
  // A step sets both flags, even if it names only one. With enabled given and visible absent,
  // element 30 becomes enabled and invisible, while element 31 in the same buffer keeps its state.
  run({step(3, 30, "true", nullptr)});
  std::unique_ptr<AdventureLocation> location = visit(3, restorePoint_);
  ActiveElement* element = findElement(*location, 30);
  ASSERT_NE(element, nullptr);
  EXPECT_TRUE(element->isEnabled());
  EXPECT_FALSE(element->isVisible()) << "visible absent means invisible";
  EXPECT_TRUE(findElement(*location, 31)->isVisible());
}

TEST_F(ElementStateTest, onALiveLocationTheChangeShowsAtOnceAndIsSaved) {
  std::unique_ptr<AdventureLocation> live = visit(3, restorePoint_);
  journey_->registerLiveLocation(live.get());
  run({step(3, 31, "false", "false")});
  EXPECT_FALSE(findElement(*live, 31)->isVisible());
  // A second object for the same id, filled from the buffer. It shows that the change was saved as
  // well as applied to the live object.
  std::unique_ptr<AdventureLocation> again = visit(3, restorePoint_);
  EXPECT_FALSE(findElement(*again, 31)->isVisible());
  // The registry must drop the pointer before the unique_ptr frees the location.
  journey_->unregisterLiveLocation(live.get());
}

TEST_F(ElementStateTest, unknownElementChangesAndWritesNothing) {
  Buffer* before = restorePoint_.getBuffer(3);
  // Copies the bytes, because the buffer may be rewritten in place and comparing it with itself
  // would prove nothing.
  std::vector<uint8_t> bytes(before->getData(), before->getData() + before->getByteSize());
  // Three ways to miss: an unknown element in a known location, the location id -1, and a location
  // id without a descriptor.
  run({step(3, 999, "true", "true"), step(-1, 30, "true", "true"), step(99, 30, "true", "true")});
  Buffer* after = restorePoint_.getBuffer(3);
  ASSERT_EQ(after->getByteSize(), static_cast<int>(bytes.size()));
  EXPECT_EQ(0, memcmp(after->getData(), bytes.data(), bytes.size()));
}

TEST_F(ElementStateTest, withoutARestorePointNothingHappensEvenOnScreen) {
  std::unique_ptr<AdventureLocation> live = visit(3, restorePoint_);
  journey_->registerLiveLocation(live.get());
  journey_->setRestorePoint(nullptr);
  // The restore point decides whether the step is applied at all: without one, even the registered
  // live location keeps element 31 visible.
  run({step(3, 31, "false", "false")});
  EXPECT_TRUE(findElement(*live, 31)->isVisible());
  journey_->unregisterLiveLocation(live.get());
}

TEST_F(ElementStateTest, temporaryLocationsNeverReplaceALiveOne) {
  // Registering the same type again replaces the earlier generator. From here on a temporary
  // location made for a step also registers itself as live, which is the situation under test.
  journey_->registerLocationGenerator("TestLocation", &makeSelfRegistering);
  std::unique_ptr<AdventureLocation> live(journey_->createLocation(5));
  restorePoint_.restoreLocation(live.get());
  ASSERT_EQ(journey_->getLiveLocation(5), live.get());
  run({step(5, 50, "true", "true")});
  EXPECT_EQ(journey_->getLiveLocation(5), live.get()) << "the live entry survives the pass";
  run({step(3, 30, "true", "true")});
  EXPECT_EQ(journey_->getLiveLocation(3), nullptr) << "a temporary location never becomes live";
  // The destructor unregisters the location, so the lookup below finds nothing instead of a
  // dangling pointer.
  live.reset();
  EXPECT_EQ(journey_->getLiveLocation(5), nullptr);
}

TEST_F(JourneyTest, liveRegistryRemovesOnlyTheRegisteredPointer) {
  TestLocation a(8);
  TestLocation b(8);
  journey_->registerLiveLocation(&a);
  // Both locations have id 8, but only a is registered, so removing b must change nothing. If
  // removal went by id alone, destroying a temporary location would take the live one off the
  // registry.
  journey_->unregisterLiveLocation(&b);
  EXPECT_EQ(journey_->getLiveLocation(8), &a);
  EXPECT_EQ(journey_->getLiveLocations().size(), 1u);
  journey_->unregisterLiveLocation(&a);
  EXPECT_TRUE(journey_->getLiveLocations().empty());
}

TEST_F(JourneyTest, goalsStartWhileTheJourneyLoadsAndApplyNothingWithoutARestorePoint) {
  loadJourney();
  GoalManager* goals = journey_->getGoalManager();
  ASSERT_NE(goals, nullptr);
  // Goals 0 and 1 become active during loading, when no restore point is set yet.
  EXPECT_TRUE(goals->getGoal(0)->isActive());
  EXPECT_TRUE(goals->getGoal(1)->isActive());
  EXPECT_FALSE(goals->getGoal(2)->isActive());

  // Once a restore point is current, an atomic goal's OnActivated element states apply.
  RestorePoint restorePoint;
  restorePoint.buildFromJourney();
  journey_->setRestorePoint(&restorePoint);
  // Goal 1 was activated before there was a restore point, so its element states had nowhere to
  // go. Telling the manager again applies them: element 30 ends up invisible and enabled.
  journey_->goalActivated(1);
  std::unique_ptr<AdventureLocation> location = visit(3, restorePoint);
  EXPECT_FALSE(findElement(*location, 30)->isVisible());
  EXPECT_TRUE(findElement(*location, 30)->isEnabled());
}

}  // namespace
