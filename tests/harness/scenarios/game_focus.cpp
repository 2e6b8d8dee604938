// Focus on the real application: losing the focus mutes the sound and shows one pause
// screen however often it is lost, regaining it takes that very screen away (a quit
// dialog asked for in the same frame stays) and brings the volumes back.
#include <SDL/SDL_mixer.h>

#include "CaptureChecks.h"
#include "GenericEntry.h"
#include "GameStart.h"
#include "Harness.h"
#include "MyApp.h"
#include "SaveGame.h"
#include "Scenario.h"
#include "Screens/GlobalGamePauseScreen.h"
#include "Screens/QuitDialogScreen.h"

namespace {

template <typename T>
int countOf(SDLGameApp& app) {
  int count = 0;
  for (GameState* screen : app.getScreens()) {
    if (dynamic_cast<T*>(screen)) ++count;
  }
  return count;
}

}  // namespace

KGE_HARNESS_GAME_SCENARIO(game_focus) {
  SDLGameApp& app = harness.app();
  harness.expect(app.getSoundSystem() != nullptr, "the dummy audio device gives a sound system");
  // A first start plays the logos and the intro; clicks skip them to the main menu and its sky.
  GameStart::skipLogos(harness);
  harness.click(harness.now() + 500, 400, 300);
  harness.runUntil(harness.now() + 1400);
  const size_t screensBefore = app.getScreens().size();

  harness.captureFrame();
  const SDL_Color shown = harness.capturedPixel(500, 100);
  harness.expect(shown.r + shown.g + shown.b > 20, "the first screen shows");
  // The frame that sees the loss still draws: the one that stays on screen.
  harness.focus(harness.now(), false);
  harness.captureFrame();
  harness.expect(countOf<GlobalGamePauseScreen>(app) == 1 && app.topScreen() == g_gameApp->getPauseScreen(),
                 "focus loss pushes the pause screen");
  const auto dimmed = [](int c) { return c * (255 - 180) / 255; };
  harness.expect(capture_checks::near(harness.capturedPixel(500, 100), dimmed(shown.r), dimmed(shown.g), dimmed(shown.b), 3),
                 "it dims the game area with black of alpha 180");
  capture_checks::saveCapture(harness.capture(), harness.width(), harness.height(), "game_paused.bmp");
  harness.expect(Mix_VolumeMusic(-1) == 0 && Mix_Volume(0, -1) == 0, "and mutes music and sound");

  // A second loss while inactive wakes the loop and replaces the screen.
  harness.focus(harness.now() + 100, false);
  harness.focus(harness.now() + 300, true);
  harness.frame();
  harness.expect(countOf<GlobalGamePauseScreen>(app) == 0, "two losses and a gain leave no pause screen");
  harness.expect(app.getScreens().size() == screensBefore, "and nothing else behind");
  harness.expect(Mix_VolumeMusic(-1) == 50 && Mix_Volume(0, -1) == 50, "the stored volumes come back");

  // Two losses within one frame: still one pause screen, the newer one.
  harness.focus(harness.now(), false);
  harness.focus(harness.now(), false);
  harness.frame();
  harness.expect(countOf<GlobalGamePauseScreen>(app) == 1 && app.topScreen() == g_gameApp->getPauseScreen(),
                 "two losses in a row leave exactly one pause screen");
  harness.focus(harness.now() + 100, true);
  harness.frame();
  harness.expect(countOf<GlobalGamePauseScreen>(app) == 0 && app.getScreens().size() == screensBefore,
                 "and the gain takes it away");

  // Lost focus and a close request in one frame: the dialog comes above the pause screen.
  harness.focus(harness.now(), false);
  harness.closeWindow(harness.now());
  harness.frame();
  harness.expect(countOf<GlobalGamePauseScreen>(app) == 1 && countOf<QuitDialogScreen>(app) == 1,
                 "the pause screen and the quit dialog are both shown");
  harness.focus(harness.now() + 100, true);
  harness.frame();
  harness.expect(countOf<GlobalGamePauseScreen>(app) == 0, "focus gain removes its pause screen from below the dialog");
  harness.expect(countOf<QuitDialogScreen>(app) == 1 && dynamic_cast<QuitDialogScreen*>(app.topScreen()),
                 "the quit dialog stays on top");
  harness.runFrames(3);
  harness.expect(!app.isQuitting(), "the game still runs");
}
