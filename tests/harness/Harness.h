#ifndef KGE_HARNESS_HARNESS_H
#define KGE_HARNESS_HARNESS_H

#include <SDL/SDL.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HarnessLog.h"
#include "SDLGameApp.h"

class EngineTestApp;

// What a scenario works with: the application with its window, a script of timed input
// events that goes into SDL's own event queue when the wall clock reaches each event,
// the log of what the screens received and the checks.
//
// The harness drives any SDLGameApp through its seams only: the application clock, the
// event clock, the sleep and the frame observer. Time is a scripted wall clock; every
// sleep advances it and nothing really sleeps. The application's own init opens the
// window (the engine scenarios' EngineTestApp, or the game's real MyApp).
//
//   harness.app().pushScreen(new TestScreen("menu", harness.log()));
//   harness.click(100, 40, 40);          // at 100 ms, left button at (40, 40)
//   harness.runUntil(300);
//   harness.expect(harness.log().contains("menu: widget down"), "the click reached the menu");
class Harness {
 public:
  using AppFactory = std::function<SDLGameApp*(HarnessLog& log)>;

  // Makes the application (owned), puts it on the scripted clock, runs its init and
  // starts its loop.
  explicit Harness(const AppFactory& makeApp);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  SDLGameApp& app() { return *app_; }
  // The engine scenarios' application; asserts when the harness runs another one.
  EngineTestApp& engineApp();
  HarnessLog& log() { return log_; }
  uint32_t now() const { return wallClock_; }
  void advanceWallClock(uint32_t ms) { wallClock_ += ms; }
  // Window size.
  int width() const { return app_->getWidth(); }
  int height() const { return app_->getHeight(); }
  // Milliseconds every frame takes before its sleep (default 0: the sleep fills 16 ms).
  void setFrameWorkMs(uint32_t ms) { frameWorkMs_ = ms; }

  // ---- the script (times are wall-clock milliseconds; equal times keep their order) ----
  void at(uint32_t time, const SDL_Event& event);
  void mouseMove(uint32_t time, int x, int y, Uint8 buttonState = 0);
  void mouseButton(uint32_t time, bool down, Uint8 button, int x, int y);
  // Press at time, release 30 ms later.
  void click(uint32_t time, int x, int y, Uint8 button = SDL_BUTTON_LEFT);
  void key(uint32_t time, bool down, SDLKey sym, SDLMod mod = KMOD_NONE, Uint16 unicode = 0);
  // Press at time, release 30 ms later.
  void keyPress(uint32_t time, SDLKey sym, SDLMod mod = KMOD_NONE, Uint16 unicode = 0);
  // An input-focus activation event.
  void focus(uint32_t time, bool gained, Uint8 state = SDL_APPINPUTFOCUS);
  void closeWindow(uint32_t time);
  bool scriptEmpty() const { return script_.empty(); }

  // ---- running ----
  // One pass of the application's loop; false when the loop wants to end.
  bool frame();
  // Frames until the wall clock reaches time (or the loop ends); false when it ended.
  bool runUntil(uint32_t time);
  bool runFrames(int count);

  // ---- checks ----
  bool expect(bool condition, const std::string& what);
  int failures() const { return failures_; }

  // Runs one frame and keeps its picture; false when the loop ended.
  bool captureFrame();
  // The next frame's picture is kept (read before the buffer swap).
  void requestCapture() { captureRequested_ = true; }
  // RGBA rows, top row first; empty before the first capture.
  const std::vector<unsigned char>& capture() const { return capture_; }
  // A pixel of the last captured frame (x, y from the window's top-left); black before
  // the first capture.
  SDL_Color capturedPixel(int x, int y) const;
  // Whether that pixel has the colour (alpha ignored).
  bool capturedPixelIs(int x, int y, int r, int g, int b) const;

 private:
  struct Scripted {
    uint32_t time;
    SDL_Event event;
  };
  // Moves every due event into SDL's queue. When the application is about to wait for
  // an event (inactive, before its frame body) and none is queued, the next scripted one
  // is delivered early rather than hanging.
  void deliverDue(bool aboutToWait);
  bool sdlQueueEmpty() const;
  void onFramePoint(SDLGameApp::FramePoint point);

  HarnessLog log_;
  uint32_t wallClock_ = 0;
  uint32_t frameWorkMs_ = 0;
  // Set once a pass of the loop is past its waiting for focus.
  bool passBodyStarted_ = false;
  bool captureRequested_ = false;
  std::vector<unsigned char> capture_;
  std::unique_ptr<SDLGameApp> app_;
  std::deque<Scripted> script_;
  int failures_ = 0;
};

#endif
