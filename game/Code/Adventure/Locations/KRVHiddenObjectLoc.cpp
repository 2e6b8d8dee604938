/*
 * Runs a hidden-object scene from entry to exit. On a first visit initHOLocation chooses the
 * items; on later visits onEnterFinished rebuilds the groups from the restored element states, and
 * both end by creating the find list. A clicked item starts an effect tied to that list, and the
 * list reports finds back to this scene. Each way out hands an exit code to leave, and
 * onLeaveFinished then saves, prepares the next screen and replaces this one.
 */
#include "Adventure/Locations/KRVHiddenObjectLoc.h"

#include <tinyxml.h>

#include <map>
#include <utility>

#include "Adventure/Elements/SimpleGoalRenderer.h"
#include "Adventure/Locations/KRVWorldLoc.h"
#include "Adventure/Locations/SceneBasics.h"
#include "Adventure/Locations/SetDataStep.h"
#include "Animation/AnimationPlayer.h"
#include "ApplicationConfig.h"
#include "Assert.h"
#include "BaseClases/ActiveElement.h"
#include "BaseClases/ActiveElementMouseHandler.h"
#include "Buffer.h"
#include "Color.h"
#include "DataContainer.h"
#include "FadeInTransition.h"
#include "FadeOutTransition.h"
#include "GameApp.h"
#include "Graphics.h"
#include "Inventory/Inventory.h"
#include "Journal/JournalScreen.h"
#include "LazySFXManager.h"
#include "LocationElements/ActionArea.h"
#include "LocationElements/Item.h"
#include "Log.h"
#include "Logic/JourneyManager.h"
#include "Logic/RestorePoint.h"
#include "Menus/MainMenu.h"
#include "Menus/OptionsMenu.h"
#include "MouseListeningWidget.h"
#include "MyApp.h"
#include "PlayerProfiles/Profile.h"
#include "RandomGenerator.h"
#include "Scripting/ActionList.h"
#include "System/CursorChanger.h"
#include "System/GameGuiCreator.h"
#include "System/MusicContainer.h"
#include "System/ResourceLists.h"
#include "Texture.h"
#include "Utilities/ActiveElementRendererFactory.h"
#include "Widgets/Button.h"
#include "Widgets/ChargingWidget.h"
#include "Widgets/HOCollectedItemEffect.h"
#include "Widgets/HOHintEffect.h"

const char* const KRVHiddenObjectLoc::kPickUpAnimationFile = "Content/Animations/ItemPuckup/ItemPickup.xml";

namespace {

const char* const kBackgroundLabel = "BACKGROUND";

}  // namespace

KRVHiddenObjectLoc::KRVHiddenObjectLoc(int locationId, int cameFromLocationId)
    : AdventureLocation(locationId), AdventureScreenBase(), cameFromLocationId_(cameFromLocationId) {
  locationKind_ = KIND_HIDDEN_OBJECT;
  // The puzzle side points at the location's own vector, not at a copy, so it sees items added
  // later.
  locationItems_ = &items_;
}

KRVHiddenObjectLoc::~KRVHiddenObjectLoc() {
  // The sound manager and the journey manager are both told about this scene by its pointer, so
  // they must let go of it before it is gone.
  LazySFXManager::getSingleton()->release(this);
  JourneyManager::getSingleton()->unregisterLiveLocation(this);
  delete locationInput_;
  delete gameGui_;
  delete actionList_;
}

// ---- restore point ---------------------------------------------------------------------

void KRVHiddenObjectLoc::save(Buffer& buffer) {
  AdventureLocation::save(buffer);
  buffer.writeInt(cameFromLocationId_);
  buffer.writeInt(numberOfItems_);
  buffer.writeInt(mode_);
  buffer.writeBool(itemGroupsInitialised_);
  SceneBasics::saveActionList(buffer, actionList_);
}

void KRVHiddenObjectLoc::load(Buffer& buffer) {
  // Fields are read in exactly the order save writes them, with the action list last. A field
  // added to one method needs the same place in the other.
  AdventureLocation::load(buffer);
  cameFromLocationId_ = buffer.readInt();
  numberOfItems_ = buffer.readInt();
  mode_ = buffer.readInt();
  itemGroupsInitialised_ = buffer.readBool();
  actionList_ = SceneBasics::loadActionList(buffer, actionList_);
}

