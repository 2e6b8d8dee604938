/*
 * Brings the application up in a fixed order and turns the engine's callbacks into log lines that
 * scenarios can search for. The configuration is loaded before SDL starts, and the window
 * parameters are set before the video mode is opened and the projection set up. The callbacks only
 * log, apart from the first-screen one, which also runs the scenario's function.
 */
#include "EngineTestApp.h"

#include "ApplicationConfig.h"
#include "HarnessLog.h"

EngineTestApp::EngineTestApp(HarnessLog& log) : log_(log) {}

void EngineTestApp::init() {
  // The application made the configuration fresh; scenarios lay out in 800 x 600.
  ApplicationConfig::getSingleton()->loadFromFile("tests/data/app/Config800x600.xml");
  initSDL();
  loadWindowIcon();
  setWindowParameters(800, 600, false);
  initAudio();
  initVideoMode(32);
  setupProjection();
}

void EngineTestApp::onFocusGained() { log_.add("app: focus gained"); }

void EngineTestApp::onFocusLost() { log_.add("app: focus lost"); }

void EngineTestApp::beforeVideoModeChange(bool fullscreen) {
  log_.add(std::string("app: before video mode change fullscreen=") + (fullscreen ? "1" : "0"));
}

bool EngineTestApp::afterVideoModeChange(int width, int height, bool fullscreen) {
  log_.add("app: after video mode change " + std::to_string(width) + "x" + std::to_string(height) +
           " fullscreen=" + (fullscreen ? "1" : "0"));
  return true;
}

void EngineTestApp::onFullscreenRestored() { log_.add("app: fullscreen restored"); }

void EngineTestApp::onFullscreenSuspended() { log_.add("app: fullscreen suspended"); }

void EngineTestApp::showFirstScreen() {
  log_.add("app: show first screen");
  // A scenario may leave this unset; calling an empty std::function would throw.
  if (firstScreen_) firstScreen_();
}

void EngineTestApp::onInitError(int code) { log_.add("app: init error " + std::to_string(code)); }
