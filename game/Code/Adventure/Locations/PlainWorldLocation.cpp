/*
 * Runs a scene that draws a background and elements, hands mouse input to a handler working on the
 * same element list, and turns clicks on action areas into travel. Construction ties the handler
 * to the player's data, loadResources fetches the picture, and init builds the renderers that
 * updating and drawing go through. Both kinds of area click end in travelTo, which lays a close-up
 * over this screen or replaces the screen, saving its state to the restore point before it goes.
 */
#include "Adventure/Locations/PlainWorldLocation.h"

#include "BaseClases/ActiveElement.h"
#include "BaseClases/ActiveElementRenderer.h"
#include "BaseClases/CloseUpLocation.h"
#include "Color.h"
#include "DataContainer.h"
#include "ExtraClasses/ConditionActionArea.h"
#include "GLTexture.h"
#include "GameApp.h"
#include "Graphics.h"
#include "Inventory/Inventory.h"
#include "LocationElements/ActionArea.h"
#include "Logic/JourneyManager.h"
#include "Logic/RestorePoint.h"
#include "Menus/MainMenu.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "Utilities/ActiveElementRendererFactory.h"

PlainWorldLocation::PlainWorldLocation(int id) : AdventureLocation(id), input_(nullptr, &elements_) {
  locationKind_ = KIND_WORLD;
  input_.listener = this;
  // The current player's held item and variables, when a player is loaded.
  if (Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile()) {
    if (profile->getInventory()) input_.heldSlot = profile->getInventory()->getHeldSlot();
    variables_ = profile->getDataContainer();
  }
}

// Covers deletion by a route other than travelTo, so that the journey is not left with a pointer
// to a dead scene.
PlainWorldLocation::~PlainWorldLocation() { JourneyManager::getSingleton()->unregisterLiveLocation(this); }

void PlainWorldLocation::loadResources() {
  if (!imageFileName_.empty()) backgroundTexture_ = GLTexture::getShared(path_ + imageFileName_, resourceManager_);
}

void PlainWorldLocation::init() {
  AdventureScreenBase::init();
  ActiveElementRendererFactory::getSingleton()->createRenderers(elements_, this, path_);
  JourneyManager::getSingleton()->registerLiveLocation(this);
}

void PlainWorldLocation::onUpdate(int dt) {
  for (ActiveElement* element : elements_) {
    if (element->getRenderer()) element->getRenderer()->update(dt);
  }
}

void PlainWorldLocation::renderUnderWidgets(Graphics* graphics) {
  if (backgroundTexture_) graphics->drawTexture(0, 0, backgroundTexture_, Color::white);
  for (ActiveElement* element : elements_) {
    if (!element->isVisible() || !element->getRenderer()) continue;
    graphics->pushMatrix();
    graphics->translate(static_cast<float>(element->getX()), static_cast<float>(element->getY()));
    element->getRenderer()->render(graphics);
    graphics->popMatrix();
  }
}

void PlainWorldLocation::areaClicked(int areaId) {
  if (ActionArea* area = getActionArea(areaId)) travelTo(area->getLocationId());
}

void PlainWorldLocation::areaOpenedWithItem(int areaId, int itemId) {
  (void)itemId;
  if (ActionArea* area = getActionArea(areaId)) travelTo(area->getLocationId());
}

void PlainWorldLocation::extendedAreaClicked(int areaId, int subType, ActionArea* area) {
  (void)areaId;
  (void)subType;
  // The cast gives null for any other kind of extended area, and the click then does nothing.
  if (auto* conditional = dynamic_cast<ConditionActionArea*>(area)) {
    handleCondition(conditional->getCondition(), variables_);
  }
}

void PlainWorldLocation::travelTo(int locationId) {
  JourneyManager* journey = JourneyManager::getSingleton();
  AdventureLocation* next = journey->createLocation(locationId);
  RestorePoint* restorePoint = journey->getRestorePoint();
  if (!next) {
    // Nowhere to go: back to the main menu, keeping what happened here.
    if (restorePoint) restorePoint->saveLocation(this);
    journey->unregisterLiveLocation(this);
    GameApp* app = g_app;
    app->popScreen();
    app->pushScreen(new MainMenu(false));
    return;
  }
  if (restorePoint) restorePoint->restoreLocation(next);
  // A close-up returns early because this screen stays: it remains registered as live, and its
  // state is not saved here.
  if (auto* closeUp = dynamic_cast<CloseUpLocation*>(next)) {
    closeUp->setCloseUpListener(this);
    closeUp->setZ(100);
    addWidget(closeUp);
    return;
  }
  auto* screen = dynamic_cast<ScreenBase*>(next);
  if (!screen) {
    // A location that is neither close-up nor screen cannot be shown, and no one has taken it over
    // yet, so it is deleted here.
    delete next;
    return;
  }
  if (auto* plain = dynamic_cast<PlainWorldLocation*>(next)) {
    // Replaces what the next scene's constructor took from the current player, so a slot or
    // variables given through the setters carry on from scene to scene, null included.
    plain->setHeldItemSlot(input_.heldSlot);
    plain->setVariables(variables_);
  }
  if (restorePoint) restorePoint->saveLocation(this);
  journey->unregisterLiveLocation(this);
  // Popping deletes this screen: nothing of it may be touched afterwards.
  GameApp* app = g_app;
  app->popScreen();
  app->pushScreen(screen);
}
