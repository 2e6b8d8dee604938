/*
 * Loads adventure locations from XML files and from binary records in a Buffer, and checks the
 * elements, their order and the reports made for bad input. TestLocation opens the XML loader to
 * the tests and notes when the extras hook runs. Most checks reduce element lists to ids with
 * idsOf, while an AssertCapture in scope collects the reports. The record tests either save a
 * loaded location and read it back, whole or cut short, or write a record by hand, field by field,
 * in the order load expects.
 */
#include <gtest/gtest.h>

#include <string>
#include <tinyxml.h>
#include <vector>

#include "AssertCapture.h"
#include "ElementGeneratorsScope.h"
#include "BaseClases/ActiveElement.h"
#include "BaseClases/AdventureLocation.h"
#include "Buffer.h"
#include "ExtraClasses/ConditionActionArea.h"
#include "ExtraClasses/InteractiveActionArea.h"
#include "ExtraClasses/LockedActionArea.h"
#include "LocationElements/ActionArea.h"
#include "LocationElements/AnimationElement.h"
#include "LocationElements/Item.h"
#include "Scripting/Condition.h"
#include "Utilities/ActiveElementFactory.h"

namespace {

// Relative path, so the tests must run from the directory that holds tests/.
const std::string kData = "tests/data/adventure/locations/";

class TestLocation : public AdventureLocation {
 public:
  explicit TestLocation(int id = -1) : AdventureLocation(id) {}
  void loadFromXml(const std::string& fileName) override { loadLocationXml(fileName); }
  void initExtrasFromXml(TiXmlElement*) override {
    ++extrasCalls;
    // The attributes are not read yet when the extras are.
    idSeenByExtras = id_;
  }
  int extrasCalls = 0;
  // Differs from the default id of -1, so a hook that never ran can be told from one that saw the
  // constructor's id.
  int idSeenByExtras = -100;
};

class Locations : public ::testing::Test {
 protected:
  ElementGeneratorsScope generators_;
};

// Keeps the order of the list, so comparing the result checks the order as well as the members.
std::vector<int> idsOf(const std::vector<ActiveElement*>& elements) {
  std::vector<int> ids;
  for (const ActiveElement* element : elements) ids.push_back(element->getId());
  return ids;
}

}  // namespace

TEST_F(Locations, loadsElementsByTagInLayerThenIdOrder) {
  AssertCapture reports;
  TestLocation location;
  location.loadFromXml(kData + "Scene.xml");
  EXPECT_EQ(0, reports.count());
  EXPECT_EQ(10, location.getId());
  EXPECT_EQ(800, location.getWidth());
  EXPECT_EQ(600, location.getHeight());
  EXPECT_EQ(1, location.getLayer());
  EXPECT_EQ("LOC_SCENE", location.getLabel());
  EXPECT_EQ("Scene.png", location.getImageFileName());
  // Sorted by layer, then id, whereas the item list below keeps file order: 3 comes before 7 here
  // but after it there.
  EXPECT_EQ((std::vector<int>{9, 5, 3, 7}), idsOf(location.getElements()));
  EXPECT_EQ((std::vector<int>{5}), idsOf(location.getActionAreas()));
  EXPECT_EQ((std::vector<int>{7, 3}), idsOf(location.getItems())) << "file order";
  EXPECT_EQ((std::vector<int>{9}), idsOf(location.getAnimations()));
  EXPECT_EQ("Item", location.getElements()[2]->getGeneratorName());
  EXPECT_EQ("Animation", location.getElements()[0]->getGeneratorName());
  EXPECT_EQ(1, location.extrasCalls);
  // The location ends up with id 10, but the hook still saw the -1 from the constructor.
  EXPECT_EQ(-1, location.idSeenByExtras);
}

