/*
 * Takes a mini-game screen from entry through play to exit, leaving the board itself to derived
 * classes. init builds the interface, onEnterFinished opens the tutorial or restarts the charge,
 * and the exits pass through exitWithCode to onLeaveFinished, which saves the profile and chooses
 * the next screen. entered_ and pendingExitCode_ hold back an exit requested too early. Winning is
 * recorded separately by markDone, which has to run before the leave ends so that the save
 * includes it. save and load form the head of a record to which derived classes add their own
 * data.
 */
#include "MiniGames/MiniGameBase.h"

#include <sstream>

#include <tinyxml.h>

#include "Assert.h"
#include "XmlUtils.h"
#include "GLTexture.h"
#include "Buffer.h"
#include "DataContainer.h"
#include "FadeInTransition.h"
#include "FadeOutTransition.h"
#include "FileUtils.h"
#include "Font.h"
#include "Graphics.h"
#include "Inventory/HeldItemSlot.h"
#include "Journal/JournalScreen.h"
#include "Inventory/Inventory.h"
#include "LabelManager.h"
#include "LazySFXManager.h"
#include "Logic/JourneyManager.h"
#include "Logic/RestorePoint.h"
#include "Menus/JourneyLocationLauncher.h"
#include "Menus/MainMenu.h"
#include "Menus/OptionsMenu.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "System/CursorChanger.h"
#include "System/GameGuiCreator.h"
#include "System/MusicContainer.h"
#include "System/ResourceHandles.h"
#include "System/ResourceLists.h"
#include "Texture.h"
#include "Widgets/Button.h"
#include "Widgets/ChargingWidget.h"
#include "Widgets/MessageDialogSimple.h"

namespace {

const Color kOpaqueBlack(0, 0, 0, 255);
const Color kOpaqueWhite(255, 255, 255, 255);
const Color kMessageColor(100, 240, 100, 240);

// The tutorial box: 556 x 297 with its origin at (402, 250); the rest is relative to it.
const int kDialogX = 402;
const int kDialogY = 250;
const int kDialogWidth = 556;
const int kDialogHeight = 297;
const int kTitleY = 86;
const int kMessageRectX = 40;
const int kMessageRectY = 19;
const int kMessageRectWidth = 440;
const int kMessageRectHeight = 257;
const int kMessageCentred = 2;
const int kButtonX = 582;
const int kButtonY = 470;

Profile* currentProfile() { return PlayerProfiles::getSingleton()->getCurrentProfile(); }

// Null when there is no current profile, so callers have to check before using it.
Inventory* currentInventory() {
  Profile* profile = currentProfile();
  return profile ? profile->getInventory() : nullptr;
}

void returnHeldItem() {
  if (Inventory* inventory = currentInventory()) inventory->returnHeldItem();
}

}  // namespace

// Both names start out equal. load may replace fileName_ with a saved name, while journeyFileName_
// stays as the one to fall back on.
MiniGameBase::MiniGameBase(int locationId, const std::string& fileName)
    : ScreenBase(""), AdventureLocation(locationId), fileName_(fileName), journeyFileName_(fileName) {
  locationKind_ = KIND_MINI_GAME;
}

MiniGameBase::~MiniGameBase() {
  LazySFXManager::getSingleton()->release(this);
  delete gui_;
}

void MiniGameBase::loadResources() { registerMiniGameResources(getResourceManager()); }

void MiniGameBase::init() {
  setEnterTransition(new FadeInTransition(kFadeMs, kOpaqueBlack));
  setLeaveTransition(new FadeOutTransition(kFadeMs, kOpaqueBlack));
  // A repeated init replaces the earlier creator instead of leaking it.
  delete gui_;
  gui_ = new GameGuiCreator();
  if (g_gameApp && isHighVariant(g_gameApp->getConfigurationVariant())) {
    gui_->createGameGuiHigh(this, KIND_MINI_GAME, this, this);
  } else {
    gui_->createGameGui(this, KIND_MINI_GAME, this, this);
  }
  MusicContainer::getSingleton()->playForPlace(id_);
}

