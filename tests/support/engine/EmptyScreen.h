#ifndef KGE_TESTS_EMPTY_SCREEN_H
#define KGE_TESTS_EMPTY_SCREEN_H

#include "KeyEvent.h"
#include "MouseEvent.h"
#include "ScreenBase.h"

class GameApp;

// A screen with nothing of its own. Given an application it is entered at once, so its
// widgets take mouse input.
class EmptyScreen : public ScreenBase {
 public:
  EmptyScreen() : ScreenBase("EmptyScreen") {}
  explicit EmptyScreen(GameApp* app);
  void loadResources() override {}
  void init() override {}
  // Routes an event the way the application does (window pixels).
  void send(MouseEvent event) { onMouseEvent(&event); }
  void send(KeyEvent event) { onKeyEvent(&event); }
};

#endif
