/*
 * Fills the configured game area with one colour and writes the window caption over it, with no
 * widgets or resources of its own.
 */
#include "Screens/PlaceholderScreen.h"

#include "ApplicationConfig.h"
#include "Color.h"
#include "Font.h"
#include "Graphics.h"
#include "Rect.h"

PlaceholderScreen::PlaceholderScreen() : ScreenBase("Placeholder") {}

PlaceholderScreen::~PlaceholderScreen() = default;

void PlaceholderScreen::renderUnderWidgets(Graphics* graphics) {
  ApplicationConfig* config = ApplicationConfig::getSingleton();
  const Rect area(0, 0, config->getWidth(), config->getHeight());
  graphics->fillRect(area, Color(20, 40, 70, 255));
  // Before a default font exists, the plain coloured area is drawn alone.
  if (g_defaultFont) {
    g_defaultFont->drawTextInRect(graphics, area, config->getWindowCaption(), Color(255, 240, 200, 255), 2, 2, false);
  }
}