void KRVHiddenObjectLoc::initExtrasFromXml(TiXmlElement* root) {
  actionList_ = SceneBasics::readActionList(root, actionList_);
}

void KRVHiddenObjectLoc::createElementRenderers() {
  ActiveElementRendererFactory::getSingleton()->createRenderers(elements_, this, path_);
}

// ---- screen life -----------------------------------------------------------------------

void KRVHiddenObjectLoc::loadResources() {
  if (SceneBasics::highVariant()) {
    registerHiddenObjectResourcesHigh(resourceManager_);
  } else {
    registerHiddenObjectResources(resourceManager_);
  }
  SceneBasics::loadBackground(*this, resourceManager_);
}

void KRVHiddenObjectLoc::init() {
  locationInput_ = SceneBasics::startScene(*this, fullScreenWidget_, locationInput_, this);

  setEnterTransition(new FadeInTransition(enterDuration_, Color(0, 0, 0, 255)));
  setLeaveTransition(new FadeOutTransition(leaveDuration_, Color(0, 0, 0, 255)));
  AdventureScreenBase::init();
  createElementRenderers();

  // An earlier interface builder is deleted so that a repeated init does not leak it.
  delete gameGui_;
  gameGui_ = new GameGuiCreator();
  if (SceneBasics::highVariant()) {
    gameGui_->createGameGuiHigh(this, KIND_HIDDEN_OBJECT, this, this);
  } else {
    gameGui_->createGameGui(this, KIND_HIDDEN_OBJECT, this, this);
  }

  SceneBasics::saveAsCurrentLocation(id_);
  MusicContainer::getSingleton()->playForPlace(MusicContainer::placeIdForLocation(id_));
}

void KRVHiddenObjectLoc::onEnterFinished() {
  // A later visit: the choice was made before, the saved element states rebuild it.
  if (itemGroupsInitialised_) buildItemGroups();
  // On a first visit the flag above is still false, so there is no find list until initHOLocation
  // is called. On a later visit the list already stands when the conditions run.
  runEnterConditions();
}

void KRVHiddenObjectLoc::runEnterConditions() { SceneBasics::runEnterConditions(actionList_, this); }

void KRVHiddenObjectLoc::onUpdate(int dt) { SceneBasics::updateRenderers(elements_, dt); }

void KRVHiddenObjectLoc::renderUnderWidgets(Graphics* graphics) { SceneBasics::drawScene(graphics, *this); }

void KRVHiddenObjectLoc::renderOverWidgets(Graphics* graphics) { SceneBasics::drawElements(graphics, elements_, true); }

// ---- the item groups -------------------------------------------------------------------

void KRVHiddenObjectLoc::initHOLocation(int mode, int numberOfItems) {
  // A second run would append the same elements to listedElements_ again and add another find list
  // to the screen.
  if (itemGroupsInitialised_) {
    Log().warning() << "InitHOLocation in location " << id_ << ": the item groups are chosen already; ignored";
    return;
  }
  mode_ = mode;
  numberOfItems_ = numberOfItems;
  // Saved together with the mode and the count, so a restored scene repeats buildItemGroups with
  // the same values.
  itemGroupsInitialised_ = true;
  buildItemGroups();
}

void KRVHiddenObjectLoc::attachItemListeners() {
  // The element factory made every item with this location as its listener, and a restored
  // location makes its items the same way: nothing is left to attach.
  for (ActiveElement* element : items_) {
    Item* item = dynamic_cast<Item*>(element);
    if (item && item->getItemListener() != this) {
      Log().warning() << "Item " << item->getId() << " of location " << id_ << " reports to another listener";
    }
  }
}

