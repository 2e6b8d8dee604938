// Display-mode hooks of the real application: every mode change is stored in the
// FULL_SCREEN setting and told to the global event subscribers as event 0, and a
// maximise request from the window hook turns the window into full screen on the next
// frame.
#include <vector>

#include "GenericEntry.h"
#include "GameStart.h"
#include "Harness.h"
#include "MyApp.h"
#include "SaveGame.h"
#include "Scenario.h"
#include "System/GlobalEventListener.h"
#include "System/WindowServices.h"

namespace {

class ModeListener : public GlobalEventListener {
 public:
  void onGlobalEvent(int eventId, int data) override { heard.push_back(eventId * 100 + data); }
  std::vector<int> heard;
};

char fullScreenSetting() {
  return static_cast<GenericEntry<char>*>(g_gameApp->getSaveGame()->getEntry("FULL_SCREEN"))->getValue();
}

}  // namespace

KGE_HARNESS_GAME_SCENARIO(game_window) {
  SDLGameApp& app = harness.app();
  GameStart::skipLogos(harness);
  harness.expect(app.isFullscreen() && fullScreenSetting() == 1, "a first start is full screen");

  ModeListener listener;
  const int id = g_gameApp->registerListener(&listener);
  g_gameApp->subscribe(id, 0);

  harness.keyPress(harness.now(), SDLK_RETURN, KMOD_LALT);
  harness.runUntil(harness.now() + 100);
  harness.expect(!app.isFullscreen() && fullScreenSetting() == 0, "Alt+Return gives a window, and the setting says so");
  harness.expect(listener.heard == std::vector<int>{0}, "the mode change is event 0 with data 0");

  g_gameApp->getWindowServices()->onWindowMessage(0, WindowServices::kSysCommand, WindowServices::kMaximizeCommand);
  harness.expect(!app.isFullscreen(), "the hook only marks the request");
  harness.frame();
  harness.expect(app.isFullscreen() && fullScreenSetting() == 1, "the next frame maximises into full screen");
  harness.expect(listener.heard.size() == 2, "a second mode change, a second event");
  harness.frame();
  harness.expect(listener.heard.size() == 2, "the request is used once");

  g_gameApp->unregisterListener(id);
}
