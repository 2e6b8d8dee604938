#ifndef KGE_HARNESS_TEST_SCREEN_H
#define KGE_HARNESS_TEST_SCREEN_H

#include <functional>
#include <string>

#include "Color.h"
#include "ScreenBase.h"

class HarnessLog;

// A screen that logs everything it is told, prefixed with its name:
//   "<name>: key down sym=13 mod=0 char=0"      (input the application handed the screen)
//   "<name>: mouse down x=10 y=20 buttons=1 clicks=1"
//   "<name>: widget down x=10 y=20"             (what reached its MouseListener side)
//   "<name>: update dt=16", "<name>: enter finished", "<name>: leave finished code=3",
//   "<name>: release gl", "<name>: reload gl", "<name>: popped", "<name>: app exit"
// and fills the configured screen with its colour (when the colour is not transparent).
// Renders are counted rather than logged, to keep the log readable.
class TestScreen : public ScreenBase {
 public:
  TestScreen(const std::string& name, HarnessLog& log, const Color& fill = Color(0, 0, 0, 0));

  void onKeyEvent(KeyEvent* event) override;
  void onMouseEvent(MouseEvent* event) override;
  void onAppExit() override;
  void onPopped(GameApp* app) override;
  void onCovered(GameApp* app) override;
  void onUncovered(GameApp* app) override;
  void releaseGLResources() override;
  void reloadGLResources() override;

  void loadResources() override;
  void init() override;
  void onUpdate(int dt) override;
  void renderUnderWidgets(Graphics* graphics) override;
  void onEnterFinished() override;
  void onLeaveFinished(int code) override;

  void onMouseDown(MouseEvent* event) override;
  void onMouseUp(MouseEvent* event) override;

  int renderCount() const { return renders_; }
  int updateCount() const { return updates_; }
  void setFill(const Color& fill) { fill_ = fill; }
  // Runs when the leave transition has ended (default: pop the screen).
  void setOnLeaveFinished(std::function<void(TestScreen&, int)> action) { onLeave_ = std::move(action); }
  // Extra drawing after the fill (e.g. a texture a scenario loaded).
  void setDraw(std::function<void(Graphics*)> draw) { draw_ = std::move(draw); }

 private:
  void add(const std::string& line);

  HarnessLog& log_;
  Color fill_;
  int renders_ = 0;
  int updates_ = 0;
  std::function<void(TestScreen&, int)> onLeave_;
  std::function<void(Graphics*)> draw_;
};

#endif