// In mode 0, items that are enabled or hidden go into their label's group at once, while visible
// but disabled ones are candidates for a random draw. Chosen items are enabled below, so on a
// later visit they and the hidden ones fill the groups first. The draw then adds no new label:
// either the limit was reached the first time, or every candidate had been taken.
void KRVHiddenObjectLoc::buildItemGroups() {
  attachItemListeners();
  if (mode_ == 0) {
    std::map<std::string, std::vector<ActiveElement*>> groups;
    std::vector<ActiveElement*> candidates;
    for (ActiveElement* item : items_) {
      const std::string label = item->getLabel();
      // Background items never enter a group, so they are neither listed nor enabled here.
      if (label == kBackgroundLabel) continue;
      if (!item->isEnabled() && item->isVisible()) {
        candidates.push_back(item);
      } else {
        groups[label].push_back(item);
      }
    }
    // Fisher-Yates over the shared random source (seeded once by the application).
    RandomGenerator* random = RandomGenerator::getSingleton();
    // With four candidates, place 3 swaps with one of 0 to 3, place 2 with one of 0 to 2, and
    // place 1 with 0 or 1. The cast to int comes before the subtraction, so an empty list starts
    // at -1 and skips the loop.
    for (int i = static_cast<int>(candidates.size()) - 1; i > 0; --i) {
      std::swap(candidates[i], candidates[random->getRandom(i + 1)]);
    }
    for (ActiveElement* candidate : candidates) {
      const std::string label = candidate->getLabel();
      // The limit counts labels, not items, and includes groups filled before the draw. With a
      // limit of 2 and the order A, B, C, A, both A items and B are taken, while C stays disabled.
      // A candidate whose label is already in is taken even when the limit is reached.
      if (static_cast<int>(groups.size()) < numberOfItems_ || groups.count(label)) {
        groups[label].push_back(candidate);
      }
    }
    for (const auto& group : groups) {
      for (ActiveElement* element : group.second) {
        // Hidden elements are listed without being enabled: the find list can then show their
        // entry as done, while startHint passes over those that are disabled.
        if (element->isVisible()) element->setEnabled(true);
        listedElements_.push_back(element);
      }
    }
  }
  // Modes other than 0 list nothing above. The hook runs before the find list is created, so
  // elements it adds to listedElements_ still get an entry; modes -1 and 1 skip it.
  if (mode_ != -1 && mode_ != 1) itemGroupsBuilt();
  createGoalRenderer();
}

void KRVHiddenObjectLoc::createGoalRenderer() {
  SimpleGoalRenderer* list = new SimpleGoalRenderer(this, this);
  if (SceneBasics::highVariant()) {
    list->setRect(268, 1305, 1176, 146);
  } else {
    list->setRect(140, 680, 642, 100);
  }
  // The order matters: init needs the rectangle for its slot width and the widget manager for
  // adding its entries, so the list must be sized and on the screen first.
  addWidget(list);
  list->init(listedElements_);
  goalRenderer_ = list;
  // The list and its entries were added after the interface, which has to be raised again to stay
  // above them.
  if (gameGui_) gameGui_->bringToFront();
}

// goalRenderer_ has the interface type, so a cast is needed. The result is null before the list
// exists or when the goal renderer is of another kind.
SimpleGoalRenderer* KRVHiddenObjectLoc::getFindList() const { return dynamic_cast<SimpleGoalRenderer*>(goalRenderer_); }

// ---- finding ---------------------------------------------------------------------------

void KRVHiddenObjectLoc::itemClicked(int itemId) {
  for (ActiveElement* element : items_) {
    if (element->getId() != itemId) continue;
    if (Item* item = dynamic_cast<Item*>(element)) onItemCollected(item);
    return;
  }
}

void KRVHiddenObjectLoc::onItemCollected(Item* item) {
  if (!item) return;
  Texture* texture = item->getTexture();
  // The effect is given the goal renderer, whose onEffectFinished removes the item from its entry,
  // so the list changes when the effect ends and not at the click.
  HOCollectedItemEffect* effect = new HOCollectedItemEffect(item->getId(), texture, goalRenderer_);
  effect->start(Point(item->getX(), item->getY()));
  addWidget(effect);

  if (!animationPlayer_) {
    KGE_ASSERT(false && "Animation player is 0.");
  } else {
    // The item's id doubles as the animation id, so pick-ups of different items can play at the
    // same time and onAnimationFinished knows which one to remove.
    loadAnimation(item->getId(), kPickUpAnimationFile);
    const int halfWidth = texture ? texture->getWidth() / 2 : 0;
    const int halfHeight = texture ? texture->getHeight() / 2 : 0;
    // The position is 128 left of and above the item's centre: an item at x 300 with a texture 64
    // wide gives 300 + 32 - 128 = 204. Without a texture the half sizes are 0 and the item's
    // corner serves as the centre.
    animationPlayer_->play(item->getId(), kPickUpLayer, item->getX() + halfWidth - 128,
                           item->getY() + halfHeight - 128, this);
  }
  LazySFXManager::getSingleton()->play(this, "SFX_ITEM_PICK_UP", 0, 0);
}

