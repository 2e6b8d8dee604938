// The life of a screen on the stack: entering, leaving, widget removal and deletion.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ApplicationConfig.h"
#include "Color.h"
#include "CountingTexture.h"
#include "FadeInTransition.h"
#include "MouseEvent.h"
#include "MouseListeningWidget.h"
#include "RecordingGraphics.h"
#include "ResourceManager.h"
#include "SDLGameApp.h"
#include "ScreenBase.h"
#include "Widgets/Widget.h"
#include "Widgets/WidgetManager.h"

namespace {

// Puts recording screens and widgets on a real application's stack and steps them by hand to check
// when entering, leaving, widget removal and deletion take place. A test prepares a screen with
// its widgets and transitions, pushes it, then mostly feeds it updates and mouse events directly
// while its hooks write to this shared log. Popping a screen queues it, and flushDeleteQueue
// destroys it together with its widgets. The configuration singleton has to be loaded first,
// because screens take their letterbox offset from it.
std::vector<std::string> g_calls;

class LifeScreen : public ScreenBase {
 public:
  explicit LifeScreen(const std::string& name) : ScreenBase(name) {}
  ~LifeScreen() override { g_calls.push_back(getName() + " destroyed"); }
  void loadResources() override { g_calls.push_back(getName() + " load"); }
  void init() override {
    g_calls.push_back(getName() + " init");
    for (Widget* widget : pending) addWidget(widget);
    // Emptied so that a second init of the same screen would not add the widgets again.
    pending.clear();
  }
  void onUpdate(int dt) override { g_calls.push_back(getName() + " onUpdate " + std::to_string(dt)); }
  void onEnterFinished() override { g_calls.push_back(getName() + " entered"); }
  void onLeaveFinished(int code) override {
    g_calls.push_back(getName() + " left " + std::to_string(code));
    // Runs inside the screen's own update, so the pop happens while the application may still be
    // walking the stack.
    if (popOnLeave) g_app->popScreen();
  }
  void onMouseDown(MouseEvent* event) override {
    g_calls.push_back(getName() + " screen down " + std::to_string(event->x) + "," + std::to_string(event->y));
  }

  std::vector<Widget*> pending;  // added in init
  bool popOnLeave = false;
};

class ProbeWidget : public Widget {
 public:
  ProbeWidget(const std::string& name, int x, int y, int w, int h) : name_(name) {
    setBounds(Rect(x, y, w, h));
  }
  ~ProbeWidget() override { g_calls.push_back(name_ + " destroyed"); }
  void update(int, ScreenBase* owner) override {
    g_calls.push_back(name_ + " update");
    // Removes the widget from within its own update, while the owner is going through its widgets.
    for (int i = 0; i < removeSelfTimes; ++i) owner->removeWidget(this);
  }
  void onMouseDown(MouseEvent*) override {
    g_calls.push_back(name_ + " down");
    if (popOnClick) g_app->popScreen();
  }

  int removeSelfTimes = 0;
  bool popOnClick = false;

 private:
  std::string name_;
};

MouseEvent press(int x, int y) {
  MouseEvent event;
  event.type = MouseEvent::MOUSE_DOWN;
  event.x = x;
  event.y = y;
  event.buttons = MouseEvent::BUTTON_LEFT;
  event.clicks = 1;
  return event;
}

class ScreenBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    ApplicationConfig* config = ApplicationConfig::getSingleton();
    // The path is relative, so the tests have to run from the directory that holds tests/data.
    config->loadFromFile("tests/data/app/Config800x600.xml");
    // Stops here if the file was not read, before the sizes below fail for a less obvious reason.
    ASSERT_EQ(config->getWidth(), 800);
    // The singleton outlives each test, and two tests set offsets of 12 and 34, so both are put
    // back to zero.
    config->setOffsetX(0);
    config->setOffsetY(0);
    app.setWindowParameters(800, 600, false);
  }
  SDLGameApp app;
};

}  // namespace

