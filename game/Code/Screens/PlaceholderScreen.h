#ifndef KRV_SCREENS_PLACEHOLDER_SCREEN_H
#define KRV_SCREENS_PLACEHOLDER_SCREEN_H

#include "ScreenBase.h"

// The first screen while the menus are not there: the game area in a dark colour with
// the window caption in its middle.
class PlaceholderScreen : public ScreenBase {
 public:
  PlaceholderScreen();
  ~PlaceholderScreen() override;

  void loadResources() override {}
  void init() override {}
  void renderUnderWidgets(Graphics* graphics) override;
};

#endif
