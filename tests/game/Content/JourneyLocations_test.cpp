// The sample voyage's location files, read as the journey names them: each must parse, name
// pictures that exist, and use only ids, labels and variables the rest of the content defines.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kJourney = "Content/Config/Journey.xml";
const char* const kLabels = "Content/Config/Labels.xml";
const char* const kVariables = "Content/Config/BaseDataContainer.xml";
const int kEndOfVoyage = 999777;  // a travel target that is no journey location

// Journey types whose file is a location file (the others are mini-games and cut-scenes).
const std::set<std::string> kLocationTypes = {"WorldLocation", "AsgardForge", "ShipWreck", "VellowaysFavoriteSpot",
                                              "HiddenObjectLocation", "PopUpLocation"};

// The path and fileName are joined with nothing between them, so the path has to bring its own
// trailing '/'. An id that is missing or not a number stays -1.
struct JourneyEntry {
  int id;
  std::string type;
  std::string path;
  std::string fileName;
};

// Opens the file for reading, relative to the working directory, so the tests have to run from the
// folder that holds Content/.
bool fileExists(const std::string& path) { return std::ifstream(path.c_str()).good(); }

// A missing attribute and an empty one both come back as "", so callers test for empty() and
// cannot tell the two apart.
std::string attribute(const TiXmlElement* e, const char* name) {
  const char* v = e->Attribute(name);
  return v ? v : "";
}

// Visits the element itself first and then its descendants in document order, so attributes on the
// root are checked along with those of nested elements.
void forEachElement(const TiXmlElement* e, const std::function<void(const TiXmlElement*)>& visit) {
  visit(e);
  for (const TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) forEachElement(c, visit);
}

// Calls visit with every child element of the file's root (none when the file does not load).
void forEachChildOf(const char* file, const std::function<void(const TiXmlElement*)>& visit) {
  // The document lives only for this call. A visitor has to copy what it needs, as the readers
  // below do, and keep no element pointer.
  TiXmlDocument doc(file);
  if (!doc.LoadFile() || !doc.RootElement()) return;
  for (const TiXmlElement* e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) visit(e);
}

std::vector<JourneyEntry> readJourney() {
  std::vector<JourneyEntry> entries;
  forEachChildOf(kJourney, [&entries](const TiXmlElement* e) {
    if (std::string(e->Value()) != "Location") return;
    JourneyEntry entry{-1, attribute(e, "type"), attribute(e, "path"), attribute(e, "fileName")};
    // The query leaves the -1 in place when it fails, so the entry is still kept and counted.
    e->QueryIntAttribute("id", &entry.id);
    entries.push_back(entry);
  });
  return entries;
}

// Keys of a label file: the name of each element's first attribute.
std::set<std::string> readLabelKeys() {
  std::set<std::string> keys;
  forEachChildOf(kLabels, [&keys](const TiXmlElement* e) {
    // Only the attribute's name is taken, not its text: an element written as <Text HELLO="Hi"/>
    // yields HELLO. An element without attributes adds nothing.
    if (e->FirstAttribute()) keys.insert(e->FirstAttribute()->Name());
  });
  return keys;
}

std::set<std::string> readVariables() {
  std::set<std::string> names;
  forEachChildOf(kVariables, [&names](const TiXmlElement* e) { names.insert(attribute(e, "label")); });
  return names;
}

// "BOOL-A EQUAL 0 AND BOOL-B EQUAL 1" -> {A, B}
std::vector<std::string> conditionVariables(const std::string& expression) {
  std::vector<std::string> names;
  std::istringstream words(expression);
  std::string word;
  // Words are split at white space, and operators and numbers fall through because they lack the
  // prefix. Words shorter than five characters, such as "0", are safe here since compare() stops
  // at the end of the word.
  while (words >> word)
    if (word.compare(0, 5, "BOOL-") == 0) names.push_back(word.substr(5));
  return names;
}

