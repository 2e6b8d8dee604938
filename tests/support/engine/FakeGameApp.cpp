/*
 * The timer reads now_ through a lambda, so moving the clock moves the timer without waiting.
 */
#include "FakeGameApp.h"

#include "ApplicationConfig.h"
#include "LabelManager.h"
#include "Timer.h"

FakeGameApp::FakeGameApp() {
  setTimer(new Timer([this]() { return now_; }));
  getTimer()->reset();
  getGameMessages()->load("tests/data/controls/Labels.xml");
  ApplicationConfig::getSingleton()->loadFromFile("tests/data/controls/AppConfig.xml");
}

FakeGameApp::~FakeGameApp() { soundSystem_ = nullptr; }

// 0x0141 gives 0, not the 'A' of its low byte.
char FakeGameApp::translateKeyChar(uint16_t unicode) {
  return (unicode & 0xFF00) ? 0 : static_cast<char>(unicode & 0xFF);
}
