/*
 * Runs a playable world scene from loading to leaving: it sets up interface, sound and input, and
 * turns clicks and script steps into travel, messages, pick-ups and journal entries. Travel to
 * another screen has two halves: travelThroughArea or goToLocation notes the target and calls
 * leave, and onLeaveFinished later saves, pops this scene and pushes the next one. Close-ups are
 * the exception, since they open as widgets on top of the scene and stay in closeUps_. Taken items
 * wait in pendingItemIds_ until their panel or effect ends or the scene is left, and are then
 * marked as equipped. Journal requests wait in two flags in the same way until a pop-up closes.
 */
#include "Adventure/Locations/KRVWorldLoc.h"

#include <tinyxml.h>

#include <algorithm>

#include "Actions/TinyActionDelay.h"
#include "Actions/TinyActionSequence.h"
#include "Adventure/Elements/AnimationRenderer.h"
#include "Adventure/Elements/FishRenderer.h"
#include "Adventure/Elements/PlayAnimationRenderer.h"
#include "Adventure/Locations/MapPopUp.h"
#include "Adventure/Locations/SceneBasics.h"
#include "Adventure/Locations/SetDataStep.h"
#include "Animation/AnimationPlayer.h"
#include "ApplicationConfig.h"
#include "Assert.h"
#include "BaseClases/ActiveElement.h"
#include "BaseClases/ActiveElementMouseHandler.h"
#include "BaseClases/ActiveElementRenderer.h"
#include "Buffer.h"
#include "Color.h"
#include "DataContainer.h"
#include "EnterFromTransition.h"
#include "ExtraClasses/ConditionActionArea.h"
#include "ExtraClasses/InteractiveActionArea.h"
#include "ExtraClasses/LockedActionArea.h"
#include "FadeInTransition.h"
#include "FadeOutTransition.h"
#include "Font.h"
#include "GLTexture.h"
#include "GameApp.h"
#include "Graphics.h"
#include "Inventory/HeldItemSlot.h"
#include "Inventory/Inventory.h"
#include "Inventory/InventoryItem.h"
#include "Journal/JournalScreen.h"
#include "LabelManager.h"
#include "LazySFXManager.h"
#include "LeaveToTransition.h"
#include "LocationElements/ActionArea.h"
#include "LocationElements/Item.h"
#include "Log.h"
#include "Logic/JourneyManager.h"
#include "Logic/RestorePoint.h"
#include "MouseListeningWidget.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "ResourceManager.h"
#include "Menus/MainMenu.h"
#include "Menus/OptionsMenu.h"
#include "Screens/KRVVideoPlayer.h"
#include "Scripting/ActionList.h"
#include "Scripting/Condition.h"
#include "Scripting/ConditionExpression.h"
#include "Scripting/ConditionSteps.h"
#include "System/AmbientSound.h"
#include "System/AmbientSoundContainer.h"
#include "System/CursorChanger.h"
#include "System/GameGuiCreator.h"
#include "System/MusicContainer.h"
#include "System/ResourceHandles.h"
#include "System/ResourceLists.h"
#include "Texture.h"
#include "Utilities/ActiveElementRendererFactory.h"
#include "Widgets/Button.h"
#include "Widgets/ChargingWidget.h"
#include "Widgets/DialogWidget.h"
#include "Widgets/HelpWidget.h"
#include "Widgets/IdlePlayer.h"
#include "Widgets/InventoryWidgetCarousel.h"
#include "Widgets/JournalButton.h"
#include "Widgets/JournalPopUp.h"
#include "Widgets/MessageDialogSimple.h"
#include "Widgets/MessageWindow.h"
#include "Widgets/RewardItemWidget.h"
#include "Widgets/SpellFireBall.h"
#include "Widgets/VideoPopUp.h"
#include "Widgets/WidgetManager.h"
#include "ZoomInTransition.h"
#include "ZoomOutTransition.h"

const char* const KRVWorldLoc::kOutroVideoFile = "Content/Config/OutroVideo.xml";
const char* const KRVWorldLoc::kIdleHelpFile = "Content/Config/Help.xml";

namespace {

// The type is kept in the application object rather than in the scene, so it outlives this scene
// and can be read by init of the next one.
void setSceneTransitionType(int type) {
  if (g_gameApp) g_gameApp->setSceneTransitionType(type);
}

// Without a label manager the key itself is returned, so the player sees the key instead of an
// empty message.
std::string gameMessage(const std::string& key) {
  LabelManager* labels = g_app ? g_app->getGameMessages() : nullptr;
  return labels ? labels->getLabel(key) : key;
}

// The scene goes along as the owner of the sound; the destructor calls release with that same
// pointer.
void playSound(const void* owner, const std::string& name, int loops = 0) {
  LazySFXManager::getSingleton()->play(owner, name, loops);
}

}  // namespace

// The kind decides how another scene travels here: anything that is not KIND_CLOSE_UP replaces the
// current screen instead of opening over it.
KRVWorldLoc::KRVWorldLoc(int locationId) : AdventureLocation(locationId), AdventureScreenBase() {
  locationKind_ = KIND_WORLD;
}

KRVWorldLoc::~KRVWorldLoc() {
  LazySFXManager::getSingleton()->release(this);
  // A scene destroyed on screen (application end) leaves no stale entry behind.
  JourneyManager::getSingleton()->unregisterLiveLocation(this);
  delete locationInput_;
  delete gameGui_;
  delete actionList_;
  delete fireBall_;
  delete fireBallAction_;
  // Still set if a prepared location was never handed on; onLeaveFinished clears the pointer when
  // it takes the location over for a travel through an area.
  delete nextLocation_;
}

Profile* KRVWorldLoc::currentProfile() { return PlayerProfiles::getSingleton()->getCurrentProfile(); }

