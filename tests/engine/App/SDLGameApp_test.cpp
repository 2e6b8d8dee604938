// The frame step, the quit flags, the delete timing and the event translation of the
// SDL application, driven one frame at a time on a fake clock.
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Color.h"
#include "CountingTexture.h"
#include "FileUtils.h"
#include "GLTestWindow.h"
#include "GLTexture.h"
#include "GameState.h"
#include "KeyEvent.h"
#include "MouseEvent.h"
#include "ResourceManager.h"
#include "SDLGameApp.h"
#include "SDLSurfaceImage.h"
#include "Texture.h"
#include "Timer.h"

namespace {

// Steps the application one frame or one event at a time and compares the outcome with fixed
// expected values. A test application replaces the timer source, the sleep and the event clock
// with plain counters, so step lengths and naps are exact numbers. Recording screens stand on its
// stack, and application, screens and counting textures append strings to this one shared log, so
// a single vector comparison checks the order of calls across objects. The fixture opens the
// window, drains stale events, clears the log and begins the loop before a test body runs.
std::vector<std::string> g_calls;

// GL calls need a context: one small window for the whole test program, left open.
void openWindowOnce() {
  // Set after both calls have succeeded, so a failed attempt is tried again by the next test
  // instead of being taken for an open window.
  static bool open = false;
  if (open) return;
  ASSERT_TRUE(GLTestWindow::startVideo()) << SDL_GetError();
  ASSERT_NE(SDL_SetVideoMode(64, 64, 0, SDL_OPENGL), nullptr) << SDL_GetError();
  open = true;
}

class RecordingState : public GameState {
 public:
  explicit RecordingState(const std::string& name) : name_(name) {}
  // Logging from the destructor makes the moment of deletion visible among the render and update
  // entries.
  ~RecordingState() override { g_calls.push_back(name_ + " destroyed"); }
  void onKeyEvent(KeyEvent* event) override {
    // Stores a copy, so a test can look at the record after the dispatch has returned.
    keys.push_back(*event);
    // popScreen names no screen and takes the top one, so a test sets this flag on the screen it
    // has pushed last.
    if (popOnInput) g_app->popScreen();
  }
  void onMouseEvent(MouseEvent* event) override {
    mice.push_back(*event);
    if (popOnInput) g_app->popScreen();
  }
  void show(GameApp* app) override { app->pushScreenNow(this); }
  void onEnter(GameApp*) override {}
  // Screens are made with new and hand themselves to the delete queue once popped. A test's
  // pointer therefore stays usable until the queue is flushed, by hand or at the end of a frame.
  void onPopped(GameApp* app) override {
    active_ = false;
    app->deleteLater(this);
  }
  // active_ is what keeps a covered screen out of updates and input; it is still drawn.
  void onCovered(GameApp*) override { active_ = false; }
  void onUncovered(GameApp*) override { active_ = true; }
  void render(Graphics*) override { g_calls.push_back(name_ + " render"); }
  void update(int dt) override {
    // Logged before the pop, so the update entry precedes whatever the pop sets off.
    g_calls.push_back(name_ + " update " + std::to_string(dt));
    if (popOnUpdate) g_app->popScreen();
  }
  void releaseGLResources() override { g_calls.push_back(name_ + " release"); }
  void reloadGLResources() override { g_calls.push_back(name_ + " reload"); }
  void onAppExit() override { g_calls.push_back(name_ + " exit"); }

  std::vector<KeyEvent> keys;
  std::vector<MouseEvent> mice;
  bool popOnInput = false;
  bool popOnUpdate = false;

 private:
  std::string name_;
};

// The application on a fake clock: the test sets how long each frame's work takes.
class TestApp : public SDLGameApp {
 public:
  TestApp() {
    // The lambda reads ticks through this. Default member initializers run before the constructor
    // body, so ticks already holds 1000 when the timer is built and reset.
    setTimer(new Timer([this] { return ticks; }));
    getTimer()->reset();
    // The fake sleep also moves the clock on. Without that, the next step would hold the work time
    // alone and come out short of the budget.
    setSleepFunction([this](uint32_t ms) {
      sleeps.push_back(ms);
      ticks += ms;
    });
    // Event times come from a counter of their own, so the click tests can jump in time without
    // changing the frame step.
    setEventClock([this] { return eventTicks; });
    setWindowParameters(64, 64, false);
  }
  // Runs after the step has been measured, so the work added here shows up in the step of the
  // following frame, not in this one.
  void preUpdate(int dt) override {
    steps.push_back(dt);
    ticks += workMs;
  }
  bool canQuit() override {
    // Counted so that tests can tell a request that was refused from one that was never asked
    // about.
    ++canQuitCalls;
    return allowQuit;
  }
  void beforeVideoModeChange(bool fullscreen) override {
    g_calls.push_back(std::string("before ") + (fullscreen ? "1" : "0"));
  }
  bool canChangeVideoMode(int, int, bool) override {
    // Logged before the answer is given; with the default of false, a mode request leaves "before"
    // and "can change" in the log and stops there.
    g_calls.push_back("can change");
    return allowModeChange;
  }
  bool afterVideoModeChange(int, int, bool fullscreen) override {
    g_calls.push_back(std::string("after ") + (fullscreen ? "1" : "0"));
    return true;
  }
  void onFocusGained() override { g_calls.push_back("focus gained"); }
  void onInitError(int code) override { g_calls.push_back("init error " + std::to_string(code)); }
  void onFocusLost() override { g_calls.push_back("focus lost"); }
  bool screenshotPending() const { return screenshotRequested_; }