void KRVHiddenObjectLoc::onAnimationFinished(int animationId) {
  if (!animationPlayer_) {
    KGE_ASSERT(false && "Animation player is 0.");
    return;
  }
  // Ends what onItemCollected began: the id loaded there is forgotten by the screen and its
  // animation removed from the player.
  forgetLoadedAnimation(animationId);
  animationPlayer_->removeAnimation(animationId, this);
}

void KRVHiddenObjectLoc::onPuzzleFinished() {
  // If the scene is already leaving, the exit under way stands and the finished flag is not set.
  if (phase_ == PHASE_LEAVING) return;
  if (Profile* profile = KRVWorldLoc::currentProfile()) {
    if (profile->getDataContainer()) {
      // Location 12 would use the key HO_12_FINISHED. It is set before leave, so it is in place
      // when onLeaveFinished saves the profile.
      profile->getDataContainer()->setBool("HO_" + std::to_string(id_) + "_FINISHED", true);
    }
  }
  leave(EXIT_FINISHED, true);
}

void KRVHiddenObjectLoc::startHint() {
  std::vector<ActiveElement*> open;
  for (ActiveElement* element : listedElements_) {
    // Elements that are listed but disabled are no use as a hint, so only enabled ones can be
    // drawn.
    if (element && element->isEnabled()) open.push_back(element);
  }
  // Without this check the draw would index into an empty vector.
  if (open.empty()) return;
  ActiveElement* chosen = open[RandomGenerator::getSingleton()->getRandom(static_cast<int>(open.size()))];
  addWidget(new HOHintEffect(chosen));
}

// ---- input -----------------------------------------------------------------------------

void KRVHiddenObjectLoc::onMouseDown(MouseEvent* event) {
  if (locationInput_) locationInput_->onMouseDown(event);
}

void KRVHiddenObjectLoc::onMouseMove(MouseEvent* event) {
  if (locationInput_) locationInput_->onMouseMove(event);
}

void KRVHiddenObjectLoc::onMouseUp(MouseEvent* event) {
  if (locationInput_) locationInput_->onMouseUp(event);
}

void KRVHiddenObjectLoc::onMouseEnter() {
  // The pointer may already rest on an element when it comes back to the scene, so the element is
  // looked up and its hover cursor set at once.
  if (!locationInput_ || !g_app) return;
  const Point pointer = g_app->getMousePosition();
  ActiveElement* element = locationInput_->pickElement(pointer.x, pointer.y);
  if (!element) return;
  if (CursorChanger* cursor = CursorChanger::ofGame()) cursor->setHoverCursor(element);
}

void KRVHiddenObjectLoc::onMouseLeave() { KRVWorldLoc::resetCursor(); }

void KRVHiddenObjectLoc::elementClicked(ActiveElement* element) {
  (void)element;
  KRVWorldLoc::resetCursor();
}

void KRVHiddenObjectLoc::elementEntered(ActiveElement* element) {
  if (CursorChanger* cursor = CursorChanger::ofGame()) cursor->setHoverCursor(element);
}

void KRVHiddenObjectLoc::elementLeft(ActiveElement* element) {
  (void)element;
  KRVWorldLoc::resetCursor();
}

// ---- interface -------------------------------------------------------------------------

void KRVHiddenObjectLoc::onButton(int buttonId, int event) {
  if (event != 1) return;
  switch (buttonId) {
    case GameGuiCreator::BUTTON_OPTIONS:
      openOptionsMenu();
      break;
    case GameGuiCreator::BUTTON_HELP:
      useHint();
      break;
    case GameGuiCreator::BUTTON_JOURNAL:
      if (gameGui_) gameGui_->stopJournalButtonPulse();
      openJournalScreen();
      break;
    default:
      break;
  }
}