void MiniGameBase::disableSkipAndCharge() {
  if (gui_) gui_->restartCharge();
}

void MiniGameBase::onEnterFinished() {
  // Must be set before the pending exit is handled below, because exitWithCode would otherwise
  // just store the code again.
  entered_ = true;
  if (!tutorialShown_) {
    // On a first visit the charge is not restarted here; that waits until onMessageDialogClosed
    // reports the tutorial closed.
    showTutorial();
  } else {
    disableSkipAndCharge();
  }
  JourneyManager::getSingleton()->registerLiveLocation(this);
  if (Profile* profile = currentProfile()) profile->setCurrentLocationId(id_);
  // An exit asked for while the screen was still entering (a broken file found during the
  // load) would be lost to the running transition: act on it now.
  if (pendingExitCode_ != -1) {
    const int code = pendingExitCode_;
    // Cleared before use, so a stored code is acted on once.
    pendingExitCode_ = -1;
    exitWithCode(code);
  }
}

void MiniGameBase::exitWithCode(int code) {
  if (!entered_) {
    // The first early request wins: if loading asks for kExitSolved and init asks again, the
    // second is dropped. After entry, requests are likewise ignored once the screen is leaving.
    if (pendingExitCode_ == -1) pendingExitCode_ = code;
    return;
  }
  if (getPhase() == PHASE_LEAVING) return;
  leave(code, true);
}

void MiniGameBase::showTutorial() {
  std::ostringstream key;
  // Location 3006, for example, looks up the label "PZL_3006_TUTORIAL". Without a label manager no
  // dialog opens.
  key << "PZL_" << id_ << "_TUTORIAL";
  LabelManager* labels = g_gameApp ? g_gameApp->getGameMessages() : nullptr;
  if (!labels) return;
  showDialog(labels->getLabel(key.str()), labels->getLabel("TUTORIAL"));
}

void MiniGameBase::showDialog(const std::string& message, const std::string& title) {
  MessageDialogSimple::Description description;
  description.openAnimation = "Content/Animations/YesNoDialog/QuitStart.xml";
  description.closeAnimation = "Content/Animations/YesNoDialog/QuitClose.xml";
  description.message = message;
  description.title = title;
  LabelManager* labels = g_gameApp ? g_gameApp->getGameMessages() : nullptr;
  description.buttonCaption = labels ? labels->getLabel("OK") : "OK";
  Font* font = g_FONT_CENT_SCHOOL;
  description.messageFont = font;
  description.titleFont = font;
  description.buttonFont = font;
  description.dialogX = kDialogX;
  description.dialogY = kDialogY;
  description.dialogWidth = kDialogWidth;
  description.dialogHeight = kDialogHeight;
  const int titleWidth = font ? font->getTextWidth(title) : 0;
  // Centres the title in the box and then shifts it 10 to the left. A title 156 wide gives (556 -
  // 156) / 2 - 10 = 190; one wider than the box gives a negative x.
  description.titleX = (kDialogWidth - titleWidth) / 2 - 10;
  description.titleY = kTitleY;
  description.titleColor = kOpaqueWhite;
  description.messageRectX = kMessageRectX;
  description.messageRectY = kMessageRectY;
  description.messageRectLayer = 0;
  description.messageRectWidth = kMessageRectWidth;
  description.messageRectHeight = kMessageRectHeight;
  description.messageAlignment = kMessageCentred;
  description.messageColor = kMessageColor;
  description.buttonX = kButtonX;
  description.buttonY = kButtonY;
  description.buttonNormal = g_MG_BASE_BTN_SKIP_N;
  description.buttonOver = g_MG_BASE_BTN_SKIP_O;
  // Every dialog opened through this method carries the tutorial id, whatever its text, so closing
  // it counts as having seen the tutorial.
  addWidget(new MessageDialogSimple(description, this, kTutorialDialogId));
}

