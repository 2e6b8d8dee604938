/*
 * Darkens the game area in the over-widgets pass and writes the "PAUSE" label across it, looking
 * up font and text afresh on every draw.
 */
#include "Screens/GlobalGamePauseScreen.h"

#include "ApplicationConfig.h"
#include "Color.h"
#include "Font.h"
#include "GameApp.h"
#include "Graphics.h"
#include "LabelManager.h"
#include "Rect.h"
#include "ResourceManager.h"

const char* const GlobalGamePauseScreen::kFontId = "FONT_CENT_SCHOOL_26";

GlobalGamePauseScreen::GlobalGamePauseScreen() : ScreenBase("") {}

GlobalGamePauseScreen::~GlobalGamePauseScreen() = default;

void GlobalGamePauseScreen::renderOverWidgets(Graphics* graphics) {
  ApplicationConfig* config = ApplicationConfig::getSingleton();
  // The configured game area only; the screen's drawing already stands at the letterbox.
  const Rect area(0, 0, config->getWidth(), config->getHeight());
  // Alpha 180 of 255 lets roughly 29% of the picture below show through.
  graphics->fillRect(area, Color(0, 0, 0, 180));
  // Without the application or the font, the dimming stands alone and just the text is left out.
  if (!g_app) return;
  Font* font = g_app->getResourceManager()->getFont(kFontId);
  if (!font) return;
  font->drawTextInRect(graphics, area, g_app->getGameMessages()->getLabel("PAUSE"), Color(255, 255, 255, 255), 2, 2,
                       false);
}