  uint64_t ticks = 1000;
  uint32_t eventTicks = 5000;
  uint64_t workMs = 0;
  std::vector<int> steps;
  std::vector<uint32_t> sleeps;
  int canQuitCalls = 0;
  bool allowQuit = true;
  // Refused by default, so a test about keys does not switch the real window by accident.
  bool allowModeChange = false;
};

class SDLGameAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    openWindowOnce();
    // Whatever the window system queued so far is not part of any test.
    SDL_Event stale;
    while (SDL_PollEvent(&stale)) {
    }
    // The log is global and outlives the fixture, so entries left by the previous test must go.
    g_calls.clear();
    app.setupProjection();
    app.beginLoop();
  }
  // gtest builds a new fixture for each test, so clock, counters and stack start afresh. The
  // application is constructed before SetUp runs, which means before the window exists in the
  // first test.
  TestApp app;
};

// SDL's own keyboard translation is bypassed, so the caller has to supply the unicode value that
// SDL would have filled in.
SDL_Event keyEvent(bool down, SDLKey sym, int mod, Uint16 unicode = 0) {
  SDL_Event event = {};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.type = event.type;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = sym;
  // Two KMOD_ values joined with | give an int in C++, hence the int parameter and the cast back.
  event.key.keysym.mod = static_cast<SDLMod>(mod);
  event.key.keysym.unicode = unicode;
  return event;
}

SDL_Event buttonEvent(bool down, Uint8 button, int x, int y) {
  SDL_Event event = {};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.type = event.type;
  event.button.button = button;
  event.button.x = static_cast<Uint16>(x);
  event.button.y = static_cast<Uint16>(y);
  return event;
}

// The position is unsigned but the relative motion is signed, so -3 must go through Sint16. The
// state is a mask of SDL_BUTTON(n) bits for the buttons held during the motion.
SDL_Event motionEvent(int x, int y, int dx, int dy, Uint8 state) {
  SDL_Event event = {};
  event.type = SDL_MOUSEMOTION;
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.x = static_cast<Uint16>(x);
  event.motion.y = static_cast<Uint16>(y);
  event.motion.xrel = static_cast<Sint16>(dx);
  event.motion.yrel = static_cast<Sint16>(dy);
  event.motion.state = state;
  return event;
}

// The state is a mask of the kinds of focus concerned, and gain tells whether they were won or
// lost; one event may carry several kinds.
SDL_Event activeEvent(bool gain, Uint8 state) {
  SDL_Event event = {};
  event.type = SDL_ACTIVEEVENT;
  event.active.type = SDL_ACTIVEEVENT;
  event.active.gain = gain ? 1 : 0;
  event.active.state = state;
  return event;
}

}  // namespace

// ---- the frame step ------------------------------------------------------------------

TEST_F(SDLGameAppTest, aLongFrameIsFollowedByAClampedStep) {
  // The first frame measures its step before preUpdate adds 50 ms, so the second frame is the one
  // that sees them, and 50 is cut down to 16.
  app.workMs = 50;
  ASSERT_TRUE(app.runFrame());
  ASSERT_TRUE(app.runFrame());
  ASSERT_EQ(app.steps.size(), 2u);
  EXPECT_EQ(app.steps[1], 16);
  // Over budget: no sleep at all.
  EXPECT_TRUE(app.sleeps.empty());
}

TEST_F(SDLGameAppTest, aShortFrameSleepsOutTheBudget) {
  // 3 ms of work leave 16 - 3 = 13 ms of the budget, slept in one call per frame.
  app.workMs = 3;
  ASSERT_TRUE(app.runFrame());
  ASSERT_TRUE(app.runFrame());
  EXPECT_EQ(app.sleeps, (std::vector<uint32_t>{13, 13}));
  // 3 ms of work plus the 13 ms sleep of the frame before.
  EXPECT_EQ(app.steps[1], 16);
}

TEST_F(SDLGameAppTest, aPausedTimerGivesAZeroStep) {
  app.getTimer()->pause();
  // The clock moves while the timer is paused. If those 500 ms counted, the clamp would give a
  // step of 16, not 0.
  app.ticks += 500;
  ASSERT_TRUE(app.runFrame());
  EXPECT_EQ(app.steps[0], 0);
}

// ---- quitting ------------------------------------------------------------------------