void MiniGameBase::onMessageDialogClosed(int dialogId, int result) {
  (void)result;
  if (dialogId != kTutorialDialogId) {
    KGE_ASSERT(false && "ERROR: MiniGaneBase - Undefined exit dialogID!!!");
    return;
  }
  // The help button can reopen the tutorial later; returning here keeps such a closing from
  // restarting the charge.
  if (tutorialShown_) return;
  tutorialShown_ = true;
  disableSkipAndCharge();
}

// The returned root belongs to the caller's document, so the document must outlive every use of
// the root and its attributes.
TiXmlElement* MiniGameBase::openGameFile(TiXmlDocument& document, const std::string& file) {
  if (!XmlUtils::loadDocument(document, file, TIXML_ENCODING_LEGACY)) {
    KGE_ASSERT(false && "ERROR: Game config file not loaded.");
    return nullptr;
  }
  TiXmlElement* root = document.RootElement();
  if (!root || std::string(root->Value()) != "Game") {
    KGE_ASSERT(false && "ERROR: xml element \"Game\" not defined.");
    return nullptr;
  }
  const char* label = root->Attribute("labelDataContainer");
  // An empty name is allowed and turns markDone into a no-op for this game.
  labelDataContainer_ = label ? label : "";
  return root;
}

Texture* MiniGameBase::gameTexture(const TiXmlElement* root, const char* attribute) {
  const char* imagePath = root->Attribute("imagePath");
  const char* name = root->Attribute(attribute);
  if (!name || !*name) return nullptr;
  // Path and name are joined as they stand, with no separator added, so imagePath has to end in
  // its own slash: "a/" and "b.png" give "a/b.png".
  return GLTexture::getShared(std::string(imagePath ? imagePath : "") + name, getResourceManager());
}

// Changes the profile in memory only; onLeaveFinished or onAppExit writes it out. openGameFile
// must have run first, since it supplies the variable's name.
void MiniGameBase::markDone() {
  Profile* profile = currentProfile();
  if (profile && profile->getDataContainer() && !labelDataContainer_.empty()) {
    profile->getDataContainer()->setBool(labelDataContainer_, true);
  }
}

void MiniGameBase::onButton(int buttonId, int event) {
  CursorChanger* cursors = CursorChanger::ofGame();
  if (cursors) cursors->setHoverCursor(nullptr);
  LazySFXManager* sounds = LazySFXManager::getSingleton();
  if (event == kge::ButtonListener::ENTERED) {
    sounds->play(this, "SFX_BTN_OVER", 0, 0);
    return;
  }
  if (event != kge::ButtonListener::RELEASED) return;
  // The held item goes back before any button acts, so it is not still held when another screen
  // opens or this one leaves.
  returnHeldItem();
  sounds->play(this, "SFX_BTN_CLICK", 0, 0);
  switch (buttonId) {
    case GameGuiCreator::BUTTON_OPTIONS:
      if (g_gameApp) g_gameApp->pushScreen(new OptionsMenu(true, this));
      break;
    case GameGuiCreator::BUTTON_HELP:
      showTutorial();
      break;
    case GameGuiCreator::BUTTON_JOURNAL:
      if (gui_) gui_->stopJournalButtonPulse();
      openJournalScreen();
      break;
    case GameGuiCreator::BUTTON_SKIP:
      // The same two steps as in onChargedButtonUsed. If both handlers run, the second sets the
      // same variable again, and its exit is dropped once the screen is leaving.
      markDone();
      exitWithCode(kExitSolved);
      break;
    default:
      break;
  }
}

void MiniGameBase::onChargingFinished(int mode) {
  (void)mode;
  if (gui_) gui_->chargeFinished();
}

void MiniGameBase::onChargedButtonUsed() {
  markDone();
  exitWithCode(kExitSolved);
}

