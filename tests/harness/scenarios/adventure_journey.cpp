// The framework end to end, with the game's plain world scene: the sample journey builds a new player's restore point, the
// harbour is shown and played with the mouse - pick up the key, open the lighthouse close-up
// with it and close it again, run the condition area whose ElementState hides the shell,
// travel to the quay and back - and the shell is still hidden afterwards because its state
// went through the restore point.
#include <memory>
#include <string>

#include "Adventure/Locations/PlainWorldLocation.h"
#include "Animation/AnimationPlayer.h"
#include "ApplicationConfig.h"
#include "BaseClases/ActiveElement.h"
#include "BaseClases/ActiveElementRenderer.h"
#include "BaseClases/AdventureLocation.h"
#include "BaseClases/CloseUpLocation.h"
#include "ConfigFile.h"
#include "DataContainer.h"
#include "GLTexture.h"
#include "Graphics.h"
#include "Harness.h"
#include "Inventory/HeldItemSlot.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "LocationElements/ActionArea.h"
#include "LocationElements/Item.h"
#include "Logic/JourneyManager.h"
#include "Logic/RestorePoint.h"
#include "Scenario.h"
#include "System/GeneratorRegistration.h"
#include "Utilities/ActiveElementRendererFactory.h"

namespace {

HarnessLog* g_log = nullptr;
Inventory* g_inventory = nullptr;
BaseDataContainer* g_variables = nullptr;

void note(const std::string& line) { g_log->add(line); }
std::string str(int v) { return std::to_string(v); }

// Draws an item's picture; areas and animations draw nothing here.
class PictureRenderer : public ActiveElementRenderer {
 public:
  explicit PictureRenderer(ActiveElement* element) : ActiveElementRenderer(element) {}
  void init(AdventureScreenBase* screen, const std::string& locationPath) override {
    if (Item* item = dynamic_cast<Item*>(element_)) {
      item->setTexture(GLTexture::getShared(locationPath + item->getImage(), screen->getResourceManager()));
    }
  }
  void update(int) override {}
  void render(Graphics* graphics) override {
    Item* item = dynamic_cast<Item*>(element_);
    if (item && item->getTexture()) graphics->drawTexture(0, 0, item->getTexture(), Color::white);
  }
};

ActiveElementRenderer* createPictureRenderer(ActiveElement* element) { return new PictureRenderer(element); }

// The map pop-up's part that matters here: an area click zooms it shut.
class PopUp : public CloseUpLocation {
 public:
  explicit PopUp(int id) : CloseUpLocation(id, g_inventory->getHeldSlot()) {}
  void areaClicked(int areaId) override {
    note("popup: area clicked " + str(areaId));
    startZoom(ZOOM_OUT);
  }
};

// The game's world scene, telling the log what it hears; what it does is its own.
class Scene : public PlainWorldLocation {
 public:
  explicit Scene(int id) : PlainWorldLocation(id) {
    setHeldItemSlot(g_inventory->getHeldSlot());
    setVariables(g_variables);
  }

  void init() override {
    PlainWorldLocation::init();
    note("scene " + str(id_) + ": shown");
  }
  void onPopped(GameApp* app) override {
    note("scene " + str(id_) + ": leaving");
    PlainWorldLocation::onPopped(app);
  }

  void elementClicked(ActiveElement* element) override { note("scene: element clicked " + str(element->getId())); }
  void emptySpaceClicked() override { note("scene: empty space clicked"); }

  void itemClicked(int itemId) override { note("scene: item collected " + str(itemId)); }
  void areaClicked(int areaId) override {
    note("scene: area clicked " + str(areaId));
    PlainWorldLocation::areaClicked(areaId);
  }
  void areaOpenedWithItem(int areaId, int itemId) override {
    note("scene: area opened " + str(areaId) + " with item " + str(itemId));
    PlainWorldLocation::areaOpenedWithItem(areaId, itemId);
  }
  void itemRequiredToOpen(int areaId, int itemId) override {
    note("scene: area " + str(areaId) + " needs item " + str(itemId));
  }
  void extendedAreaClicked(int areaId, int subType, ActionArea* area) override {
    note("scene: extended area " + str(areaId) + " subtype " + str(subType));
    PlainWorldLocation::extendedAreaClicked(areaId, subType, area);
  }

  void closeUpOpened(int locationId) override { note("scene: close-up opened " + str(locationId)); }
  void closeUpClosed(int locationId) override { note("scene: close-up closed " + str(locationId)); }
};

AdventureLocation* createWorldLocation(const LocationDescriptor::Attributes& attributes) {
  return new Scene(GeneratorRegistration::attributeInt(attributes, "id", -1));
}

AdventureLocation* createPopUpLocation(const LocationDescriptor::Attributes& attributes) {
  return new PopUp(GeneratorRegistration::attributeInt(attributes, "id", -1));
}

// What the inventory bar does on a press on an item slot: the item goes into the held-item
// slot and leaves the bar, no listener call.
void pickUp(Inventory& inventory, int itemId) {
  InventoryItem* item = inventory.getItem(itemId);
  HeldItemSlot* slot = inventory.getHeldSlot();
  if (!item || !slot) return;
  slot->item = item;
  slot->picture = nullptr;
  slot->offsetX = 0;
  slot->offsetY = 0;
  item->equipped = false;
}

}  // namespace

