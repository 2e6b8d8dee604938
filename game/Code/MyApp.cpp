/*
 * Brings the game up, keeps it in step with the window and shuts it down. The constructor loads
 * configuration and the save file, each step feeding later ones; init then checks the save
 * version, opens the window and starts the logo clips, after which showFirstScreen pushes the
 * first game screen. While the game runs, the hooks for focus, display mode and quitting work on
 * shared state: the entries of saveGame_, the remembered pause screen and the window services. The
 * saved entries are the source for volumes and full screen, so the hooks read from them or write
 * to them.
 */
#include "MyApp.h"

#include <SDL/SDL_image.h>

#include <cstdlib>
#include <ctime>
#include <sstream>

#include "ApplicationConfig.h"
#include "Assert.h"
#include "ConfigFile.h"
#include "FileSaveGame.h"
#include "FileUtils.h"
#include "GameState.h"
#include "GenericEntry.h"
#include "Inventory/Inventory.h"
#include "LabelManager.h"
#include "LazySFXManager.h"
#include "Log.h"
#include "Logic/JourneyManager.h"
#include "Logic/RestorePoint.h"
#include "Menus/MainMenu.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "Screens/GlobalGamePauseScreen.h"
#include "Screens/KRVVideoPlayer.h"
#include "Screens/QuitDialogScreen.h"
#include "SoundSystem.h"
#include "StringUtils.h"
#include "System/CursorChanger.h"
#include "System/GeneratorRegistration.h"
#include "System/KeyboardHookLibrary.h"
#include "System/LocalizedFileName.h"
#include "System/MusicContainer.h"
#include "System/ResourceLists.h"
#include "System/WindowServicesX11.h"
#include "VideoClips/LogoSequenceManager.h"

MyApp* g_gameApp = nullptr;

// The class gives the value; this definition gives the constant storage, which is needed wherever
// it is bound to a reference.
const int MyApp::kBuildNumber;

namespace {

const char* const kSystemInfoFile = "Content/Config/SystemInfo.xml";
const char* const kWindowIconFile = "Content/Icon/Icon_PC.png";
const char* const kSfxFile = "Content/Config/Sfx.xml";
const char* const kMusicFile = "Content/Config/AmbientMusic.xml";

// Below this the window is never made.
const int kMinimumWidth = 1024;
const int kMinimumHeight = 768;
// Modes within this much of the display's aspect are candidates.
const float kAspectTolerance = 0.07f;

}  // namespace

MyApp::MyApp() {
  // Set before the other steps so that code they run can already reach the application.
  g_gameApp = this;
  initSDL();
  setSystemInfo(new SystemInfo(kSystemInfoFile));
  // The file name contains the platform name, so the system information has to be loaded first.
  gameParameters_ = new ConfigFile("Content/Config/" + systemInfo_->getPlatformName() + "_GameParameters.cfg", true,
                                   "=", "#", "EndConfigFile");
  // getConfigValue looks roles up by this variant. It must be set before the first lookup below,
  // which would otherwise use "default".
  configurationVariant_ = systemInfo_->getConfigurationAlias();
  ApplicationConfig::getSingleton()->loadFromFile(getConfigValue("ApplicationConfig"));
  loadLabels();
  setName(ApplicationConfig::getSingleton()->getWindowCaption());
  windowServices_ = new WindowServicesX11(KeyboardHookLibrary::besideExecutable());
  windowServices_->loadKeyboardHook();
  JourneyManager::getSingleton()->loadFromXml(getConfigValue("JourneyManager"));
  GeneratorRegistration::registerLocationGenerators();
  GeneratorRegistration::registerElementGenerators();
  GeneratorRegistration::registerRendererGenerators();
  // Needs the application configuration loaded above for the folder and file name.
  createSaveGame();
}

MyApp::~MyApp() {
  LazySFXManager::destroySingleton();
  // Clearing the pointer as well makes a later resetCursor take the path that works without the
  // changer.
  delete cursorChanger_;
  cursorChanger_ = nullptr;
  // Popping deletes each screen; a remembered pause screen is one of them. The screen
  // below is not told it is uncovered: a main menu without players would open the next
  // menu every time, and the stack would never empty.
  pauseScreen_ = nullptr;
  while (GameState* top = topScreen()) {
    popScreenIf(top);
    top->onPopped(this);
  }
  // Runs while the parameters and window services still exist, because code run by these deletions
  // can reach both through g_gameApp, which is cleared last.
  flushDeleteQueue();
  delete gameParameters_;
  gameParameters_ = nullptr;
  windowServices_->uninstallKeyboardHook();
  delete windowServices_;
  windowServices_ = nullptr;
  // The profile list is a singleton that outlives the save file.
  if (saveGame_) saveGame_->takeEntry("PLAYER_PROFILES");
  ApplicationConfig::destroySingleton();
  if (g_gameApp == this) g_gameApp = nullptr;
}

