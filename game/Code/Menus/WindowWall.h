#ifndef KRV_MENUS_WINDOW_WALL_H
#define KRV_MENUS_WINDOW_WALL_H

class Graphics;

namespace kge {
class ColorWall;
}

// The modal menus dim what lies below with a colour wall drawn in window coordinates
// (no letterbox offset), outside their widget manager so that it takes no input.
void drawWallInWindow(Graphics* graphics, kge::ColorWall* wall);

#endif