TEST_F(Locations, everyKindOfElementIsBuiltFromItsTag) {
  TestLocation location;
  location.loadFromXml(kData + "Everything.xml");
  // Seven elements in all: areas 7, 1, 2, 3 and 4, animation 8 and item 6.
  EXPECT_EQ((std::vector<int>{7, 1, 2, 3, 4, 8, 6}), idsOf(location.getElements()));
  EXPECT_EQ(5u, location.getActionAreas().size());
  // The cast checks the concrete class. It also gives null when no area has the id, so one check
  // covers both.
  EXPECT_NE(nullptr, dynamic_cast<ConditionActionArea*>(location.getActionArea(2)));
  EXPECT_NE(nullptr, dynamic_cast<InteractiveActionArea*>(location.getActionArea(3)));
  EXPECT_NE(nullptr, dynamic_cast<LockedActionArea*>(location.getActionArea(4)));
  EXPECT_EQ(nullptr, location.getActionArea(6)) << "items are not action areas";
  EXPECT_EQ(nullptr, location.getActionArea(42));
}

TEST_F(Locations, missingAttributeIsReportedAndTheElementsStillLoad) {
  AssertCapture reports;
  TestLocation location;
  location.loadFromXml(kData + "NoLabel.xml");
  EXPECT_EQ(1, reports.count());
  EXPECT_TRUE(reports.contains("Member label_ was not initialized."));
  EXPECT_EQ(1u, location.getElements().size());
}

TEST_F(Locations, emptyRootReportsEveryAttributeInTableOrder) {
  AssertCapture reports;
  TestLocation location;
  location.loadFromXml(kData + "Empty.xml");
  const char* const expected[] = {"id_", "x_", "y_", "layer_", "width_", "height_", "label_",
                                  "imageFileName_"};
  // Must be an ASSERT: the loop below indexes eight reports and would run past the end if there
  // were fewer.
  ASSERT_EQ(8, reports.count());
  for (int i = 0; i < 8; ++i) {
    EXPECT_NE(std::string::npos,
              reports.reports()[i].expression.find(std::string("Member ") + expected[i]));
  }
}

// Each of these errors gives one report and stops the load before the extras hook and the
// attributes.
TEST_F(Locations, fileLevelErrorsEndTheLoad) {
  struct Case {
    std::string file;
    const char* report;
  };
  const Case cases[] = {
      {"", "Filename is empty."},
      {kData + "Missing.xml", "Location configuration xml error."},
      {kData + "Broken.xml", "Location configuration xml error."},
      {kData + "WrongRoot.xml", "Location element error."},
  };
  for (const Case& c : cases) {
    AssertCapture reports;
    // An id that is passed in, so finding 77 afterwards shows that nothing overwrote it.
    TestLocation location(77);
    location.loadFromXml(c.file);
    EXPECT_EQ(1, reports.count()) << c.file;
    EXPECT_TRUE(reports.contains(c.report)) << c.file;
    EXPECT_EQ(77, location.getId()) << "no attribute is read";
    EXPECT_TRUE(location.getElements().empty());
    EXPECT_EQ(0, location.extrasCalls);
  }
}

// Loading adds to the lists without clearing them, so 4 elements become 8, and sorting puts equal
// ids side by side.
TEST_F(Locations, readingTheFileTwiceDoublesTheElements) {
  TestLocation location;
  location.loadFromXml(kData + "Scene.xml");
  location.loadFromXml(kData + "Scene.xml");
  EXPECT_EQ(8u, location.getElements().size());
  EXPECT_EQ(4u, location.getItems().size());
  EXPECT_EQ((std::vector<int>{9, 9, 5, 5, 3, 3, 7, 7}), idsOf(location.getElements()));
}

TEST_F(Locations, withTwoAreasOfOneIdTheFirstIsFound) {
  TestLocation location;
  location.loadFromXml(kData + "Scene.xml");
  // Taken before the second load, so the pointer can only be the first area with id 5.
  ActionArea* first = location.getActionArea(5);
  location.loadFromXml(kData + "Scene.xml");
  EXPECT_EQ(first, location.getActionArea(5));
}

