/*
 * Builds goal trees from XML through a table of generators keyed by type text. readGoals walks the
 * elements recursively and has createGoal look up the generator for each. The trees own the goals,
 * while goals_ is an index by id that can lack some of them. Generators must be registered before
 * loadFromFile, since an element whose type has none is dropped.
 */
#include "Extensions/GoalSystem/GoalManager.h"

#include <tinyxml.h>

#include "Assert.h"
#include "Extensions/GoalSystem/AEParallelGoal.h"
#include "Extensions/GoalSystem/AESequenceGoal.h"
#include "XmlUtils.h"

namespace {

// The concrete type is needed here because readAdventureData belongs to AdventureGoal, which is
// not a base of Goal.
template <typename Kind>
Goal* createAdventureGoal(int goalId, const TiXmlElement* element, Goal* parent) {
  Kind* goal = new Kind(goalId, parent);
  goal->readAdventureData(element);
  return goal;
}

}  // namespace

GoalManager::~GoalManager() {
  for (Goal* root : roots_) delete root;
}

void GoalManager::registerGenerator(const std::string& type, Generator generator) {
  if (!generator) {
    KGE_ASSERT(false && "WARNING: Ignoring NULL generator.");
    return;
  }
  // The first registration of a type wins; a later one does not replace it.
  if (generators_.count(type)) {
    KGE_ASSERT(false && "WARNING: Generator index already registered. Ignoring this call.");
    return;
  }
  generators_[type] = generator;
}

void GoalManager::registerAdventureGenerators() {
  registerGenerator("atomic", &createAdventureGoal<AESequenceGoal>);
  registerGenerator("sequence", &createAdventureGoal<AESequenceGoal>);
  registerGenerator("parallel", &createAdventureGoal<AEParallelGoal>);
}

Goal* GoalManager::createGoal(const std::string& type, int id, const TiXmlElement* element, Goal* parent) {
  if (!element) {
    KGE_ASSERT(false && "ERROR: elementToParse is 0.");
    return nullptr;
  }
  auto found = generators_.find(type);
  if (found == generators_.end()) {
    KGE_ASSERT(false && "ERROR: No generator for selected category type.");
    return nullptr;
  }
  return found->second(id, element, parent);
}

void GoalManager::loadFromFile(const std::string& fileName) {
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, fileName, TIXML_ENCODING_UNKNOWN)) return;
  readGoals(document.FirstChildElement("Goal"), nullptr);
}

// Recursion goes down one level for the children, while the loop handles the siblings.
void GoalManager::readGoals(const TiXmlElement* first, Goal* parent) {
  for (const TiXmlElement* element = first; element; element = element->NextSiblingElement("Goal")) {
    std::string typeText;
    std::string name;
    int id = -1;
    element->QueryStringAttribute("type", &typeText);
    element->QueryStringAttribute("name", &name);
    if (element->QueryIntAttribute("id", &id) != TIXML_SUCCESS) id = -1;

    Goal* goal = createGoal(typeText, id, element, parent);
    if (!goal) continue;  // the element and its children are skipped
    // A registered type other than the three known texts still yields a goal, with TYPE_UNKNOWN.
    goal->setType(Goal::typeFromText(typeText));
    // Children are indexed before their parent, so if both have id 5, the child gets the entry and
    // the parent is reported.
    readGoals(element->FirstChildElement("Goal"), goal);
    goal->setName(name);
    if (parent) parent->addChild(goal);
    else roots_.push_back(goal);

    // The goal already hangs in its tree, so without a usable id it still activates and is freed,
    // but getGoal cannot find it.
    if (id < 0) {
      KGE_ASSERT(false && "goalId < 0 or goal == NULL");
      continue;
    }
    if (goals_.count(id)) {
      KGE_ASSERT(false && "Goal with that id is already in map");
      continue;
    }
    goals_[id] = goal;
  }
}

// Reaches only the goals indexed at the time of the call; a second call with the same listener
// makes it hear everything twice.
void GoalManager::addListenerToAllGoals(GoalListener* listener) {
  if (!listener) return;
  for (auto& entry : goals_) entry.second->addListener(listener);
}

Goal* GoalManager::getGoal(int goalId) const {
  auto found = goals_.find(goalId);
  if (found == goals_.end()) {
    KGE_ASSERT(false && "Goal with that id don't exist in map");
    return nullptr;
  }
  return found->second;
}
