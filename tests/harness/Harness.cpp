#include "Harness.h"

#include <algorithm>
#include <cstdio>

#include "ApplicationConfig.h"

Harness::Harness(int width, int height) : width_(width), height_(height), app_(log_) {
  // The application made the configuration fresh; scenarios lay out in 800 x 600.
  ApplicationConfig::getSingleton()->loadFromFile("tests/data/app/Config800x600.xml");
  app_.open(width, height, false);
  // A sleep before the frame body is the nap between two waits for an event.
  app_.setAfterSleep([this] { deliverDue(!app_.passBodyStarted()); });
  app_.beginLoop();
}

Harness::~Harness() = default;

void Harness::at(uint32_t time, const SDL_Event& event) {
  auto it = std::upper_bound(script_.begin(), script_.end(), time,
                             [](uint32_t t, const Scripted& s) { return t < s.time; });
  script_.insert(it, Scripted{time, event});
}

void Harness::mouseMove(uint32_t time, int x, int y, Uint8 buttonState) {
  SDL_Event event = {};
  event.type = SDL_MOUSEMOTION;
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.state = buttonState;
  event.motion.x = static_cast<Uint16>(x);
  event.motion.y = static_cast<Uint16>(y);
  at(time, event);
}

void Harness::mouseButton(uint32_t time, bool down, Uint8 button, int x, int y) {
  SDL_Event event = {};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.type = event.type;
  event.button.button = button;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = static_cast<Uint16>(x);
  event.button.y = static_cast<Uint16>(y);
  at(time, event);
}

void Harness::click(uint32_t time, int x, int y, Uint8 button) {
  mouseButton(time, true, button, x, y);
  mouseButton(time + 30, false, button, x, y);
}

void Harness::key(uint32_t time, bool down, SDLKey sym, SDLMod mod, Uint16 unicode) {
  SDL_Event event = {};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.type = event.type;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = sym;
  event.key.keysym.mod = mod;
  event.key.keysym.unicode = unicode;
  at(time, event);
}

void Harness::keyPress(uint32_t time, SDLKey sym, SDLMod mod, Uint16 unicode) {
  key(time, true, sym, mod, unicode);
  key(time + 30, false, sym, mod, 0);
}

void Harness::focus(uint32_t time, bool gained, Uint8 state) {
  SDL_Event event = {};
  event.type = SDL_ACTIVEEVENT;
  event.active.type = SDL_ACTIVEEVENT;
  event.active.gain = gained ? 1 : 0;
  event.active.state = state;
  at(time, event);
}

void Harness::closeWindow(uint32_t time) {
  SDL_Event event = {};
  event.type = SDL_QUIT;
  event.quit.type = SDL_QUIT;
  at(time, event);
}

bool Harness::sdlQueueEmpty() const {
  SDL_Event peek;
  return SDL_PeepEvents(&peek, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) <= 0;
}

void Harness::deliverDue(bool aboutToWait) {
  while (!script_.empty() && script_.front().time <= now()) {
    SDL_Event event = script_.front().event;
    script_.pop_front();
    SDL_PushEvent(&event);
  }
  if (!aboutToWait || app_.isActive() || !sdlQueueEmpty()) return;
  if (!script_.empty()) {
    // Waiting for an event: let the wall clock jump to the next one.
    Scripted next = script_.front();
    script_.pop_front();
    if (next.time > now()) app_.advanceWallClock(next.time - now());
    SDL_PushEvent(&next.event);
    return;
  }
  expect(false, "the application waits for an event but the script has none left");
  SDL_Event wake = {};
  wake.type = SDL_ACTIVEEVENT;
  wake.active.type = SDL_ACTIVEEVENT;
  wake.active.gain = 1;
  wake.active.state = SDL_APPINPUTFOCUS;
  SDL_PushEvent(&wake);
}

bool Harness::frame() {
  app_.beginPass();
  deliverDue(true);
  return app_.runFrame();
}

bool Harness::runUntil(uint32_t time) {
  while (now() < time) {
    if (!frame()) return false;
  }
  return true;
}

bool Harness::runFrames(int count) {
  for (int i = 0; i < count; ++i) {
    if (!frame()) return false;
  }
  return true;
}

bool Harness::expect(bool condition, const std::string& what) {
  std::printf("[harness] %s: %s\n", condition ? "ok" : "FAILED", what.c_str());
  if (!condition) ++failures_;
  return condition;
}

bool Harness::captureFrame() {
  app_.requestCapture();
  return frame();
}

SDL_Color Harness::capturedPixel(int x, int y) const {
  SDL_Color colour = {0, 0, 0, 0};
  const std::vector<unsigned char>& pixels = app_.capture();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return colour;
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  if (at + 3 >= pixels.size()) return colour;
  colour.r = pixels[at];
  colour.g = pixels[at + 1];
  colour.b = pixels[at + 2];
  return colour;
}

bool Harness::capturedPixelIs(int x, int y, int r, int g, int b) const {
  const SDL_Color c = capturedPixel(x, y);
  std::printf("[harness] pixel (%d, %d) = %d %d %d\n", x, y, c.r, c.g, c.b);
  return c.r == r && c.g == g && c.b == b;
}