TEST_F(Locations, recordRoundTripKeepsFieldsElementsOrderAndState) {
  TestLocation location;
  location.setPath("tests/data/content/Locations/Test/");
  location.loadFromXml(kData + "Everything.xml");
  // Changed after the XML was read, so the flag checked at the end has to come through the record.
  location.getActionArea(7)->setEnabled(false);
  Buffer saved;
  location.save(saved);

  // Starts with another id to show that load replaces it.
  TestLocation loaded(-5);
  saved.rewind();
  loaded.load(saved);
  EXPECT_FALSE(saved.hasUnderrun());
  // With no underrun and nothing left over, load has read exactly what save wrote. A field added
  // to only one of the two breaks this.
  EXPECT_EQ(0, saved.bytesLeft());
  EXPECT_EQ(20, loaded.getId());
  EXPECT_EQ(5, loaded.getX());
  EXPECT_EQ(6, loaded.getY());
  EXPECT_EQ(640, loaded.getWidth());
  EXPECT_EQ("LOC_ALL", loaded.getLabel());
  EXPECT_EQ("All.png", loaded.getImageFileName());
  EXPECT_EQ("tests/data/content/Locations/Test/", loaded.getPath());
  EXPECT_EQ(idsOf(location.getElements()), idsOf(loaded.getElements()));
  EXPECT_EQ(idsOf(location.getActionAreas()).size(), loaded.getActionAreas().size());
  EXPECT_EQ(1u, loaded.getItems().size());
  EXPECT_EQ(1u, loaded.getAnimations().size());
  for (size_t i = 0; i < loaded.getElements().size(); ++i) {
    EXPECT_EQ(location.getElements()[i]->getGeneratorName(),
              loaded.getElements()[i]->getGeneratorName());
    EXPECT_EQ(location.getElements()[i]->getCategory(), loaded.getElements()[i]->getCategory());
  }
  EXPECT_FALSE(loaded.getActionArea(7)->isEnabled());
  const auto* condition = dynamic_cast<ConditionActionArea*>(loaded.getActionArea(2));
  // An ASSERT, as the lines after it use the pointer; EXPECT would go on and dereference null.
  ASSERT_NE(nullptr, condition);
  ASSERT_NE(nullptr, condition->getCondition());
  EXPECT_EQ("BOOL-A EQUAL 1", condition->getCondition()->getConditionString());
  const auto* item = dynamic_cast<Item*>(loaded.getItems()[0]);
  ASSERT_NE(nullptr, item);
  EXPECT_EQ(30, item->getB());
  EXPECT_FLOAT_EQ(1.5f, item->getAngle());

  const auto* doorway = location.getActionArea(1);
  EXPECT_EQ(doorway->getUnlockItems(), loaded.getActionArea(1)->getUnlockItems());
  // Hash-map entries may come out in another order, so only the size is compared.
  Buffer again;
  loaded.save(again);
  EXPECT_EQ(saved.getByteSize(), again.getByteSize());
}

// Here the element count in the record is 0, so reading ends after the location's own fields.
TEST_F(Locations, recordWithNoElementsLoadsTheFieldsOnly) {
  TestLocation empty(3);
  Buffer saved;
  empty.save(saved);
  TestLocation loaded;
  loaded.load(saved);
  EXPECT_EQ(3, loaded.getId());
  EXPECT_TRUE(loaded.getElements().empty());
}

TEST_F(Locations, truncatedRecordNeverCrashesAndKeepsAPrefixOfTheElements) {
  TestLocation location;
  location.loadFromXml(kData + "Everything.xml");
  Buffer saved;
  location.save(saved);
  // Tries every shorter length, from 0 bytes to one less than the full record, so the cut falls
  // once inside each field.
  for (int cut = 0; cut < saved.getByteSize(); ++cut) {
    Buffer truncated;
    truncated.assign(saved.getData(), cut);
    TestLocation loaded;
    AssertCapture reports;  // a cut inside a tag may name no generator
    loaded.load(truncated);
    // Also guards the loop below, which uses the loaded index on the original list.
    ASSERT_LE(loaded.getElements().size(), location.getElements().size());
    for (size_t i = 0; i < loaded.getElements().size(); ++i) {
      EXPECT_EQ(location.getElements()[i]->getGeneratorName(),
                loaded.getElements()[i]->getGeneratorName());
    }
  }
}

