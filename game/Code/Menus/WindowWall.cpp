#include "Menus/WindowWall.h"

#include "Graphics.h"
#include "Widgets/ColorWall.h"

void drawWallInWindow(Graphics* graphics, kge::ColorWall* wall) {
  if (!graphics || !wall) return;
  graphics->pushMatrix();
  graphics->loadIdentity();
  // The window shows the logical screen unscaled: the display scale is 1.
  graphics->scale(1.0f, 1.0f);
  wall->render(graphics, nullptr);
  graphics->popMatrix();
}