// Null while no player is chosen, so each use of the result needs a check.
Inventory* KRVWorldLoc::currentInventory() {
  Profile* profile = currentProfile();
  return profile ? profile->getInventory() : nullptr;
}

void KRVWorldLoc::resetCursor() {
  CursorChanger* cursor = CursorChanger::ofGame();
  if (cursor) cursor->changeCursor(0);
}

// ---- restore point ---------------------------------------------------------------------

void KRVWorldLoc::save(Buffer& buffer) {
  // The location's part goes in first and the action list second; load reads them back in the same
  // order, so a change here needs the same change there.
  AdventureLocation::save(buffer);
  SceneBasics::saveActionList(buffer, actionList_);
}

void KRVWorldLoc::load(Buffer& buffer) {
  AdventureLocation::load(buffer);
  // The member takes whatever list comes back, so a copy of actionList_ made before load or
  // initExtrasFromXml may not be the list in use afterwards.
  actionList_ = SceneBasics::loadActionList(buffer, actionList_);
}

void KRVWorldLoc::initExtrasFromXml(TiXmlElement* root) { actionList_ = SceneBasics::readActionList(root, actionList_); }

void KRVWorldLoc::createElementRenderers() {
  ActiveElementRendererFactory::getSingleton()->createRenderers(elements_, this, path_);
}

// ---- screen life -----------------------------------------------------------------------

void KRVWorldLoc::loadResources() {
  if (SceneBasics::highVariant()) {
    registerWorldLocationResourcesHigh(resourceManager_);
  } else {
    registerWorldLocationResources(resourceManager_);
  }
  SceneBasics::loadBackground(*this, resourceManager_);
}

void KRVWorldLoc::init() {
  ApplicationConfig* config = ApplicationConfig::getSingleton();
  locationInput_ = SceneBasics::startScene(*this, fullScreenWidget_, locationInput_, this);

  AdventureScreenBase::init();
  // Uses the type stored in the application by the scene that was left. Without an application the
  // type is -1, which falls to the default case and gives a fade from black.
  createEnterTransition(g_gameApp ? g_gameApp->getSceneTransitionType() : -1);
  createElementRenderers();

  SceneBasics::saveAsCurrentLocation(id_);

  // Frees the interface of an earlier init; on the first run the pointer is null and the delete
  // does nothing.
  delete gameGui_;
  gameGui_ = new GameGuiCreator();
  if (SceneBasics::highVariant()) {
    gameGui_->createGameGuiHigh(this, KIND_WORLD, this, this);
  } else {
    gameGui_->createGameGui(this, KIND_WORLD, this, this);
  }
  if (InventoryWidgetCarousel* carousel = gameGui_->getInventoryCarousel()) carousel->setListener(this);

  // Centres the window and then takes off the screen offset. With a screen 1366 wide, a window of
  // 600 and an offset of 100, x is (1366 - 600) / 2 - 100 = 283. A missing texture counts as width
  // 0, which puts the left edge at the middle.
  const int windowWidth = g_WORLD_BG_MESSAGE_WINDOW ? static_cast<int>(g_WORLD_BG_MESSAGE_WINDOW->getWidth()) : 0;
  messageWindow_ = new MessageWindow((config->getWidth() - windowWidth) / 2 - config->getOffsetX(),
                                     -config->getOffsetY());
  addWidget(messageWindow_);

  idlePlayer_ = new IdlePlayer(this);
  addWidget(idlePlayer_);

  // Items already report to this scene: the element factory made them with it as owner.

  MusicContainer::getSingleton()->playForPlace(MusicContainer::placeIdForLocation(id_));

  ambientSounds_ = new AmbientSoundContainer();
  addWidget(ambientSounds_);
  // The list has to be filled before the loop below can start its sounds; they are stopped again
  // in onLeaveFinished.
  ambientSounds_->loadFromXml(id_);
  for (AmbientSound* sound : ambientSounds_->getSounds()) sound->start();
  ambientSounds_->loaded_ = true;
}

void KRVWorldLoc::onEnterFinished() { runEnterConditions(); }

void KRVWorldLoc::onUpdate(int dt) {
  SceneBasics::updateRenderers(elements_, dt);
  // The fire ball moves only while its timer runs, so the timer's length is also the length of the
  // flight.
  if (isFireBallFlying()) {
    fireBall_->update(dt, nullptr);
    fireBallAction_->update(dt);
  }
}

// Both objects stay allocated after a flight, so their existence alone says nothing; the timer's
// running state decides.
bool KRVWorldLoc::isFireBallFlying() const { return fireBall_ && fireBallAction_ && fireBallAction_->isRunning(); }

void KRVWorldLoc::renderUnderWidgets(Graphics* graphics) { SceneBasics::drawScene(graphics, *this); }

void KRVWorldLoc::renderOverWidgets(Graphics* graphics) {
  const Point pointer = g_app ? g_app->getMousePosition() : Point(0, 0);
  Inventory* inventory = currentInventory();
  HeldItemSlot* slot = inventory ? inventory->getHeldSlot() : nullptr;
  // An item held by the player follows the pointer, shifted by the slot's own offset. It is drawn
  // before the hover text so that the text stays readable above it.
  if (slot && slot->item && slot->picture) {
    graphics->drawTexture(pointer.x + slot->offsetX, pointer.y + slot->offsetY, slot->picture,
                          Color(255, 255, 255, 255));
  }
  if (isFireBallFlying()) fireBall_->render(graphics, nullptr);

  InventoryWidgetCarousel* carousel = gameGui_ ? gameGui_->getInventoryCarousel() : nullptr;
  // This return and the next one end the whole method, so anything to be drawn regardless of the
  // hover text has to come before them.
  if (!carousel || !g_FONT_TIMES_14) return;
  const std::string text = carousel->getHoverText();
  if (text.empty()) return;
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  Font* font = g_FONT_TIMES_14;
  const int lineHeight = font->getLineHeight();
  const int x = pointer.x - config->getOffsetX();
  // Places the text just above the pointer. With no screen offset, a line height of 16 and the
  // pointer at (200, 300), the text starts at (200, 283) and its box ends one pixel above the
  // pointer.
  const int y = pointer.y - config->getOffsetY() - lineHeight - 1;
  // The box begins 2 pixels left of the text and is 4 wider, which leaves a margin of 2 on both
  // sides.
  graphics->fillRect(x - 2, y, font->getTextWidth(text) + 4, lineHeight, Color(37, 23, 23, 216));
  font->drawText(graphics, x, y, text, Color(0, 255, 0, 255));
}

