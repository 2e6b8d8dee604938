/*
 * Runs a location as a close-up over a scene, with its own areas and scripts but with messages and
 * travel handed to the scene that owns it. A mouse release goes through the location input to the
 * handlers here, which only ask for closing; the zoom-out starts once that dispatch has returned.
 * On attaching, the scripts of the areas are searched for a step that leads back to the owner
 * scene, and a blinking marker is placed for the first such area. Zooming out releases the sounds
 * and writes the location to the restore point.
 */
#include "Adventure/Locations/MapPopUp.h"

#include <tinyxml.h>

#include "Actions/TinyActionSequence.h"
#include "Actions/TinyLoopAction.h"
#include "Actions/TinyRelIncrementator.h"
#include "Adventure/Locations/KRVWorldLoc.h"
#include "Assert.h"
#include "BaseClases/ActiveElementMouseHandler.h"
#include "Buffer.h"
#include "Color.h"
#include "ExtraClasses/ConditionActionArea.h"
#include "ExtraClasses/InteractiveActionArea.h"
#include "GameApp.h"
#include "Graphics.h"
#include "Inventory/Inventory.h"
#include "LabelManager.h"
#include "LazySFXManager.h"
#include "LocationElements/ActionArea.h"
#include "Logic/JourneyManager.h"
#include "Logic/RestorePoint.h"
#include "MouseEvent.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "ScreenBase.h"
#include "Scripting/ActionStep.h"
#include "Scripting/Condition.h"
#include "Scripting/ConditionSteps.h"
#include "System/CursorChanger.h"
#include "System/ResourceHandles.h"
#include "Texture.h"
#include "Widgets/WidgetManager.h"
#include "XmlUtils.h"

namespace {

// Null when there is no current inventory, so the base constructor may receive a null slot.
HeldItemSlot* currentHeldSlot() {
  Inventory* inventory = KRVWorldLoc::currentInventory();
  return inventory ? inventory->getHeldSlot() : nullptr;
}

std::string blinkCoordinatesFile() { return PlayerProfiles::getSingleton()->getRoleFile("ActionAreaBlinkPos"); }

}  // namespace

// The registration is paired with the one the destructor removes. The input handler has to exist
// once the base is built, because it is pointed at this object here and its area and element
// events arrive through that link.
MapPopUp::MapPopUp(int locationId) : CloseUpLocation(locationId, currentHeldSlot()) {
  JourneyManager::getSingleton()->registerLiveLocation(this);
  KGE_ASSERT(locationInput_ && "locationInput_");
  if (locationInput_) locationInput_->listener = this;
}

MapPopUp::~MapPopUp() {
  JourneyManager::getSingleton()->unregisterLiveLocation(this);
  if (blinkAction_) blinkAction_->stop();
  delete blinkAction_;
}

// ---- restore point ---------------------------------------------------------------------

void MapPopUp::save(Buffer& buffer) {
  // The order is the format: base part, sound name, loop count. load must read the same three in
  // the same order.
  AdventureLocation::save(buffer);
  buffer.writeString(zoomInSfxName_);
  buffer.writeInt(zoomInSfxLoops_);
}

void MapPopUp::load(Buffer& buffer) {
  AdventureLocation::load(buffer);
  zoomInSfxName_ = buffer.readString();
  zoomInSfxLoops_ = buffer.readInt();
}

// A missing name becomes the empty string, which playZoomInSfx treats as no sound. A missing
// loopCount leaves the member at its previous value.
void MapPopUp::initExtrasFromXml(TiXmlElement* root) {
  if (!root) return;
  if (TiXmlElement* sound = root->FirstChildElement("PlaySfxOnZoomIn")) {
    const char* name = sound->Attribute("name");
    zoomInSfxName_ = name ? name : "";
    sound->QueryIntAttribute("loopCount", &zoomInSfxLoops_);
  }
}

void MapPopUp::saveToRestorePoint() {
  Profile* profile = KRVWorldLoc::currentProfile();
  if (profile && profile->getRestorePoint()) profile->getRestorePoint()->saveLocation(this);
}

// ---- opening and closing ---------------------------------------------------------------

ScreenBase* MapPopUp::ownerScreen() const { return widgetManager_ ? widgetManager_->getOwner() : nullptr; }

// The screen holding the widget comes first and the close-up listener is the fallback. The result
// is null if neither is a KRVWorldLoc, so callers have to check it.
KRVWorldLoc* MapPopUp::ownerScene() const {
  if (auto* scene = dynamic_cast<KRVWorldLoc*>(ownerScreen())) return scene;
  return dynamic_cast<KRVWorldLoc*>(closeUpListener_);
}

void MapPopUp::onAttached() {
  CloseUpLocation::onAttached();
  if (ActionArea* area = findGoToLocation()) initBlinkPosition(area->getId());
  playZoomInSfx();
}