TEST_F(ScreenBaseTest, withTheDefaultTransitionTheScreenHasEnteredWhenPushReturns) {
  auto* screen = new LifeScreen("s");
  app.pushScreen(screen);
  EXPECT_EQ((std::vector<std::string>{"s load", "s init", "s entered"}), g_calls);
  // The default transition ends at once, so no update is needed to reach this phase.
  EXPECT_EQ(screen->getPhase(), ScreenBase::PHASE_DONE);
  EXPECT_TRUE(screen->getWidgetManager()->isInputEnabled());
  ASSERT_NE(screen->getFullScreenWidget(), nullptr);
  const Rect& bounds = screen->getFullScreenWidget()->getBounds();
  EXPECT_EQ(bounds.x, 0);
  EXPECT_EQ(bounds.y, 0);
  EXPECT_EQ(bounds.width, 800);
  EXPECT_EQ(bounds.height, 600);
}

TEST_F(ScreenBaseTest, leavingEndsInTheNextUpdateNeverInsideLeave) {
  auto* screen = new LifeScreen("s");
  app.pushScreen(screen);
  g_calls.clear();
  // The code 7 is held until the next update hands it to onLeaveFinished; the true turns widget
  // input off straight away.
  screen->leave(7, true);
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(screen->getPhase(), ScreenBase::PHASE_LEAVING);
  EXPECT_FALSE(screen->getWidgetManager()->isInputEnabled());
  screen->update(16);
  // onUpdate still runs in the update that ends the leaving, and comes before the report.
  EXPECT_EQ((std::vector<std::string>{"s onUpdate 16", "s left 7"}), g_calls);
  screen->update(16);
  EXPECT_EQ(g_calls.size(), 3u);  // done: only onUpdate
}

TEST_F(ScreenBaseTest, leavingWithInputLeftOnKeepsTheWidgetsClickable) {
  auto* screen = new LifeScreen("s");
  auto* widget = new ProbeWidget("w", 10, 10, 50, 50);
  screen->pending.push_back(widget);
  app.pushScreen(screen);
  // The point (20, 20) lies inside the widget, which starts at (10, 10) and is 50 wide and high.
  // No update runs before the click, so the screen is still leaving when it arrives.
  screen->setLeaveTransition(new FadeInTransition(500, Color(0, 0, 0, 255)));
  screen->leave(1, false);
  MouseEvent event = press(20, 20);
  screen->onMouseEvent(&event);
  EXPECT_EQ(g_calls.back(), "w down");
}

TEST_F(ScreenBaseTest, aTimedEnterTransitionKeepsMouseInputOffUntilItReportsItsEnd) {
  auto* screen = new LifeScreen("s");
  screen->setEnterTransition(new FadeInTransition(100, Color(0, 0, 0, 255)));
  app.pushScreen(screen);
  EXPECT_EQ(screen->getPhase(), ScreenBase::PHASE_ENTERING);
  int updates = 0;
  // The limit of 20 keeps a transition that does not end from hanging the test.
  while (screen->getPhase() == ScreenBase::PHASE_ENTERING && updates < 20) {
    MouseEvent event = press(5, 5);
    screen->onMouseEvent(&event);
    screen->update(16);
    ++updates;
  }
  // The fade's last step comes with update 7 (112 ms); its end is reported by update 8.
  EXPECT_EQ(updates, 8);
  EXPECT_TRUE(screen->getWidgetManager()->isInputEnabled());
  // The presses made during the fade are dropped, not stored and delivered once input is on.
  for (const std::string& call : g_calls) EXPECT_EQ(call.find("screen down"), std::string::npos) << call;
  MouseEvent event = press(5, 5);
  screen->onMouseEvent(&event);
  EXPECT_EQ(g_calls.back(), "s screen down 5,5");
}

