/*
 * Runs action steps and conditions made from XML through ConditionHandler and checks which action
 * methods are called, with which values and in what order. A recording subclass turns each call
 * into a line of text. A condition evaluates its expression, picks the true or false branch, and
 * that branch holds either steps or a nested condition. ElementState steps go through a hook
 * installed for the whole process, so a test that installs one must remove it again. The later
 * tests save and load lists, conditions and steps, including damaged records.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <tinyxml.h>
#include <vector>

#include "AssertCapture.h"
#include "Buffer.h"
#include "DataContainer.h"
#include "Scripting/ActionList.h"
#include "Scripting/ActionStep.h"
#include "Scripting/Condition.h"
#include "Scripting/ConditionHandler.h"
#include "Scripting/ConditionSteps.h"
#include "Scripting/ElementStateHook.h"

namespace {

// Writes one line per action call: the action and its parameters in call order.
class RecordingHandler : public ConditionHandler {
 public:
  // One line per call, in the form name(a,b). Text is not quoted, so an empty value leaves nothing
  // between the commas: a DisplayMessage without attributes becomes displayMessage(-1,,).
  std::vector<std::string> calls;

  void displayMessage(int id, const std::string& label, const std::string& caption) override {
    record("displayMessage", {std::to_string(id), label, caption});
  }
  void displayMessageDialog(int id, const std::string& label,
                            const std::string& caption) override {
    record("displayMessageDialog", {std::to_string(id), label, caption});
  }
  void collectItem(int itemId) override { record("collectItem", {std::to_string(itemId)}); }
  void giveRewardItem(int itemId, const std::string& texture) override {
    record("giveRewardItem", {std::to_string(itemId), texture});
  }
  void goToLocation(int locationId) override {
    record("goToLocation", {std::to_string(locationId)});
  }
  void setData(const std::string& key, const std::string& value) override {
    record("setData", {key, value});
  }
  void journalEntry(int entryId, bool showPopUp, bool lounchJournal, bool highlight,
                    bool showVideo) override {
    record("journalEntry", {std::to_string(entryId), flag(showPopUp), flag(lounchJournal),
                            flag(highlight), flag(showVideo)});
  }
  void playAnimation(int id, const std::string& file, int layer, int x, int y,
                     int disable) override {
    record("playAnimation", {std::to_string(id), file, std::to_string(layer), std::to_string(x),
                             std::to_string(y), std::to_string(disable)});
  }
  void playAnimationOnActiveElement(int id, int disable) override {
    record("playAnimationOnActiveElement", {std::to_string(id), std::to_string(disable)});
  }
  void playSfx(const std::string& name, int loops) override {
    record("playSfx", {name, std::to_string(loops)});
  }
  void stopSfx(const std::string& name) override { record("stopSfx", {name}); }
  void initHOLocation(int mode, int count) override {
    record("initHOLocation", {std::to_string(mode), std::to_string(count)});
  }
  void displayDialog(int id, const std::string& file) override {
    record("displayDialog", {std::to_string(id), file});
  }

 private:
  static std::string flag(bool value) { return value ? "T" : "F"; }
  void record(const std::string& name, const std::vector<std::string>& parameters) {
    std::string line = name + "(";
    for (size_t i = 0; i < parameters.size(); ++i) {
      line += (i ? "," : "") + parameters[i];
    }
    calls.push_back(line + ")");
  }
};

// Steps from the children of an XML snippet's root, the way the file readers make them.
struct Steps {
  std::vector<ActionStep*> list;
  // The root element must exist, as its children become the steps. The document is gone when the
  // constructor ends, so the steps can't depend on it.
  explicit Steps(const char* xml) {
    TiXmlDocument document;
    document.Parse(xml);
    for (const TiXmlElement* child = document.RootElement()->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
      list.push_back(ActionStep::fromXml(child));
    }
  }
  // The struct owns its steps, so a pointer taken from the list is dead once the struct is
  // destroyed.
  ~Steps() {
    for (ActionStep* step : list) delete step;
  }
};

// The tree is destroyed on return while the condition lives on, so the condition must have read
// what it needs in its constructor.
std::unique_ptr<Condition> conditionFrom(const char* xml) {
  TiXmlDocument document;
  document.Parse(xml);
  return std::make_unique<Condition>(document.RootElement());
}

}  // namespace

TEST(ConditionHandler, dispatchesEveryStepKindWithItsParametersAndDefaults) {
  struct Case {
    const char* step;
    const char* call;
  };
  // An absent number gives -1, except loopCount, which gives 0. Text that isn't a number gives 0,
  // and "7x" gives 7, so an absent and an unreadable value differ. Flags accept 1, true and yes in
  // lower case only: TRUE reads as false here, although the item flags read from XML accept it.
  // The attribute is spelled lounchJournal, and launchJournal has no effect.
  const Case cases[] = {
      {"<DisplayMessage messageId='3' messageLabel='L' messageCaption='C'/>",
       "displayMessage(3,L,C)"},
      {"<DisplayMessage/>", "displayMessage(-1,,)"},
      {"<DisplayMessageDialog messageId='4' messageLabel='M'/>", "displayMessageDialog(4,M,)"},
      {"<CollectItem itemId='12'/>", "collectItem(12)"},
      {"<CollectItem itemId='abc'/>", "collectItem(0)"},
      {"<CollectItem itemId='7x'/>", "collectItem(7)"},
      {"<CollectItem/>", "collectItem(-1)"},
      {"<GiveRewardItem itemId='5' texture='reward.png'/>", "giveRewardItem(5,reward.png)"},
      {"<GoToLocation locationId='20'/>", "goToLocation(20)"},
      {"<GoToLocation/>", "goToLocation(-1)"},
      {"<SetData key='DOOR_OPEN' dataValue='true'/>", "setData(DOOR_OPEN,true)"},
      {"<JournalEntry entryId='2' showPopUp='1' lounchJournal='true' highlightJournalBtn='yes' "
       "showVideoPopUp='TRUE'/>",
       "journalEntry(2,T,T,T,F)"},
      {"<JournalEntry launchJournal='1'/>", "journalEntry(-1,F,F,F,F)"},
      {"<PlayAnimation animationId='8' animFileName='a.xml' layer='3' x='10' y='20' "
       "actionAreaToDisableId='6'/>",
       "playAnimation(8,a.xml,3,10,20,6)"},
      {"<PlayAnimation/>", "playAnimation(-1,,-1,-1,-1,-1)"},
      {"<PlayAnimationOnActiveElement animationId='9'/>", "playAnimationOnActiveElement(9,-1)"},
      {"<PlaySfx name='Click'/>", "playSfx(Click,0)"},
      {"<PlaySfx name='Click' loopCount='2'/>", "playSfx(Click,2)"},
      {"<StopSfx name='Click'/>", "stopSfx(Click)"},
      {"<InitHOLocation mode='1' numberOfItems='6'/>", "initHOLocation(1,6)"},
      {"<InitHOLocation/>", "initHOLocation(-1,-1)"},
      {"<DisplayDialog dialogId='1' fileName='d.xml'/>", "displayDialog(1,d.xml)"},
  };
  for (const Case& c : cases) {
    // Steps reads the children of the root, so the single step needs an element around it.
    Steps steps((std::string("<S>") + c.step + "</S>").c_str());
    RecordingHandler handler;
    handler.executeActionSteps(steps.list);
    // Ends the test if no call was recorded, since the next line reads the first entry.
    ASSERT_EQ(1u, handler.calls.size()) << c.step;
    EXPECT_EQ(c.call, handler.calls[0]) << c.step;
  }
}

TEST(ConditionHandler, skipsUnknownStepsAndKeepsListOrder) {
  // Step names are case-sensitive, so collectitem is as unknown as Teleport. ElementState has no
  // action method of its own and leaves no line here. An unknown step doesn't stop those after it.
  Steps steps(
      "<S><CollectItem itemId='1'/><Teleport/><collectitem itemId='9'/><ElementState "
      "locationId='1'/><GoToLocation locationId='2'/></S>");
  RecordingHandler handler;
  handler.executeActionSteps(steps.list);
  EXPECT_EQ((std::vector<std::string>{"collectItem(1)", "goToLocation(2)"}), handler.calls);
}

namespace {
// The hook is a free function without an object to hold the log, so it finds it here. It must
// point to a log before a list with an ElementState step is run with this hook.
std::vector<std::string>* g_hookLog = nullptr;
void recordElementStates(const std::vector<ActionStep*>& steps) {
  for (const ActionStep* step : steps) {
    // Other kinds of step are passed over, because the handler runs those through its own methods.
    if (step->getName() == "ElementState") {
      g_hookLog->push_back("ElementState(" + step->getParameter("elementId", "") + ")");
    }
  }
}
}  // namespace

// Records the hook's and the handler's calls in one log.
class LoggingHandler : public RecordingHandler {
 public:
  // Must be set before goToLocation is called. Sharing one vector with the hook is what makes the
  // order between the two visible.
  std::vector<std::string>* log = nullptr;
  void goToLocation(int locationId) override {
    log->push_back("goToLocation(" + std::to_string(locationId) + ")");
  }
};

TEST(ConditionHandler, appliesElementStatesBeforeTheOtherSteps) {
  std::vector<std::string> log;
  g_hookLog = &log;
  ElementStateHook::install(&recordElementStates);
  // The ElementState step comes second in the list but must be first in the log, so list order
  // holds only among the other steps.
  Steps steps("<S><GoToLocation locationId='4'/><ElementState elementId='77'/></S>");
  LoggingHandler handler;
  handler.log = &log;
  handler.executeActionSteps(steps.list);
  // The hook writes to a local vector, so it has to be removed before that vector goes out of
  // scope and a later test runs steps.
  ElementStateHook::install(nullptr);
  EXPECT_EQ((std::vector<std::string>{"ElementState(77)", "goToLocation(4)"}), log);
}

TEST(ConditionHandler, withoutHookElementStateStepsDoNothing) {
  // Clears the hook explicitly, so the result doesn't depend on which tests ran before.
  ElementStateHook::install(nullptr);
  Steps steps("<S><ElementState elementId='1'/></S>");
  RecordingHandler handler;
  handler.executeActionSteps(steps.list);
  EXPECT_TRUE(handler.calls.empty());
}

namespace {
// Deletes the list it is running, as a screen may do when a step leaves the location.
class DeletingHandler : public RecordingHandler {
 public:
  Steps* owner = nullptr;
  void goToLocation(int locationId) override {
    RecordingHandler::goToLocation(locationId);
    // Destroys the list and its steps while executeActionSteps is still working through them. The
    // handler can therefore not rely on the list it was given, nor on a copy of the pointers
    // alone: it needs its own copy of what the remaining steps say. CollectItem with itemId 2 must
    // still run afterwards.
    delete owner;
    owner = nullptr;
  }
};
}  // namespace

TEST(ConditionHandler, runningStepsSurvivesTheirOwnerBeingDeleted) {
  DeletingHandler handler;
  handler.owner = new Steps("<S><GoToLocation locationId='1'/><CollectItem itemId='2'/></S>");
  handler.executeActionSteps(handler.owner->list);
  EXPECT_EQ((std::vector<std::string>{"goToLocation(1)", "collectItem(2)"}), handler.calls);
}

TEST(ConditionHandler, runsTheBranchTheExpressionSelects) {
  const char* xml =
      "<Condition conditionString='BOOL-A EQUAL 1'>"
      "<True><ActionStep><CollectItem itemId='1'/></ActionStep></True>"
      "<False><ActionStep><CollectItem itemId='2'/></ActionStep></False></Condition>";
  std::unique_ptr<Condition> condition = conditionFrom(xml);
  BaseDataContainer variables;
  variables.setBool("A", true);
  RecordingHandler yes;
  yes.handleCondition(condition.get(), &variables);
  EXPECT_EQ((std::vector<std::string>{"collectItem(1)"}), yes.calls);
  // The same condition object is run again. Its expression is evaluated on each run, so changing A
  // is enough to switch the branch.
  variables.setBool("A", false);
  RecordingHandler no;
  no.handleCondition(condition.get(), &variables);
  EXPECT_EQ((std::vector<std::string>{"collectItem(2)"}), no.calls);
}

TEST(ConditionHandler, emptyExpressionRunsTheFalseBranch) {
  std::unique_ptr<Condition> condition = conditionFrom(
      "<Condition><True><ActionStep><CollectItem itemId='1'/></ActionStep></True>"
      "<False><ActionStep><CollectItem itemId='2'/></ActionStep></False></Condition>");
  RecordingHandler handler;
  // An empty expression is false without looking at a variable, so a null container is enough
  // here.
  handler.handleCondition(condition.get(), nullptr);
  EXPECT_EQ((std::vector<std::string>{"collectItem(2)"}), handler.calls);
}

TEST(ConditionHandler, nestedConditionIsRunWithTheSameVariables) {
  std::unique_ptr<Condition> condition = conditionFrom(
      "<Condition conditionString='BOOL-A EQUAL 1'><True>"
      "<Condition conditionString='BOOL-B EQUAL 1'>"
      "<True><ActionStep><CollectItem itemId='3'/></ActionStep></True>"
      "<False><ActionStep><CollectItem itemId='4'/></ActionStep></False>"
      "</Condition></True></Condition>");
  BaseDataContainer variables;
  variables.setBool("A", true);
  RecordingHandler handler;
  // A is true, so the true branch and its nested condition are taken. B is absent and reads as
  // false, "BOOL-B EQUAL 1" fails, and the inner false branch collects item 4.
  handler.handleCondition(condition.get(), &variables);
  EXPECT_EQ((std::vector<std::string>{"collectItem(4)"}), handler.calls);
}

TEST(ConditionHandler, missingConditionOrBranchDoesNothing) {
  RecordingHandler handler;
  handler.handleCondition(nullptr, nullptr);
  std::unique_ptr<Condition> noFalse = conditionFrom(
      "<Condition conditionString='BOOL-A EQUAL 1'>"
      "<True><ActionStep><CollectItem itemId='1'/></ActionStep></True></Condition>");
  // Without variables A reads as false, which selects the false branch that this condition doesn't
  // have. The true branch must not run in its place.
  handler.handleCondition(noFalse.get(), nullptr);
  // A condition that was never filled has an empty expression and nothing to run.
  Condition unloaded;
  handler.handleCondition(&unloaded, nullptr);
  EXPECT_TRUE(handler.calls.empty());
}

TEST(Condition, onlyTheFirstChildOfABranchCounts) {
  std::unique_ptr<Condition> condition = conditionFrom(
      "<Condition><False><Note/><ActionStep><CollectItem itemId='1'/></ActionStep></False>"
      "</Condition>");
  // The first child is Note, which is neither a step list nor a condition. The branch object
  // exists but stays empty, although an ActionStep element follows.
  EXPECT_EQ(nullptr, condition->getFalseSteps()->getNested());
  EXPECT_TRUE(condition->getFalseSteps()->getSteps().empty());
  RecordingHandler handler;
  handler.handleCondition(condition.get(), nullptr);
  EXPECT_TRUE(handler.calls.empty());
}

TEST(Condition, missingFalseBranchSavesAnEmptyBranch) {
  std::unique_ptr<Condition> condition = conditionFrom("<Condition conditionString='X'/>");
  Buffer buffer;
  condition->save(buffer);
  Buffer expected;
  expected.writeString("X");
  // The record is the expression followed by the true and the false branch. For each branch a
  // boolean tells whether a nested condition follows, and if not, the number of steps comes next.
  // Absent branches are written as "not nested, 0 steps", so a reader always finds both.
  for (int branch = 0; branch < 2; ++branch) {
    expected.writeBool(false);
    expected.writeInt(0);
  }
  ASSERT_EQ(expected.getByteSize(), buffer.getByteSize());
  EXPECT_EQ(0, memcmp(expected.getData(), buffer.getData(), buffer.getByteSize()));
}

namespace {
std::string bytesOf(const Buffer& buffer) {
  // The explicit length keeps zero bytes in the text; without it the comparison would end at the
  // first one.
  return std::string(reinterpret_cast<const char*>(buffer.getData()), buffer.getByteSize());
}
}  // namespace

TEST(ActionList, saveThenLoadGivesTheSameTreeWithParametersInKeyOrder) {
  TiXmlDocument document;
  document.Parse(
      "<ActionList><Condition conditionString='BOOL-A EQUAL 1'>"
      "<True><Condition conditionString='BOOL-B EQUAL 0'><False><ActionStep>"
      "<PlayAnimation y='2' x='1' animationId='5'/><SetData key='K' dataValue='V'/>"
      "</ActionStep></False></Condition></True>"
      "<False><ActionStep><GoToLocation locationId='3'/></ActionStep></False></Condition>"
      "<Other/><Condition/></ActionList>");
  ActionList list;
  list.initFromXml(document.RootElement());
  // The Other element is skipped, while the Condition without attributes or children counts as the
  // second entry.
  ASSERT_EQ(2u, list.getConditions().size());
  Buffer saved;
  list.save(saved);

  ActionList loaded;
  saved.rewind();
  loaded.load(saved);
  // Together these two checks show that loading read neither more nor fewer bytes than saving
  // wrote.
  EXPECT_FALSE(saved.hasUnderrun());
  EXPECT_EQ(0, saved.bytesLeft());
  Buffer again;
  loaded.save(again);
  // Saving the loaded list again must give the same bytes, which covers the whole tree, including
  // parts not looked at one by one below.
  EXPECT_EQ(bytesOf(saved), bytesOf(again));

  const Condition* first = loaded.getConditions()[0];
  EXPECT_EQ("BOOL-A EQUAL 1", first->getConditionString());
  const Condition* nested = first->getTrueSteps()->getNested();
  ASSERT_NE(nullptr, nested);
  const std::vector<ActionStep*>& steps = nested->getFalseSteps()->getSteps();
  ASSERT_EQ(2u, steps.size());
  EXPECT_EQ("PlayAnimation", steps[0]->getName());
  std::vector<std::string> keys;
  // The XML names y, x and animationId in that order. Parameters are held in key order, which also
  // makes the saved bytes independent of the order in the XML.
  for (const auto& parameter : steps[0]->getParameters()) keys.push_back(parameter.first);
  EXPECT_EQ((std::vector<std::string>{"animationId", "x", "y"}), keys);
}

TEST(ActionList, truncatedRecordLoadsWhatItHoldsAndStops) {
  ActionList list;
  TiXmlDocument document;
  document.Parse(
      "<ActionList><Condition conditionString='BOOL-A EQUAL 1'><True><ActionStep>"
      "<CollectItem itemId='1'/><CollectItem itemId='2'/></ActionStep></True></Condition>"
      "</ActionList>");
  list.initFromXml(document.RootElement());
  Buffer saved;
  list.save(saved);
  // Tries each shorter length, from 0 up to one byte less than the full record, so the data ends
  // once inside each field.
  for (int cut = 0; cut < saved.getByteSize(); ++cut) {
    Buffer truncated;
    truncated.assign(saved.getData(), cut);
    ActionList loaded;
    loaded.load(truncated);  // must neither crash nor loop
    // The full record has one condition, so a shortened one must never yield more.
    EXPECT_LE(loaded.getConditions().size(), 1u);
  }
}

TEST(ActionList, corruptedCountsAreBoundedByTheBytesLeft) {
  Buffer negative;
  // A negative count is treated as no entries.
  negative.writeInt(-5);
  ActionList fromNegative;
  fromNegative.load(negative);
  EXPECT_TRUE(fromNegative.getConditions().empty());

  Buffer huge;
  // The count claims 2147483647 conditions, but the data holds only the start of one. Loading must
  // follow the bytes that are left and not the count: it ends with one condition, whose own huge
  // step count gives no steps.
  huge.writeInt(0x7fffffff);
  huge.writeString("BOOL-A EQUAL 1");
  huge.writeBool(false);
  huge.writeInt(0x7fffffff);  // steps
  ActionList fromHuge;
  fromHuge.load(huge);
  ASSERT_EQ(1u, fromHuge.getConditions().size());
  EXPECT_TRUE(fromHuge.getConditions()[0]->getTrueSteps()->getSteps().empty());
}

TEST(Condition, savedNestingDeeperThanTheLimitIsCutWithAReport) {
  Buffer deep;
  // Each level is an expression and a mark that its true branch holds another condition, so the
  // data asks for 100 levels. Loading has to stop by its own limit, as a damaged record can claim
  // almost any depth.
  for (int level = 0; level < 100; ++level) {
    deep.writeString("BOOL-A EQUAL 1");
    deep.writeBool(true);  // the true branch holds a nested condition
  }
  AssertCapture reports;
  Condition condition;
  condition.load(deep);
  EXPECT_TRUE(reports.contains("ERROR: Saved condition is nested too deeply."));
  int depth = 0;
  // Counts the outermost condition too. The walk uses the true branch at each level, so even the
  // condition where loading was cut off must have a branch object.
  for (const Condition* c = &condition; c; c = c->getTrueSteps()->getNested()) ++depth;
  EXPECT_LE(depth, 65);
}

TEST(ActionStep, loadWithRepeatedKeyKeepsTheLastValue) {
  Buffer buffer;
  buffer.writeString("SetData");
  // The record is the step's name, the number of parameters and then the key and value pairs. Two
  // pairs are stored under one key, so a single parameter remains and the later value replaces the
  // first.
  buffer.writeInt(2);
  buffer.writeString("key");
  buffer.writeString("first");
  buffer.writeString("key");
  buffer.writeString("second");
  // The name given here must be overwritten by the one in the record.
  ActionStep step("old");
  step.load(buffer);
  EXPECT_EQ("SetData", step.getName());
  EXPECT_EQ("second", step.getParameter("key", ""));
  EXPECT_EQ(1u, step.getParameters().size());
}