TEST_F(SDLGameAppTest, aRefusedQuitRequestIsClearedAndTheLoopGoesOn) {
  app.allowQuit = false;
  app.setQuitRequested(true);
  EXPECT_TRUE(app.runFrame());
  EXPECT_EQ(app.canQuitCalls, 1);
  EXPECT_FALSE(app.isQuitRequested());
  // The second frame must not ask again: a refusal uses the request up, so the count stays at 1.
  EXPECT_TRUE(app.runFrame());
  EXPECT_EQ(app.canQuitCalls, 1);
}

TEST_F(SDLGameAppTest, anAcceptedQuitRequestEndsTheLoop) {
  app.setQuitRequested(true);
  // The frame that finds the accepted request is itself the one that returns false; no further
  // frame is needed.
  EXPECT_FALSE(app.runFrame());
  EXPECT_EQ(app.canQuitCalls, 1);
}

TEST_F(SDLGameAppTest, theQuitFlagEndsTheLoopWithoutAsking) {
  app.allowQuit = false;
  // Both flags are set and canQuit would refuse, so a false result with no canQuit call shows that
  // the quit flag is looked at first.
  app.setQuit(true);
  app.setQuitRequested(true);
  EXPECT_FALSE(app.runFrame());
  EXPECT_EQ(app.canQuitCalls, 0);
}

TEST_F(SDLGameAppTest, aCloseRequestAsksCanQuit) {
  app.allowQuit = false;
  SDL_Event close = {};
  close.type = SDL_QUIT;
  // SDL_PushEvent copies the event into SDL's queue, and runFrame takes it out from there. The
  // frame still returns true because allowQuit is false.
  SDL_PushEvent(&close);
  EXPECT_TRUE(app.runFrame());
  EXPECT_EQ(app.canQuitCalls, 1);
}

TEST_F(SDLGameAppTest, screensAreToldOfTheExitTopDown) {
  app.pushScreen(new RecordingState("a"));
  app.pushScreen(new RecordingState("b"));
  // a was pushed first and lies at the bottom, so the walk starts with b.
  app.notifyScreensOfExit();
  EXPECT_EQ((std::vector<std::string>{"b exit", "a exit"}), g_calls);
}

// ---- updates, drawing and deletion ---------------------------------------------------

TEST_F(SDLGameAppTest, aCoveredScreenIsDrawnButNotUpdated) {
  app.pushScreen(new RecordingState("a"));
  app.pushScreen(new RecordingState("b"));
  // The work fills the budget of 16 ms. It is added after the step was measured, so b still gets
  // 0: the fake clock has not moved since beginLoop. Drawing goes from the bottom up, which puts b
  // over a.
  app.workMs = 16;
  ASSERT_TRUE(app.runFrame());
  EXPECT_EQ((std::vector<std::string>{"b update 0", "a render", "b render"}), g_calls);
}

TEST_F(SDLGameAppTest, aScreenPoppedDuringItsUpdateIsDeletedAfterRender) {
  auto* a = new RecordingState("a");
  auto* b = new RecordingState("b");
  app.pushScreen(a);
  app.pushScreen(b);
  // b leaves the stack while the update walk is running, so it is no longer drawn in this frame,
  // yet the object has to outlive the walk that is calling it.
  b->popOnUpdate = true;
  ASSERT_TRUE(app.runFrame());
  // a was uncovered during the walk, after its own turn had passed.
  EXPECT_EQ((std::vector<std::string>{"b update 0", "a render", "b destroyed"}), g_calls);
  g_calls.clear();
  ASSERT_TRUE(app.runFrame());
  // The frame before did no work and slept its whole budget, which is where the 16 comes from. a
  // is active again, so it is updated now.
  EXPECT_EQ(g_calls.front(), "a update 16");
}

TEST_F(SDLGameAppTest, aScreenPoppedFromItsInputHandlerSurvivesTheDispatch) {
  auto* a = new RecordingState("a");
  auto* b = new RecordingState("b");
  app.pushScreen(a);
  app.pushScreen(b);
  b->popOnInput = true;
  SDL_Event press = keyEvent(true, SDLK_SPACE, 0, ' ');
  // The handler pops its own screen in the middle of this call. b can be read below because the
  // pop queues it for deletion and does not delete it.
  app.dispatchEvent(press);
  // b is off the stack and a, uncovered by the pop, gets the same record.
  ASSERT_EQ(b->keys.size(), 1u);
  ASSERT_EQ(a->keys.size(), 1u);
  EXPECT_EQ(a->keys[0].key, SDLK_SPACE);
  EXPECT_TRUE(app.isQueuedForDeletion(b));
  // No frame runs in this test, so the queue is emptied by hand to free b.
  app.flushDeleteQueue();
}

TEST_F(SDLGameAppTest, queuedScreensAreDeletedAtTheEndOfTheFrame) {
  // A screen need not have been on the stack to be queued. It was queued before the frame began
  // and still goes after the render.
  app.deleteLater(new RecordingState("gone"));
  app.pushScreen(new RecordingState("a"));
  ASSERT_TRUE(app.runFrame());
  EXPECT_EQ((std::vector<std::string>{"a update 0", "a render", "gone destroyed"}), g_calls);
}