// ---- input -----------------------------------------------------------------------------

void KRVWorldLoc::onMouseDown(MouseEvent* event) {
  if (locationInput_) locationInput_->onMouseDown(event);
}

void KRVWorldLoc::onMouseUp(MouseEvent* event) {
  if (locationInput_) locationInput_->onMouseUp(event);
}

void KRVWorldLoc::onMouseMove(MouseEvent* event) {
  if (locationInput_) locationInput_->onMouseMove(event);
  InventoryWidgetCarousel* carousel = gameGui_ ? gameGui_->getInventoryCarousel() : nullptr;
  // Only a fully opened bar at rest may be closed by the pointer; without these checks each mouse
  // move during a slide would ask for another one.
  if (!carousel || !carousel->isExpanded() || carousel->isSliding() || carousel->isFadingIn()) return;
  const Rect& bar = carousel->getBounds();
  // The right and lower edges count as outside: for a bar at x = 0 with width 100, 99 is still
  // inside and 100 is not.
  if (event->x < bar.x || event->x >= bar.x + bar.width || event->y < bar.y || event->y >= bar.y + bar.height) {
    carousel->clearHoverText();
    carousel->slide(202);
  }
}

void KRVWorldLoc::elementClicked(ActiveElement* element) {
  (void)element;
  // A click on an element resets the idle player, whereas a click on empty space only notifies it.
  if (idlePlayer_) idlePlayer_->reset();
  resetCursor();
}

void KRVWorldLoc::emptySpaceClicked() {
  if (idlePlayer_) idlePlayer_->notify();
}

void KRVWorldLoc::elementEntered(ActiveElement* element) {
  if (CursorChanger* cursor = CursorChanger::ofGame()) cursor->setHoverCursor(element);
}

void KRVWorldLoc::elementLeft(ActiveElement* element) {
  (void)element;
  resetCursor();
}

// ---- action areas ----------------------------------------------------------------------

void KRVWorldLoc::areaClicked(int areaId) {
  travelThroughArea(areaId);
  resetCursor();
}

void KRVWorldLoc::areaOpenedWithItem(int areaId, int itemId) {
  (void)itemId;
  travelThroughArea(areaId);
  resetCursor();
}

void KRVWorldLoc::itemRequiredToOpen(int areaId, int itemId) {
  (void)itemId;
  // The area's message is a label key, so it is looked up before it is shown. An unknown area
  // shows nothing, but the cursor is reset all the same.
  if (ActionArea* area = getActionArea(areaId)) showMessageText(gameMessage(area->getMessage()));
  resetCursor();
}

void KRVWorldLoc::areaUnlockedWithItem(int areaId, int itemId) {
  (void)areaId;
  (void)itemId;
  resetCursor();
}

void KRVWorldLoc::itemRequiredToUnlock(int areaId, int itemId) { itemRequiredToOpen(areaId, itemId); }

void KRVWorldLoc::unlockItemAccepted(int areaId, int itemId, const std::string& unlockMessage) {
  (void)areaId;
  (void)itemId;
  // The text comes from the key passed in, not from the area's own message as in
  // itemRequiredToOpen.
  showMessageText(gameMessage(unlockMessage));
  resetCursor();
}

// The held item's id is passed on but not used there, so the player sees the area's own message
// whichever item was tried.
void KRVWorldLoc::wrongItemUsed(int areaId, int heldItemId) { itemRequiredToOpen(areaId, heldItemId); }

void KRVWorldLoc::extendedAreaClicked(int areaId, int subType, ActionArea* area) {
  (void)areaId;
  runExtendedArea(this, subType, area);
}

// Steps go to the given handler and not directly to this scene, so the caller decides on whom they
// act. The sub type picks the expected class and the cast confirms it; if the two disagree,
// nothing runs.
void KRVWorldLoc::runExtendedArea(ConditionHandler* handler, int subType, ActionArea* area) {
  Profile* profile = currentProfile();
  switch (subType) {
    case 2:
      if (auto* conditional = dynamic_cast<ConditionActionArea*>(area)) {
        // With no player chosen the condition is still handled, but with a null data container.
        handler->handleCondition(conditional->getCondition(), profile ? profile->getDataContainer() : nullptr);
      }
      break;
    case 3:
      if (auto* interactive = dynamic_cast<InteractiveActionArea*>(area)) {
        handler->executeActionSteps(interactive->getSteps());
      }
      break;
    case 4:
      if (auto* locked = dynamic_cast<LockedActionArea*>(area)) handler->executeActionSteps(locked->getMatchedActionSteps());
      break;
    default:
      break;
  }
}

// ---- travel ----------------------------------------------------------------------------