void MapPopUp::playZoomInSfx() {
  if (zoomInSfxName_.empty()) return;
  LazySFXManager::getSingleton()->play(ownerScreen(), zoomInSfxName_, zoomInSfxLoops_);
}

void MapPopUp::onZoomedOut() {
  // The release is keyed by the owner screen, the same key playSfx and playZoomInSfx play under.
  LazySFXManager::getSingleton()->release(ownerScreen());
  saveToRestorePoint();
}

void MapPopUp::onPointerOutside() { CursorChanger::changeGameCursor(kCloseCursor); }

void MapPopUp::onPointerInside() { CursorChanger::changeGameCursor(0); }

void MapPopUp::update(int dt, ScreenBase* owner) {
  CloseUpLocation::update(dt, owner);
  if (blinkAction_ && blinkAction_->isRunning()) blinkAction_->update(dt);
  // The restart waits until the action's own update has returned, since startBlink deletes that
  // action.
  if (blinkRestartPending_) {
    blinkRestartPending_ = false;
    startBlink();
  }
}

void MapPopUp::onMouseUp(MouseEvent* event) {
  if (!event) return;
  // During a zoom the areas get no clicks, but the closing checks below still run.
  if (!zooming_) {
    MouseEvent moved = toLocation(*event);
    locationInput_->onMouseUp(&moved);
  }
  // areaClicked and goToLocation set this flag. A request made outside a mouse release stays
  // pending until the next one. The outside test uses the original event position, not the one
  // converted for the location.
  if (closeRequested_) {
    closeRequested_ = false;
    startZoom(ZOOM_OUT);
  } else if (isPointOutside(event->x, event->y)) {
    startZoom(ZOOM_OUT);
  }
}

void MapPopUp::actionFinished(int actionId) {
  if (actionId == kBlinkActionId) {
    // The action that calls here is the one a restart replaces: restart after its update.
    blinkVisible_ = false;
    blinkRestartPending_ = true;
    return;
  }
  // Ids other than the marker's belong to the base class.
  CloseUpLocation::actionFinished(actionId);
}

// ---- marker ----------------------------------------------------------------------------

bool MapPopUp::stepsLeadToOwner(const std::vector<ActionStep*>& steps, int ownerId) const {
  // Null steps are skipped, and a step without a locationId counts as -1.
  for (const ActionStep* step : steps) {
    if (step && step->getName() == "GoToLocation" && step->getIntParameter("locationId", -1) == ownerId) return true;
  }
  return false;
}

// The condition is not evaluated: both branches are searched, nested conditions included, so the
// answer is whether some outcome could lead to the owner. With owner 12, a GoToLocation 12 in the
// true steps of a condition nested in the false branch gives true.
bool MapPopUp::conditionLeadsToOwner(const Condition* condition, int ownerId) const {
  if (!condition) return false;
  for (const ConditionSteps* branch : {condition->getTrueSteps(), condition->getFalseSteps()}) {
    if (!branch) continue;
    if (stepsLeadToOwner(branch->getSteps(), ownerId)) return true;
    if (conditionLeadsToOwner(branch->getNested(), ownerId)) return true;
  }
  return false;
}

// Only condition areas (2) and interactive areas (3) are searched, and the first match in list
// order wins. The casts guard against an element whose class does not fit its subtype.
ActionArea* MapPopUp::findGoToLocation() const {
  KRVWorldLoc* owner = ownerScene();
  if (!owner) return nullptr;
  const int ownerId = owner->getId();
  for (ActiveElement* element : actionAreas_) {
    if (element->getSubType() == 2) {
      auto* area = dynamic_cast<ConditionActionArea*>(element);
      if (area && conditionLeadsToOwner(area->getCondition(), ownerId)) return area;
    } else if (element->getSubType() == 3) {
      auto* area = dynamic_cast<InteractiveActionArea*>(element);
      if (area && stepsLeadToOwner(area->getSteps(), ownerId)) return area;
    }
  }
  return nullptr;
}

// The first entry with the area's id supplies the position and starts the blink. Without a match
// no blink starts, and an absent x or y keeps its earlier value.
void MapPopUp::initBlinkPosition(int actionAreaId) {
  if (actionAreaId == -1) return;
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, blinkCoordinatesFile())) {
    KGE_ASSERT(false && "MapPopUp::initBlinkPosition - Error loading xml document.");
    return;
  }
  TiXmlElement* root = document.FirstChildElement("BlinkCoordinates");
  if (!root) {
    KGE_ASSERT(false && "MapPopUp::initBlinkPosition - Error reading BlinkCoordinates xml node.");
    return;
  }
  for (TiXmlElement* entry = root->FirstChildElement("Cordinates"); entry;
       entry = entry->NextSiblingElement("Cordinates")) {
    int areaId = -1;
    entry->QueryIntAttribute("actionAreaId", &areaId);
    if (areaId != actionAreaId) continue;
    entry->QueryIntAttribute("x", &blinkX_);
    entry->QueryIntAttribute("y", &blinkY_);
    startBlink();
    return;
  }
}