// ---- keys ----------------------------------------------------------------------------

struct KeyCase {
  // Doubles as the screen's name and as the label in failure messages.
  const char* what;
  SDL_Event event;
  // False for key presses that the application handles itself and keeps from the screens.
  bool reachesScreens;
  // This and the character are compared for rows that reach a screen; in the other rows the zeros
  // are fillers.
  int type;
  int character;
};

TEST_F(SDLGameAppTest, keyRecordsFollowTheTranslationTable) {
  // The character is the unicode value as long as it fits in 255: 0xE9 (233) passes, while 0x263A
  // (9786) becomes 0 and survives in the unicode field alone. Return is held back with Alt but not
  // with Ctrl, F8 is held back even with Ctrl, and the releases of both keys go through to the
  // screens.
  const KeyCase cases[] = {
      {"plain letter", keyEvent(true, SDLK_a, 0, 'a'), true, KeyEvent::KEY_DOWN, 'a'},
      {"Latin-1 character", keyEvent(true, SDLK_WORLD_73, 0, 0xE9), true, KeyEvent::KEY_DOWN, 0xE9},
      {"character above 255", keyEvent(true, SDLK_WORLD_0, 0, 0x263A), true, KeyEvent::KEY_DOWN, 0},
      {"Return without Alt", keyEvent(true, SDLK_RETURN, KMOD_LCTRL, 13), true, KeyEvent::KEY_DOWN, 13},
      {"Alt+F4 press", keyEvent(true, SDLK_F4, KMOD_RALT), false, 0, 0},
      {"F8 with Ctrl", keyEvent(true, SDLK_F8, KMOD_LCTRL), false, 0, 0},
      {"Alt+Return release", keyEvent(false, SDLK_RETURN, KMOD_LALT, 0), true, KeyEvent::KEY_UP, 0},
      {"F8 release", keyEvent(false, SDLK_F8, 0), true, KeyEvent::KEY_UP, 0},
  };
  for (const KeyCase& c : cases) {
    // Each row gets its own screen, so its list of keys starts empty.
    auto* screen = new RecordingState(c.what);
    app.pushScreen(screen);
    app.dispatchEvent(c.event);
    // An ASSERT, because the first element is read next.
    ASSERT_EQ(screen->keys.size(), c.reachesScreens ? 1u : 0u) << c.what;
    if (c.reachesScreens) {
      const KeyEvent& key = screen->keys[0];
      EXPECT_EQ(key.type, c.type) << c.what;
      EXPECT_EQ(key.key, c.event.key.keysym.sym) << c.what;
      EXPECT_EQ(key.modifiers, c.event.key.keysym.mod) << c.what;
      EXPECT_EQ(key.unicode, c.event.key.keysym.unicode) << c.what;
      EXPECT_EQ(key.character, c.character) << c.what;
    }
    // Leaves an empty stack for the next row; otherwise the old screen would lie covered under the
    // new one and pile up row by row.
    app.popScreen();
    app.flushDeleteQueue();
  }
}

TEST_F(SDLGameAppTest, altF4RequestsQuitAndF8RequestsAScreenshot) {
  // The dispatch sets a flag and no more; canQuit is asked by a later runFrame. Left Alt is used
  // here and right Alt in the table above, as either one counts.
  app.dispatchEvent(keyEvent(true, SDLK_F4, KMOD_LALT));
  EXPECT_TRUE(app.isQuitRequested());
  EXPECT_FALSE(app.screenshotPending());
  app.dispatchEvent(keyEvent(true, SDLK_F8, KMOD_LSHIFT | KMOD_LCTRL));
  EXPECT_TRUE(app.screenshotPending());
}

TEST_F(SDLGameAppTest, altReturnAsksForTheOtherDisplayMode) {
  app.dispatchEvent(keyEvent(true, SDLK_RETURN, KMOD_RALT));
  // The application starts windowed, so the other mode is full screen, hence "before 1".
  // canChangeVideoMode refuses, so nothing is released and the mode stays.
  EXPECT_EQ((std::vector<std::string>{"before 1", "can change"}), g_calls);
  EXPECT_FALSE(app.isFullscreen());
}

TEST_F(SDLGameAppTest, everyActiveScreenGetsTheKeyTopDown) {
  auto* a = new RecordingState("a");
  auto* b = new RecordingState("b");
  app.pushScreen(a);
  app.pushScreen(b);
  // Pushing b cleared this flag through onCovered.
  a->setActive(true);  // an active screen under the top one still gets it
  app.dispatchEvent(keyEvent(true, SDLK_x, 0, 'x'));
  EXPECT_EQ(a->keys.size(), 1u);
  EXPECT_EQ(b->keys.size(), 1u);
}

// ---- mouse ---------------------------------------------------------------------------

