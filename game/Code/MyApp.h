#ifndef KRV_MY_APP_H
#define KRV_MY_APP_H

#include <string>
#include <vector>

#include "PlayerProfiles/ProfileServices.h"
#include "SDLGameApp.h"
#include "System/GlobalEventManager.h"
#include "System/WindowServicesListener.h"
#include "SystemInfo.h"

class ConfigFile;
class CursorChanger;
class GlobalGamePauseScreen;
class WindowServices;

// The game's application: starts SDL, reads every configuration source, registers the
// game's generators, opens the application save file, chooses the window, starts the
// logo sequence and answers the engine's focus, quit and mode-change hooks. Game code
// reaches it through g_gameApp only. It is also what the player profiles ask for the save
// folder and role files, and what the window hook tells of a maximise request.
class MyApp : public SDLGameApp,
              public GlobalEventManager,
              public ProfileServices,
              public WindowServicesListener {
 public:
  // The build that writes the save file; a stored other number deletes the profile files.
  static const int kBuildNumber = 130528;

  // The construction sequence: SDL, machine configurations, game parameters (throws
  // ConfigFile::file_not_found / key_not_found), application configuration, labels,
  // journey, generators, save file.
  MyApp();
  ~MyApp() override;

  void init() override;
  void showFirstScreen() override;
  // Shows the quit dialog unless it shows already; always false.
  bool canQuit() override;
  void onQuit() override;
  std::string getSaveGameHeader() const override { return "MSG_FM001"; }
  void loadWindowIcon() override;
  void onFocusGained() override;
  void onFocusLost() override;
  void preUpdate(int dt) override;
  bool afterVideoModeChange(int width, int height, bool fullscreen) override;
  void onFullscreenRestored() override;
  void onFullscreenSuspended() override;

  // The game parameter of a role: role + "." + variant, else role + ".default"; throws
  // ConfigFile::key_not_found when neither exists.
  std::string getConfigValue(const std::string& key) const override;
  static std::string getConfigValue(const ConfigFile& parameters, const std::string& variant,
                                    const std::string& key);
  static std::string getVersionString();

  void createSaveGame();
  void checkSaveVersion();
  // The window for the display: the largest full-screen mode of about the display's
  // aspect that fits the configured size, never below 1024 x 768.
  Resolution chooseWindowResolution(float displayAspect) const;
  static Resolution chooseWindowResolution(const std::vector<Resolution>& modes, float displayAspect,
                                           int configuredWidth, int configuredHeight);
  void registerVideoClipGenerators();
  void storeLocationRestorePoints();
  // Stores the cursor mode, then resets the cursor.
  void setUseCustomCursor(bool useCustom);

  const std::string& getConfigurationVariant() const { return configurationVariant_; }
  ConfigFile* getGameParameters() const { return gameParameters_; }
  CursorChanger* getCursorChanger() const { return cursorChanger_; }
  bool isUsingCustomCursor() const { return useCustomCursor_; }
  std::string getSaveDirectory() const override { return saveDirectory_; }
  int getSceneTransitionType() const { return sceneTransitionType_; }
  void setSceneTransitionType(int type) { sceneTransitionType_ = type; }
  bool isQuitDialogShown() const { return quitDialogShown_; }
  // By the quit dialog: true while it exists, false after its back button.
  void setQuitDialogShown(bool shown) { quitDialogShown_ = shown; }
  // By the window hook; the next preUpdate turns it into full screen.
  void onMaximizeRequested() override { maximizeRequested_ = true; }
  WindowServices* getWindowServices() const { return windowServices_; }
  GlobalGamePauseScreen* getPauseScreen() const { return pauseScreen_; }

 private:
  void loadLabels();
  void resetCursor();
  int savedInt(const std::string& entryName, int fallback) const;
  char savedFlag(const std::string& entryName, char fallback) const;
  // Takes the remembered pause screen off the stack, wherever it is.
  void removePauseScreen();

  bool quitDialogShown_ = false;
  bool useCustomCursor_ = false;  // starts false whatever USE_CUSTOM_CURSOR holds
  GlobalGamePauseScreen* pauseScreen_ = nullptr;  // not owned once pushed (popping deletes it)
  bool maximizeRequested_ = false;
  int sceneTransitionType_ = -1;
  ConfigFile* gameParameters_ = nullptr;  // owned
  std::string saveDirectory_;             // ends in "/"
  std::string configurationVariant_ = "default";
  CursorChanger* cursorChanger_ = nullptr;  // owned; made in init
  WindowServices* windowServices_ = nullptr;  // owned
};

// Set at the start of construction, cleared by the destructor.
extern MyApp* g_gameApp;

#endif
