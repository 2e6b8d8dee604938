// The real application's start-up installs the global fonts, the cursors and the music
// table; the custom-cursor setting swaps the platform pointer for a drawn picture; the
// per-frame hook follows a finished track with the next one.
#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <string>

#include "ApplicationConfig.h"
#include "Font.h"
#include "GameStart.h"
#include "Harness.h"
#include "MyApp.h"
#include "ResourceManager.h"
#include "Scenario.h"
#include "System/CursorChanger.h"
#include "System/MusicContainer.h"
#include "System/ResourceHandles.h"

KGE_HARNESS_GAME_SCENARIO(game_music_and_cursors) {
  SDLGameApp& app = harness.app();
  GameStart::skipLogos(harness);

  Font* registered = app.getResourceManager()->getFont("FONT_CENT_SCHOOL");
  harness.expect(g_FONT_CENT_SCHOOL != nullptr && g_FONT_CENT_SCHOOL == registered,
                 "the global fonts are registered in the application's manager");
  harness.expect(g_defaultFont == g_FONT_CENT_SCHOOL, "and the engine's widgets draw with FONT_CENT_SCHOOL");
  harness.expect(g_FONT_CENT_SCHOOL->getLineHeight() > 0, "the font file was read");

  CursorChanger* cursors = g_gameApp->getCursorChanger();
  harness.expect(cursors != nullptr && cursors->getCursors().size() == 7, "seven platform pointers (-1, 0, 1-4, 9)");
  if (cursors != nullptr && cursors->getCursors().size() == 7) {
    harness.expect(SDL_GetCursor() == cursors->getCursors().at(0), "the normal pointer is shown after start-up");
    cursors->changeCursor(4);
    harness.expect(SDL_GetCursor() == cursors->getCursors().at(4), "a scene can switch to the map pointer");
    cursors->changeCursor(0);

    // Custom mode: the platform pointer is blanked and the picture is drawn at the pointer.
    // The suite's tests share one X server, so the pointer is wherever it is: the check
    // reads the position the frame drew at (no events are pumped in between).
    g_gameApp->setUseCustomCursor(true);
    harness.expect(app.getCursor() != nullptr && SDL_GetCursor() == cursors->getCursors().at(-1),
                   "custom mode draws a picture and blanks the platform pointer");
    harness.captureFrame();
    int mouseX = 0;
    int mouseY = 0;
    SDL_GetMouseState(&mouseX, &mouseY);
    if (mouseX + 4 < app.getWidth() && mouseY + 12 < app.getHeight()) {
      const SDL_Color inside = harness.capturedPixel(mouseX + 4, mouseY + 12);  // inside the arrow, below its tip
      harness.expect(inside.r > 200 && inside.g > 200 && inside.b > 180,
                     "the arrow's tip sits at the pointer (" + std::to_string(inside.r) + "," +
                         std::to_string(inside.g) + "," + std::to_string(inside.b) + ")");
    }
    cursors->changeCursor(4);
    harness.expect(ApplicationConfig::getSingleton()->getCurrentCursor() == 4, "the map pointer's picture is chosen");
    g_gameApp->setUseCustomCursor(false);
    harness.expect(app.getCursor() == nullptr && SDL_GetCursor() == cursors->getCursors().at(0),
                   "back in platform mode: no picture, the normal pointer");
  }

  harness.expect(MusicContainer::exists(), "with a sound system the music table is loaded");
  MusicContainer* music = MusicContainer::getSingleton();
  music->playForPlace(1111);
  harness.expect(Mix_PlayingMusic() != 0, "the menu place starts its music");
  harness.frame();
  harness.expect(Mix_PlayingMusic() != 0 && !music->hasTrackEnded(), "and it plays on across frames");

  Mix_FadeOutMusic(20);  // the track ends on the audio thread
  const Uint32 start = SDL_GetTicks();
  while (!music->hasTrackEnded() && SDL_GetTicks() - start < 5000) SDL_Delay(2);
  harness.expect(music->hasTrackEnded() && Mix_PlayingMusic() == 0, "the end is only marked by the hook");
  harness.frame();
  harness.expect(Mix_PlayingMusic() != 0 && !music->hasTrackEnded(), "the next frame starts the next track");
}