// There is no markDone here, so quitting to the menu does not count as solving the puzzle.
void MiniGameBase::onQuitToMainMenu() { exitWithCode(kExitMainMenu); }

void MiniGameBase::renderOverWidgets(Graphics* graphics) {
  Inventory* inventory = currentInventory();
  if (!inventory || !g_gameApp) return;
  const HeldItemSlot* slot = inventory->getHeldSlot();
  if (!slot || !slot->item || !slot->picture) return;
  const Point pointer = g_gameApp->getMousePosition();
  // The offsets shift the picture from the pointer: pointer (300, 200) with offsets (-16, -16)
  // draws at (284, 184).
  graphics->drawTexture(pointer.x + slot->offsetX, pointer.y + slot->offsetY, slot->picture, kOpaqueWhite);
}

void MiniGameBase::onMouseUp(MouseEvent* event) {
  (void)event;
  returnHeldItem();
  CursorChanger::changeGameCursor(0);
}

void MiniGameBase::onAppExit() {
  Profile* profile = currentProfile();
  if (!profile) return;
  // The location goes into the restore point before the profile is saved; in the reverse order the
  // saved profile would lack the latest state.
  if (profile->getRestorePoint()) profile->getRestorePoint()->saveLocation(this);
  profile->save();
}

void MiniGameBase::onLeaveFinished(int exitCode) {
  JourneyManager* journey = JourneyManager::getSingleton();
  journey->unregisterLiveLocation(this);
  returnHeldItem();
  CursorChanger::changeGameCursor(0);
  Profile* profile = currentProfile();
  // Saving comes before the check for g_gameApp, so progress is kept even when there is no
  // application object to switch screens.
  if (profile) {
    if (profile->getRestorePoint()) profile->getRestorePoint()->saveLocation(this);
    profile->save();
  }
  if (!g_gameApp) return;
  // Both codes take the same way back; whether the puzzle counts as done was settled earlier by
  // markDone.
  if (exitCode == kExitSolved || exitCode == kExitOutside) {
    g_gameApp->popScreen();
    if (JourneyLocationLauncher::show(cameFromLocationId_, profile) != JourneyLocationLauncher::SHOWN) {
      // When the previous location cannot be shown, the main menu takes its place, since this
      // screen has already been popped.
      g_gameApp->pushScreen(new MainMenu(false));
    }
    return;
  }
  // A code other than the three handled here changes no screen, so a new exit code needs its own
  // branch.
  if (exitCode == kExitMainMenu) {
    g_gameApp->popScreen();
    g_gameApp->pushScreen(new MainMenu(false));
  }
}

// load reads these fields in the same order. A derived class calls this first and then appends its
// own fields, as MgSwapElements does.
void MiniGameBase::save(Buffer& buffer) {
  buffer.writeBool(tutorialShown_);
  buffer.writeString(fileName_);
}

void MiniGameBase::load(Buffer& buffer) {
  // Reset on each load so that an earlier rejection does not make a derived class skip a good
  // record.
  savedStateRejected_ = false;
  tutorialShown_ = buffer.readBool();
  const std::string savedFile = buffer.readString();
  // The record comes from a file on disk: a name that names no readable game file would
  // leave the puzzle without a board, so the journey's own file is used and the rest of
  // the record is not trusted.
  if (buffer.hasUnderrun() || savedFile.empty() || !FileUtils::isRegularFile(savedFile)) {
    KGE_ASSERT(false && "WARNING: MiniGameBase - saved state does not name a game file; the puzzle starts afresh.");
    tutorialShown_ = false;
    // After a rejection the read position cannot be relied on, so a derived load has to check
    // savedStateRejected_ before reading any further, yet still build its board from this file.
    fileName_ = journeyFileName_;
    savedStateRejected_ = true;
    return;
  }
  fileName_ = savedFile;
}

void openJournalScreen() { JournalScreen::open(); }