void KRVWorldLoc::travelThroughArea(int areaId) {
  // Noted before anything else because onLeaveFinished looks the target up again through this id.
  lastAreaId_ = areaId;
  ActionArea* area = getActionArea(areaId);
  if (!area) {
    KGE_ASSERT(false && "KRVWorldLoc::travelThroughArea - no action area with this id.");
    return;
  }
  const int target = area->getLocationId();
  // Zero selects the plain fade, for the exit here as well as for the enter transition that the
  // next world scene reads in its init.
  setSceneTransitionType(0);

  // The end of the journey has no location of its own, so none is created; onLeaveFinished
  // recognises the same id and plays the outro.
  if (target == kJourneyEndId) {
    createExitTransition(0);
    leave(EXIT_THROUGH_AREA, true);
    return;
  }
  // A close-up is created once for each target. Later clicks find it here and only zoom it in
  // again, so it keeps the state it had.
  auto cached = closeUps_.find(target);
  if (cached != closeUps_.end()) {
    cached->second->startZoom(CloseUpLocation::ZOOM_IN);
    cached->second->playZoomInSfx();
    return;
  }
  AdventureLocation* location = JourneyManager::getSingleton()->createLocation(target);
  if (!location) return;
  if (location->getLocationKind() != KIND_CLOSE_UP) {
    // A location prepared by an earlier click is dropped first, so a second click before the leave
    // has finished does not leak it.
    delete nextLocation_;
    // Kept for onLeaveFinished, which then does not have to create the same location a second
    // time.
    nextLocation_ = location;
    createExitTransition(g_gameApp ? g_gameApp->getSceneTransitionType() : 0);
    leave(EXIT_THROUGH_AREA, true);
    return;
  }
  MapPopUp* popUp = dynamic_cast<MapPopUp*>(location);
  if (!popUp) {
    // Only map pop-ups open over a world scene; any other close-up would be left over
    // (and, being live, saved over the real one's buffer at exit).
    Log().warning() << "Close-up " << target << " is not a map pop-up; it is not opened";
    delete location;
    return;
  }
  if (Profile* profile = currentProfile()) {
    // Saved state goes back in before the pop-up gets its listener and joins the widgets; without
    // a restore point it opens as created.
    if (profile->getRestorePoint()) profile->getRestorePoint()->restoreLocation(popUp);
  }
  popUp->setCloseUpListener(this);
  // Over the scene's own animation widgets: at the layer its file gives.
  popUp->setZ(popUp->getLayer() > 0 ? popUp->getLayer() : kCloseUpLayer);
  addWidget(popUp);
  // The map is how the pop-up is found again, both by the next click and by saveCloseUps when the
  // scene is left.
  closeUps_[target] = popUp;
  // The new widget may lie over the interface, so the interface is raised again; closeUpOpened
  // does the same for a later opening.
  if (gameGui_) gameGui_->bringToFront();
}

void KRVWorldLoc::closeUpOpened(int locationId) {
  (void)locationId;
  if (gameGui_) gameGui_->bringToFront();
}

// Has to be kept in step with makeExitTransition, as one type number describes both halves of a
// change of scene. For types 1 to 4 the two direction codes differ by two: type 1 enters with 2
// and leaves with 0, type 3 enters with 3 and leaves with 1.
Transition* KRVWorldLoc::makeEnterTransition(int type, int durationMs) {
  switch (type) {
    case 1: return new EnterFromTransition(2, durationMs);
    case 2: return new EnterFromTransition(0, durationMs);
    case 3: return new EnterFromTransition(3, durationMs);
    case 4: return new EnterFromTransition(1, durationMs);
    case 5: return new ZoomInTransition(durationMs, Color(0, 0, 0, 255));
    default: return new FadeInTransition(durationMs, Color(0, 0, 0, 255));
  }
}

Transition* KRVWorldLoc::makeExitTransition(int type, int durationMs) {
  switch (type) {
    case 1: return new LeaveToTransition(0, durationMs);
    case 2: return new LeaveToTransition(2, durationMs);
    case 3: return new LeaveToTransition(1, durationMs);
    case 4: return new LeaveToTransition(3, durationMs);
    case 5: return new ZoomOutTransition(durationMs, Color(0, 0, 0, 255));
    // Unknown types, including 0 and -1, end up here and fade to black.
    default: return new FadeOutTransition(durationMs, Color(0, 0, 0, 255));
  }
}

void KRVWorldLoc::createEnterTransition(int type) { setEnterTransition(makeEnterTransition(type, enterTransitionTime_)); }

void KRVWorldLoc::createExitTransition(int type) { setLeaveTransition(makeExitTransition(type, exitTransitionTime_)); }

// ---- leaving ---------------------------------------------------------------------------

void KRVWorldLoc::onAppExit() {
  // Settles the same two temporary states as onLeaveFinished: items taken but not yet equipped,
  // and areas hidden for the length of an animation.
  commitPendingItems();
  restoreAnimationAreas();
}

