/*
 * Loads the sample locations and checks that their content fits together: element ids are unique,
 * scripts use declared variables, needed items exist and renderer categories resolve. A
 * SampleScene reads a location together with its entry script, and the tests then walk its
 * elements, conditions and steps. The two collectVariables overloads call into each other to
 * gather names from nested scripts, which are compared with the names declared in the
 * configuration file. The element generators stay in scope for the length of each test, since
 * loading happens inside the test bodies.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tinyxml.h>
#include <vector>

#include "AssertCapture.h"
#include "ElementGeneratorsScope.h"
#include "BaseClases/ActiveElement.h"
#include "BaseClases/AdventureLocation.h"
#include "ExtraClasses/ConditionActionArea.h"
#include "ExtraClasses/InteractiveActionArea.h"
#include "ExtraClasses/LockedActionArea.h"
#include "Inventory/Inventory.h"
#include "LocationElements/ActionArea.h"
#include "LocationElements/AnimationElement.h"
#include "LocationElements/Item.h"
#include "Scripting/ActionList.h"
#include "Scripting/ActionStep.h"
#include "Scripting/Condition.h"
#include "Scripting/ConditionSteps.h"
#include "StringUtils.h"
#include "Utilities/ActiveElementFactory.h"
#include "Utilities/ActiveElementRendererFactory.h"

namespace {

// Order matters: index 0 must stay the Harbour file, because two tests below pick it by position.
// The paths are relative, so the tests have to run from the directory that contains "tests".
const char* const kLocations[] = {"tests/data/content/Locations/Harbour/Harbour.xml", "tests/data/content/Locations/Quay/Quay.xml",
                                  "tests/data/content/Locations/Lighthouse/Lighthouse.xml"};

// A scene that also reads the entry script, as the game's scenes do.
class SampleScene : public AdventureLocation {
 public:
  SampleScene() : AdventureLocation(-1) {}
  void loadFromXml(const std::string& fileName) override { loadLocationXml(fileName); }
  void initExtrasFromXml(TiXmlElement* root) override {
    // FirstChildElement gives null when the location has no ActionList, and that null is passed on
    // as it is.
    actionList.initFromXml(root->FirstChildElement("ActionList"));
  }
  ActionList actionList;
};

class SampleContent : public ::testing::Test {
 protected:
  // A member rather than a local, so it is set up before each test body and released after it;
  // googletest builds a new fixture for each test.
  ElementGeneratorsScope generators_;
};

// Every variable a script reads (BOOL-<name> terms) or writes (SetData keys).
void collectVariables(const std::vector<ActionStep*>& steps, std::set<std::string>& out) {
  for (const ActionStep* step : steps) {
    // Only SetData steps contribute a name here; other steps are passed over.
    if (step->getName() == "SetData") out.insert(step->getParameter("key", ""));
  }
}

void collectVariables(const Condition* condition, std::set<std::string>& out) {
  // Ends the recursion: a branch without a nested condition passes null here.
  if (!condition) return;
  std::vector<std::string> tokens;
  StringUtils::split(condition->getConditionString(), tokens, ' ');
  for (const std::string& token : tokens) {
    // The prefix is five characters long, so a token "BOOL-lamp" adds "lamp". Tokens without the
    // prefix are skipped.
    if (token.compare(0, 5, "BOOL-") == 0) out.insert(token.substr(5));
  }
  // Either branch may be missing. For a present one, the nested condition goes through this
  // overload again and the plain steps go to the other one.
  for (const ConditionSteps* branch : {condition->getTrueSteps(), condition->getFalseSteps()}) {
    if (!branch) continue;
    collectVariables(branch->getNested(), out);
    collectVariables(branch->getSteps(), out);
  }
}

std::set<std::string> declaredBools() {
  std::set<std::string> names;
  TiXmlDocument document("tests/data/content/Config/BaseDataContainer.xml");
  // EXPECT is used because googletest's ASSERT macros only work in functions returning void. The
  // function therefore carries on after a failure, and the loop below has to cope with a null root
  // itself.
  EXPECT_TRUE(document.LoadFile(TIXML_ENCODING_LEGACY));
  const TiXmlElement* root = document.FirstChildElement("BaseDataContainer");
  EXPECT_NE(nullptr, root);
  for (const TiXmlElement* child = root ? root->FirstChildElement("Bool") : nullptr; child;
       child = child->NextSiblingElement("Bool")) {
    // Attribute returns null when the label is absent, and a std::string must not be built from
    // null.
    names.insert(child->Attribute("label") ? child->Attribute("label") : "");
  }
  return names;
}

}  // namespace

TEST_F(SampleContent, locationsLoadWithoutReportsAndUseEveryAreaKind) {
  // These sets live outside the loop, so an id used in two different locations is caught as well
  // as one repeated within a file.
  std::set<int> ids;
  std::set<int> types;
  std::set<std::string> tags;
  for (const char* file : kLocations) {
    // A new capture for each location ties a failure to the file being loaded.
    AssertCapture reports;
    SampleScene scene;
    scene.loadFromXml(file);
    // The first report is quoted only when there is one; the condition keeps an empty list from
    // being indexed.
    EXPECT_EQ(0, reports.count()) << file << ": " << (reports.count() ? reports.reports()[0].expression : "");
    EXPECT_FALSE(scene.getElements().empty()) << file;
    for (const ActiveElement* element : scene.getElements()) {
      EXPECT_TRUE(ids.insert(element->getId()).second) << "duplicate element id " << element->getId();
      tags.insert(element->getGeneratorName());
      if (const auto* area = dynamic_cast<const ActionArea*>(element)) {
        // The cast also accepts classes derived from ActionArea, so the generator name limits the
        // collected types to plain areas.
        if (element->getGeneratorName() == "ActionArea") types.insert(area->getType());
      }
    }
  }
  // Compared for equality, so both a kind that no location uses and an unexpected extra one fail
  // the test.
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4}), types);
  EXPECT_EQ((std::set<std::string>{"ActionArea", "Animation", "ConditionActionArea",
                                   "InteractiveActionArea", "Item", "LockedActionArea"}),
            tags);
}

TEST_F(SampleContent, harbourScriptsHaveTheirSubtypesAndBranches) {
  SampleScene scene;
  scene.loadFromXml(kLocations[0]);
  ASSERT_EQ(1u, scene.actionList.getConditions().size());
  // An unknown id and an area of another class both end as null here, and the ASSERT then stops
  // the test before the pointer is used. The ids and step counts below mirror the Harbour file and
  // must change along with it.
  const auto* master = dynamic_cast<ConditionActionArea*>(scene.getActionArea(1006));
  ASSERT_NE(nullptr, master);
  EXPECT_EQ(2, master->getSubType());
  ASSERT_NE(nullptr, master->getCondition());
  EXPECT_FALSE(master->getCondition()->getTrueSteps()->getSteps().empty());
  // The false branch must lead on to a further condition, while the true branch above must hold
  // steps directly.
  EXPECT_NE(nullptr, master->getCondition()->getFalseSteps()->getNested());
  const auto* net = dynamic_cast<InteractiveActionArea*>(scene.getActionArea(1007));
  ASSERT_NE(nullptr, net);
  EXPECT_EQ(3, net->getSubType());
  EXPECT_EQ(3u, net->getSteps().size());
  const auto* chest = dynamic_cast<LockedActionArea*>(scene.getActionArea(1008));
  ASSERT_NE(nullptr, chest);
  EXPECT_EQ(4, chest->getSubType());
  EXPECT_EQ(3u, chest->getStepsByItem().size());
  EXPECT_EQ(2u, scene.getActionArea(1004)->getUnlockItems().size());
}

TEST_F(SampleContent, everyScriptVariableIsDeclared) {
  // Holds copies of the names, so they outlive the scenes, which are destroyed at the end of each
  // pass.
  std::set<std::string> used;
  for (const char* file : kLocations) {
    SampleScene scene;
    scene.loadFromXml(file);
    for (const Condition* condition : scene.actionList.getConditions()) {
      collectVariables(condition, used);
    }
    for (const ActiveElement* element : scene.getActionAreas()) {
      if (const auto* area = dynamic_cast<const ConditionActionArea*>(element)) {
        collectVariables(area->getCondition(), used);
      } else if (const auto* area = dynamic_cast<const InteractiveActionArea*>(element)) {
        collectVariables(area->getSteps(), used);
      } else if (const auto* area = dynamic_cast<const LockedActionArea*>(element)) {
        // The steps are grouped by item, so the script of each item has to be searched, not just
        // one.
        for (const auto& list : area->getStepsByItem()) collectVariables(list.second, used);
      }
    }
  }
  // Without this the final loop would pass on an empty set and prove nothing.
  EXPECT_FALSE(used.empty());
  const std::set<std::string> declared = declaredBools();
  for (const std::string& name : used) {
    EXPECT_TRUE(declared.count(name)) << name << " is not declared";
  }
}

TEST_F(SampleContent, everyItemTheAreasNeedIsInTheInventory) {
  AssertCapture reports;
  Inventory inventory;
  inventory.loadFromXml("tests/data/content/Config/Inventory.xml");
  EXPECT_EQ(0, reports.count());
  SampleScene scene;
  scene.loadFromXml(kLocations[0]);
  for (const ActiveElement* element : scene.getActionAreas()) {
    // Unchecked cast: it depends on getActionAreas returning nothing but ActionArea objects.
    const auto* area = static_cast<const ActionArea*>(element);
    if (area->needsItem()) {
      EXPECT_NE(nullptr, inventory.getItem(area->getItemId())) << area->getId();
    }
    // Unlocking items are keyed by item id, so first is what must exist in the inventory. An area
    // can list several of them, apart from the single item checked above.
    for (const auto& unlock : area->getUnlockItems()) {
      EXPECT_NE(nullptr, inventory.getItem(unlock.first)) << area->getId();
    }
  }
}

TEST_F(SampleContent, rendererCategoriesCoverTheSampleElements) {
  ActiveElementRendererFactory* renderers = ActiveElementRendererFactory::getSingleton();
  // The factory is shared by the whole test program. Resetting it before loading removes leftovers
  // of earlier tests, and resetting it at the end keeps these categories out of later ones.
  renderers->reset();
  AssertCapture reports;
  renderers->loadCategories("tests/data/content/Config/ActiveElementRenderers.xml");
  EXPECT_EQ(0, reports.count());
  EXPECT_EQ(4, renderers->getCategoryType(1001));
  EXPECT_EQ(6, renderers->getCategoryType(1201));
  EXPECT_EQ(10, renderers->getCategoryType(1102));
  renderers->reset();
}