TEST_F(SDLGameAppTest, motionCarriesPositionRelativeMotionAndHeldButtons) {
  auto* screen = new RecordingState("a");
  app.pushScreen(screen);
  // The SDL mask is 1 | 2 = 3, the left and the middle button. The check below goes through the
  // engine's own constants because the bits are translated, not copied.
  app.dispatchEvent(motionEvent(30, 40, -3, 5, SDL_BUTTON(1) | SDL_BUTTON(2)));
  ASSERT_EQ(screen->mice.size(), 1u);
  const MouseEvent& m = screen->mice[0];
  EXPECT_EQ(m.type, MouseEvent::MOUSE_MOVE);
  EXPECT_EQ(m.x, 30);
  EXPECT_EQ(m.y, 40);
  EXPECT_EQ(m.dx, -3);
  EXPECT_EQ(m.dy, 5);
  EXPECT_EQ(m.buttons, MouseEvent::BUTTON_LEFT | MouseEvent::BUTTON_MIDDLE);
  // Motion also updates the position the application remembers, not just the record.
  EXPECT_EQ(app.getMousePosition(), Point(30, 40));
}

struct ButtonCase {
  Uint8 sdlButton;
  int type;
  int buttons;
  // Expected x. A 0 marks the wheel rows, and the expected y is worked out from it.
  int x;
};

TEST_F(SDLGameAppTest, buttonsMapToTheEngineMaskAndWheelStepsToWheelRecords) {
  // Every press is sent at (11, 12). Button 6 has no bit in the engine's mask and still gives a
  // press record, with an empty mask. Wheel records carry neither position nor buttons.
  const ButtonCase cases[] = {
      {SDL_BUTTON_LEFT, MouseEvent::MOUSE_DOWN, MouseEvent::BUTTON_LEFT, 11},
      {SDL_BUTTON_RIGHT, MouseEvent::MOUSE_DOWN, MouseEvent::BUTTON_RIGHT, 11},
      {SDL_BUTTON_MIDDLE, MouseEvent::MOUSE_DOWN, MouseEvent::BUTTON_MIDDLE, 11},
      {6, MouseEvent::MOUSE_DOWN, 0, 11},
      {SDL_BUTTON_WHEELUP, MouseEvent::WHEEL_UP, 0, 0},
      {SDL_BUTTON_WHEELDOWN, MouseEvent::WHEEL_DOWN, 0, 0},
  };
  auto* screen = new RecordingState("a");
  app.pushScreen(screen);
  // Gives the pointer a known position that differs from those of the button events, for the last
  // check of this test.
  app.dispatchEvent(motionEvent(5, 6, 0, 0, 0));
  for (const ButtonCase& c : cases) {
    screen->mice.clear();
    // Puts each press well outside the 100 ms click window of the one before.
    app.eventTicks += 1000;
    app.dispatchEvent(buttonEvent(true, c.sdlButton, 11, 12));
    ASSERT_EQ(screen->mice.size(), 1u);
    const MouseEvent& m = screen->mice[0];
    // Uint8 is a character type and would print as a character, so the label is cast to int.
    EXPECT_EQ(m.type, c.type) << int(c.sdlButton);
    EXPECT_EQ(m.buttons, c.buttons) << int(c.sdlButton);
    EXPECT_EQ(m.x, c.x) << int(c.sdlButton);
    EXPECT_EQ(m.y, c.x == 0 ? 0 : 12) << int(c.sdlButton);
  }
  // A wheel step is a press and a release: two records.
  screen->mice.clear();
  app.dispatchEvent(buttonEvent(true, SDL_BUTTON_WHEELDOWN, 3, 3));
  app.dispatchEvent(buttonEvent(false, SDL_BUTTON_WHEELDOWN, 3, 3));
  ASSERT_EQ(screen->mice.size(), 2u);
  EXPECT_EQ(screen->mice[1].type, MouseEvent::WHEEL_DOWN);
  // Button events leave the pointer position alone.
  EXPECT_EQ(app.getMousePosition(), Point(5, 6));
}

TEST_F(SDLGameAppTest, clicksCountEveryButtonEventWithin100ms) {
  auto* screen = new RecordingState("a");
  app.pushScreen(screen);
  struct Step {
    uint32_t at;
    bool down;
    int clicks;
  };
  // An event less than 100 ms after the previous one raises the count, otherwise it restarts at 1.
  // 100050 makes it 2, though the release reports 1; 100099 comes 49 ms later and gives 3; 100199
  // restarts it; 100250 comes 51 ms later and gives 2; 100400 comes 150 ms later and gives 1.
  const Step steps[] = {
      {100000, true, 1},   // first press
      {100050, false, 1},  // releases always say 1 (but count)
      {100099, true, 3},   // quick double click: the release counted too
      {100199, false, 1},  // exactly 100 ms later: the count starts again
      {100250, true, 2},
      {100400, true, 1},
  };
  for (const Step& s : steps) {
    screen->mice.clear();
    app.eventTicks = s.at;
    app.dispatchEvent(buttonEvent(s.down, SDL_BUTTON_LEFT, 1, 1));
    ASSERT_EQ(screen->mice.size(), 1u);
    EXPECT_EQ(screen->mice[0].type, s.down ? MouseEvent::MOUSE_DOWN : MouseEvent::MOUSE_UP) << s.at;
    EXPECT_EQ(screen->mice[0].clicks, s.clicks) << s.at;
  }
}