TEST_F(ScreenBaseTest, aWidgetRemovedInItsOwnUpdateIsDeletedInTheSameUpdateAfterTheWidgets) {
  auto* screen = new LifeScreen("s");
  auto* widget = new ProbeWidget("w", 0, 0, 10, 10);
  widget->removeSelfTimes = 2;  // removed twice: still deleted once
  screen->pending.push_back(widget);
  app.pushScreen(screen);
  g_calls.clear();
  // Deletion waits until the walk over the widgets is done, then comes before onUpdate, so
  // onUpdate no longer finds the removed widget.
  screen->update(16);
  EXPECT_EQ((std::vector<std::string>{"w update", "w destroyed", "s onUpdate 16"}), g_calls);
  EXPECT_EQ(screen->getWidgets().size(), 1u);  // the full-screen widget
}

TEST_F(ScreenBaseTest, aWidgetRemovedAndAddedAgainBeforeTheUpdateIsKept) {
  auto* screen = new LifeScreen("s");
  auto* widget = new ProbeWidget("w", 0, 0, 10, 10);
  screen->pending.push_back(widget);
  app.pushScreen(screen);
  // A removal is noted here and carried out by an update, so adding the widget again in between
  // must cancel it.
  screen->removeWidget(widget);
  screen->addWidget(widget);
  screen->update(16);
  // A second update shows that no removal was left waiting. The 2 below are the widget and the
  // full-screen widget.
  screen->update(16);
  EXPECT_EQ(screen->getWidgets().size(), 2u);
  EXPECT_TRUE(screen->getWidgetManager()->hasWidget(widget));
}

TEST_F(ScreenBaseTest, aScreenPoppedFromItsOwnClickHandlerIsDeletedAfterTheDispatch) {
  auto* screen = new LifeScreen("s");
  auto* widget = new ProbeWidget("w", 0, 0, 100, 100);
  // The handler pops the screen whose widget manager is still on the call stack; deleting at once
  // would pull both away under it.
  widget->popOnClick = true;
  screen->pending.push_back(widget);
  app.pushScreen(screen);
  g_calls.clear();
  MouseEvent event = press(50, 50);
  screen->onMouseEvent(&event);  // the manager goes on with the focus after the handler
  EXPECT_EQ((std::vector<std::string>{"w down"}), g_calls);
  EXPECT_FALSE(screen->isActive());
  EXPECT_EQ(app.topScreen(), nullptr);
  // Destroying the screen prints a trace line, which is captured to be checked.
  testing::internal::CaptureStdout();
  app.flushDeleteQueue();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("MEMORY TRACE class name: ScreenBase\n"), std::string::npos);
  // The screen logs first because the body of a derived destructor runs before its base class
  // cleans up the widgets.
  EXPECT_EQ((std::vector<std::string>{"w down", "s destroyed", "w destroyed"}), g_calls);
}

TEST_F(ScreenBaseTest, aScreenThatPopsItselfWhenLeftEndsTheUpdateWalkSafely) {
  auto* below = new LifeScreen("below");
  auto* top = new LifeScreen("top");
  top->popOnLeave = true;
  app.pushScreen(below);
  app.pushScreen(top);
  top->leave(3, true);
  g_calls.clear();
  // below becomes active during this walk but gets no update until the next one, hence no entry
  // for it.
  app.update(16);
  EXPECT_EQ((std::vector<std::string>{"top onUpdate 16", "top left 3"}), g_calls);
  EXPECT_EQ(app.topScreen(), below);
  EXPECT_TRUE(below->isActive());
  app.flushDeleteQueue();
  EXPECT_EQ(g_calls.back(), "top destroyed");
}

TEST_F(ScreenBaseTest, theScreenTakesTheLetterboxOffsetAtConstruction) {
  ApplicationConfig::getSingleton()->setOffsetX(12);
  ApplicationConfig::getSingleton()->setOffsetY(34);
  // Not pushed, so it may live on the stack; the application does not come to own it.
  LifeScreen screen("s");
  EXPECT_EQ(screen.getOffsetX(), 12);
  EXPECT_EQ(screen.getOffsetY(), 34);
}

