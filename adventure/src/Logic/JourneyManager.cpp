/*
 * Turns journey XML into descriptors and, through generators registered by type, into locations;
 * it also carries element changes into the current restore point. A generator must be registered
 * before a location of its type is created, and a restore point set before element states take
 * effect. Changes arrive from scripts through the installed hook and from goals through
 * goalActivated, and both end in applyElementState. That method edits the live location if there
 * is one, otherwise a temporary one filled from its saved buffer, and then saves the result.
 */
#include "Logic/JourneyManager.h"

#include <new>
#include <tinyxml.h>

#include "Assert.h"
#include "BaseClases/ActiveElement.h"
#include "BaseClases/AdventureLocation.h"
#include "Extensions/GoalSystem/AESequenceGoal.h"
#include "Extensions/GoalSystem/GoalAction.h"
#include "Extensions/GoalSystem/GoalActionList.h"
#include "Extensions/GoalSystem/GoalManager.h"
#include "Logic/RestorePoint.h"
#include "Scripting/ActionStep.h"
#include "Scripting/ElementStateHook.h"
#include "XmlUtils.h"

namespace {

JourneyManager* g_journeyManager = nullptr;

void elementStatePass(const std::vector<ActionStep*>& steps) {
  JourneyManager::getSingleton()->applyElementStates(steps);
}

}  // namespace

JourneyManager* JourneyManager::getSingleton() {
  if (!g_journeyManager) {
    g_journeyManager = new (std::nothrow) JourneyManager();
    KGE_ASSERT(g_journeyManager && "ERROR: JourneyManager() instantiation failed.");
  }
  return g_journeyManager;
}

JourneyManager::JourneyManager() { ElementStateHook::install(&elementStatePass); }

JourneyManager::~JourneyManager() { reset(); }

void JourneyManager::reset() {
  delete goalManager_;
  goalManager_ = nullptr;
  goalListFile_.clear();
  restorePoint_ = nullptr;
  for (auto& entry : generators_) delete entry.second;
  generators_.clear();
  for (auto& entry : descriptors_) delete entry.second;
  descriptors_.clear();
  liveLocations_.clear();
}

void JourneyManager::loadFromXml(const std::string& fileName) {
  if (fileName.empty()) {
    KGE_ASSERT(false && "Filename is empty.");
    return;
  }
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, fileName, TIXML_ENCODING_LEGACY)) {
    KGE_ASSERT(false && "Journey configuration xml error.");
    return;
  }
  TiXmlElement* root = document.FirstChildElement("Journey");
  if (!root) {
    KGE_ASSERT(false && "Journey element error.");
    return;
  }
  for (TiXmlElement* element = root->FirstChildElement("Location"); element;
       element = element->NextSiblingElement("Location")) {
    int id = -1;
    if (element->QueryIntAttribute("id", &id) != TIXML_SUCCESS) id = -1;
    // Entries with a missing, malformed or negative id, or with no type, are skipped without
    // stopping the load.
    if (id < 0) continue;
    std::string type;
    element->QueryStringAttribute("type", &type);
    if (type.empty()) continue;
    LocationDescriptor* descriptor = new LocationDescriptor(id, type);
    for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
      descriptor->setAttribute(a->NameTStr(), a->ValueStr());
    }
    // A repeated id keeps only the later entry, and the earlier descriptor is freed here because
    // the map owns it. Entries from an earlier load with other ids stay.
    auto found = descriptors_.find(id);
    if (found != descriptors_.end()) {
      delete found->second;
      found->second = descriptor;
    } else {
      descriptors_[id] = descriptor;
    }
  }
  goalListFile_.clear();
  root->QueryStringAttribute("goalListFile", &goalListFile_);
  // Goals start last because activating the first one can change elements of a location, which
  // needs the descriptors to build it.
  if (!goalListFile_.empty()) initGoals(goalListFile_);
}

void JourneyManager::registerLocationGenerator(const std::string& type, LocationGenerator::Function function) {
  if (!function) {
    KGE_ASSERT(false && "ERROR: Generator function can't be NULL!!!");
    return;
  }
  auto found = generators_.find(type);
  if (found != generators_.end()) {
    delete found->second;
    found->second = new LocationGenerator(function);
    return;
  }
  generators_[type] = new LocationGenerator(function);
}

AdventureLocation* JourneyManager::createLocation(int locationId) {
  auto descriptor = descriptors_.find(locationId);
  if (descriptor == descriptors_.end()) return nullptr;
  // The lookup has two stages, id to descriptor and then type to generator. An unknown id is a
  // quiet null, while a known id whose type has no generator also asserts.
  auto generator = generators_.find(descriptor->second->getType());
  if (generator == generators_.end()) {
    KGE_ASSERT(false && "ERROR: Generator not registered!!!");
    return nullptr;
  }
  return generator->second->generate(descriptor->second->getAttributes());
}