// ---- focus ---------------------------------------------------------------------------

TEST_F(SDLGameAppTest, onlyInputFocusEventsChangeTheFocusWhileActive) {
  // Losing the mouse focus or being iconified leaves an active application running.
  app.dispatchEvent(activeEvent(false, SDL_APPMOUSEFOCUS));
  app.dispatchEvent(activeEvent(false, SDL_APPACTIVE));
  EXPECT_TRUE(app.isActive());
  // Input focus arrives together with another bit, so the state has to be tested as a mask, not
  // for equality.
  app.dispatchEvent(activeEvent(false, SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS));
  EXPECT_FALSE(app.isActive());
  // The paused timer keeps the time spent in the background out of the game's steps.
  EXPECT_TRUE(app.getTimer()->isPaused());
  EXPECT_EQ((std::vector<std::string>{"focus lost"}), g_calls);
}

TEST_F(SDLGameAppTest, whileInactiveOnlyAnActivationEventWakesTheLoop) {
  app.dispatchEvent(activeEvent(false, SDL_APPINPUTFOCUS));
  auto* screen = new RecordingState("a");
  app.pushScreen(screen);
  SDL_Event key = keyEvent(true, SDLK_a, 0, 'a');
  SDL_Event close = {};
  close.type = SDL_QUIT;
  // While inactive, the kind of focus no longer matters, only the gain: this loss reports "focus
  // lost" once more, and the mouse focus gain after it is enough to wake the application.
  SDL_Event lost = activeEvent(false, SDL_APPACTIVE);
  SDL_Event mouseFocus = activeEvent(true, SDL_APPMOUSEFOCUS);
  SDL_PushEvent(&key);
  SDL_PushEvent(&close);
  SDL_PushEvent(&lost);
  // The gain has to be queued last. An event behind it would meet an active application and be
  // handled in the normal way.
  SDL_PushEvent(&mouseFocus);
  g_calls.clear();
  ASSERT_TRUE(app.runFrame());
  // The key and the close request were taken from the queue and dropped, not kept for the time
  // after waking.
  EXPECT_TRUE(screen->keys.empty());
  EXPECT_EQ(app.canQuitCalls, 0);
  // Four wake-ups, each followed by the 100 ms nap; then the frame's own sleep.
  ASSERT_GE(app.sleeps.size(), 4u);
  EXPECT_EQ((std::vector<uint32_t>(app.sleeps.begin(), app.sleeps.begin() + 4)),
            (std::vector<uint32_t>{100, 100, 100, 100}));
  // The nap after the waking event already runs on the resumed clock: a full step.
  EXPECT_EQ((std::vector<std::string>{"focus lost", "focus gained", "a update 16", "a render"}), g_calls);
  EXPECT_TRUE(app.isActive());
}

// ---- display mode --------------------------------------------------------------------

TEST_F(SDLGameAppTest, requestingTheCurrentModeOnlyAsks) {
  // The switch is allowed, so the short log comes from the window already being in the requested
  // mode: nothing is released or reloaded.
  app.allowModeChange = true;
  app.setFullscreen(false);
  EXPECT_EQ((std::vector<std::string>{"before 0", "can change"}), g_calls);
}

TEST_F(SDLGameAppTest, aModeSwitchReleasesAndReloadsEveryScreenThenTellsTheApp) {
  app.allowModeChange = true;
  app.pushScreen(new RecordingState("a"));
  app.pushScreen(new RecordingState("b"));
  std::vector<uint32_t> flags;
  // Records what the application asked for but opens a window in any case, so the test does not
  // take over the display. The vector is captured by reference and dies before the application
  // does, so no mode switch may follow the test body.
  app.setVideoModeFunction([&flags](int w, int h, int bpp, uint32_t f) {
    flags.push_back(f);
    return SDL_SetVideoMode(w, h, bpp, f & ~static_cast<uint32_t>(SDL_FULLSCREEN));
  });
  app.setFullscreen(true);
  EXPECT_TRUE(app.isFullscreen());
  EXPECT_EQ(flags, (std::vector<uint32_t>{SDL_OPENGL | SDL_FULLSCREEN}));
  // All screens release before the first one reloads, since the GL objects belong to the context
  // that the switch replaces.
  EXPECT_EQ((std::vector<std::string>{"before 1", "can change", "a release", "b release", "a reload", "b reload",
                                      "after 1"}),
            g_calls);
}