TEST_F(ScreenBaseTest, drawingIsOffsetAndBracketedByTheTransitionOfThePhase) {
  ApplicationConfig::getSingleton()->setOffsetX(12);
  ApplicationConfig::getSingleton()->setOffsetY(34);
  auto* screen = new LifeScreen("s");
  screen->setEnterTransition(new FadeInTransition(100, Color(0, 0, 0, 255)));
  app.pushScreen(screen);
  RecordingGraphics graphics;
  screen->render(&graphics);
  // Three opening calls, the fade and the closing call make five, the least that the indexes below
  // need.
  ASSERT_GE(graphics.calls.size(), 5u);
  EXPECT_EQ(graphics.calls[0], "loadIdentity");
  EXPECT_EQ(graphics.calls[1], "pushMatrix");
  EXPECT_EQ(graphics.calls[2], "translate 12 34");
  // The fade covers everything the screen drew, inside the offset.
  EXPECT_EQ(graphics.calls[graphics.calls.size() - 2], "fillRect 0 0 800 600 0,0,0,255");
  // The pushed matrix is popped again, so the offset does not leak into what is drawn next.
  EXPECT_EQ(graphics.calls.back(), "popMatrix");

  // Eight updates of 16 ms end the 100 ms fade, as counted in the timed enter test above; after
  // that nothing is laid over the screen.
  for (int i = 0; i < 8; ++i) screen->update(16);
  ASSERT_EQ(screen->getPhase(), ScreenBase::PHASE_DONE);
  graphics.reset();
  screen->render(&graphics);
  EXPECT_TRUE(graphics.callsNamed("fillRect").empty());
}

TEST_F(ScreenBaseTest, aScreenPoppedAndShownAgainInTheSameFrameIsNotDeleted) {
  auto* screen = new LifeScreen("s");
  app.pushScreen(screen);
  app.popScreen();
  // Showing the screen again takes it back out of the delete queue, so the flush that follows must
  // leave it alone.
  app.pushScreenNow(screen);
  app.flushDeleteQueue();
  EXPECT_EQ(app.topScreen(), screen);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "s destroyed"), 0);
}

TEST_F(ScreenBaseTest, aPoppedScreenLetsItsTexturesGoBeforeTheNextLoadsAndGetsThemBackWhenShownAgain) {
  auto* old = new LifeScreen("old");
  old->getResourceManager()->addTexture("picture", new CountingTexture("picture", &g_calls));
  app.pushScreen(old);
  g_calls.clear();
  app.popScreen();
  app.pushScreen(new LifeScreen("next"));
  ASSERT_GE(g_calls.size(), 2u);
  // The textures go at the pop, not at the deletion, so two screens' pictures need not be in
  // memory together.
  EXPECT_EQ(g_calls[0], "picture unload");
  EXPECT_EQ(g_calls[1], "next load");

  // The same screen popped and shown again within the frame draws its pictures again.
  auto* back = new LifeScreen("back");
  back->getResourceManager()->addTexture("art", new CountingTexture("art", &g_calls));
  app.pushScreen(back);
  app.popScreen();
  g_calls.clear();
  app.pushScreenNow(back);
  // The pop had unloaded the texture while the object lived on, so being shown again must load it,
  // and just once.
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "art reload"), 1);
  // Takes off back, then next. old was popped earlier, so the flush frees all three.
  app.popScreen();
  app.popScreen();
  app.flushDeleteQueue();
}

TEST_F(ScreenBaseTest, aScreenShownAgainKeepsOneFullScreenWidget) {
  auto* screen = new LifeScreen("s");
  app.pushScreen(screen);
  app.popScreenIf(screen);
  app.pushScreen(screen);
  screen->update(16);  // the replaced full-screen widget goes with the removals
  int fullScreen = 0;
  for (Widget* widget : screen->getWidgets()) {
    // Found by type, since the test's screen adds no mouse listening widget of its own.
    if (dynamic_cast<MouseListeningWidget*>(widget)) ++fullScreen;
  }
  EXPECT_EQ(fullScreen, 1);
  EXPECT_NE(screen->getFullScreenWidget(), nullptr);
}
