/*
 * Turns the calls a screen receives into log lines, so a scenario can compare what happened, and
 * in what order, with what it expects. Handlers that have base class work to pass on write their
 * line first, so lines caused by that work follow it. Rendering only counts, fills and runs the
 * optional draw action. The log is held by reference and must outlive the screen.
 */
#include "TestScreen.h"

#include "ApplicationConfig.h"
#include "GameApp.h"
#include "Graphics.h"
#include "HarnessLog.h"
#include "KeyEvent.h"
#include "MouseEvent.h"

namespace {

const char* mouseTypeName(int type) {
  switch (type) {
    case MouseEvent::MOUSE_DOWN: return "down";
    case MouseEvent::MOUSE_UP: return "up";
    case MouseEvent::MOUSE_MOVE: return "move";
    case MouseEvent::WHEEL_UP: return "wheel up";
    case MouseEvent::WHEEL_DOWN: return "wheel down";
    default: return "unknown";
  }
}

}  // namespace

TestScreen::TestScreen(const std::string& name, HarnessLog& log, const Color& fill)
    : ScreenBase(name), log_(log), fill_(fill) {
  // The default action pops only while this screen is still on top, since popScreen takes no
  // screen to name and would otherwise remove another one.
  onLeave_ = [](TestScreen& screen, int) {
    if (g_app && g_app->topScreen() == &screen) g_app->popScreen();
  };
}

void TestScreen::add(const std::string& line) { log_.add(getName() + ": " + line); }

void TestScreen::onKeyEvent(KeyEvent* event) {
  add(std::string("key ") + (event->type == KeyEvent::KEY_DOWN ? "down" : "up") +
      " sym=" + std::to_string(event->key) + " mod=" + std::to_string(event->modifiers) +
      " char=" + std::to_string(event->character));
  ScreenBase::onKeyEvent(event);
}

void TestScreen::onMouseEvent(MouseEvent* event) {
  add(std::string("mouse ") + mouseTypeName(event->type) + " x=" + std::to_string(event->x) +
      " y=" + std::to_string(event->y) + " buttons=" + std::to_string(event->buttons) +
      " clicks=" + std::to_string(event->clicks));
  ScreenBase::onMouseEvent(event);
}

void TestScreen::onAppExit() { add("app exit"); }

void TestScreen::onPopped(GameApp* app) {
  add("popped");
  ScreenBase::onPopped(app);
}

void TestScreen::onCovered(GameApp* app) {
  add("covered");
  ScreenBase::onCovered(app);
}

void TestScreen::onUncovered(GameApp* app) {
  add("uncovered");
  ScreenBase::onUncovered(app);
}

void TestScreen::releaseGLResources() {
  add("release gl");
  ScreenBase::releaseGLResources();
}

void TestScreen::reloadGLResources() {
  add("reload gl");
  ScreenBase::reloadGLResources();
}

void TestScreen::loadResources() { add("load resources"); }

void TestScreen::init() { add("init"); }

// Counts as well as logs, so a scenario can check the number of updates without reading the log.
void TestScreen::onUpdate(int dt) {
  ++updates_;
  add("update dt=" + std::to_string(dt));
}

void TestScreen::renderUnderWidgets(Graphics* graphics) {
  ++renders_;
  // Zero alpha skips the fill, yet the extra drawing below still runs.
  if (fill_.a != 0) {
    const ApplicationConfig* config = ApplicationConfig::getSingleton();
    graphics->fillRect(0, 0, config->getWidth(), config->getHeight(), fill_);
  }
  if (draw_) draw_(graphics);
}

void TestScreen::onEnterFinished() { add("enter finished"); }

void TestScreen::onLeaveFinished(int code) {
  add("leave finished code=" + std::to_string(code));
  // Setting an empty action leaves the screen on the stack after its leave transition.
  if (onLeave_) onLeave_(*this, code);
}

void TestScreen::onMouseDown(MouseEvent* event) {
  add("widget down x=" + std::to_string(event->x) + " y=" + std::to_string(event->y));
}

void TestScreen::onMouseUp(MouseEvent* event) {
  add("widget up x=" + std::to_string(event->x) + " y=" + std::to_string(event->y));
}