TEST_F(SDLGameAppTest, aModeSwitchRebuildsEveryRegistryTheCursorAndTheScreensInOrder) {
  app.allowModeChange = true;
  app.getResourceManager()->addTexture("global", new CountingTexture("global", &g_calls));
  // createResourceManager writes the index of the new registry here, and destroyResourceManager
  // takes it back.
  int first = -1;
  int second = -1;
  app.createResourceManager(first)->addTexture("lent", new CountingTexture("lent0", &g_calls));
  app.createResourceManager(second)->addTexture("lent", new CountingTexture("lent1", &g_calls));
  // Leaves a hole in front of the second registry. The walk has to get past it to lent1, and lent0
  // must not turn up in the log.
  app.destroyResourceManager(first);  // a null entry is skipped
  app.setCursor(new CountingTexture("cursor", &g_calls));
  app.pushScreen(new RecordingState("a"));
  app.setVideoModeFunction([](int w, int h, int bpp, uint32_t f) {
    return SDL_SetVideoMode(w, h, bpp, f & ~static_cast<uint32_t>(SDL_FULLSCREEN));
  });
  app.setFullscreen(true);
  // Release and reload follow the same order: the application's own registry, the cursor, the
  // extra registries, then the screens.
  EXPECT_EQ((std::vector<std::string>{"before 1", "can change", "global unload", "cursor unload", "lent1 unload",
                                      "a release", "global reload", "cursor reload", "lent1 reload", "a reload",
                                      "after 1"}),
            g_calls);
  app.destroyResourceManager(second);
}

TEST_F(SDLGameAppTest, aFailedModeSwitchKeepsTheOldModeAndRebuildsTheGLObjects) {
  app.allowModeChange = true;
  app.pushScreen(new RecordingState("a"));
  int calls = 0;
  std::vector<uint32_t> flags;
  app.setVideoModeFunction([&](int w, int h, int bpp, uint32_t f) -> SDL_Surface* {
    flags.push_back(f);
    // The first call, the switch itself, fails; the second, which restores the old mode, really
    // opens the window.
    if (calls++ == 0) return nullptr;
    return SDL_SetVideoMode(w, h, bpp, f);
  });
  testing::internal::CaptureStdout();
  app.setFullscreen(true);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("ERROR"), std::string::npos) << out;
  EXPECT_FALSE(app.isFullscreen());
  EXPECT_NE(app.getVideoSurface(), nullptr);
  EXPECT_EQ(flags, (std::vector<uint32_t>{SDL_OPENGL | SDL_FULLSCREEN, SDL_OPENGL}));
  // The screens had released their objects before the attempt, so they must reload even though the
  // mode did not change. "after 1" is absent because no switch took place.
  EXPECT_EQ((std::vector<std::string>{"before 1", "can change", "a release", "a reload"}), g_calls);
}

// ---- audio ---------------------------------------------------------------------------

TEST_F(SDLGameAppTest, withoutAnAudioDeviceTheAppRunsSilently) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  // Copied because setenv may invalidate the pointer from getenv. The pointer itself is used later
  // just to tell an unset variable from a set one.
  const std::string saved = previous ? previous : "";
  // A driver name SDL does not know makes opening fail even on a machine with working sound.
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  testing::internal::CaptureStdout();
  app.initAudio();
  const std::string out = testing::internal::GetCapturedStdout();
  // Restored before the checks, as the environment is shared by the whole test program.
  if (previous) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(app.getSoundSystem(), nullptr);
  EXPECT_EQ((std::vector<std::string>{"init error 1"}), g_calls);
  EXPECT_NE(out.find("ERROR: Unable to open audio!"), std::string::npos) << out;
  // SDL keeps the failed audio subsystem around; the next test starts it afresh.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST_F(SDLGameAppTest, anOpenedAudioDeviceGivesASoundSystemWith16Channels) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = previous ? previous : "";
  // SDL's dummy driver opens without any sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  app.initAudio();
  if (previous) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
  EXPECT_NE(app.getSoundSystem(), nullptr);
  EXPECT_TRUE(g_calls.empty());
  // With -1, SDL_mixer changes nothing and returns the current number of channels.
  EXPECT_EQ(Mix_AllocateChannels(-1), 16);
  Mix_CloseAudio();
}

// ---- screenshots ---------------------------------------------------------------------

namespace {

// A file counts as present when it can be opened for reading.
bool fileExists(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file) std::fclose(file);
  return file != nullptr;
}

}  // namespace

TEST_F(SDLGameAppTest, screenshotsTakeTheFirstFreeNumber) {
  const std::string folder = app.getScreenshotFolder();
  FileUtils::createDirectories(folder);
  // Clears pictures left by earlier runs, which would shift the numbering. The result of remove is
  // ignored because a missing file is fine.
  for (int n = 1; n <= 4; ++n) std::remove((folder + "ScrShot" + std::to_string(n) + ".bmp").c_str());
  // An empty file is enough to occupy number 2, so the two shots below get 1 and 3.
  FILE* second = std::fopen((folder + "ScrShot2.bmp").c_str(), "wb");
  ASSERT_NE(second, nullptr) << folder;
  std::fclose(second);

  app.takeScreenshot();
  EXPECT_TRUE(fileExists(folder + "ScrShot1.bmp"));
  app.takeScreenshot();
  EXPECT_TRUE(fileExists(folder + "ScrShot3.bmp"));
  EXPECT_FALSE(fileExists(folder + "ScrShot4.bmp"));
  // Loading the picture shows that a real BMP of the window's size was written, not just a file
  // with the right name.
  SDL_Surface* picture = SDL_LoadBMP((folder + "ScrShot3.bmp").c_str());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 64);
  EXPECT_EQ(picture->h, 64);
  SDL_FreeSurface(picture);
}

