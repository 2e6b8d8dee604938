/*
 * Keeps the stack of screens and owns the services around it: messages, timer, saved game and
 * resource managers. pushScreenNow tells the old top it is covered before the new screen enters;
 * popScreenNow takes the top off, tells it, then tells the screen that is on top afterwards.
 * Deletion is a separate step: deleteLater queues a screen and flushDeleteQueue deletes it, so a
 * screen can be queued from inside its own callback.
 */
#include "GameApp.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>

#include "ApplicationConfig.h"
#include "Assert.h"
#include "GameState.h"
#include "LabelManager.h"
#include "ResourceManager.h"
#include "SaveGame.h"
#include "SoundSystem.h"
#include "Timer.h"

GameApp* g_app = nullptr;
bool g_audioClosed = false;

GameApp::GameApp() {
  gameMessages_ = new LabelManager();
  timer_ = new Timer();
  timer_->reset();
  g_app = this;
  resourceManager_ = new ResourceManager();
}

GameApp::~GameApp() {
  // Screens delete themselves when popped; take them off top down like the stack would.
  std::vector<GameState*> screens = screens_;
  screens_.clear();
  for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
    if (*it) (*it)->onPopped(this);
  }
  // onPopped may have queued screens; they are deleted while the timer, resources and messages
  // still exist for their destructors.
  flushDeleteQueue();
  delete saveGame_;
  saveGame_ = nullptr;
  delete timer_;
  timer_ = nullptr;
  delete resourceManager_;
  resourceManager_ = nullptr;
  delete gameMessages_;
  gameMessages_ = nullptr;
  ApplicationConfig::destroySingleton();
  // Cleared last, so a destructor run above, such as that of an AnimationPlayer, still reaches the
  // application to hand back its resource manager.
  if (g_app == this) g_app = nullptr;
}

void GameApp::pushScreen(GameState* screen) {
  if (screen) screen->show(this);
}

void GameApp::pushScreenNow(GameState* screen) {
  if (!screen) return;
  // Popped and shown again within one frame: it lives on.
  deleteQueue_.erase(std::remove(deleteQueue_.begin(), deleteQueue_.end(), screen), deleteQueue_.end());
  if (GameState* top = topScreen()) top->onCovered(this);
  screens_.push_back(screen);
  screen->onEnter(this);
}

void GameApp::popScreen() { popScreenNow(); }

void GameApp::popScreenNow() {
  if (screens_.empty()) return;
  GameState* top = screens_.back();
  // Off the stack before it is told: onPopped may push the next screen.
  screens_.pop_back();
  if (top) top->onPopped(this);
  if (GameState* below = topScreen()) below->onUncovered(this);
}

GameState* GameApp::topScreen() const { return screens_.empty() ? nullptr : screens_.back(); }

// Unlike popScreenNow it takes off only the given screen, only from the top, and calls neither
// onPopped nor onUncovered.
void GameApp::popScreenIf(GameState* screen) {
  if (screens_.empty() || screens_.back() != screen || !screen) return;
  screen->setActive(false);
  screens_.pop_back();
}

bool GameApp::removeScreen(GameState* screen) {
  auto it = std::find(screens_.begin(), screens_.end(), screen);
  if (!screen || it == screens_.end()) return false;
  // Must be read before the erase, which takes the screen out of the comparison.
  const bool wasTop = screen == screens_.back();
  // Off the stack before it is told, as popScreen does.
  screens_.erase(it);
  screen->onPopped(this);
  if (wasTop) {
    if (GameState* below = topScreen()) below->onUncovered(this);
  }
  return true;
}

bool GameApp::isOnStack(const GameState* screen) const {
  return std::find(screens_.begin(), screens_.end(), screen) != screens_.end();
}

void GameApp::deleteLater(GameState* screen) {
  // A screen queued twice would be deleted twice.
  if (!screen || isQueuedForDeletion(screen)) return;
  deleteQueue_.push_back(screen);
}

bool GameApp::isQueuedForDeletion(const GameState* screen) const {
  return std::find(deleteQueue_.begin(), deleteQueue_.end(), screen) != deleteQueue_.end();
}

void GameApp::flushDeleteQueue() {
  const bool deleting = !deleteQueue_.empty();
  // The queue is read afresh on each pass, so a screen queued by the destructor of another is
  // deleted in the same flush.
  while (!deleteQueue_.empty()) {
    GameState* screen = deleteQueue_.back();
    deleteQueue_.pop_back();
    // A deleted screen must not stay reachable through the stack.
    auto it = std::find(screens_.begin(), screens_.end(), screen);
    if (it != screens_.end()) screens_.erase(it);
    delete screen;
  }
#ifdef __GLIBC__
  // A scene's worth of freed memory goes back to the system instead of waiting in the heap.
  if (deleting) malloc_trim(0);
#endif
}

void GameApp::setTimer(Timer* timer) {
  if (timer == timer_) return;
  delete timer_;
  timer_ = timer;
}

LabelManager* GameApp::getGameMessages() const {
  KGE_ASSERT(gameMessages_ != 0);
  return gameMessages_;
}

void GameApp::setSaveGame(SaveGame* saveGame) {
  if (saveGame == saveGame_) return;
  delete saveGame_;
  saveGame_ = saveGame;
}

ResourceManager* GameApp::createResourceManager(int& index) {
  // The index is the position in the list. Destroying a manager nulls its slot instead of erasing
  // it, so other indices stay valid: after 0 and 1 are made and 0 is destroyed, the next manager
  // gets 2.
  index = static_cast<int>(extraResourceManagers_.size());
  ResourceManager* manager = new ResourceManager();
  extraResourceManagers_.push_back(manager);
  return manager;
}

ResourceManager* GameApp::getExtraResourceManager(int index) const {
  if (index < 0 || index >= static_cast<int>(extraResourceManagers_.size())) return nullptr;
  return extraResourceManagers_[index];
}

void GameApp::destroyResourceManager(int index) {
  if (index < 0 || index >= static_cast<int>(extraResourceManagers_.size())) return;
  delete extraResourceManagers_[index];
  extraResourceManagers_[index] = nullptr;
}