// Reads the journey afresh for each test and hands its location files out one at a time through
// forEachLocation, so a test body holds only the check itself.
class JourneyLocations : public ::testing::Test {
 protected:
  void SetUp() override {
    journey_ = readJourney();
    // A fatal failure here keeps the test body from running. Without it, an unreadable journey
    // would leave the loops with nothing to visit and several tests would pass on no data.
    ASSERT_FALSE(journey_.empty()) << kJourney;
    for (const JourneyEntry& e : journey_) journeyIds_.insert(e.id);
  }

  // Calls check(entry, root) for every location file of the journey that loads.
  void forEachLocation(const std::function<void(const JourneyEntry&, const TiXmlElement*)>& check) {
    for (const JourneyEntry& entry : journey_) {
      if (!kLocationTypes.count(entry.type)) continue;
      TiXmlDocument doc(entry.path + entry.fileName);
      if (!doc.LoadFile() || !doc.RootElement()) continue;  // reported by everyLocationFileParses
      SCOPED_TRACE(entry.path + entry.fileName);
      // The root belongs to doc, which is destroyed at the end of this turn of the loop, so check
      // must not store the pointer.
      check(entry, doc.RootElement());
    }
  }

  std::vector<JourneyEntry> journey_;
  std::set<int> journeyIds_;
};

TEST_F(JourneyLocations, theVoyageStartsAtTheHarbourAndEndsOutsideTheJourney) {
  EXPECT_TRUE(journeyIds_.count(20012));
  EXPECT_FALSE(journeyIds_.count(kEndOfVoyage));
  EXPECT_FALSE(journeyIds_.count(385385));
  // The set keeps one copy of a repeated id while the vector keeps both entries: ids 1, 2, 2 give
  // sizes 3 and 2.
  EXPECT_EQ(journey_.size(), journeyIds_.size()) << "a journey id is used twice";
  for (const JourneyEntry& e : journey_) {
    SCOPED_TRACE(e.id);
    EXPECT_FALSE(e.path.empty());
    // back() on an empty string is undefined, so an empty path is replaced by a passing value
    // here; the line above has already reported it.
    EXPECT_EQ('/', e.path.empty() ? '/' : e.path.back()) << "a path ends with '/'";
  }
}

TEST_F(JourneyLocations, everyLocationFileParsesWithItsIdAndHead) {
  int locations = 0;
  for (const JourneyEntry& entry : journey_) {
    if (!kLocationTypes.count(entry.type)) continue;
    ++locations;
    const std::string file = entry.path + entry.fileName;
    SCOPED_TRACE(file);
    TiXmlDocument doc(file);
    // Stops the whole test at the first file that does not load, because the checks below read its
    // root element. Later files are then not looked at.
    ASSERT_TRUE(doc.LoadFile()) << doc.ErrorDesc();
    const TiXmlElement* root = doc.RootElement();
    ASSERT_STREQ("Location", root->Value());
    // Starting from -1 lets a missing id show up in the comparison with the journey's id as well
    // as in the query result.
    int id = -1;
    EXPECT_EQ(TIXML_SUCCESS, root->QueryIntAttribute("id", &id));
    EXPECT_EQ(entry.id, id);
    for (const char* name : {"x", "y", "layer", "width", "height"}) {
      int value = 0;
      EXPECT_EQ(TIXML_SUCCESS, root->QueryIntAttribute(name, &value)) << name;
    }
    EXPECT_FALSE(attribute(root, "label").empty());
    EXPECT_FALSE(attribute(root, "image").empty());
  }
  // An exact count, so a journey entry whose type is misspelt, and which the filter above would
  // skip silently, still fails the test. Adding or removing a location means changing this number.
  EXPECT_EQ(8, locations);
}