void MyApp::loadLabels() {
  ApplicationConfig* config = ApplicationConfig::getSingleton();
  LabelManager* labels = getGameMessages();
  if (labels) labels->load(localizedFileName(config->getLabelsFileName(), config->getActiveLanguage()));
}

// ---- configuration --------------------------------------------------------------------

std::string MyApp::getConfigValue(const std::string& key) const {
  return getConfigValue(*gameParameters_, configurationVariant_, key);
}

std::string MyApp::getConfigValue(const ConfigFile& parameters, const std::string& variant, const std::string& key) {
  return parameters.getVariantValue(key, variant);
}

std::string MyApp::getVersionString() {
  std::ostringstream version;
  // Gives "130528". The middle part is text because the number 05 would print as 5. The digits
  // must match kBuildNumber: createSaveGame stores this value in a new settings file, and
  // checkSaveVersion would otherwise take that file for another build's.
  version << 13 << "05" << 28;
  return version.str();
}

Resolution MyApp::chooseWindowResolution(float displayAspect) const {
  ApplicationConfig* config = ApplicationConfig::getSingleton();
  return chooseWindowResolution(systemInfo_ ? systemInfo_->getModes() : std::vector<Resolution>(), displayAspect,
                                config->getWidth(), config->getHeight());
}

Resolution MyApp::chooseWindowResolution(const std::vector<Resolution>& modes, float displayAspect,
                                         int configuredWidth, int configuredHeight) {
  Resolution chosen(0, 0);
  // Runs from the back of the list. A mode replaces the choice only when neither side is smaller,
  // so of two equal sizes the one nearer the front wins. For an aspect of 1.6 and a configured
  // 1280 x 1024, 1440 x 900 is too wide, 1280 x 720 differs by about 0.18 and is skipped, and 1280
  // x 800 is taken.
  for (auto it = modes.rbegin(); it != modes.rend(); ++it) {
    const float difference = it->aspect - displayAspect;
    if (difference >= kAspectTolerance || difference <= -kAspectTolerance) continue;
    if (it->width <= configuredWidth && it->height <= configuredHeight && it->width >= chosen.width &&
        it->height >= chosen.height) {
      chosen = *it;
    }
  }
  // One short side is enough to reject the choice: 1280 x 720 fails on its height and becomes 1024
  // x 768, even though that has another aspect. The same happens when no mode matched and the
  // choice is still 0 x 0.
  if (chosen.width < kMinimumWidth || chosen.height < kMinimumHeight) return Resolution(kMinimumWidth, kMinimumHeight);
  return chosen;
}

// ---- the application save file --------------------------------------------------------

void MyApp::createSaveGame() {
  ApplicationConfig* config = ApplicationConfig::getSingleton();
  saveDirectory_ = FileUtils::getAppDataFolder() + "/" + config->getSaveGameFolder() + "/";
  FileUtils::createDirectories(saveDirectory_);
  auto* saveGame = new FileSaveGame(saveDirectory_ + config->getSaveGameFileName(), this);
  // The values given to the entries here are the defaults; a successful load puts the stored ones
  // in their place.
  saveGame->addEntry("VERSION_NUMBER", new GenericEntry<int>(StringUtils::toInt(getVersionString().c_str(), -1)));
  saveGame->addEntry("SOUND_VOLUME", new GenericEntry<int>(50));
  saveGame->addEntry("MUSIC_VOLUME", new GenericEntry<int>(50));
  saveGame->addEntry("FULL_SCREEN", new GenericEntry<char>(1));
  saveGame->addEntry("USE_CUSTOM_CURSOR", new GenericEntry<char>(0));
  PlayerProfiles* profiles = PlayerProfiles::getSingleton();
  // Comes before the load below, because profiles get their folder and role files through these
  // services.
  profiles->setServices(this);
  saveGame->addEntry("PLAYER_PROFILES", profiles);
  KGE_ASSERT(saveGame_ == 0);
  setSaveGame(saveGame);
  KGE_ASSERT(saveGame_ != 0);
  // When nothing could be loaded, the file is written at once from the entries as they stand.
  if (!saveGame_->load()) saveGame_->save();
}

