#ifndef KGE_TESTS_TEST_GAME_APP_H
#define KGE_TESTS_TEST_GAME_APP_H

#include <string>

#include "GameApp.h"

// The application object for tests that need one but no window or loop: the pure hooks do
// nothing and the save-game header is whatever the test sets.
class TestGameApp : public GameApp {
 public:
  std::string header = "UNIMPLEMENTED";

  void init() override {}
  char translateKeyChar(uint16_t unicode) override { return static_cast<char>(unicode & 0xFF); }
  void run() override {}
  Point getMousePosition() const override { return Point(-1, -1); }
  void setMousePosition(const Point& position) override { (void)position; }
  std::string getSaveGameHeader() const override { return header; }
};

#endif
