/*
 * Checks how WidgetManager routes mouse, key and focus events, orders updates and drawing by
 * layer, and copes with widgets removed, deleted or added while it walks its list. LoggingWidget
 * writes its event hooks into a shared Log so that whole sequences can be compared, and
 * DrawingWidget marks its draw calls with its id. The fixture's manager has no screen; the screen
 * tests go through EmptyScreen, which owns its widgets and deletes removed ones during its own
 * update. Further tests cover the bounds setters and the alignment of a single Widget.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "ApplicationConfig.h"
#include "Color.h"
#include "GameApp.h"
#include "KeyEvent.h"
#include "MouseEvent.h"
#include "Point.h"
#include "RecordingGraphics.h"
#include "ScreenBase.h"
#include "Widgets/Widget.h"
#include "Widgets/WidgetManager.h"
#include "EmptyScreen.h"
#include "FakeGameApp.h"

namespace {

using Log = std::vector<std::string>;

// Writes every hook it gets into the shared log as "name:hook".
class LoggingWidget : public Widget {
 public:
  // setBounds calls onBoundsChanged, and during construction that reaches this class's own
  // override, so boundsChanges is 1 before the widget is added anywhere.
  LoggingWidget(const std::string& name, Log* log, int x, int y, int w, int h, int layer = 0) : name_(name), log_(log) {
    Rect bounds(x, y, w, h);
    bounds.z = layer;
    setBounds(bounds);
  }
  void update(int dt, ScreenBase* owner) override {
    (void)dt;
    (void)owner;
    note("update");
    if (onUpdate) onUpdate();
  }
  void onMouseDown(MouseEvent* event) override {
    // The coordinates are those the widget receives, which lets a test see a shift applied by the
    // manager.
    note("down@" + std::to_string(event->x) + "," + std::to_string(event->y));
    if (onDown) onDown();
  }
  void onMouseMove(MouseEvent* event) override {
    (void)event;
    note("move");
  }
  void onMouseUp(MouseEvent* event) override {
    (void)event;
    note("up");
  }
  void onKeyEvent(KeyEvent* event) override { note("key" + std::to_string(event->key)); }
  void onMouseLeave() override { note("leave"); }
  void onMouseEnter() override { note("enter"); }
  void onEnabled() override { note("enabled"); }
  void onDisabled() override { note("disabled"); }
  void onFocusGained() override { note("focus"); }
  void onFocusLost() override {
    note("blur");
    if (onBlur) onBlur();
  }
  void onBoundsChanged(const Rect& oldBounds, const Rect& newBounds) override {
    (void)oldBounds;
    (void)newBounds;
    // Counted instead of logged, so bounds set while adding a widget do not show up in compared
    // event sequences.
    ++boundsChanges;
  }
  void onPositionChanged(const Rect& oldBounds, const Rect& newBounds) override {
    (void)oldBounds;
    (void)newBounds;
    ++positionChanges;
  }

  // Optional test actions; an empty one is skipped. They may remove or delete widgets in the
  // middle of a manager's pass.
  std::function<void()> onUpdate;
  std::function<void()> onDown;
  std::function<void()> onBlur;
  int boundsChanges = 0;
  int positionChanges = 0;

 private:
  void note(const std::string& what) { log_->push_back(name_ + ":" + what); }
  std::string name_;
  // Not owned. The log has to outlive the widget, so tests declare it ahead of the screen or
  // manager.
  Log* log_;
};

// Draws one rectangle tagged with its id (as the width) and may queue an overlay.
class DrawingWidget : public Widget {
 public:
  // An overlay order of -1 means no overlay; 0 is already a valid order.
  DrawingWidget(int id, int x, int y, int layer, int overlayOrder = -1) : id_(id), overlayOrder_(overlayOrder) {
    Rect bounds(x, y, 5, 5);
    bounds.z = layer;
    setBounds(bounds);
  }
  void render(Graphics* graphics, ScreenBase* owner) override {
    (void)owner;
    graphics->fillRect(0, 0, id_, 0, Color::white);
    // Queued anew at each render, since the manager keeps overlay entries for one frame. A widget
    // that is not drawn therefore gets no overlay.
    if (overlayOrder_ >= 0 && getWidgetManager()) getWidgetManager()->addOverlayEntry(this, overlayOrder_);
    if (onRender) onRender();
  }
  void renderOverlay(Graphics* graphics, ScreenBase* owner) override {
    (void)owner;
    graphics->drawRect(0, 0, id_, 0, Color::white);
    if (onOverlay) onOverlay();
  }
  std::function<void()> onRender;
  std::function<void()> onOverlay;

 private:
  int id_;
  int overlayOrder_;
};

MouseEvent mouse(int type, int x, int y, int buttons = 0) {
  MouseEvent event;
  event.type = type;
  event.x = x;
  event.y = y;
  event.buttons = buttons;
  event.clicks = type == MouseEvent::MOUSE_DOWN ? 1 : 0;
  return event;
}

class WidgetManagerTest : public ::testing::Test {
 protected:
  // A manager with input disabled drops mouse events, and the mouse tests would then see empty
  // logs.
  WidgetManagerTest() { manager.setInputEnabled(true); }

  void send(int type, int x, int y, int buttons = 0) {
    MouseEvent event = mouse(type, x, y, buttons);
    manager.onMouseEvent(&event);
  }
  // Log entries since the last call.
  Log take() {
    Log out;
    out.swap(log);
    return out;
  }

  FakeGameApp app;
  Log log;
  // Members are destroyed in reverse order, so the log outlives the manager. Widgets local to a
  // test are gone before either.
  WidgetManager manager{nullptr};
};

}  // namespace

// a and b ask for layer 0 and are put one above the current highest, at 1 and 2. c asks for 5 and
// keeps it.
TEST_F(WidgetManagerTest, layersBelowOneGoOnTopAndExplicitLayersStay) {
  LoggingWidget a("a", &log, 0, 0, 10, 10);
  LoggingWidget b("b", &log, 0, 0, 10, 10);
  LoggingWidget c("c", &log, 0, 0, 10, 10, 5);
  manager.addWidget(&a);
  manager.addWidget(&b);
  EXPECT_EQ(a.getBounds().z, 1);
  EXPECT_EQ(b.getBounds().z, 2);
  EXPECT_EQ(a.boundsChanges, 2);  // once at construction, once for the layer rule
  EXPECT_EQ(manager.widgetAt(5, 5), &b);
  manager.addWidget(&c);
  EXPECT_EQ(c.getBounds().z, 5);
  EXPECT_EQ(manager.widgetAt(5, 5), &c);
  EXPECT_EQ(a.getWidgetManager(), &manager);
  manager.removeWidget(&a);
  manager.removeWidget(&b);
  manager.removeWidget(&c);
  EXPECT_EQ(a.getWidgetManager(), nullptr);
}

TEST_F(WidgetManagerTest, equalLayersHitTheOneAddedLast) {
  LoggingWidget first("first", &log, 0, 0, 10, 10, 3);
  LoggingWidget second("second", &log, 0, 0, 10, 10, 3);
  manager.addWidget(&first);
  manager.addWidget(&second);
  EXPECT_EQ(manager.widgetAt(1, 1), &second);
  ASSERT_EQ(manager.getWidgets().size(), 2u);
  // The list runs from topmost to lowest, and a newcomer goes in front of its equals.
  EXPECT_EQ(manager.getWidgets().back(), &first);  // drawn first, under the other
}

// Hiding a widget does not take it out of hit testing, disabling it does. The rectangle is half
// open: with x = 0 and width 100, 99 is the last column inside.
TEST_F(WidgetManagerTest, invisibleWidgetsCatchTheMouseDisabledOnesDoNot) {
  LoggingWidget under("under", &log, 0, 0, 100, 100, 1);
  LoggingWidget over("over", &log, 0, 0, 100, 100, 2);
  manager.addWidget(&under);
  manager.addWidget(&over);
  over.setVisible(false);
  EXPECT_EQ(manager.widgetAt(50, 50), &over);
  over.setEnabled(false);
  EXPECT_EQ(manager.widgetAt(50, 50), &under);
  EXPECT_EQ(manager.widgetAt(100, 50), nullptr);  // right edge is outside
}

TEST_F(WidgetManagerTest, hoverEnterAndLeaveFollowThePointer) {
  LoggingWidget a("a", &log, 0, 0, 10, 10);
  LoggingWidget b("b", &log, 20, 0, 10, 10);
  manager.addWidget(&a);
  manager.addWidget(&b);
  take();
  send(MouseEvent::MOUSE_MOVE, 5, 5);
  send(MouseEvent::MOUSE_MOVE, 6, 5);
  send(MouseEvent::MOUSE_MOVE, 25, 5);
  send(MouseEvent::MOUSE_MOVE, 50, 50);
  // The second move stays within a and sends no new enter. Moving to b leaves a before entering b,
  // and the last move into empty space ends with a leave alone.
  EXPECT_EQ(take(), (Log{"a:enter", "a:move", "a:move", "a:leave", "b:enter", "b:move", "b:leave"}));
  EXPECT_EQ(manager.getCurrentWidget(), nullptr);
}

// While the left button is held, moves over other still go to button, and each of them is preceded
// by a leave. other becomes current only with the release, and gets neither an enter nor the up.
TEST_F(WidgetManagerTest, pressedWidgetKeepsMovesWhileDraggedAndGetsTheRelease) {
  LoggingWidget button("button", &log, 0, 0, 10, 10);
  LoggingWidget other("other", &log, 20, 0, 10, 10);
  manager.addWidget(&button);
  manager.addWidget(&other);
  send(MouseEvent::MOUSE_MOVE, 5, 5);
  send(MouseEvent::MOUSE_DOWN, 5, 5, MouseEvent::BUTTON_LEFT);
  take();
  send(MouseEvent::MOUSE_MOVE, 25, 5, MouseEvent::BUTTON_LEFT);
  send(MouseEvent::MOUSE_MOVE, 26, 5, MouseEvent::BUTTON_LEFT);
  EXPECT_EQ(take(), (Log{"button:leave", "button:move", "button:leave", "button:move"}));
  EXPECT_EQ(manager.getDragWidget(), &button);
  send(MouseEvent::MOUSE_UP, 26, 5, MouseEvent::BUTTON_LEFT);
  EXPECT_EQ(take(), (Log{"button:up"}));
  EXPECT_EQ(manager.getCurrentWidget(), &other);
  EXPECT_EQ(manager.getDragWidget(), nullptr);
}

TEST_F(WidgetManagerTest, draggingBackOntoThePressedWidgetEntersItAgain) {
  LoggingWidget button("button", &log, 0, 0, 10, 10);
  LoggingWidget other("other", &log, 20, 0, 10, 10);
  manager.addWidget(&button);
  manager.addWidget(&other);
  send(MouseEvent::MOUSE_DOWN, 5, 5, MouseEvent::BUTTON_LEFT);
  send(MouseEvent::MOUSE_MOVE, 25, 5, MouseEvent::BUTTON_LEFT);
  take();
  send(MouseEvent::MOUSE_MOVE, 5, 5, MouseEvent::BUTTON_LEFT);
  // The return sends a single enter and clears the drag widget, although the button is still held.
  EXPECT_EQ(take(), (Log{"button:enter", "button:move"}));
  EXPECT_EQ(manager.getDragWidget(), nullptr);
}

TEST_F(WidgetManagerTest, dragIntoEmptySpaceLeavesOnceAndTheReleaseThereReachesNobody) {
  struct Case {
    const char* what;
    bool overOtherFirst;  // dragged across another widget before reaching empty space
  };
  const Case cases[] = {{"straight into empty space", false}, {"across another widget first", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new manager per row keeps the pressed and hover state of the row before out of this one.
    // It is declared before the widgets, so they are destroyed first, while it still exists.
    WidgetManager local{nullptr};
    local.setInputEnabled(true);
    LoggingWidget button("button", &log, 0, 0, 10, 10);
    LoggingWidget other("other", &log, 20, 0, 10, 10);
    local.addWidget(&button);
    local.addWidget(&other);
    auto send = [&local](int type, int x, int y, int buttons) {
      MouseEvent event = mouse(type, x, y, buttons);
      local.onMouseEvent(&event);
    };
    send(MouseEvent::MOUSE_DOWN, 5, 5, MouseEvent::BUTTON_LEFT);
    if (c.overOtherFirst) send(MouseEvent::MOUSE_MOVE, 25, 5, MouseEvent::BUTTON_LEFT);
    // In the second row this drops the leave and the move sent while crossing other, so both rows
    // expect the same single leave.
    take();
    send(MouseEvent::MOUSE_MOVE, 50, 50, MouseEvent::BUTTON_LEFT);
    send(MouseEvent::MOUSE_MOVE, 60, 50, MouseEvent::BUTTON_LEFT);
    send(MouseEvent::MOUSE_UP, 60, 50, MouseEvent::BUTTON_LEFT);
    EXPECT_EQ(take(), (Log{"button:leave"}));
    EXPECT_EQ(local.getCurrentWidget(), nullptr);
  }
}

TEST_F(WidgetManagerTest, releaseOverNothingWithoutPressOnlyLeaves) {
  LoggingWidget a("a", &log, 0, 0, 10, 10);
  manager.addWidget(&a);
  send(MouseEvent::MOUSE_MOVE, 5, 5);
  take();
  // a is the hovered widget but was not pressed, so the release away from it only ends the hover.
  send(MouseEvent::MOUSE_UP, 50, 50, MouseEvent::BUTTON_LEFT);
  EXPECT_EQ(take(), (Log{"a:leave"}));
}

TEST_F(WidgetManagerTest, wheelEventsReachNoWidget) {
  LoggingWidget a("a", &log, 0, 0, 10, 10);
  manager.addWidget(&a);
  send(MouseEvent::MOUSE_MOVE, 5, 5);
  take();
  send(MouseEvent::WHEEL_UP, 5, 5);
  send(MouseEvent::WHEEL_DOWN, 5, 5);
  EXPECT_TRUE(take().empty());
}

TEST_F(WidgetManagerTest, pressMovesFocusAndKeysIgnoreInputState) {
  LoggingWidget a("a", &log, 0, 0, 10, 10);
  LoggingWidget b("b", &log, 20, 0, 10, 10);
  manager.addWidget(&a);
  manager.addWidget(&b);
  send(MouseEvent::MOUSE_DOWN, 5, 5, MouseEvent::BUTTON_LEFT);
  send(MouseEvent::MOUSE_DOWN, 25, 5, MouseEvent::BUTTON_LEFT);
  EXPECT_EQ(manager.getFocusedWidget(), &b);
  take();
  // From here on input is off and b is disabled and hidden, yet the key still reaches it: keys
  // depend on focus alone. The press at the end is dropped because input is off.
  manager.setInputEnabled(false);
  b.setEnabled(false);
  b.setVisible(false);
  take();
  KeyEvent key;
  key.key = 65;
  manager.onKeyEvent(&key);
  EXPECT_EQ(take(), (Log{"b:key65"}));
  send(MouseEvent::MOUSE_DOWN, 5, 5, MouseEvent::BUTTON_LEFT);
  EXPECT_TRUE(take().empty());
}

TEST_F(WidgetManagerTest, focusChangeTellsBothWidgetsAndRemovalDropsIt) {
  LoggingWidget a("a", &log, 0, 0, 10, 10);
  LoggingWidget b("b", &log, 20, 0, 10, 10);
  manager.addWidget(&a);
  manager.addWidget(&b);
  manager.setFocus(&a);
  // Giving the focus to its present holder sends nothing. Further down, stranger was not added to
  // this manager, so it is refused the focus without a hook.
  manager.setFocus(&a);
  manager.setFocus(&b);
  EXPECT_EQ(take(), (Log{"a:focus", "a:blur", "b:focus"}));
  manager.removeWidget(&b);
  EXPECT_EQ(take(), (Log{"b:blur"}));
  EXPECT_EQ(manager.getFocusedWidget(), nullptr);
  LoggingWidget stranger("stranger", &log, 0, 0, 1, 1);
  manager.setFocus(&stranger);
  EXPECT_EQ(manager.getFocusedWidget(), nullptr);
  EXPECT_TRUE(take().empty());
}

TEST_F(WidgetManagerTest, widgetsRemovedWhileLosingTheFocusHearNoSecondLoss) {
  LoggingWidget a("a", &log, 0, 0, 10, 10);
  LoggingWidget b("b", &log, 20, 0, 10, 10);
  struct Case {
    const char* name;
    Widget* removedOnBlur;
    Log expected;
  };
  // In the first row a is removed inside its own blur and b still gets the focus. In the second b
  // is gone before its turn, so it hears neither focus nor blur and nobody holds the focus.
  const Case cases[] = {
      {"the widget losing the focus", &a, {"a:blur", "b:focus"}},
      {"the widget about to get it", &b, {"a:blur"}},
  };
  for (const Case& c : cases) {
    manager.addWidget(&a);
    manager.addWidget(&b);
    manager.setFocus(&a);
    take();
    Widget* removed = c.removedOnBlur;
    a.onBlur = [&]() { manager.removeWidget(removed); };
    manager.setFocus(&b);
    // The callback captures removed by reference, and that variable ends with this iteration.
    a.onBlur = nullptr;
    EXPECT_EQ(take(), c.expected) << c.name;
    EXPECT_EQ(manager.getFocusedWidget(), removed == &b ? nullptr : &b) << c.name;
    manager.setFocus(nullptr);
    manager.removeWidget(&a);
    manager.removeWidget(&b);
    take();
  }
}

TEST_F(WidgetManagerTest, removalClearsEveryPointerToTheWidget) {
  LoggingWidget button("button", &log, 0, 0, 10, 10);
  LoggingWidget other("other", &log, 20, 0, 10, 10);
  manager.addWidget(&button);
  manager.addWidget(&other);
  send(MouseEvent::MOUSE_DOWN, 5, 5, MouseEvent::BUTTON_LEFT);
  send(MouseEvent::MOUSE_MOVE, 25, 5, MouseEvent::BUTTON_LEFT);
  ASSERT_EQ(manager.getDragWidget(), &button);
  // button is the current, the dragged and the focused widget here, so its removal has to clear
  // three pointers.
  manager.removeWidget(&button);
  EXPECT_EQ(manager.getCurrentWidget(), nullptr);
  EXPECT_EQ(manager.getDragWidget(), nullptr);
  EXPECT_EQ(manager.getFocusedWidget(), nullptr);
  EXPECT_TRUE(manager.isListModified());
  manager.removeWidget(&button);  // a second removal is harmless
  manager.removeWidget(nullptr);
  take();
  // Dropped until the next update pass begins; then the release reaches nobody removed.
  send(MouseEvent::MOUSE_UP, 25, 5, MouseEvent::BUTTON_LEFT);
  EXPECT_TRUE(take().empty());
  // Stands for the start of the next update pass, which resets this flag and lets mouse events
  // through again.
  manager.setListModified(false);
  send(MouseEvent::MOUSE_UP, 25, 5, MouseEvent::BUTTON_LEFT);
  EXPECT_EQ(take(), (Log{"other:up"}));
}

TEST_F(WidgetManagerTest, widgetThatRemovesItselfWhenPressedIsNotAdopted) {
  LoggingWidget button("button", &log, 0, 0, 10, 10);
  manager.addWidget(&button);
  // When the press hook returns, the widget is no longer in the list, so the manager must look
  // there before making it current and giving it the focus.
  button.onDown = [&]() { manager.removeWidget(&button); };
  send(MouseEvent::MOUSE_DOWN, 5, 5, MouseEvent::BUTTON_LEFT);
  EXPECT_EQ(manager.getCurrentWidget(), nullptr);
  EXPECT_EQ(manager.getFocusedWidget(), nullptr);
}

TEST_F(WidgetManagerTest, disablingTheWidgetUnderThePointerSendsNoLeave) {
  LoggingWidget a("a", &log, 0, 0, 10, 10);
  manager.addWidget(&a);
  // The hover refresh asks the app for the pointer and does not use the last mouse event, so both
  // are set to the same point.
  app.setMousePosition(Point(5, 5));
  send(MouseEvent::MOUSE_MOVE, 5, 5);
  take();
  a.setEnabled(false);
  // No leave is logged although the pointer is over the widget. The hook fires on each call, even
  // when the widget is disabled already.
  EXPECT_EQ(take(), (Log{"a:disabled"}));
  a.setEnabled(false);
  EXPECT_EQ(take(), (Log{"a:disabled"}));
}

TEST_F(WidgetManagerTest, addingUnderThePointerEntersTheNewWidget) {
  LoggingWidget a("a", &log, 0, 0, 10, 10);
  manager.addWidget(&a);
  app.setMousePosition(Point(5, 5));
  send(MouseEvent::MOUSE_MOVE, 5, 5);
  take();
  LoggingWidget b("b", &log, 0, 0, 10, 10);
  // No mouse event is sent: adding b at layer 2, over a at 1, refreshes the hover by itself.
  manager.addWidget(&b);
  EXPECT_EQ(take(), (Log{"a:leave", "b:enter"}));
  EXPECT_EQ(manager.getCurrentWidget(), &b);
  b.bringToFront();  // already in front: the hover refresh re-enters it
  a.bringToFront();
  EXPECT_EQ(take(), (Log{"b:leave", "b:enter", "b:leave", "a:enter"}));
  EXPECT_GT(a.getBounds().z, b.getBounds().z);
}

TEST(WidgetManagerScreen, letterboxOffsetAppliesToClicksAndHover) {
  FakeGameApp app;
  ApplicationConfig* config = ApplicationConfig::getSingleton();
  // The configuration is shared by the whole process, so its offsets are saved here and put back
  // at the end.
  const int oldX = config->getOffsetX();
  const int oldY = config->getOffsetY();
  config->setOffsetX(40);
  config->setOffsetY(30);
  Log log;
  {
    // The block destroys the screen and its widget while the log they write to still exists and
    // before the offsets are restored.
    EmptyScreen screen;
    WidgetManager* manager = screen.getWidgetManager();
    manager->setInputEnabled(true);
    app.setMousePosition(Point(45, 35));  // window pixels over the widget's drawn position
    LoggingWidget* widget = new LoggingWidget("w", &log, 0, 0, 10, 10);
    screen.addWidget(widget);
    EXPECT_EQ(log, (Log{"w:enter"}));
    // 45 - 40 = 5 and 35 - 30 = 5. The shift is not written into the caller's event, which keeps
    // its window coordinates.
    MouseEvent event = mouse(MouseEvent::MOUSE_DOWN, 45, 35, MouseEvent::BUTTON_LEFT);
    manager->onMouseEvent(&event);
    EXPECT_EQ(log, (Log{"w:enter", "w:down@5,5", "w:focus"}));
    EXPECT_EQ(event.x, 45);  // the screen's record is left alone
  }
  config->setOffsetX(oldX);
  config->setOffsetY(oldY);
}

TEST(WidgetManagerScreen, removalDuringUpdateStopsThePassAndDropsMouseUntilNextPass) {
  FakeGameApp app;
  Log log;
  EmptyScreen screen;
  WidgetManager* manager = screen.getWidgetManager();
  manager->setInputEnabled(true);
  LoggingWidget* low = new LoggingWidget("low", &log, 0, 0, 10, 10, 1);
  LoggingWidget* high = new LoggingWidget("high", &log, 0, 0, 10, 10, 2);
  LoggingWidget* top = new LoggingWidget("top", &log, 50, 50, 10, 10, 3);
  screen.addWidget(low);
  screen.addWidget(high);
  screen.addWidget(top);
  bool removed = false;
  // Removal goes through the manager and not the screen, so low leaves the walk but stays alive.
  low->onUpdate = [&]() {
    if (!removed) manager->removeWidget(low);
    removed = true;
  };
  log.clear();
  // high and top come after low but are skipped, as the removal ends the pass. The next update
  // starts a new one, and until then the press at (5, 5) is dropped although high lies there.
  manager->update(16, &screen);
  EXPECT_EQ(log, (Log{"low:update"}));
  log.clear();
  MouseEvent event = mouse(MouseEvent::MOUSE_DOWN, 5, 5, MouseEvent::BUTTON_LEFT);
  manager->onMouseEvent(&event);
  EXPECT_TRUE(log.empty());
  manager->update(16, &screen);
  EXPECT_EQ(log, (Log{"high:update", "top:update"}));  // the screen still owns low
}

TEST(WidgetManagerScreen, widgetRemovingAnotherDuringUpdateLeavesTheWalkIntact) {
  FakeGameApp app;
  Log log;
  EmptyScreen screen;
  WidgetManager* manager = screen.getWidgetManager();
  LoggingWidget* a = new LoggingWidget("a", &log, 0, 0, 10, 10, 1);
  LoggingWidget* b = new LoggingWidget("b", &log, 0, 0, 10, 10, 2);
  screen.addWidget(a);
  screen.addWidget(b);
  // The screen takes b out of the manager at once and deletes it later, in its own update.
  a->onUpdate = [&]() { screen.removeWidget(b); };
  log.clear();
  screen.update(16);  // b is removed, then deleted by the screen's flush
  EXPECT_EQ(log, (Log{"a:update"}));
  EXPECT_EQ(manager->getWidgets().size(), 1u);
  EXPECT_EQ(screen.getWidgets().size(), 1u);
  a->onUpdate = nullptr;
  log.clear();
  screen.update(16);
  EXPECT_EQ(log, (Log{"a:update"}));
}

namespace {

// Notes which change hooks a bounds setter calls, in order, with the bounds they were given.
class NotingWidget : public Widget {
 public:
  void onBoundsChanged(const Rect& oldBounds, const Rect& newBounds) override { note("bounds", oldBounds, newBounds); }
  void onPositionChanged(const Rect& oldBounds, const Rect& newBounds) override {
    note("position", oldBounds, newBounds);
  }
  void onSizeChanged(const Rect& oldBounds, const Rect& newBounds) override { note("size", oldBounds, newBounds); }
  static std::string text(const Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.z) + "," +
           std::to_string(r.width) + "," + std::to_string(r.height);
  }
  std::vector<std::string> calls;

 private:
  // Writes the hook with the old and new bounds, for example "bounds 1,2,3,4,5 > 0,10,3,4,5".
  void note(const char* hook, const Rect& oldBounds, const Rect& newBounds) {
    calls.push_back(std::string(hook) + " " + text(oldBounds) + " > " + text(newBounds));
  }
};

}  // namespace

// The specific hook comes before the general one. setRect reports size but not position even
// though both change, move reports bounds only, and setZ and the silent setPosition change their
// values without any hook. Apart from setBounds and setZ, the setters keep the layer 3.
TEST(WidgetBounds, eachSetterChangesItsValuesAndNotifiesAsDocumented) {
  const std::string before = "1,2,3,4,5";
  struct Case {
    const char* name;
    std::function<void(Widget&)> change;
    std::vector<std::string> expected;  // hooks called, in order
    std::string after;                  // x,y,z,width,height
  };
  Rect replaced(10, 20, 30, 40);
  replaced.z = 7;
  const Case cases[] = {
      {"setBounds", [&](Widget& w) { w.setBounds(replaced); }, {"bounds " + before + " > 10,20,7,30,40"},
       "10,20,7,30,40"},
      {"setRect", [](Widget& w) { w.setRect(10, 20, 30, 40); },
       {"size " + before + " > 10,20,3,30,40", "bounds " + before + " > 10,20,3,30,40"}, "10,20,3,30,40"},
      {"setSize", [](Widget& w) { w.setSize(30, 40); },
       {"size " + before + " > 1,2,3,30,40", "bounds " + before + " > 1,2,3,30,40"}, "1,2,3,30,40"},
      {"setPosition", [](Widget& w) { w.setPosition(10, 20); },
       {"position " + before + " > 10,20,3,4,5", "bounds " + before + " > 10,20,3,4,5"}, "10,20,3,4,5"},
      {"setPosition silent", [](Widget& w) { w.setPosition(10, 20, true); }, {}, "10,20,3,4,5"},
      {"move", [](Widget& w) { w.move(-1, 8); }, {"bounds " + before + " > 0,10,3,4,5"}, "0,10,3,4,5"},
      {"setZ", [](Widget& w) { w.setZ(9); }, {}, "1,2,9,4,5"},
  };
  for (const Case& c : cases) {
    NotingWidget widget;
    Rect start(1, 2, 4, 5);
    start.z = 3;
    widget.setBounds(start);
    // Drops the call made by placing the widget at its start bounds.
    widget.calls.clear();
    c.change(widget);
    EXPECT_EQ(widget.calls, c.expected) << c.name;
    EXPECT_EQ(NotingWidget::text(widget.getBounds()), c.after) << c.name;
  }
}

TEST(WidgetAlignment, alignToTable) {
  struct Case {
    int mode;
    int width;
    int expectedX;
    int expectedY;
  };
  const Rect reference(100, 200, 101, 51);
  // The reference spans 100 to 201 across and 200 to 251 down. Centring a width of 50 gives 100 +
  // (101 - 50) / 2 = 125 with integer division, and a width of 102 gives 100, as -1 / 2 rounds to
  // 0. Modes 0 and 4 set x only, mode 7 sets y only, and values outside 0 to 8 move nothing.
  const Case cases[] = {
      {0, 50, 100, 7},   {1, 50, 100, 200}, {2, 50, 125, 200}, {2, 102, 100, 200}, {3, 50, 151, 200},
      {4, 50, 151, 7},   {5, 50, 151, 241}, {6, 50, 125, 241}, {7, 50, 3, 241},    {8, 50, 125, 220},
      {9, 50, 3, 7},     {-1, 50, 3, 7},
  };
  for (const Case& c : cases) {
    Log log;
    LoggingWidget widget("w", &log, 3, 7, c.width, 10);
    widget.alignTo(reference, c.mode);
    EXPECT_EQ(widget.getBounds().x, c.expectedX) << "mode " << c.mode << " width " << c.width;
    EXPECT_EQ(widget.getBounds().y, c.expectedY) << "mode " << c.mode;
    EXPECT_EQ(widget.positionChanges, c.mode >= 0 && c.mode <= 8 ? 1 : 0);
  }
}

TEST(WidgetAlignment, alignToScreenPushesEdgesOverTheLetterbox) {
  ApplicationConfig* config = ApplicationConfig::getSingleton();
  config->loadFromFile("tests/data/widgets/screen1024x768.xml");
  ASSERT_EQ(config->getWidth(), 1024);
  config->setOffsetX(0);
  config->setOffsetY(48);
  Log log;
  LoggingWidget widget("w", &log, 0, 0, 200, 100);
  std::ostringstream captured;
  // alignToScreen prints its box to std::cout. The redirect captures that line, and the old buffer
  // has to be put back before captured is destroyed, or std::cout would keep a dangling pointer.
  std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
  widget.alignToScreen(6);
  std::cout.rdbuf(old);
  // Centred across: (1024 - 200) / 2 = 412. The bottom edge goes past the screen by the offset:
  // 768 - 100 + 48 = 716.
  EXPECT_EQ(widget.getBounds().x, 412);
  EXPECT_EQ(widget.getBounds().y, 716);
  EXPECT_EQ(captured.str(), "bbox = 0, 0 : 1024, 768\n");

  config->setOffsetX(16);
  config->setOffsetY(8);
  struct Case {
    int mode;
    int expectedX;
    int expectedY;
  };
  const Case cases[] = {{0, -16, 92},  {1, -16, -8},  {2, 412, -8},  {3, 840, -8}, {4, 840, 92},
                        {5, 840, 676}, {6, 412, 676}, {7, 84, 676},  {8, 412, 334}};
  for (const Case& c : cases) {
    // An axis the mode does not align is still shifted by the offset: from 100, y becomes 92 in
    // modes 0 and 4, and x becomes 84 in mode 7. Centred axes take no shift.
    widget.setPosition(100, 100);
    std::cout.rdbuf(captured.rdbuf());
    widget.alignToScreen(c.mode);
    std::cout.rdbuf(old);
    EXPECT_EQ(widget.getBounds().x, c.expectedX) << "mode " << c.mode;
    EXPECT_EQ(widget.getBounds().y, c.expectedY) << "mode " << c.mode;
  }
  // Throws away the loaded size and the offsets, so they do not reach later tests.
  ApplicationConfig::destroySingleton();
}

TEST_F(WidgetManagerTest, drawsLowestLayerFirstThenOverlaysByOrder) {
  DrawingWidget low(1, 10, 20, 1, 7);
  DrawingWidget high(2, 30, 40, 3, 2);
  DrawingWidget hidden(3, 0, 0, 2, 1);
  DrawingWidget middle(4, 5, 5, 2);
  manager.addWidget(&high);
  manager.addWidget(&low);
  manager.addWidget(&hidden);
  manager.addWidget(&middle);
  hidden.setVisible(false);
  RecordingGraphics g;
  manager.render(&g, nullptr);
  // Layers give the ids in the order 1, 4, 2, and hidden's 3 is skipped; overlays go by their own
  // order, 2 before 7, whatever the layers. Each draw has its own matrix with a translation to the
  // widget's corner, so widgets draw from (0, 0).
  const std::vector<std::string> expected = {
      "pushMatrix", "translate 10 20", "fillRect 0 0 1 0 255,255,255,255", "popMatrix",
      "pushMatrix", "translate 5 5",   "fillRect 0 0 4 0 255,255,255,255", "popMatrix",
      "pushMatrix", "translate 30 40", "fillRect 0 0 2 0 255,255,255,255", "popMatrix",
      "pushMatrix", "translate 30 40", "drawRect 0 0 2 0 255,255,255,255", "popMatrix",
      "pushMatrix", "translate 10 20", "drawRect 0 0 1 0 255,255,255,255", "popMatrix"};
  EXPECT_EQ(g.calls, expected);
  // The overlay queue lasts one frame only.
  g.reset();
  // Nothing is queued in this frame, so an overlay drawn now would come from the frame before.
  low.setVisible(false);
  high.setVisible(false);
  manager.render(&g, nullptr);
  EXPECT_EQ(g.callsNamed("drawRect").size(), 0u);
}

TEST_F(WidgetManagerTest, widgetRemovedWhileDrawingIsNotDrawnAgain) {
  DrawingWidget first(1, 0, 0, 1);
  DrawingWidget second(2, 0, 0, 2, 0);
  manager.addWidget(&first);
  manager.addWidget(&second);
  // second is removed before its turn: it must neither draw nor queue the overlay it would have
  // had at order 0.
  first.onRender = [&]() { manager.removeWidget(&second); };
  RecordingGraphics g;
  manager.render(&g, nullptr);
  EXPECT_EQ(g.callsNamed("fillRect").size(), 1u);
  EXPECT_EQ(g.callsNamed("drawRect").size(), 0u);
}

TEST_F(WidgetManagerTest, widgetsDroppedByAnEarlierWidgetMidPassAreNotReached) {
  // Every way a widget can leave the list while an earlier one runs, in each pass: the
  // passes walk a copy of the list, and a widget gone from it must not be touched (the
  // address sanitizer sees a deleted one).
  enum Pass { UPDATE, DRAW, OVERLAY };
  struct Case {
    const char* what;
    Pass pass;
    bool deleted;  // deleted while attached, else removed
  };
  const std::vector<Case> cases = {{"removed in update", UPDATE, false}, {"deleted in update", UPDATE, true},
                                   {"removed in draw", DRAW, false},     {"deleted in draw", DRAW, true},
                                   {"deleted in overlay", OVERLAY, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetManager local(nullptr);
    EmptyScreen owner;
    // Lowest layer first: the first one acts, the second is dropped, the third stays.
    auto* first = new DrawingWidget(1, 0, 0, 1, c.pass == OVERLAY ? 1 : -1);
    auto* second = new DrawingWidget(2, 0, 0, 2, c.pass == OVERLAY ? 2 : -1);
    auto* third = new DrawingWidget(3, 0, 0, 3);
    for (Widget* widget : {static_cast<Widget*>(first), static_cast<Widget*>(second), static_cast<Widget*>(third)}) {
      local.addWidget(widget);
    }
    auto drop = [&]() {
      // Keeps a second run of the callback from deleting twice.
      if (!local.hasWidget(second)) return;
      if (c.deleted) {
        // Deleting an attached widget relies on its destructor to take it out of the manager's
        // list.
        delete second;
      } else {
        local.removeWidget(second);
        delete second;
      }
    };
    RecordingGraphics g;
    if (c.pass == UPDATE) {
      LoggingWidget* updater = new LoggingWidget("updater", &log, 0, 0, 1, 1, 0);
      // Set before adding, so the rule for layers below one does not apply: at layer 1 the updater
      // runs before second at layer 2.
      updater->setZ(1);
      local.addWidget(updater);
      updater->onUpdate = drop;
      local.update(16, &owner);
      local.removeWidget(updater);
      delete updater;
    } else if (c.pass == DRAW) {
      first->onRender = drop;
      local.render(&g, nullptr);
      EXPECT_EQ(g.callsNamed("fillRect").size(), 2u) << "the first and the third";
    } else {
      // The first's overlay comes before the second's and drops it.
      first->onOverlay = drop;
      local.render(&g, nullptr);
      EXPECT_EQ(g.callsNamed("drawRect").size(), 1u) << "the first's overlay only";
    }
    EXPECT_FALSE(local.hasWidget(second));
    // The manager does not own its widgets, so the rest are removed and deleted by hand.
    local.removeWidget(first);
    local.removeWidget(third);
    delete first;
    delete third;
  }
}

TEST(WidgetManagerScreen, widgetsAddedDuringTheWalksJoinSafely) {
  FakeGameApp app;
  Log log;
  EmptyScreen screen;
  WidgetManager* manager = screen.getWidgetManager();
  LoggingWidget* spawner = new LoggingWidget("spawner", &log, 0, 0, 10, 10, 1);
  screen.addWidget(spawner);
  int spawned = 0;
  spawner->onUpdate = [&]() {
    // Many additions in one pass: the list reallocates under the walk.
    for (int i = 0; i < 20; ++i) screen.addWidget(new LoggingWidget("child", &log, 0, 0, 1, 1, 5));
    ++spawned;
  };
  screen.update(16);
  // Without this the next update would add twenty more. The list holds 20 children and the
  // spawner, and each of these 21 logs one update.
  spawner->onUpdate = nullptr;
  EXPECT_EQ(spawned, 1);
  EXPECT_EQ(manager->getWidgets().size(), 21u);
  log.clear();
  screen.update(16);
  EXPECT_EQ(log.size(), 21u);
  DrawingWidget* painter = new DrawingWidget(9, 0, 0, 50);
  screen.addWidget(painter);
  // The newcomer's layer 60 lies above the painter's 50, so it lands in a part of the list that is
  // drawn after the painter. 21 + 2 gives 23.
  painter->onRender = [&]() { screen.addWidget(new DrawingWidget(8, 0, 0, 60)); };
  RecordingGraphics g;
  manager->render(&g, &screen);
  painter->onRender = nullptr;
  EXPECT_EQ(manager->getWidgets().size(), 23u);
}

TEST(WidgetManagerScreen, widgetRemovedTwiceIsDeletedOnce) {
  FakeGameApp app;
  Log log;
  EmptyScreen screen;
  LoggingWidget* widget = new LoggingWidget("w", &log, 0, 0, 10, 10);
  screen.addWidget(widget);
  screen.removeWidget(widget);
  screen.removeWidget(widget);
  // Still readable here: the screen detaches the widget at once but puts off the deletion to its
  // update. Queuing it twice would free it twice.
  EXPECT_EQ(widget->getWidgetManager(), nullptr);
  screen.update(16);  // a double delete would be caught by the address sanitizer
  EXPECT_TRUE(screen.getWidgets().empty());
  EXPECT_TRUE(screen.getWidgetManager()->getWidgets().empty());
}

TEST_F(WidgetManagerTest, widgetDeletedWhileAttachedLeavesNoDanglingPointer) {
  LoggingWidget survivor("survivor", &log, 20, 0, 10, 10);
  manager.addWidget(&survivor);
  LoggingWidget* doomed = new LoggingWidget("doomed", &log, 0, 0, 10, 10);
  manager.addWidget(doomed);
  // The widget frees itself inside its own press hook, so the manager can go by nothing but its
  // list once the hook returns.
  doomed->onDown = [&]() { delete doomed; };
  send(MouseEvent::MOUSE_MOVE, 5, 5);
  send(MouseEvent::MOUSE_DOWN, 5, 5, MouseEvent::BUTTON_LEFT);
  EXPECT_EQ(manager.getWidgets().size(), 1u);
  EXPECT_EQ(manager.getCurrentWidget(), nullptr);
  EXPECT_EQ(manager.getFocusedWidget(), nullptr);
  send(MouseEvent::MOUSE_UP, 5, 5, MouseEvent::BUTTON_LEFT);
  send(MouseEvent::MOUSE_MOVE, 25, 5);
  EXPECT_EQ(manager.getCurrentWidget(), &survivor);
}

// The manager's destructor clears the back pointer of a widget it still holds. Otherwise the calls
// after the block would go to a destroyed manager.
TEST(WidgetManagerLifetime, managerDestroyedBeforeItsWidgetsLeavesThemDetached) {
  FakeGameApp app;
  Log log;
  LoggingWidget widget("w", &log, 0, 0, 10, 10);
  {
    WidgetManager manager(nullptr);
    manager.addWidget(&widget);
    EXPECT_EQ(widget.getWidgetManager(), &manager);
  }
  EXPECT_EQ(widget.getWidgetManager(), nullptr);
  widget.setEnabled(true);  // no call into the destroyed manager
  widget.bringToFront();
}
