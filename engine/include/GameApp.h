#ifndef KGE_GAME_APP_H
#define KGE_GAME_APP_H

#include <cstdint>
#include <string>
#include <vector>

#include "Point.h"

class GameState;
class LabelManager;
class ResourceManager;
class SaveGame;
class SoundSystem;
class Timer;

// The application object: screen stack, application clock, registries, labels, save game
// and sound system. Engine code reaches it only through g_app (and g_sdlApp).
class GameApp {
 public:
  GameApp();
  virtual ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // By the game's entry point after construction, before run.
  virtual void init() = 0;
  // For every key record: the 8-bit character of a 16-bit unicode value.
  virtual char translateKeyChar(uint16_t unicode) = 0;
  // The main loop; never returns.
  virtual void run() = 0;
  // By the logo sequence when its last clip has ended.
  virtual void showFirstScreen() {}
  // By the widget managers' hover refresh; window pixels.
  virtual Point getMousePosition() const = 0;
  // On every mouse motion.
  virtual void setMousePosition(const Point& position) = 0;
  // By the main loop when a quit was requested; false drops the request.
  virtual bool canQuit() { return true; }
  // Once, after the loop ended and the screens were told, before the process ends.
  virtual void onQuit() {}
  // By the save game when it writes or checks its header.
  virtual std::string getSaveGameHeader() const { return "UNIMPLEMENTED"; }
  // By the screenshot writer.
  virtual void saveScreenToFile(const std::string& path) { (void)path; }

  // Screen stack (top = last). pushScreen goes through GameState::show, which for a
  // ScreenBase loads its resources first.
  void pushScreen(GameState* screen);
  void pushScreenNow(GameState* screen);
  void popScreen();
  void popScreenNow();
  GameState* topScreen() const;
  // Takes the screen off the top without telling it or the one below (the logo sequence
  // keeps and reuses its clips).
  void popScreenIf(GameState* screen);
  // Takes the screen off the stack wherever it stands and tells it that it was popped;
  // the screens above it stay. False when it is not on the stack.
  bool removeScreen(GameState* screen);
  const std::vector<GameState*>& getScreens() const { return screens_; }

  // Queues a screen for deletion at the end of the current frame (popped screens go
  // here, so nothing deletes a screen while it is still dispatching).
  void deleteLater(GameState* screen);
  // Deletes the queued screens, last queued first; a destructor may queue more.
  void flushDeleteQueue();
  bool isQueuedForDeletion(const GameState* screen) const;

  Timer* getTimer() const { return timer_; }
  // Replaces the application clock (tests drive the loop with a fake one).
  void setTimer(Timer* timer);
  LabelManager* getGameMessages() const;
  ResourceManager* getResourceManager() const { return resourceManager_; }
  SoundSystem* getSoundSystem() const { return soundSystem_; }
  SaveGame* getSaveGame() const { return saveGame_; }
  void setSaveGame(SaveGame* saveGame);
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }

  // Lends a new registry; its index stays valid for the whole run (never reused).
  ResourceManager* createResourceManager(int& index);
  ResourceManager* getExtraResourceManager(int index) const;
  void destroyResourceManager(int index);

  void setQuitRequested(bool requested) { quitRequested_ = requested; }
  bool isQuitRequested() const { return quitRequested_; }
  void setQuit(bool quit) { quit_ = quit; }
  bool isQuitting() const { return quit_; }

 protected:
  bool isOnStack(const GameState* screen) const;

  SaveGame* saveGame_ = nullptr;  // owned; set by the game at start-up
  bool quitRequested_ = false;    // cleared by the loop when canQuit refuses
  bool quit_ = false;             // ends the loop after the current frame
  std::vector<GameState*> screens_;  // bottom first
  int width_ = 0;
  int height_ = 0;
  Timer* timer_ = nullptr;                      // owned; paused while unfocused
  ResourceManager* resourceManager_ = nullptr;  // owned; global textures and fonts
  LabelManager* gameMessages_ = nullptr;        // owned
  std::vector<ResourceManager*> extraResourceManagers_;  // lent; destroyed by borrowers
  SoundSystem* soundSystem_ = nullptr;          // owned; null without an audio device
  std::vector<GameState*> deleteQueue_;         // deleted at the end of the frame
};

// Set by the GameApp constructor.
extern GameApp* g_app;
// Set by shutdown once the audio device is closed: from then on music objects must not
// be deleted (the resource registries read it).
extern bool g_audioClosed;

#endif
