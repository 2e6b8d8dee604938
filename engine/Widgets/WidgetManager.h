#ifndef KGE_WIDGETS_WIDGET_MANAGER_H
#define KGE_WIDGETS_WIDGET_MANAGER_H

#include <list>
#include <utility>
#include <vector>

#include "InputListener.h"
#include "ReferenceCountable.h"

class Graphics;
class ScreenBase;
class Widget;
struct KeyEvent;
struct MouseEvent;

// One per screen: keeps the screen's widgets sorted by layer (highest first), updates and
// draws them (lowest first), hit-tests the mouse (highest first) and routes events to the
// widget under the pointer, the pressed (dragged) widget and the focused widget.
// Owns neither the widgets nor the screen.
class WidgetManager : public InputListener, public ReferenceCountable {
 public:
  explicit WidgetManager(ScreenBase* owner);
  // Releases only its own lists; widgets still attached are left detached.
  ~WidgetManager() override;
  WidgetManager(const WidgetManager&) = delete;
  WidgetManager& operator=(const WidgetManager&) = delete;

  // A layer below 1 becomes the top layer + 1; then attach and hover refresh. Null and
  // widgets already listed are ignored.
  void addWidget(Widget* widget);
  // Detaches; never deletes. Null only marks the list modified.
  void removeWidget(Widget* widget);
  void update(int dt, ScreenBase* owner);
  void render(Graphics* graphics, ScreenBase* owner);
  // From a widget's render: draw it again in this frame's overlay pass, by ascending order.
  void addOverlayEntry(Widget* widget, int order);
  // The first enabled widget (highest layer first) whose contains accepts the point,
  // visible or not; null when none.
  Widget* widgetAt(int x, int y) const;
  void bringToFront(Widget* widget);
  // Re-evaluates the widget under the pointer after widget changed the widget set.
  void refreshHover(Widget* widget, bool requireEnabled);
  void setFocus(Widget* widget);

  // Mouse events are dropped while input is disabled and from a removal until the next
  // update; key events always reach the focused widget.
  void onMouseEvent(MouseEvent* event) override;
  void onKeyEvent(KeyEvent* event) override;

  void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
  bool isInputEnabled() const { return inputEnabled_; }
  Widget* getCurrentWidget() const { return currentWidget_; }
  void setCurrentWidget(Widget* widget) { currentWidget_ = widget; }
  Widget* getDragWidget() const { return dragWidget_; }
  Widget* getFocusedWidget() const { return focusedWidget_; }
  void setListModified(bool modified) { listModified_ = modified; }
  bool isListModified() const { return listModified_; }
  ScreenBase* getOwner() const { return owner_; }
  const std::list<Widget*>& getWidgets() const { return widgets_; }
  bool hasWidget(const Widget* widget) const;
  // From the destructor of a widget that is still attached: drops every pointer to it
  // without calling into it.
  void forgetWidget(Widget* widget);

 private:
  void sortWidgets();
  int topLayer() const;
  // Screen coordinates of a window position (less the owner's letterbox offset).
  int toScreenX(int x) const;
  int toScreenY(int y) const;
  // Snapshot of the list for walks that may add or remove widgets.
  std::vector<Widget*> snapshotLowestFirst() const;
  // Push, translate to the widget's (x, y), its render or renderOverlay, pop. With
  // recheck, a widget no longer listed is passed over.
  void drawAtItsPosition(Widget* widget, Graphics* graphics, ScreenBase* owner, bool overlay, bool recheck);
  // The current widget gets a leave and the move and becomes the drag widget.
  void startDrag(MouseEvent* event);

  std::list<Widget*> widgets_;  // highest layer first
  std::vector<std::pair<Widget*, int>> overlayEntries_;
  Widget* currentWidget_ = nullptr;
  Widget* dragWidget_ = nullptr;
  Widget* focusedWidget_ = nullptr;
  bool listModified_ = false;
  // Counts every addition and removal: a pass over a snapshot looks a widget up in the
  // list only once this moved during the pass, so a pass stays linear in the widgets.
  unsigned listChanges_ = 0;
  ScreenBase* owner_ = nullptr;  // not owned
  bool inputEnabled_ = false;
};

#endif