TEST_F(JourneyLocations, everyPictureALocationNamesExists) {
  forEachLocation([](const JourneyEntry& entry, const TiXmlElement* root) {
    EXPECT_TRUE(fileExists(entry.path + attribute(root, "image"))) << attribute(root, "image");
    for (const TiXmlElement* e = root->FirstChildElement("Item"); e; e = e->NextSiblingElement("Item")) {
      const std::string image = attribute(e, "image");
      // With an empty name the path below would be just the folder, so a missing picture name is
      // reported by itself.
      EXPECT_FALSE(image.empty()) << "item " << attribute(e, "id");
      EXPECT_TRUE(fileExists(entry.path + image)) << image;
    }
    forEachElement(root, [](const TiXmlElement* e) {
      const std::string texture = attribute(e, "texture");  // reward pictures are full paths
      if (!texture.empty()) {
        EXPECT_TRUE(fileExists(texture)) << texture;
      }
    });
  });
}

TEST_F(JourneyLocations, elementIdsAreUniqueAcrossTheVoyage) {
  std::map<int, std::string> owner;
  forEachLocation([&owner](const JourneyEntry& entry, const TiXmlElement* root) {
    // Only direct children of the root are compared, and those without a whole-number id are
    // passed over. Ids on deeper elements take no part.
    for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
      int id = -1;
      if (e->QueryIntAttribute("id", &id) != TIXML_SUCCESS) continue;
      // emplace does not replace an existing entry, so on a clash inserted.first still points at
      // the first owner and the message can name that file.
      auto inserted = owner.emplace(id, entry.fileName);
      EXPECT_TRUE(inserted.second) << "element " << id << " also in " << inserted.first->second;
    }
  });
  // If few files loaded, uniqueness would hold almost by itself; this lower bound shows that a
  // real number of elements was compared.
  EXPECT_GT(owner.size(), 50u);
}

TEST_F(JourneyLocations, travelTargetsAreJourneyLocations) {
  forEachLocation([this](const JourneyEntry&, const TiXmlElement* root) {
    forEachElement(root, [this](const TiXmlElement* e) {
      int target = 0;
      // Elements at any depth count, and those without a numeric locationId are skipped. The
      // end-of-voyage target has to be let through because the first test requires it to be absent
      // from the journey.
      if (e->QueryIntAttribute("locationId", &target) != TIXML_SUCCESS || target == kEndOfVoyage) return;
      EXPECT_TRUE(journeyIds_.count(target)) << e->Value() << " " << attribute(e, "id") << " -> " << target;
    });
  });
}

TEST_F(JourneyLocations, everyLabelKeyIsInTheLabelFile) {
  const std::set<std::string> keys = readLabelKeys();
  ASSERT_FALSE(keys.empty()) << kLabels;
  forEachLocation([&keys](const JourneyEntry&, const TiXmlElement* root) {
    forEachElement(root, [&keys](const TiXmlElement* e) {
      // Any of these four attributes may carry a key, on the root or on any element below it. Only
      // the key's presence is tested, not its text.
      for (const char* name : {"label", "message", "messageLabel", "unlockMessage"}) {
        const std::string key = attribute(e, name);
        // hidden-object decoration and animation files in labels are not texts
        if (key.empty() || key == "BACKGROUND" || key.find('/') != std::string::npos) continue;
        EXPECT_TRUE(keys.count(key)) << name << "=\"" << key << "\"";
      }
    });
  });
}

TEST_F(JourneyLocations, everyVariableAScriptUsesIsDeclared) {
  const std::set<std::string> declared = readVariables();
  ASSERT_FALSE(declared.empty()) << kVariables;
  forEachLocation([&declared](const JourneyEntry&, const TiXmlElement* root) {
    forEachElement(root, [&declared](const TiXmlElement* e) {
      const std::string tag = e->Value();
      if (tag == "SetData") {
        // The key is compared as written, without a "BOOL-" prefix; only names inside condition
        // strings have that prefix stripped first.
        EXPECT_TRUE(declared.count(attribute(e, "key"))) << attribute(e, "key");
      }
      if (tag == "Condition") {
        for (const std::string& name : conditionVariables(attribute(e, "conditionString"))) {
          EXPECT_TRUE(declared.count(name)) << name;
        }
      }
    });
  });
}

}  // namespace