void KRVHiddenObjectLoc::useHint() {
  startHint();
  // The help button and the charged button both come through here, so the charge restarts
  // whichever was used, even if there was nothing left to hint at.
  if (gameGui_) gameGui_->restartCharge();
}

void KRVHiddenObjectLoc::onChargedButtonUsed() { useHint(); }

void KRVHiddenObjectLoc::onChargingFinished(int mode) {
  (void)mode;
  if (gameGui_) gameGui_->chargeFinished();
}

void KRVHiddenObjectLoc::onQuitToMainMenu() { leave(EXIT_MAIN_MENU, true); }

void KRVHiddenObjectLoc::setData(const std::string& key, const std::string& dataValue) {
  SetDataStep::applyToCurrentPlayer(key, dataValue);
}

// ---- leaving ---------------------------------------------------------------------------

void KRVHiddenObjectLoc::areaClicked(int areaId) {
  leaveThroughArea(areaId);
  KRVWorldLoc::resetCursor();
}

void KRVHiddenObjectLoc::leaveThroughArea(int areaId) {
  ActionArea* area = getActionArea(areaId);
  if (!area) return;
  // Kept as a member because onLeaveFinished reads it once the leave transition is over.
  targetLocationId_ = area->getLocationId();
  // The journey's end counts as leaving without a location being created to check its kind.
  bool leaves = targetLocationId_ == kJourneyEndId;
  if (!leaves) {
    // Only the kind of the target matters; the location made to learn it is discarded.
    AdventureLocation* target = JourneyManager::getSingleton()->createLocation(targetLocationId_);
    // A close-up, or an id for which no location could be made, does not end this scene.
    leaves = target && target->getLocationKind() != KIND_CLOSE_UP;
    delete target;
  }
  if (leaves) leave(EXIT_THROUGH_AREA, true);
}

void KRVHiddenObjectLoc::onLeaveFinished(int exitCode) {
  JourneyManager* journey = JourneyManager::getSingleton();
  // This scene stops being a live location before the next one is created below; the destructor's
  // later call repeats the same step.
  journey->unregisterLiveLocation(this);
  Profile* profile = KRVWorldLoc::currentProfile();
  if (profile) {
    // The scene goes into the restore point before the profile is saved, so the save comes after
    // the newest state has been stored.
    if (profile->getRestorePoint()) profile->getRestorePoint()->saveLocation(this);
    profile->save();
  }
  // With other exit codes the state has been saved, but the screens stay as they are.
  if (exitCode != EXIT_FINISHED && exitCode != EXIT_THROUGH_AREA && exitCode != EXIT_MAIN_MENU) return;

  // Everything the next screen needs is settled before the pop deletes this scene.
  GameState* next = nullptr;
  if (exitCode == EXIT_MAIN_MENU) {
    next = makeMainMenu();
  } else {
    // A finished puzzle returns to the location the player came from; an area exit uses the target
    // leaveThroughArea stored.
    const int target = exitCode == EXIT_FINISHED ? cameFromLocationId_ : targetLocationId_;
    AdventureLocation* location = journey->createLocation(target);
    // The saved state is put back before the location is pushed, so the new scene starts with it.
    if (location && profile && profile->getRestorePoint()) profile->getRestorePoint()->restoreLocation(location);
    next = dynamic_cast<GameState*>(location);
    // A target that is missing or is not a screen falls back to the main menu, so the player is
    // not left without a next screen. Deleting a null location does nothing.
    if (!next) {
      delete location;
      next = makeMainMenu();
    }
  }
  GameApp* app = g_app;
  // From here on no member may be used. The rest works on the local app and next pointers.
  app->popScreen();
  if (next) app->pushScreen(next);
}

ScreenBase* KRVHiddenObjectLoc::makeMainMenu() { return new MainMenu(false); }

void KRVHiddenObjectLoc::openOptionsMenu() { g_app->pushScreen(new OptionsMenu(true, this)); }

void KRVHiddenObjectLoc::openJournalScreen() { JournalScreen::open(); }