// Works on the number createSaveGame has loaded, so it has to run after it.
void MyApp::checkSaveVersion() {
  if (!saveGame_) return;
  auto* version = dynamic_cast<GenericEntry<int>*>(saveGame_->getEntry("VERSION_NUMBER"));
  if (!version || version->getValue() == kBuildNumber) return;
  Log().info() << "The settings file comes from build " << version->getValue() << ": the profile files start anew";
  PlayerProfiles::getSingleton()->deleteAllProfileFiles();
  // The new number is stored and saved at once; otherwise the next start would find the old one
  // and remove the profile files again.
  version->setValue(kBuildNumber);
  saveGame_->save();
}

// The cast gives null for an entry of another type as well as for a null entry, and both lead to
// the fallback. Asking here for FULL_SCREEN, which holds a char, would therefore return the
// fallback; savedFlag is the reader for those.
int MyApp::savedInt(const std::string& entryName, int fallback) const {
  auto* entry = saveGame_ ? dynamic_cast<GenericEntry<int>*>(saveGame_->getEntry(entryName)) : nullptr;
  return entry ? entry->getValue() : fallback;
}

char MyApp::savedFlag(const std::string& entryName, char fallback) const {
  auto* entry = saveGame_ ? dynamic_cast<GenericEntry<char>*>(saveGame_->getEntry(entryName)) : nullptr;
  return entry ? entry->getValue() : fallback;
}

// ---- start-up -------------------------------------------------------------------------

void MyApp::loadWindowIcon() {
  // Frees the previous surface so that repeated calls do not leak. If loading fails, windowIcon_
  // is left null and start-up goes on.
  if (windowIcon_) SDL_FreeSurface(windowIcon_);
  windowIcon_ = IMG_Load(kWindowIconFile);
  if (!windowIcon_) Log().warning() << "No window icon: " << kWindowIconFile;
}

void MyApp::init() {
  checkSaveVersion();
  loadWindowIcon();
  ApplicationConfig* config = ApplicationConfig::getSingleton();
  const int configuredWidth = config->getWidth();
  const int configuredHeight = config->getHeight();
  const int bitDepth = config->getBitDepth();
  // Kept in a local because afterVideoModeChange overwrites the entry with the mode just set; a
  // change before setFullscreen below would replace the player's choice.
  const bool fullscreen = savedFlag("FULL_SCREEN", 1) != 0;
  const Resolution window = chooseWindowResolution(systemInfo_->getModeAspect());
  setWindowParameters(window.width, window.height, false);
  initAudio();
  initVideoMode(bitDepth);
  systemInfo_->setCurrentResolution(Resolution(configuredWidth, configuredHeight));
  setupProjection();
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  setFullscreen(fullscreen);
  if (isHighVariant(configurationVariant_)) {
    registerGlobalResourcesHigh(resourceManager_);
  } else {
    registerGlobalResources(resourceManager_);
  }
  if (!fullscreen) windowServices_->enableMaximizeBox();
  windowServices_->installWindowHook(this);
  cursorChanger_ = new CursorChanger();
  // Has to follow the creation of the changer, or resetCursor would take its early path.
  resetCursor();
  // Without a sound system the volumes, effects and music lists are all left unloaded, and the
  // game runs silent.
  if (soundSystem_) {
    soundSystem_->setMusicVolume(savedInt("MUSIC_VOLUME", 50));
    soundSystem_->setChannelVolume(-1, savedInt("SOUND_VOLUME", 50));
    LazySFXManager::getSingleton()->load(kSfxFile);
    MusicContainer::getSingleton()->loadFromXml(kMusicFile);
  }
  // Truncated toward zero; negative when the window is smaller than the game area.
  config->setOffsetX(static_cast<int>((width_ - configuredWidth) * 0.5));
  // A height of 1024 with 768 configured gives 128; one pixel less than configured gives -0.5,
  // which becomes 0. The sizes are final only after setFullscreen, so this cannot move above it.
  config->setOffsetY(static_cast<int>((height_ - configuredHeight) * 0.5));
  registerVideoClipGenerators();
}

void MyApp::registerVideoClipGenerators() {
  // Deletes itself after its last clip and then asks for the first screen.
  auto* sequence = new kge::LogoSequenceManager(100.0f);
  GeneratorRegistration::registerClipCreators(*sequence);
  // The creators must be registered before the first clip is asked for. No pointer to the sequence
  // is kept, since it ends its own life.
  sequence->playNext();
}

void MyApp::showFirstScreen() {
  // A first start has no player yet: the intro, then the main menu asks for a name.
  if (PlayerProfiles::getSingleton()->getProfileCount() == 0) {
    pushScreen(new KRVVideoPlayer("Content/Config/IntroVideo.xml"));
  } else {
    pushScreen(new MainMenu(false));
  }
}

