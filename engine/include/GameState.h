#ifndef KGE_GAME_STATE_H
#define KGE_GAME_STATE_H

#include "InputListener.h"
#include "ReferenceCountable.h"

class GameApp;
class Graphics;

// An entry of the application's screen stack. The application tells it what happens to
// it (pushed, covered, uncovered, popped, draw, advance, GL loss, program end); only
// active entries get input and updates, every entry is drawn.
class GameState : public InputListener, public ReferenceCountable {
 public:
  GameState() = default;
  ~GameState() override = default;

  // Once, top down, when the main loop has ended.
  virtual void onAppExit() {}
  // By GameApp::pushScreen: prepares the screen and ends in GameApp::pushScreenNow.
  virtual void show(GameApp* app) = 0;
  // By GameApp::pushScreenNow, right after the screen became the top.
  virtual void onEnter(GameApp* app) = 0;
  // By GameApp::popScreenNow, after the screen left the stack.
  virtual void onPopped(GameApp* app) = 0;
  // A screen was pushed over this one.
  virtual void onCovered(GameApp* app) = 0;
  // The screen over this one was popped.
  virtual void onUncovered(GameApp* app) = 0;
  // Every frame, bottom of the stack first, covered screens included.
  virtual void render(Graphics* graphics) = 0;
  // Every frame while active, bottom first; dt in milliseconds (at most 16).
  virtual void update(int dt) = 0;
  // Around a display-mode switch: the GL names die between these two calls.
  virtual void releaseGLResources() = 0;
  virtual void reloadGLResources() = 0;

  bool isActive() const { return active_; }
  void setActive(bool active) { active_ = active; }

 protected:
  bool active_ = true;
};

#endif