AdventureLocation* JourneyManager::createTemporaryLocation(int locationId) {
  // A counter rather than a flag, so that a temporary location made while another is being built
  // does not switch registration back on too early.
  ++makingTemporary_;
  AdventureLocation* location = createLocation(locationId);
  --makingTemporary_;
  return location;
}

void JourneyManager::destroyTemporaryLocation(AdventureLocation* location) { delete location; }

void JourneyManager::registerLiveLocation(AdventureLocation* location) {
  if (!location || makingTemporary_ > 0) return;
  liveLocations_[location->getId()] = location;
}

void JourneyManager::unregisterLiveLocation(AdventureLocation* location) {
  if (!location) return;
  auto found = liveLocations_.find(location->getId());
  // The pointer must match too: if location A is live under id 7 and a temporary B with id 7 is
  // unregistered, A keeps its entry.
  if (found != liveLocations_.end() && found->second == location) liveLocations_.erase(found);
}

AdventureLocation* JourneyManager::getLiveLocation(int locationId) const {
  auto found = liveLocations_.find(locationId);
  return found == liveLocations_.end() ? nullptr : found->second;
}

// Returns a copy in id order, so callers may register or unregister locations while walking it.
std::vector<AdventureLocation*> JourneyManager::getLiveLocations() const {
  std::vector<AdventureLocation*> live;
  for (const auto& entry : liveLocations_) live.push_back(entry.second);
  return live;
}

const LocationDescriptor* JourneyManager::getDescriptor(int locationId) const {
  auto found = descriptors_.find(locationId);
  return found == descriptors_.end() ? nullptr : found->second;
}

std::vector<const LocationDescriptor*> JourneyManager::getDescriptors() const {
  std::vector<const LocationDescriptor*> all;
  for (const auto& entry : descriptors_) all.push_back(entry.second);
  return all;
}

void JourneyManager::applyElementStates(const std::vector<ActionStep*>& steps) {
  if (!restorePoint_) return;
  // A copy: a live location may react to the change by editing its own lists.
  std::vector<ActionStep*> list = steps;
  for (const ActionStep* step : list) {
    if (!step || step->getName() != "ElementState") continue;
    applyElementState(step->getIntParameter("locationId", -1), step->getIntParameter("elementId", -1),
                      step->getBoolParameter("enabled"), step->getBoolParameter("visible"));
  }
}

void JourneyManager::applyElementState(int locationId, int elementId, bool enabled, bool visible) {
  if (!restorePoint_ || locationId < 0) return;
  // The live object comes first: a change made only to a temporary copy would not show on screen,
  // and the next save of the live location would overwrite it.
  AdventureLocation* location = getLiveLocation(locationId);
  bool temporary = false;
  if (!location) {
    location = createTemporaryLocation(locationId);
    // createLocation gives an unrestored location, so its saved state is loaded before the edit;
    // otherwise the save below would lose that state.
    restorePoint_->restoreLocation(location);
    if (!location) return;
    temporary = true;
  }
  // Only the first element with the id is changed, and without a match nothing is saved.
  for (ActiveElement* element : location->getElements()) {
    if (element && element->getId() == elementId) {
      element->setEnabled(enabled);
      element->setVisible(visible);
      restorePoint_->saveLocation(location);
      break;
    }
  }
  if (temporary) destroyTemporaryLocation(location);
}

void JourneyManager::initGoals(const std::string& goalFileName) {
  delete goalManager_;
  goalManager_ = new GoalManager();
  goalManager_->registerAdventureGenerators();
  goalManager_->loadFromFile(goalFileName);
  // Listening starts before the first goal is activated, so that this activation can reach
  // goalActivated too; goalManager_ is already set, which goalActivated requires.
  goalManager_->addListenerToAllGoals(this);
  if (Goal* first = goalManager_->getGoal(0)) first->activate();
}

void JourneyManager::goalActivated(int goalId) {
  if (!goalManager_) return;
  Goal* goal = goalManager_->getGoal(goalId);
  // Only atomic goals are searched for actions, and without a restore point the element states
  // would have nowhere to go.
  if (!goal || goal->getType() != Goal::TYPE_ATOMIC || !restorePoint_) return;
  const AdventureGoal* adventure = dynamic_cast<const AdventureGoal*>(goal);
  if (!adventure || !adventure->getOnActivated()) return;
  for (const GoalAction* action : adventure->getOnActivated()->getActions()) {
    if (action->getName() != "ElementState") continue;
    applyElementState(action->getIntParameter("locationId"), action->getIntParameter("elementId"),
                      action->getBoolParameter("enabled"), action->getBoolParameter("visible"));
  }
}