TEST_F(SDLGameAppTest, aScreenshotRequestIsServedAtTheEndOfTheNextRender) {
  const std::string folder = app.getScreenshotFolder();
  FileUtils::createDirectories(folder);
  for (int n = 1; n <= 2; ++n) std::remove((folder + "ScrShot" + std::to_string(n) + ".bmp").c_str());
  app.dispatchEvent(keyEvent(true, SDLK_F8, 0));
  // The key press sets the request; the picture is taken once the frame has been drawn.
  EXPECT_FALSE(fileExists(folder + "ScrShot1.bmp"));
  ASSERT_TRUE(app.runFrame());
  EXPECT_TRUE(fileExists(folder + "ScrShot1.bmp"));
  EXPECT_FALSE(app.screenshotPending());
  ASSERT_TRUE(app.runFrame());
  // ScrShot2 is the next free number, so it would appear if the request were served twice.
  EXPECT_FALSE(fileExists(folder + "ScrShot2.bmp"));
}

namespace {

// The colour of one pixel of a BMP file written by the application.
Color bmpPixel(const std::string& path, int x, int y) {
  Color colour(0, 0, 0, 0);
  SDL_Surface* picture = SDL_LoadBMP(path.c_str());
  if (!picture) return colour;
  SDL_LockSurface(picture);
  // Rows are pitch bytes apart, which may be more than width times bytes per pixel because of
  // padding.
  const Uint8* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
  Uint32 value = 0;
  // Copies the bytes of one pixel, three in a 24-bit picture, into a zeroed value. Reading a
  // Uint32 directly could be unaligned and would take in a byte of the next pixel.
  std::memcpy(&value, row + x * picture->format->BytesPerPixel, picture->format->BytesPerPixel);
  SDL_UnlockSurface(picture);
  SDL_GetRGB(value, picture->format, &colour.r, &colour.g, &colour.b);
  colour.a = 255;
  SDL_FreeSurface(picture);
  return colour;
}

}  // namespace

TEST_F(SDLGameAppTest, theCursorIsDrawnAtThePointerOnlyWhileVisible) {
  SDL_WarpMouse(20, 30);
  // SDL updates its mouse state while events are pumped, so the position read below would be stale
  // without this.
  SDL_PumpEvents();
  int x = -1;
  int y = -1;
  SDL_GetMouseState(&x, &y);
  // Warping is a request the window system may ignore, and then the expected pixels would lie
  // elsewhere.
  if (x != 20 || y != 30) GTEST_SKIP() << "the window system did not move the pointer";
  auto* image = new SDLSurfaceImage(8, 8);
  for (int py = 0; py < 8; ++py) {
    for (int px = 0; px < 8; ++px) image->setPixel(px, py, Color(250, 0, 0, 255));
  }
  app.setCursor(new GLTexture(image, nullptr));
  const std::string folder = app.getScreenshotFolder();
  FileUtils::createDirectories(folder);
  struct Case {
    bool visible;
    int r;  // red at the pointer: the cursor's, or the cleared window's
  };
  // The third row shows that hiding can be undone.
  const Case cases[] = {{true, 250}, {false, 0}, {true, 250}};
  for (const Case& c : cases) {
    // With the old pictures gone, each round's shot lands in ScrShot1.
    for (int n = 1; n <= 2; ++n) std::remove((folder + "ScrShot" + std::to_string(n) + ".bmp").c_str());
    if (c.visible) app.showCursor(); else app.hideCursor();
    app.requestScreenshot();
    ASSERT_TRUE(app.runFrame());
    const std::string shot = folder + "ScrShot1.bmp";
    // Top-left corner at the pointer: (20, 30) and (27, 37) are covered, (19, 29) is not.
    EXPECT_EQ(bmpPixel(shot, 20, 30).r, c.r) << c.visible;
    EXPECT_EQ(bmpPixel(shot, 27, 37).r, c.r) << c.visible;
    EXPECT_EQ(bmpPixel(shot, 19, 29).r, 0) << c.visible;
  }
}

TEST_F(SDLGameAppTest, aFailedVideoModeAtStartUpEndsTheProcess) {
  // The child re-runs this program; it ends through exit with everything still allocated.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child process inherits the environment, so the setting reaches it.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  // The statement runs in the child alone. A null surface at start-up has no earlier mode to fall
  // back on, unlike a failed switch later.
  EXPECT_EXIT(
      {
        app.setVideoModeFunction([](int, int, int, uint32_t) -> SDL_Surface* { return nullptr; });
        app.initVideoMode(32);
      },
      testing::ExitedWithCode(EXIT_FAILURE), "");
}
