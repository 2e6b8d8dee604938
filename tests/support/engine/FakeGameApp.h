#ifndef KGE_TESTS_FAKE_GAME_APP_H
#define KGE_TESTS_FAKE_GAME_APP_H

#include <cstdint>
#include <string>

#include "GameApp.h"
#include "Point.h"

class SoundSystem;

// The application object of tests that need one but no window or loop. Its timer reads a
// clock that moves only when the test moves it, the pointer is where the test puts it,
// the save-game header is whatever the test sets; it has the labels of
// tests/data/controls/Labels.xml and, through the application configuration, a
// 1024 x 768 screen.
class FakeGameApp : public GameApp {
 public:
  FakeGameApp();
  // A lent sound system is handed back, not deleted.
  ~FakeGameApp() override;

  void init() override {}
  // The low byte of the character, 0 for characters beyond it (as the SDL application).
  char translateKeyChar(uint16_t unicode) override;
  void run() override {}
  Point getMousePosition() const override { return mouse_; }
  void setMousePosition(const Point& position) override { mouse_ = position; }
  std::string getSaveGameHeader() const override { return header; }

  void advanceClock(uint64_t ms) { now_ += ms; }
  void setClock(uint64_t ms) { now_ = ms; }
  uint64_t now() const { return now_; }
  // The test keeps owning the sound system.
  void lendSoundSystem(SoundSystem* sound) { soundSystem_ = sound; }

  std::string header = "UNIMPLEMENTED";

 private:
  uint64_t now_ = 0;
  Point mouse_{-1000, -1000};
};

#endif