// ---- cursor ---------------------------------------------------------------------------

void MyApp::setUseCustomCursor(bool useCustom) {
  useCustomCursor_ = useCustom;
  resetCursor();
}

void MyApp::resetCursor() {
  if (cursorChanger_) {
    // useCustomCursor_ is not read on this path; it decides only below.
    cursorChanger_->changeCursor(0);
    return;
  }
  // Before the cursors exist.
  if (useCustomCursor_) {
    ApplicationConfig::getSingleton()->setCursor(0);
  } else {
    setCursor(nullptr);
  }
}

// ---- quitting -------------------------------------------------------------------------

bool MyApp::canQuit() {
  // The dialog raises the flag itself, so a second request while it is up does not stack another
  // one.
  if (!quitDialogShown_) pushScreen(new QuitDialogScreen(this));
  return false;
}

void MyApp::onQuit() {
  resetCursor();
  // Comes before the save, because saving the PLAYER_PROFILES entry also writes the current
  // profile's file, which should follow the latest locations.
  storeLocationRestorePoints();
  KGE_ASSERT(saveGame_ != 0);
  if (saveGame_) saveGame_->save();
}

void MyApp::storeLocationRestorePoints() {
  Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  if (!profile) return;
  // An item still in the player's hand goes back first, even when there is no restore point to
  // fill.
  if (profile->getInventory()) profile->getInventory()->returnHeldItem();
  RestorePoint* restorePoint = profile->getRestorePoint();
  if (!restorePoint) return;
  // A location without a buffer there is skipped by the restore point.
  for (AdventureLocation* location : JourneyManager::getSingleton()->getLiveLocations()) {
    restorePoint->saveLocation(location);
  }
}

// ---- focus and display mode -----------------------------------------------------------

void MyApp::removePauseScreen() {
  if (!pauseScreen_) return;
  GlobalGamePauseScreen* pause = pauseScreen_;
  // Cleared before the removal, so that anything the removal calls finds no remembered screen and
  // cannot remove it twice.
  pauseScreen_ = nullptr;
  // By identity: a quit dialog pushed in the same frame stays where it is.
  removeScreen(pause);
}

void MyApp::onFocusLost() {
  if (!soundSystem_) return;
  soundSystem_->setMusicVolume(0);
  soundSystem_->setChannelVolume(-1, 0);
  // Two losses of focus in a row thus leave one pause screen, not two.
  removePauseScreen();
  pauseScreen_ = new GlobalGamePauseScreen();
  pushScreen(pauseScreen_);
}

void MyApp::onFocusGained() {
  if (!soundSystem_) return;
  // onFocusLost silences only the sound system and leaves the entries alone, so the player's
  // volumes can be read back from them here.
  soundSystem_->setMusicVolume(savedInt("MUSIC_VOLUME", 50));
  soundSystem_->setChannelVolume(-1, savedInt("SOUND_VOLUME", 50));
  removePauseScreen();
}

void MyApp::preUpdate(int dt) {
  (void)dt;
  // The mixer's thread only marks a track's end; the next one starts here.
  if (MusicContainer::exists()) MusicContainer::getSingleton()->update();
  if (maximizeRequested_) {
    // Cleared before the switch, so a request that arrives during it is kept for the next frame.
    maximizeRequested_ = false;
    windowServices_->restoreMainWindow();
    setFullscreen(true);
  }
}

bool MyApp::afterVideoModeChange(int width, int height, bool fullscreen) {
  (void)width;
  (void)height;
  // Changes the entry in memory only; it reaches the disk with the next save of the settings.
  if (auto* entry = saveGame_ ? dynamic_cast<GenericEntry<char>*>(saveGame_->getEntry("FULL_SCREEN")) : nullptr) {
    entry->setValue(fullscreen ? 1 : 0);
  }
  windowServices_->setEnableKeyboardHook(fullscreen ? 1 : 0);
  if (fullscreen) {
    windowServices_->disableMaximizeBox();
  } else {
    windowServices_->enableMaximizeBox();
    // A minimized window is left alone, since restoring it would bring it back up.
    if (!windowServices_->isMainWindowMinimized()) windowServices_->restoreMainWindow();
  }
  // Fired last, so listeners find the entry, the hook and the window already matching the new
  // mode.
  fireEvent(0);
  return true;
}

// Pairs with onFullscreenSuspended. Neither touches the FULL_SCREEN entry, so a suspended game
// still counts as full screen when the settings are saved.
void MyApp::onFullscreenRestored() { windowServices_->setEnableKeyboardHook(1); }

void MyApp::onFullscreenSuspended() { windowServices_->setEnableKeyboardHook(0); }