void KRVWorldLoc::onLeaveFinished(int exitCode) {
  // Both calls must come before the save below. Otherwise an item whose panel is still open would
  // be missing from the saved game, and an area hidden for an animation would be saved as hidden.
  commitPendingItems();
  restoreAnimationAreas();
  Profile* profile = currentProfile();
  // The held item goes back before the profile is written, so the save does not record it as being
  // in the player's hand.
  if (Inventory* inventory = currentInventory()) inventory->returnHeldItem();
  if (profile) {
    // The scene is put into the restore point first, because the profile's save that follows is
    // what writes it out.
    if (profile->getRestorePoint()) profile->getRestorePoint()->saveLocation(this);
    profile->save();
  }
  JourneyManager* journey = JourneyManager::getSingleton();
  journey->unregisterLiveLocation(this);
  if (ambientSounds_) ambientSounds_->stopAll();

  // With any other exit code the scene is saved and unregistered, but the screen stack is left
  // alone.
  if (exitCode != EXIT_MAIN_MENU && exitCode != EXIT_THROUGH_AREA && exitCode != EXIT_GO_TO_LOCATION) return;

  // Everything the next screen needs is settled before the pop deletes this scene.
  GameState* next = nullptr;
  if (exitCode == EXIT_MAIN_MENU) {
    next = makeMainMenu();
  } else {
    // Set by goToLocation; for a travel through an area it is replaced below by the target of that
    // area.
    int target = travelTargetId_;
    AdventureLocation* location = nullptr;
    if (exitCode == EXIT_THROUGH_AREA) {
      ActionArea* area = getActionArea(lastAreaId_);
      KGE_ASSERT(area && "KRVWorldLoc::onLeaveFinished - no action area for the travel.");
      target = area ? area->getLocationId() : -1;
      location = nextLocation_;
      // Ownership passes to the local pointer. If the member kept it, the destructor run by the
      // pop would delete the very screen that is pushed next.
      nextLocation_ = nullptr;
      if (!location && target != kJourneyEndId) location = journey->createLocation(target);
    } else if (target != kJourneyEndId) {
      location = journey->createLocation(target);
    }
    if (target == kJourneyEndId) {
      // A location prepared by an earlier click may still be around and is not needed for the
      // outro; usually this is null.
      delete location;
      if (profile) {
        // The finished journey is removed after the save above, since a save that came later would
        // write the file again. The profile then starts over from its source save.
        profile->deleteFile();
        profile->resetToSourceSave();
      }
      next = makeOutroPlayer();
    } else if (!location) {
      // A target that cannot be created leads to the main menu, so the pop below still has a
      // successor to push.
      next = makeMainMenu();
    } else {
      // The next scene gets its saved state before it is pushed, so it is complete by the time it
      // becomes the current screen.
      if (profile && profile->getRestorePoint()) profile->getRestorePoint()->restoreLocation(location);
      // A location is not necessarily a screen, which is why the cast is checked; one that is not
      // is deleted here because nobody else would own it.
      next = dynamic_cast<GameState*>(location);
      if (!next) {
        delete location;
        next = makeMainMenu();
      }
    }
  }
  GameApp* app = g_app;
  // No member of this scene may be used after this call, which is why next is held in a local
  // variable.
  app->popScreen();
  if (next) app->pushScreen(next);
}

ScreenBase* KRVWorldLoc::makeMainMenu() { return new MainMenu(false); }

ScreenBase* KRVWorldLoc::makeOutroPlayer() { return new KRVVideoPlayer(kOutroVideoFile); }

void KRVWorldLoc::openOptionsMenu() { g_app->pushScreen(new OptionsMenu(true, this)); }

// Opening the journal reads every entry, so the button has nothing left to remind of.
void KRVWorldLoc::openJournalScreen() {
  if (gameGui_) gameGui_->stopJournalButtonPulse();
  JournalScreen::open();
}

// The launch flag is handed to the pop-up as it is made, so journalEntry has to set it before
// calling this; the same holds for showVideoPopUp.
void KRVWorldLoc::showJournalPopUp(int entryId) {
  addWidget(new JournalPopUp(this, entryId, journalLaunchPending_, resourceManager_));
  // The entry's message stays readable above the dimmed scene.
  if (messageWindow_) messageWindow_->bringToFront();
}

void KRVWorldLoc::showVideoPopUp(int videoId) {
  addWidget(new VideoPopUp(this, videoId, journalLaunchPending_, resourceManager_));
  playSound(this, "SFX_VIDEO_POPUP");
}

// The screen's textures come back by themselves; a playing video pop-up's texture and
// shader are its own.
void KRVWorldLoc::releaseGLResources() {
  AdventureScreenBase::releaseGLResources();
  for (Widget* widget : getWidgets()) {
    if (auto* popUp = dynamic_cast<VideoPopUp*>(widget)) popUp->releaseGLResources();
  }
}

void KRVWorldLoc::reloadGLResources() {
  AdventureScreenBase::reloadGLResources();
  for (Widget* widget : getWidgets()) {
    if (auto* popUp = dynamic_cast<VideoPopUp*>(widget)) popUp->reloadGLResources();
  }
}

// ---- interface -------------------------------------------------------------------------

void KRVWorldLoc::onButton(int buttonId, int event) {
  resetCursor();
  // Event 2 gives only the sound for the pointer passing over; event 1 is the one that acts, and
  // others just reset the cursor.
  if (event == 2) {
    playSound(this, "SFX_BTN_OVER");
    return;
  }
  if (event != 1) return;
  // Done before any button acts, so the player does not carry an item into the options or the
  // journal.
  if (Inventory* inventory = currentInventory()) inventory->returnHeldItem();
  playSound(this, "SFX_BTN_CLICK");
  switch (buttonId) {
    case GameGuiCreator::BUTTON_OPTIONS:
      openOptionsMenu();
      break;
    case GameGuiCreator::BUTTON_HELP:
      onChargedButtonUsed();
      break;
    case GameGuiCreator::BUTTON_JOURNAL:
      if (gameGui_) gameGui_->stopJournalButtonPulse();
      openJournalScreen();
      break;
    default:
      break;
  }
}

void KRVWorldLoc::onChargedButtonUsed() {
  showHelpWidget();
  // The charge starts again even if showHelpWidget found no help to show.
  if (gameGui_) gameGui_->restartCharge();
}

void KRVWorldLoc::onChargingFinished(int mode) {
  (void)mode;
  if (gameGui_) gameGui_->chargeFinished();
}

void KRVWorldLoc::onQuitToMainMenu() { leave(EXIT_MAIN_MENU, true); }

void KRVWorldLoc::onCarouselEntered() { resetCursor(); }

// ---- script steps ----------------------------------------------------------------------

void KRVWorldLoc::displayMessage(int messageId, const std::string& messageLabel, const std::string& messageCaption) {
  (void)messageId;
  (void)messageCaption;
  if (messageLabel.empty() || !messageWindow_) return;
  messageWindow_->showMessage(gameMessage(messageLabel));
}

