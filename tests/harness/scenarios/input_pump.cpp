// Input through the real SDL event pump: click counting over quick presses, the two
// records of one wheel step, and Alt+F4 ending the loop without reaching the screens.
#include "Harness.h"
#include "Scenario.h"
#include "TestScreen.h"

KGE_HARNESS_SCENARIO(input_pump) {
  HarnessLog& log = harness.log();
  auto* screen = new TestScreen("pump", log);
  harness.app().pushScreen(screen);
  harness.runUntil(100);

  // Press, release, press, each 40 ms after the previous one.
  harness.mouseButton(200, true, SDL_BUTTON_LEFT, 50, 60);
  harness.mouseButton(240, false, SDL_BUTTON_LEFT, 50, 60);
  harness.mouseButton(280, true, SDL_BUTTON_LEFT, 50, 60);
  harness.mouseButton(320, false, SDL_BUTTON_LEFT, 50, 60);
  harness.runUntil(400);
  harness.expect(log.count("pump: mouse down x=50 y=60 buttons=1 clicks=1") == 1, "the first press counts 1");
  harness.expect(log.count("pump: mouse down x=50 y=60 buttons=1 clicks=3") == 1,
                 "the second quick press counts 3 (the release counted too)");
  harness.expect(log.count("pump: mouse up x=50 y=60 buttons=1 clicks=1") == 2, "releases say 1");

  harness.mouseButton(600, true, SDL_BUTTON_WHEELUP, 70, 80);
  harness.mouseButton(600, false, SDL_BUTTON_WHEELUP, 70, 80);
  harness.mouseButton(900, true, SDL_BUTTON_RIGHT, 10, 10);
  harness.runUntil(1000);
  harness.expect(log.count("pump: mouse wheel up x=0 y=0 buttons=0") == 2, "one wheel step gives two wheel records");
  harness.expect(log.count("pump: mouse down x=10 y=10 buttons=2 clicks=1") == 1, "the right button is 2");

  harness.key(1100, true, SDLK_F4, KMOD_LALT);
  const bool ended = !harness.runUntil(1300);
  harness.expect(ended, "Alt+F4 ended the loop (the application agreed to quit)");
  harness.expect(log.count("pump: key down sym=" + std::to_string(SDLK_F4)) == 0, "the screens got no F4 press");
}
