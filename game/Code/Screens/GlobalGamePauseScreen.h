#ifndef KRV_SCREENS_GLOBAL_GAME_PAUSE_SCREEN_H
#define KRV_SCREENS_GLOBAL_GAME_PAUSE_SCREEN_H

#include "ScreenBase.h"

// Covers the game while its window has lost the input focus: the game area dimmed with
// the "PAUSE" text over it. The engine stops drawing while inactive, so the frame drawn
// right after the loss is the one that stays on screen.
class GlobalGamePauseScreen : public ScreenBase {
 public:
  // The font of the pause text, from the application's resources.
  static const char* const kFontId;

  GlobalGamePauseScreen();
  ~GlobalGamePauseScreen() override;

  void loadResources() override {}
  void init() override {}
  void renderOverWidgets(Graphics* graphics) override;
};

#endif