void KRVWorldLoc::displayMessageDialog(int messageId, const std::string& messageLabel,
                                       const std::string& messageCaption) {
  (void)messageCaption;
  if (messageLabel.empty()) return;
  // The message id is reused as the id of the dialog.
  showMessageDialog(gameMessage(messageLabel), messageId);
}

void KRVWorldLoc::collectItem(int itemId) {
  for (ActiveElement* element : items_) {
    Item* item = dynamic_cast<Item*>(element);
    if (!item || item->getId() != itemId) continue;
    // A script step imitates a click: the item is switched off and hidden first, then its listener
    // is told, which for items of this scene leads through itemClicked to the reward panel. Only
    // the first item with the id is taken.
    item->setEnabled(false);
    item->setVisible(false);
    if (item->getItemListener()) item->getItemListener()->itemClicked(itemId);
    return;
  }
}

void KRVWorldLoc::giveRewardItem(int itemId, const std::string& texture) {
  // The item does not have to lie in the scene, so the script must bring the picture. An id of -1
  // or an empty texture gives no reward and no journal entry.
  if (itemId == -1 || texture.empty()) return;
  journalRuleForItem(itemId);
  showRewardItem(itemId, texture);
}

void KRVWorldLoc::goToLocation(int locationId) {
  // Unlike travel through an area, nothing is created yet; onLeaveFinished makes the location, so
  // an unknown id shows only there and ends in the main menu.
  travelTargetId_ = locationId;
  setSceneTransitionType(0);
  createExitTransition(0);
  leave(EXIT_GO_TO_LOCATION, true);
}

void KRVWorldLoc::setData(const std::string& key, const std::string& dataValue) {
  SetDataStep::applyToCurrentPlayer(key, dataValue);
}

void KRVWorldLoc::journalEntry(int entryId, bool showPopUp, bool lounchJournal, bool highlightJournalBtn,
                               bool showVideoPopUp) {
  Profile* profile = currentProfile();
  // True only when the entry is new to this player; it is false without a profile and for an entry
  // already known.
  const bool added = profile && profile->addJournalEntry(entryId);
  if (showPopUp || showVideoPopUp) {
    // A known entry still shows its pop-up but leaves the flags as they were, so repeating the
    // step asks for no new launch or pulse. For a new entry the wishes wait until the pop-up
    // closes.
    if (added) {
      journalLaunchPending_ = lounchJournal;
      journalPulsePending_ = highlightJournalBtn;
    }
    // When both pop-ups are asked for, the journal one wins.
    if (showPopUp) {
      showJournalPopUp(entryId);
    } else {
      // The parameter of the same name hides the method, so the call needs this->.
      this->showVideoPopUp(entryId);
    }
    return;
  }
  if (!added) return;
  // Without a pop-up there is nothing to wait for, so the request is carried out at once,
  // launching before pulsing.
  if (lounchJournal) {
    openJournalScreen();
  } else if (highlightJournalBtn) {
    pulseJournalButton();
  }
}

void KRVWorldLoc::playAnimation(int animationId, const std::string& animFileName, int layer, int x, int y,
                                int actionAreaToDisableId) {
  // An id of -1 means that no area is to be hidden while the animation plays.
  if (actionAreaToDisableId != -1) hideAreaDuringAnimation(animationId, actionAreaToDisableId);
  AdventureScreenBase::loadAnimation(animationId, path_ + animFileName);
  if (!animationPlayer_) return;  // reported by the load
  animationPlayer_->play(animationId, layer, x, y, this);
}

void KRVWorldLoc::playAnimationOnActiveElement(int animationId, int actionAreaToDisableId) {
  if (actionAreaToDisableId != -1) hideAreaDuringAnimation(animationId, actionAreaToDisableId);
  // The animation id is also the id of the element that plays it, which is how onAnimationFinished
  // finds the element again.
  ActiveElement* element = findElement(animationId);
  if (!element) return;
  if (auto* renderer = dynamic_cast<PlayAnimationRenderer*>(element->getRenderer())) renderer->playAnimation(this);
}

void KRVWorldLoc::onAnimationFinished(int animationId) {
  if (!animationPlayer_) {
    KGE_ASSERT(false && "Animation player is 0.");
  } else {
    // One notification serves animations loaded from a file and those of elements: the player
    // drops its entry, then an element with the same id is stopped if there is one. The hidden
    // area comes back last.
    forgetLoadedAnimation(animationId);
    animationPlayer_->removeAnimation(animationId, this);
  }
  if (ActiveElement* element = findElement(animationId)) {
    if (auto* renderer = dynamic_cast<AnimationRenderer*>(element->getRenderer())) renderer->stopAnimation(this);
  }
  showAreaAfterAnimation(animationId);
}

void KRVWorldLoc::playSfx(const std::string& name, int loopCount) { playSound(this, name, loopCount); }

void KRVWorldLoc::stopSfx(const std::string& name) { LazySFXManager::getSingleton()->fadeOut(name, 300); }

void KRVWorldLoc::displayDialog(int dialogId, const std::string& fileName) {
  auto* dialog = new DialogWidget(dialogId, this, fileName, resourceManager_);
  addWidget(dialog);
  dialog->start(DialogWidget::MODE_SHOW);
}

void KRVWorldLoc::onDialogFinished(const int& dialogId, const std::string& endMessage) {
  (void)dialogId;
  // The text is shown as it arrives, without a label lookup; an empty one means the dialog ends
  // silently.
  if (!endMessage.empty()) showMessageText(endMessage);
}

// ---- scene actions ---------------------------------------------------------------------

void KRVWorldLoc::runEnterConditions() { SceneBasics::runEnterConditions(actionList_, this); }

void KRVWorldLoc::itemClicked(int itemId) {
  for (ActiveElement* element : items_) {
    if (element->getId() != itemId) continue;
    if (Item* item = dynamic_cast<Item*>(element)) pickUpItem(item);
    return;
  }
}

