#ifndef KGE_SCREEN_BASE_H
#define KGE_SCREEN_BASE_H

#include <list>
#include <string>

#include "GameState.h"
#include "MouseListener.h"
#include "TransitionListener.h"

class MouseListeningWidget;
class ResourceManager;
class Transition;
class Widget;
class WidgetManager;

// The base of every screen: its widgets and their manager, its own registry, an enter
// and a leave transition and a full-screen widget that hands unclaimed mouse events to
// the MouseListener side. A screen goes through entering (0), leaving (1) and done (2).
class ScreenBase : public GameState, public TransitionListener, public MouseListener {
 public:
  enum Phase { PHASE_ENTERING = 0, PHASE_LEAVING = 1, PHASE_DONE = 2 };
  // Transition ids the screen starts its own transitions with.
  static const int kEnterTransitionId = -1000;
  static const int kLeaveTransitionId = -1001;

  explicit ScreenBase(const std::string& name);
  ~ScreenBase() override;
  ScreenBase(const ScreenBase&) = delete;
  ScreenBase& operator=(const ScreenBase&) = delete;

  void onKeyEvent(KeyEvent* event) override;
  void onMouseEvent(MouseEvent* event) override;
  void onAppExit() override {}
  // loadResources, then GameApp::pushScreenNow.
  void show(GameApp* app) override;
  void onEnter(GameApp* app) override;
  // Inactive at once; deleted by the application at the end of the frame, so a screen
  // may pop itself from inside its own handlers.
  void onPopped(GameApp* app) override;
  void onCovered(GameApp* app) override;
  void onUncovered(GameApp* app) override;
  void render(Graphics* graphics) override;
  void update(int dt) override;
  void releaseGLResources() override;
  void reloadGLResources() override;

  // By show, before the push: load textures and fonts into resourceManager_.
  virtual void loadResources() = 0;
  // By onEnter, after the full-screen widget exists: build the widgets.
  virtual void init() = 0;
  // Every update, after the widgets and the removal flush.
  virtual void onUpdate(int dt) { (void)dt; }
  virtual void renderOverWidgets(Graphics* graphics) { (void)graphics; }
  virtual void renderUnderWidgets(Graphics* graphics) { (void)graphics; }
  // The enter transition has ended; the widgets take mouse input from now on.
  virtual void onEnterFinished() {}
  // The leave transition has ended; code is the one given to leave. As a rule the screen
  // pops itself here and shows the next one.
  virtual void onLeaveFinished(int code) { (void)code; }

  // Only the enter transition's end (-1000) is acted on; leaving ends in update.
  void onTransitionFinished(int id) override;

  // Unclaimed mouse events (positions in screen coordinates); empty here.
  void onMouseDown(MouseEvent* event) override { (void)event; }
  void onMouseMove(MouseEvent* event) override { (void)event; }
  void onMouseUp(MouseEvent* event) override { (void)event; }
  void onMouseEnter() override {}
  void onMouseLeave() override {}

  // The screen owns the widget from now on.
  void addWidget(Widget* widget);
  // Detaches at once, deletes in the next update (a widget may remove itself).
  void removeWidget(Widget* widget);
  // Starts the leave transition; onLeaveFinished (code) follows in a later update.
  void leave(int code, bool disableInput);
  // Both take ownership and delete the previous transition.
  void setEnterTransition(Transition* transition);
  void setLeaveTransition(Transition* transition);

  WidgetManager* getWidgetManager() const { return widgetManager_; }
  ResourceManager* getResourceManager() const { return resourceManager_; }
  MouseListeningWidget* getFullScreenWidget() const { return fullScreenWidget_; }
  Transition* getEnterTransition() const { return enterTransition_; }
  Transition* getLeaveTransition() const { return leaveTransition_; }
  const std::string& getName() const { return name_; }
  int getOffsetX() const { return offsetX_; }
  int getOffsetY() const { return offsetY_; }
  int getPhase() const { return phase_; }
  int getLeaveCode() const { return leaveCode_; }
  const std::list<Widget*>& getWidgets() const { return widgets_; }

 protected:
  void finishEnter();
  void flushRemovedWidgets();

  MouseListeningWidget* fullScreenWidget_ = nullptr;  // also in widgets_
  std::list<Widget*> widgets_;                 // owned, in adding order
  WidgetManager* widgetManager_ = nullptr;     // owned
  ResourceManager* resourceManager_ = nullptr; // owned
  Transition* enterTransition_ = nullptr;      // owned
  Transition* leaveTransition_ = nullptr;      // owned
  int offsetX_ = 0;  // letterbox offset at construction
  int offsetY_ = 0;
  std::list<Widget*> removedWidgets_;  // still in widgets_; deleted by the next update
  std::string name_;
  int leaveCode_ = 0;
  int phase_ = PHASE_DONE;
  bool texturesReleased_ = false;  // popped: its GL textures went, a push again brings them back
};

#endif
