/*
 * Runs an application on a scripted clock with scripted input, so that a scenario does not depend
 * on real time or on the desktop. Events wait in a list sorted by time; each frame, and each sleep
 * within it, moves the due ones into SDL's queue, where the application finds them as usual.
 * Sleeps and simulated frame work are what advance the clock, except when an inactive application
 * waits with nothing queued: then the clock jumps to the next event. Frame observer calls tell the
 * harness which phase a pass is in and when a requested picture can be read.
 */
#include "Harness.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <SDL/SDL.h>

#include "EngineTestApp.h"
#include "Timer.h"

namespace {

// Several scenarios share one X server: windows opening and closing there move the input
// focus between them, and pointer warps of one reach the windows of the others. Only the
// script gives input here: SDL_PushEvent bypasses the filter, so scripted events arrive.
int dropWindowSystemInput(const SDL_Event* event) {
  // Returning 0 drops an event and 1 keeps it, so a close request from the window system still
  // gets through.
  switch (event->type) {
    case SDL_ACTIVEEVENT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return 0;
    default:
      return 1;
  }
}

}  // namespace

Harness::Harness(const AppFactory& makeApp) : app_(makeApp(log_)) {
  // The clocks, sleep and observer are in place before init, so nothing during start-up runs on
  // real time through them.
  app_->setTimer(new Timer([this] { return static_cast<uint64_t>(wallClock_); }));
  app_->getTimer()->reset();
  // SDL's clock runs from SDL's start, well before a player's first click: without the
  // lead, a press in the first 100 ms would count as a second click.
  app_->setEventClock([this] { return wallClock_ + 1000; });
  app_->setSleepFunction([this](uint32_t ms) {
    advanceWallClock(ms);
    // A sleep before the frame body is the nap between two waits for an event.
    deliverDue(!passBodyStarted_);
  });
  app_->setFrameObserver([this](SDLGameApp::FramePoint point) { onFramePoint(point); });
  app_->init();
  SDL_SetEventFilter(&dropWindowSystemInput);
  app_->beginLoop();
}

Harness::~Harness() = default;

EngineTestApp& Harness::engineApp() {
  auto* engine = dynamic_cast<EngineTestApp*>(app_.get());
  if (!engine) {
    std::printf("[harness] FAILED: an engine scenario runs on another application\n");
    // The function returns a reference and so has no null to report a wrong application with.
    std::abort();
  }
  return *engine;
}

void Harness::onFramePoint(SDLGameApp::FramePoint point) {
  if (point == SDLGameApp::FRAME_UPDATE) {
    // From here on a sleep in this pass is the frame's own pause, so deliverDue must not jump the
    // clock for it.
    passBodyStarted_ = true;
    // The frame's own work happens "during" the frame, before its sleep.
    advanceWallClock(frameWorkMs_);
    return;
  }
  if (point == SDLGameApp::FRAME_DRAWN && captureRequested_) {
    // Cleared at once, so one request keeps one picture; if a pass draws nothing, the request
    // stays for a later one.
    captureRequested_ = false;
    capture_ = app_->readFrame();
  }
}

void Harness::at(uint32_t time, const SDL_Event& event) {
  // Finds the place after all events of the same time: adding one at 100 to a script of 100 and
  // 200 puts it second.
  auto it = std::upper_bound(script_.begin(), script_.end(), time,
                             [](uint32_t t, const Scripted& s) { return t < s.time; });
  script_.insert(it, Scripted{time, event});
}

void Harness::mouseMove(uint32_t time, int x, int y, Uint8 buttonState) {
  // Zeroed first, so fields not set here hold no leftover values. Coordinates are stored as
  // unsigned 16-bit numbers, so -1 would become 65535.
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
  // The release carries no character; SDL supplies Unicode values only for presses.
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
  // Peeking leaves the event in the queue. An error gives -1 and counts as empty.
  return SDL_PeepEvents(&peek, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) <= 0;
}

void Harness::deliverDue(bool aboutToWait) {
  while (!script_.empty() && script_.front().time <= now()) {
    SDL_Event event = script_.front().event;
    script_.pop_front();
    SDL_PushEvent(&event);
  }
  // An active application goes on drawing and needs no event to wake it, and a queued event will
  // wake an inactive one. Only when neither holds may the clock jump.
  if (!aboutToWait || app_->isActive() || !sdlQueueEmpty()) return;
  if (!script_.empty()) {
    // Waiting for an event: let the wall clock jump to the next one.
    Scripted next = script_.front();
    script_.pop_front();
    // With the clock at 120 and the next event at 500 this adds 380 ms. The comparison keeps the
    // unsigned subtraction from wrapping.
    if (next.time > now()) advanceWallClock(next.time - now());
    SDL_PushEvent(&next.event);
    return;
  }
  // Recorded as a failure, then a made-up focus gain wakes the application so that the scenario
  // can end instead of hanging.
  expect(false, "the application waits for an event but the script has none left");
  SDL_Event wake = {};
  wake.type = SDL_ACTIVEEVENT;
  wake.active.type = SDL_ACTIVEEVENT;
  wake.active.gain = 1;
  wake.active.state = SDL_APPINPUTFOCUS;
  SDL_PushEvent(&wake);
}

bool Harness::frame() {
  // Reset before delivery and before the pass, so that sleeps ahead of the frame body count as
  // waiting for an event again.
  passBodyStarted_ = false;
  deliverDue(true);
  return app_->runFrame();
}

bool Harness::runUntil(uint32_t time) {
  // Tested between frames, so the clock can end a little late: from 0 with 16 ms frames,
  // runUntil(300) stops at 304. A time already reached runs no frame.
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
  // A failed check is only counted, and the scenario continues; callers that cannot go on must
  // test the result.
  if (!condition) ++failures_;
  return condition;
}

bool Harness::captureFrame() {
  requestCapture();
  return frame();
}

SDL_Color Harness::capturedPixel(int x, int y) const {
  SDL_Color colour = {0, 0, 0, 0};
  const std::vector<unsigned char>& pixels = capture_;
  if (x < 0 || y < 0 || x >= width() || y >= height()) return colour;
  // Four bytes per pixel, row by row: in an 800 wide window (10, 2) starts at (2 * 800 + 10) * 4 =
  // 6440.
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x)) * 4;
  // The size comes from the window as it is now, so an empty capture or one from a smaller window
  // can be too short; such pixels read as black.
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
