// The framework's readers: inventory, journey, goals and renderer categories from XML,
// inventory and restore-point records, and the condition expressions of the scripts.

#include <string>

#include "Buffer.h"
#include "DataContainer.h"
#include "Extensions/GoalSystem/GoalManager.h"
#include "FuzzReaders.h"
#include "Inventory/Inventory.h"
#include "Logic/JourneyManager.h"
#include "Logic/RestorePoint.h"
#include "Scripting/ConditionExpression.h"
#include "Utilities/ActiveElementRendererFactory.h"

namespace {

Buffer bufferOf(const FuzzInput& input) {
  Buffer buffer;
  buffer.assign(input.data(), static_cast<int>(input.size()));
  return buffer;
}

}  // namespace

KGE_FUZZ_READER(inventory, nullptr) {
  Inventory inventory;
  inventory.loadFromXml(input.file("Inventory.xml"));
  Buffer saved;
  inventory.save(saved);
}

KGE_FUZZ_READER(inventoryrecords, nullptr) {
  Buffer buffer = bufferOf(input);
  Inventory inventory;
  inventory.load(buffer);
  Buffer saved;
  inventory.save(saved);
}

// The journey with its goals, then the restore point a new player's state starts from.
KGE_FUZZ_READER(journey, nullptr) {
  JourneyManager* journey = JourneyManager::getSingleton();
  journey->reset();
  journey->loadFromXml(input.file("Journey.xml"));
  RestorePoint restorePoint;
  restorePoint.buildFromJourney();
  journey->reset();
}

KGE_FUZZ_READER(goals, nullptr) {
  GoalManager goals;
  goals.registerAdventureGenerators();
  goals.loadFromFile(input.file("Goals.xml"));
}

KGE_FUZZ_READER(renderercategories, nullptr) {
  ActiveElementRendererFactory* factory = ActiveElementRendererFactory::getSingleton();
  factory->reset();
  factory->loadCategories(input.file("ActiveElementRenderers.xml"));
  factory->reset();
}

KGE_FUZZ_READER(restorepoint, nullptr) {
  Buffer buffer = bufferOf(input);
  RestorePoint restorePoint;
  restorePoint.load(buffer);
  Buffer saved;
  restorePoint.save(saved);
}

// An expression over a few variables of each kind.
KGE_FUZZ_READER(conditions, nullptr) {
  static BaseDataContainer* variables = [] {
    auto* container = new BaseDataContainer();
    container->setBool("FORGE_REACHED", true);
    container->setBool("GOT_9015", false);
    container->setInt("HO_1201_INIT", 3);
    container->setString("FISHER_TALKED", "1");
    return container;
  }();
  ConditionExpression::evaluate(input.text(), variables);
}