void MapPopUp::startBlink() {
  if (blinkAction_) {
    blinkAction_->stop();
    delete blinkAction_;
    blinkAction_ = nullptr;
  }
  blinkVisible_ = true;
  TinyActionSequence* round = new TinyActionSequence(false);
  // The two steps add 255 and then take it away, so a round ends at the alpha it began with: from
  // 0 up to 255 and back to 0.
  round->addAction(new TinyRelIncrementator<int>(TinyDuration(kBlinkHalfMs), &blinkAlpha_, 255, linearEasing, 1.0f));
  round->addAction(new TinyRelIncrementator<int>(TinyDuration(kBlinkHalfMs), &blinkAlpha_, -255, linearEasing, 1.0f));
  blinkAction_ = new TinyLoopAction(round, kBlinkRounds);
  // The end of the last round is reported to actionFinished under this id, which leads to a fresh
  // start on the next update.
  blinkAction_->start(this, kBlinkActionId);
}

void MapPopUp::renderBlink(Graphics* graphics) {
  if (!blinkVisible_ || !g_WORLD_GREEN_MARK || !graphics) return;
  // White leaves the texture's colours as they are, so only the alpha varies. The mask keeps it
  // within one byte: 255 stays 255, while 256 would wrap to 0.
  graphics->drawTexture(blinkX_, blinkY_, g_WORLD_GREEN_MARK,
                        Color(255, 255, 255, static_cast<unsigned char>(blinkAlpha_ & 0xFF)));
}

// ---- areas and steps -------------------------------------------------------------------

void MapPopUp::areaClicked(int areaId) {
  (void)areaId;
  // The id does not matter: a click reported here closes the pop-up instead of travelling.
  closeRequested_ = true;
}

void MapPopUp::showAreaMessage(int areaId) {
  ActionArea* area = getActionArea(areaId);
  KRVWorldLoc* owner = ownerScene();
  if (!area || !owner) return;
  LabelManager* labels = g_app ? g_app->getGameMessages() : nullptr;
  // Without a label manager the raw message key is shown.
  owner->showMessageText(labels ? labels->getLabel(area->getMessage()) : area->getMessage());
}

void MapPopUp::itemRequiredToOpen(int areaId, int itemId) {
  (void)itemId;
  showAreaMessage(areaId);
}

void MapPopUp::itemRequiredToUnlock(int areaId, int itemId) {
  (void)itemId;
  showAreaMessage(areaId);
}

void MapPopUp::extendedAreaClicked(int areaId, int subType, ActionArea* area) {
  (void)areaId;
  // Passing this object as the handler makes the script's steps land in the overrides below, not
  // in those of the scene.
  KRVWorldLoc::runExtendedArea(this, subType, area);
}

void MapPopUp::elementClicked(ActiveElement* element) {
  (void)element;
  KRVWorldLoc::resetCursor();
}

void MapPopUp::emptySpaceClicked() { KRVWorldLoc::resetCursor(); }

void MapPopUp::elementEntered(ActiveElement* element) {
  if (CursorChanger* cursor = CursorChanger::ofGame()) cursor->setHoverCursor(element);
}

void MapPopUp::elementLeft(ActiveElement* element) {
  (void)element;
  KRVWorldLoc::resetCursor();
}

void MapPopUp::displayMessage(int messageId, const std::string& messageLabel, const std::string& messageCaption) {
  (void)messageId;
  (void)messageCaption;
  KRVWorldLoc* owner = ownerScene();
  if (messageLabel.empty() || !owner) return;
  LabelManager* labels = g_app ? g_app->getGameMessages() : nullptr;
  owner->showMessageText(labels ? labels->getLabel(messageLabel) : messageLabel);
}

void MapPopUp::goToLocation(int locationId) {
  KRVWorldLoc* owner = ownerScene();
  // Going to the owner's own id just closes the pop-up, as the scene is already underneath. With
  // owner 12, target 12 only sets the close flag, while target 15 is stored in the scene, which
  // then leaves with code 3002. Target and transition are set before leave is called.
  if (owner && locationId != owner->getId()) {
    owner->setTravelTargetId(locationId);
    if (g_gameApp) g_gameApp->setSceneTransitionType(0);
    owner->createExitTransition(0);
    owner->leave(KRVWorldLoc::EXIT_GO_TO_LOCATION, true);
  }
  closeRequested_ = true;
}

void MapPopUp::playSfx(const std::string& name, int loopCount) {
  LazySFXManager::getSingleton()->play(ownerScreen(), name, loopCount);
}

// The fade goes by name alone, without the owner screen that playSfx passes.
void MapPopUp::stopSfx(const std::string& name) { LazySFXManager::getSingleton()->fadeOut(name, 300); }