TEST_F(Locations, unknownSavedTagEndsTheElementListWithAReport) {
  Buffer saved;
  TestLocation head(1);
  head.save(saved);  // fields and a count of 0, rewritten below
  Buffer record;
  // Six ints and three strings are the location's own fields. The element count follows, then for
  // each element its category, its tag and its saved body.
  record.writeInt(1);
  record.writeInt(0);
  record.writeInt(0);
  record.writeInt(0);
  record.writeInt(0);
  record.writeInt(0);
  record.writeString("L");
  record.writeString("I");
  record.writeString("P");
  // Promises three elements, though the second has a tag that cannot be built.
  record.writeInt(3);
  AnimationElement animation;
  animation.setId(4);
  record.writeInt(2);
  record.writeString("Animation");
  animation.save(record);
  record.writeInt(1);
  record.writeString("Bogus");
  record.writeInt(2);
  record.writeString("Animation");
  animation.save(record);

  AssertCapture reports;
  TestLocation loaded;
  loaded.load(record);
  EXPECT_TRUE(reports.contains("ERROR: No generator for a saved element tag"));
  // Had reading gone on after the unknown tag, the second animation would give {4, 4}. The record
  // stores no body length, so load could not find where the next element starts.
  EXPECT_EQ((std::vector<int>{4}), idsOf(loaded.getElements()));
}

TEST_F(Locations, corruptedRecordCountsAndCategoriesStayBounded) {
  struct Case {
    int count;
    int category;
    size_t elements;
    const char* report;
  };
  // A negative count loads nothing. The huge count must stop when the data runs out, after the
  // single animation present. Category 7 is refused although its tag is known. A null report means
  // that none is required, not that none may come.
  const Case cases[] = {
      {-3, 2, 0, nullptr},
      {0x7fffffff, 2, 1, nullptr},
      {1, 7, 0, "ERROR: Saved element has an unknown category"},
  };
  for (const Case& c : cases) {
    Buffer record;
    for (int i = 0; i < 6; ++i) record.writeInt(1);
    for (int i = 0; i < 3; ++i) record.writeString("");
    record.writeInt(c.count);
    record.writeInt(c.category);
    record.writeString("Animation");
    AnimationElement animation;
    animation.save(record);
    AssertCapture reports;
    TestLocation loaded;
    loaded.load(record);
    EXPECT_EQ(c.elements, loaded.getElements().size()) << c.count;
    if (c.report) {
      EXPECT_TRUE(reports.contains(c.report));
    }
  }
}

// Layer outranks id: layer 1 with id 9 comes before layer 2 with id 1. Within layer 2, id 1 comes
// before id 3.
TEST(ActiveElementOrder, compareByLayerOrdersByLayerThenId) {
  AnimationElement a, b, c;
  a.setLayer(1);
  a.setId(9);
  b.setLayer(2);
  b.setId(1);
  c.setLayer(2);
  c.setId(3);
  EXPECT_TRUE(ActiveElement::compareByLayer(&a, &b));
  EXPECT_FALSE(ActiveElement::compareByLayer(&b, &a));
  EXPECT_TRUE(ActiveElement::compareByLayer(&b, &c));
  // std::sort needs a strict order, in which an element never comes before itself.
  EXPECT_FALSE(ActiveElement::compareByLayer(&c, &c));
  AssertCapture reports;
  // A null pointer is reported and compares as false instead of being dereferenced.
  EXPECT_FALSE(ActiveElement::compareByLayer(&a, nullptr));
  EXPECT_TRUE(reports.contains("Can't compare NULL pointers!!!"));
}