void KRVWorldLoc::journalRuleForItem(int itemId) {
  Inventory* inventory = currentInventory();
  Profile* profile = currentProfile();
  if (!inventory || !profile) return;
  const int entryId = inventory->getItemAttributeAsInt(itemId, "journalEntryId");
  // An id of -1 means the item has no journal entry. The button pulses only when the entry is new,
  // so a second item with the same entry stays quiet.
  if (entryId != -1 && profile->addJournalEntry(entryId)) pulseJournalButton();
}

void KRVWorldLoc::pulseJournalButton() {
  if (gameGui_ && gameGui_->getJournalButton()) gameGui_->getJournalButton()->startPulse(kJournalPulseMode);
}

void KRVWorldLoc::pickUpItem(Item* item) {
  if (!item) return;
  const int itemId = item->getId();
  journalRuleForItem(itemId);
  Inventory* inventory = currentInventory();
  InventoryItem* entry = inventory ? inventory->getItem(itemId) : nullptr;
  // The panel opens even for an item the inventory does not know, then with an empty texture;
  // giveRewardItem refuses that case.
  showRewardItem(itemId, entry ? entry->attributes["rewardTexture"] : std::string());
}

void KRVWorldLoc::showRewardItem(int itemId, const std::string& texture) {
  // The panel tells onRewardItemTaken when it joins and onRewardWidgetClosed after its OK.
  addWidget(new RewardItemWidget(itemId, this, texture, resourceManager_));
}

void KRVWorldLoc::onRewardItemTaken(int itemId) {
  // Noted as soon as the panel joins, so a player who leaves before pressing OK still gets the
  // item through commitPendingItems.
  if (itemId != -1) pendingItemIds_.push_back(itemId);
  playSound(this, "SFX_ITEM_PICK_UP");
}

void KRVWorldLoc::onRewardWidgetClosed(int itemId) {
  InventoryWidgetCarousel* carousel = gameGui_ ? gameGui_->getInventoryCarousel() : nullptr;
  // Asks the bar to open, the counterpart of 202 in onMouseMove, and only if it is closed and at
  // rest.
  if (carousel && !carousel->isSliding() && !carousel->isExpanded()) carousel->slide(203);
  equipPendingItem(itemId);
}

void KRVWorldLoc::onItemEffectStarted(int itemId) {
  // An effect takes the same path as the reward panel: pending at the start, equipped at the end,
  // but without the pick-up sound.
  if (itemId != -1) pendingItemIds_.push_back(itemId);
}

void KRVWorldLoc::onItemEffectFinished(int itemId) { onRewardWidgetClosed(itemId); }

void KRVWorldLoc::equipPendingItem(int itemId) {
  if (itemId < 0) {
    KGE_ASSERT(false && "itemId value is less than zero.");
  } else if (Inventory* inventory = currentInventory()) {
    if (inventory->getItem(itemId)) inventory->setItemEquipped(itemId, true);
  }
  // The id leaves the list even if the item could not be equipped, and all its repeats go with it:
  // from {5, 7, 5}, id 5 leaves {7}.
  pendingItemIds_.erase(std::remove(pendingItemIds_.begin(), pendingItemIds_.end(), itemId), pendingItemIds_.end());
}

void KRVWorldLoc::saveCloseUps() {
  for (auto& entry : closeUps_) entry.second->saveToRestorePoint();
}

void KRVWorldLoc::commitPendingItems() {
  saveCloseUps();
  // The loop needs a copy because equipPendingItem erases from pendingItemIds_, which would
  // invalidate the iterators of a loop over the member itself.
  const std::vector<int> pending = pendingItemIds_;
  for (int itemId : pending) equipPendingItem(itemId);
  pendingItemIds_.clear();
}

void KRVWorldLoc::onJournalPopUpClosed(int entryId) {
  (void)entryId;
  // Only a closing journal pop-up sends the fire ball; a closing video pop-up passes false and
  // leaves it out.
  actOnJournalFlags(true);
}

void KRVWorldLoc::onJournalPopUpVideo(int videoId) { showVideoPopUp(videoId); }

void KRVWorldLoc::onJournalPopUpOpened(int entryId, int journalId) {
  (void)entryId;
  (void)journalId;
}

void KRVWorldLoc::onVideoPopUpClosed(int videoId) {
  (void)videoId;
  actOnJournalFlags(false);
}

void KRVWorldLoc::actOnJournalFlags(bool withFireBall) {
  // One call acts on one flag at most, launching before pulsing. The flag is cleared before it is
  // acted on, so the same request is not served twice.
  if (journalLaunchPending_) {
    journalLaunchPending_ = false;
    openJournalScreen();
  } else if (journalPulsePending_) {
    journalPulsePending_ = false;
    pulseJournalButton();
    playSound(this, "SFX_JOURNAL_ENTRY_ADDED");
    if (withFireBall) animateJournalEntryAdded();
  }
}

void KRVWorldLoc::animateJournalEntryAdded() {
  if (!fireBall_) fireBall_ = new SpellFireBall(30);
  EmitterParticle particle;
  particle.active = true;
  particle.age = 0;
  // Equals the delay of the timer below. The two should change together, or particles are cut off
  // early or the timer outlasts them.
  particle.lifetime = 2500;
  particle.alpha = 255;
  particle.color = Color(255, 255, 255, 255);
  particle.vx = 0.5f;
  particle.vy = 0.5f;
  particle.ax = 0.0f;
  particle.ay = 0.05f;
  particle.scale = 1.0f;
  fireBall_->spawnParticles(particle);
  fireBall_->setSpread(10, 10);
  const bool high = SceneBasics::highVariant();
  // Start and end are fixed for each variant: the high one flies from (1024, 700) to (291, 1414),
  // the other from (683, 350) to (300, 720), down and to the left in both.
  fireBall_->setStartPosition(high ? 1024 : 683, high ? 700 : 350);
  fireBall_->startFlight(high ? Point(291, 1414) : Point(300, 720));
  // An entry added during a flight replaces the running timer, so the new flight gets its full
  // 2500 ms.
  delete fireBallAction_;
  fireBallAction_ = new TinyActionSequence(false);
  // The sequence does nothing but wait; isFireBallFlying watches it to decide whether the fire
  // ball is updated and drawn.
  fireBallAction_->addAction(new TinyActionDelay(TinyDuration(2500)));
  fireBallAction_->start(nullptr, -1);
}

