// The real application's start-up installs the global fonts, the cursors and the music
// table, and its per-frame hook follows a finished track with the next one.
#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include "Font.h"
#include "Harness.h"
#include "MyApp.h"
#include "ResourceManager.h"
#include "Scenario.h"
#include "System/CursorChanger.h"
#include "System/MusicContainer.h"
#include "System/ResourceHandles.h"

KGE_HARNESS_GAME_SCENARIO(game_music_and_cursors) {
  SDLGameApp& app = harness.app();
  harness.runUntil(100);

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
