/*
 * Loads goal trees from small XML texts and checks how goals start, whom they tell, and what the
 * loader reports. Each text is written to a file and read by a GoalManager, which must know its
 * generators before loading. Goals then exist twice over: in the parent's tree, through which
 * activation travels, and in the manager's map by id, through which the tests find them. A shared
 * list of activated ids makes the order of messages visible.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "AssertCapture.h"
#include "Extensions/GoalSystem/AESequenceGoal.h"
#include "Extensions/GoalSystem/Goal.h"
#include "Extensions/GoalSystem/GoalAction.h"
#include "Extensions/GoalSystem/GoalActionList.h"
#include "Extensions/GoalSystem/GoalManager.h"
#include "TestFiles.h"

namespace {

// The list is only borrowed. Activations alone are recorded, so finishing a goal leaves no trace
// in it.
class RecordingListener : public GoalListener {
 public:
  std::vector<int>* order;
  explicit RecordingListener(std::vector<int>* o) : order(o) {}
  void goalActivated(int goalId) override { order->push_back(goalId); }
  void goalFinished(int) override {}
};

std::string writeGoalFile(const std::string& name, const std::string& xml) { return TestFiles::write(name, xml); }

class GoalManagerTest : public ::testing::Test {
 protected:
  GoalManager manager_;
  std::vector<int> heard_;
  RecordingListener listener_{&heard_};

  void load(const std::string& xml) {
    // The order is fixed: without generators the loader cannot build a goal, and the listener can
    // only be added to goals that have already been loaded.
    manager_.registerAdventureGenerators();
    manager_.loadFromFile(writeGoalFile("goals.xml", xml));
    manager_.addListenerToAllGoals(&listener_);
  }
  bool active(int id) {
    Goal* goal = manager_.getGoal(id);
    // An unknown id counts as not active. Looking it up also raises a report from the manager.
    return goal && goal->isActive();
  }
};

TEST_F(GoalManagerTest, sequenceStartsItsFirstChildAndChildrenTellFirst) {
  load("<Goal type=\"sequence\" id=\"0\" name=\"root\">"
       "  <Goal type=\"atomic\" id=\"1\" name=\"one\"/>"
       "  <Goal type=\"atomic\" id=\"2\"/>"
       "</Goal>");
  manager_.getGoal(0)->activate();
  EXPECT_TRUE(active(0));
  EXPECT_TRUE(active(1));
  EXPECT_FALSE(active(2));
  // The sequence starts goal 1 while it is being activated itself, and goal 1 speaks before its
  // parent does, hence 1 and then 0. Goal 2 stays idle until its turn.
  EXPECT_EQ(heard_, (std::vector<int>{1, 0}));
  EXPECT_EQ(manager_.getGoal(0)->getName(), "root");
  EXPECT_EQ(manager_.getGoal(1)->getType(), Goal::TYPE_ATOMIC);
  EXPECT_EQ(manager_.getGoal(0)->getType(), Goal::TYPE_SEQUENCE);
  // A child's first listener is its parent.
  EXPECT_EQ(manager_.getGoal(1)->getListeners().front(), manager_.getGoal(0));
}

TEST_F(GoalManagerTest, parallelStartsEveryChild) {
  // Goal 2 is a sequence without children, which shows that an empty container still becomes
  // active.
  load("<Goal type=\"parallel\" id=\"0\"><Goal type=\"atomic\" id=\"1\"/><Goal type=\"sequence\" id=\"2\"/></Goal>");
  manager_.getGoal(0)->activate();
  EXPECT_TRUE(active(0));
  EXPECT_TRUE(active(1));
  EXPECT_TRUE(active(2));
  // The children report in file order and the parent last.
  EXPECT_EQ(heard_, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(manager_.getGoal(0)->getType(), Goal::TYPE_PARALLEL);
}

TEST_F(GoalManagerTest, adventureDataAndActionLists) {
  load("<Goal type=\"atomic\" id=\"0\" level=\"3\" location=\"12\">"
       "  <OnActivated><ElementState locationId=\"12\" elementId=\"5\" visible=\"yes\"/></OnActivated>"
       "</Goal>");
  // Even an "atomic" goal must be of this class, since it carries the level, the location and the
  // action lists.
  AESequenceGoal* goal = dynamic_cast<AESequenceGoal*>(manager_.getGoal(0));
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(goal->getLevel(), 3);
  EXPECT_EQ(goal->getLocation(), 12);
  // Not given in the XML, so it falls back to -1. The absent OnFinished list is null rather than
  // an empty list.
  EXPECT_EQ(goal->getOwnerLocation(), -1);
  EXPECT_EQ(goal->getOnFinished(), nullptr);
  ASSERT_NE(goal->getOnActivated(), nullptr);
  ASSERT_EQ(goal->getOnActivated()->getActions().size(), 1u);
  const GoalAction* action = goal->getOnActivated()->getActions()[0];
  EXPECT_EQ(action->getName(), "ElementState");
  EXPECT_EQ(action->getIntParameter("elementId"), 5);
  // The action has no "enabled" parameter: read as an integer it gives -1, read as a flag it gives
  // false. The word "yes" counts as true.
  EXPECT_EQ(action->getIntParameter("enabled"), -1);
  EXPECT_TRUE(action->getBoolParameter("visible"));
  EXPECT_FALSE(action->getBoolParameter("enabled"));
}

TEST_F(GoalManagerTest, reportsOfTheLoader) {
  struct Case {
    const char* what;
    const char* xml;
    const char* report;
    // The ids expected in the map after loading, in the order the map yields them. In the first
    // case goal 3 is missing although its own type is valid, because its parent was refused.
    std::vector<int> registered;
  } cases[] = {
      {"type words are case-sensitive; children skipped with their parent",
       "<Goal type=\"sequence\" id=\"0\"><Goal type=\"Atomic\" id=\"1\"><Goal type=\"atomic\" id=\"3\"/></Goal></Goal>",
       "ERROR: No generator for selected category type.", {0}},
      {"duplicate id", "<Goal type=\"sequence\" id=\"0\"><Goal type=\"atomic\" id=\"4\"/><Goal type=\"atomic\" id=\"4\"/></Goal>",
       "Goal with that id is already in map", {0, 4}},
      {"missing id", "<Goal type=\"sequence\" id=\"0\"><Goal type=\"atomic\"/></Goal>", "goalId < 0 or goal == NULL", {0}},
      {"top-level siblings", "<Goal type=\"atomic\" id=\"0\"/><Goal type=\"atomic\" id=\"7\"/>", nullptr, {0, 7}},
  };
  for (const Case& c : cases) {
    // A new manager for each case, since ids left from the previous one would be taken for
    // duplicates.
    GoalManager manager;
    manager.registerAdventureGenerators();
    // Created after the registration, so only what loading reports is counted.
    AssertCapture reports;
    manager.loadFromFile(writeGoalFile("case.xml", c.xml));
    // A null report means the case must load silently.
    if (c.report) EXPECT_TRUE(reports.contains(c.report)) << c.what;
    else EXPECT_EQ(reports.count(), 0) << c.what;
    std::vector<int> ids;
    for (auto& entry : manager.getGoals()) ids.push_back(entry.first);
    EXPECT_EQ(ids, c.registered) << c.what;
  }
}

TEST_F(GoalManagerTest, duplicateStaysInItsParentsTreeWithoutTheListener) {
  AssertCapture reports;
  load("<Goal type=\"parallel\" id=\"0\"><Goal type=\"atomic\" id=\"4\"/><Goal type=\"atomic\" id=\"4\"/></Goal>");
  const std::vector<Goal*>& children = manager_.getGoal(0)->getChildren();
  ASSERT_EQ(children.size(), 2u);
  // The first goal 4 has its parent and the test's listener. The second was refused by the map,
  // and addListenerToAllGoals did not reach it.
  EXPECT_EQ(children[0]->getListeners().size(), 2u);
  EXPECT_EQ(children[1]->getListeners().size(), 1u) << "only its parent";
  manager_.getGoal(0)->activate();
  // Activation runs through the parent's children, not through the map, so the unregistered
  // duplicate starts too.
  EXPECT_TRUE(children[1]->isActive());
}

TEST_F(GoalManagerTest, missingGoalZeroAndMissingFile) {
  AssertCapture reports;
  manager_.registerAdventureGenerators();
  manager_.loadFromFile("tests/data/content/Config/no-such-goals.xml");
  // Loading fails quietly and leaves the map empty. The trouble shows only when goal 0 is asked
  // for, which returns null and reports.
  EXPECT_EQ(reports.count(), 0) << "an unreadable file reports nothing itself";
  EXPECT_EQ(manager_.getGoal(0), nullptr);
  EXPECT_TRUE(reports.contains("Goal with that id don't exist in map"));
}

TEST(GoalManager, generatorRegistrationReports) {
  GoalManager manager;
  AssertCapture reports;
  manager.registerGenerator("x", nullptr);
  EXPECT_TRUE(reports.contains("WARNING: Ignoring NULL generator."));
  manager.registerAdventureGenerators();
  // This generator would return null without any report. The report about elementToParse after
  // createGoal therefore shows that the one registered first is still in use.
  manager.registerGenerator("atomic", [](int, const TiXmlElement*, Goal*) -> Goal* { return nullptr; });
  EXPECT_TRUE(reports.contains("WARNING: Generator index already registered. Ignoring this call."));
  EXPECT_EQ(manager.createGoal("atomic", 1, nullptr, nullptr), nullptr);
  EXPECT_TRUE(reports.contains("ERROR: elementToParse is 0."));
  manager.addListenerToAllGoals(nullptr);
}

}  // namespace