HelpWidget* KRVWorldLoc::helpWidgetFrom(const std::string& fileName) {
  // Built on first use and then kept, so the help button and the idle message share one widget.
  if (!helpWidget_) {
    helpWidget_ = new HelpWidget();
    helpWidget_->initHelpFromXml(fileName, resourceManager_);
    addWidget(helpWidget_);
  }
  return helpWidget_;
}

void KRVWorldLoc::showHelpWidget() {
  HelpWidget* help = helpWidgetFrom(PlayerProfiles::getSingleton()->getRoleFile("Help"));
  // A file that did not load chooses nothing, so no panel waits for a click.
  const bool shown = help->loadCurrentHelpFromXml(resourceManager_, true);
  help->setShown(shown);
  if (shown) help->fade(HelpWidget::MODE_OPEN);
}

void KRVWorldLoc::onPlayerIdle() { showIdleHelpMessage(); }

void KRVWorldLoc::showIdleHelpMessage() {
  HelpWidget* help = helpWidgetFrom(kIdleHelpFile);
  // Idle help appears as text in the message window; the help panel itself is not opened.
  showMessageText(help->getCurrentHelpText(resourceManager_));
}

void KRVWorldLoc::showMessageText(const std::string& text) {
  if (!messageWindow_) return;
  messageWindow_->showMessage(text);
  resetCursor();
}

void KRVWorldLoc::showMessageDialog(const std::string& text, int dialogId) {
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  MessageDialogSimple::Description description;
  description.openAnimation = "Content/Animations/UniversalDialog/DialogStart.xml";
  description.closeAnimation = "Content/Animations/UniversalDialog/DialogClose.xml";
  description.message = text;
  description.messageFont = g_FONT_TIMES_16;
  description.buttonFont = g_FONT_TIMES_16;
  // Centres a dialog of 556 by 297. On a screen of 1366 by 768 it lies at (405, 235), the 235.5
  // being cut to 235, and the button at (902, 263).
  description.dialogX = static_cast<int>((config->getWidth() - 556) * 0.5);
  description.dialogY = static_cast<int>((config->getHeight() - 297) * 0.5);
  // These values carry no dialog position, unlike those of the button. The text ends at 54 + 452 =
  // 506 of 556 across and at 42 + 215 = 257 of 297 down.
  description.messageRectX = 54;
  description.messageRectY = 42;
  description.messageRectLayer = 0;
  description.messageRectWidth = 452;
  description.messageRectHeight = 215;
  description.messageAlignment = 2;
  description.buttonX = description.dialogX + 497;
  description.buttonY = description.dialogY + 28;
  description.buttonNormal = g_WORLD_BTN_X_N;
  description.buttonOver = g_WORLD_BTN_X_O;
  // An alpha of 0 leaves the scene behind the dialog undimmed.
  description.dimColor = Color(0, 0, 0, 0);
  addWidget(new MessageDialogSimple(description, this, dialogId));
}

ActiveElement* KRVWorldLoc::findElement(int elementId) const {
  for (ActiveElement* element : elements_) {
    if (element->getId() == elementId) return element;
  }
  // Script ids may name elements this scene does not have, so callers check for null.
  return nullptr;
}

void KRVWorldLoc::hideAreaDuringAnimation(int animationId, int areaId) {
  // Remembers which area belongs to the animation, so that its end, or leaving the scene, can
  // bring the area back.
  animationAreas_.insert(std::make_pair(animationId, areaId));
  ActionArea* area = getActionArea(areaId);
  if (area && area->isEnabled()) {
    area->setEnabled(false);
    area->setVisible(false);
  }
}

void KRVWorldLoc::showAreaAfterAnimation(int animationId) {
  auto entry = animationAreas_.find(animationId);
  if (entry == animationAreas_.end()) return;
  if (ActionArea* area = getActionArea(entry->second)) {
    area->setEnabled(true);
    area->setVisible(true);
  }
  // Erased last, because the iterator and the area id it holds are invalid afterwards.
  animationAreas_.erase(entry);
}

void KRVWorldLoc::restoreAnimationAreas() {
  // Animations still running when the scene is left will not report their end in time, so their
  // areas are brought back here in one go.
  for (const auto& entry : animationAreas_) {
    if (ActionArea* area = getActionArea(entry.second)) {
      area->setEnabled(true);
      area->setVisible(true);
    }
  }
  animationAreas_.clear();
}

void KRVWorldLoc::startFish(const std::vector<int>& fishIds, const std::vector<int>& rightward) {
  for (int fishId : fishIds) {
    ActiveElement* element = findElement(fishId);
    // Ids without an element, or whose renderer is not a fish, are skipped, so one wrong id does
    // not stop the others.
    if (!element) continue;
    auto* fish = dynamic_cast<FishRenderer*>(element->getRenderer());
    if (!fish) continue;
    // Fish named in the second list get direction 1 and the rest 0: with {30098, 30122}, fish
    // 30098 starts with 1 and 30097 with 0.
    const bool right = std::find(rightward.begin(), rightward.end(), fishId) != rightward.end();
    fish->startSwim(right ? 1 : 0);
  }
}