KGE_HARNESS_SCENARIO(adventure_journey) {
  HarnessLog& log = harness.log();
  g_log = &log;
  Inventory inventory;
  inventory.loadFromXml("tests/data/content/Config/Inventory.xml");
  g_inventory = &inventory;
  BaseDataContainer variables;
  variables.setBool("HARBOUR_VISITED", true);  // the entry script has run
  g_variables = &variables;

  // Start-up, in the game's order: the journey, then the generators.
  ConfigFile parameters("tests/data/content/Config/WIN_GameParameters.cfg");
  JourneyManager* journey = JourneyManager::getSingleton();
  journey->loadFromXml(parameters.getVariantValue("JourneyManager", "default"));
  harness.expect(journey->getGoalManager() != nullptr, "the journey started its goals");
  GeneratorRegistration::registerElementGenerators();
  ActiveElementRendererFactory* renderers = ActiveElementRendererFactory::getSingleton();
  renderers->loadCategories("tests/data/content/Config/ActiveElementRenderers.xml");
  for (int type = 0; type <= 10; ++type) renderers->registerGenerator(type, &createPictureRenderer);
  journey->registerLocationGenerator("WorldLocation", &createWorldLocation);
  journey->registerLocationGenerator("HiddenObjectLocation", &createWorldLocation);
  journey->registerLocationGenerator("PopUpLocation", &createPopUpLocation);

  // A new player.
  RestorePoint restorePoint;
  restorePoint.buildFromJourney();
  journey->setRestorePoint(&restorePoint);
  harness.expect(restorePoint.getSize() == 4, "every location with a file has a buffer");
  harness.expect(restorePoint.getBuffer(104) == nullptr, "the missing location has none");

  AdventureLocation* start = journey->createLocation(100);
  restorePoint.restoreLocation(start);
  harness.app().pushScreen(dynamic_cast<Scene*>(start));
  harness.runUntil(200);
  harness.captureFrame();
  harness.expect(harness.capturedPixelIs(296, 216, 240, 200, 190), "the shell lies on the quay wall");

  // Pick up the key (the shaft of its picture).
  harness.mouseMove(240, 80, 208);
  harness.click(250, 80, 208);
  harness.runUntil(400);
  // The inventory bar would now put the key on the pointer.
  pickUp(inventory, 2001);
  // The warehouse door opens with it: the lighthouse close-up.
  harness.mouseMove(440, 60, 150);
  harness.click(450, 60, 150);
  harness.runUntil(800);
  harness.expect(inventory.getHeldSlot()->item == nullptr, "the key was used up");
  // Close it from its own way back (close-up at 80, 40; area at 60, 130).
  harness.mouseMove(890, 150, 180);
  harness.click(900, 150, 180);
  harness.runUntil(1200);
  // The gulls' condition area hides the shell.
  harness.mouseMove(1290, 170, 55);
  harness.click(1300, 170, 55);
  harness.runUntil(1400);
  harness.captureFrame();
  harness.expect(harness.capturedPixelIs(296, 216, 30, 70, 120), "the shell is gone at once");
  // To the quay and back.
  harness.mouseMove(1490, 8, 100);
  harness.click(1500, 8, 100);
  harness.runUntil(1800);
  harness.mouseMove(1890, 295, 120);
  harness.click(1900, 295, 120);
  harness.runUntil(2200);
  harness.captureFrame();

  const char* order[] = {
      "scene 100: shown",
      "scene: item collected 1101",
      "scene: element clicked 1101",
      "scene: area opened 1002 with item 2001",
      "scene: close-up opened 101",
      "scene: element clicked 1002",
      "scene: close-up opened 101",
      "popup: area clicked 1301",
      "scene: close-up closed 101",
      "scene: extended area 1010 subtype 2",
      "scene: element clicked 1010",
      "scene: area clicked 1009",
      "scene 100: leaving",
      "scene 102: shown",
      "scene: area clicked 1401",
      "scene 102: leaving",
      "scene 100: shown",
  };
  int at = 0;
  for (const char* line : order) {
    int found = log.find(line, at);
    harness.expect(found >= 0, std::string("in order: ") + line);
    if (found >= 0) at = found + 1;
  }
  harness.expect(harness.capturedPixelIs(296, 216, 30, 70, 120), "back at the harbour the shell is still hidden");
  harness.expect(harness.capturedPixelIs(80, 208, 30, 70, 120), "and so is the collected key");
  // F8 keeps the picture for a person to look at.
  harness.keyPress(2250, SDLK_F8);
  harness.runUntil(2350);

  journey->setRestorePoint(nullptr);
  g_inventory = nullptr;
}
