#ifndef KGE_WIDGETS_WIDGET_H
#define KGE_WIDGETS_WIDGET_H

#include "KeyEvent.h"
#include "MouseEvent.h"
#include "Rect.h"
#include "ReferenceCountable.h"

class Graphics;
class ScreenBase;
class WidgetManager;

// A rectangle with a layer (bounds_.z) that draws itself in its own coordinates and takes
// mouse and key events from its screen's WidgetManager. The screen owns the widget; the
// manager only holds it while it is attached. Mouse events arrive in screen coordinates.
class Widget : public ReferenceCountable {
 public:
  // Alignment modes of alignTo and alignToScreen.
  enum Alignment {
    ALIGN_LEFT = 0,
    ALIGN_TOP_LEFT = 1,
    ALIGN_TOP_CENTER = 2,
    ALIGN_TOP_RIGHT = 3,
    ALIGN_RIGHT = 4,
    ALIGN_BOTTOM_RIGHT = 5,
    ALIGN_BOTTOM_CENTER = 6,
    ALIGN_BOTTOM = 7,
    ALIGN_CENTER = 8
  };

  Widget() = default;
  // A widget deleted while still attached leaves its manager first.
  virtual ~Widget();
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  // Right after a manager took the widget.
  virtual void onAttached() {}
  // Just before the manager releases it.
  virtual void onDetached() {}
  // Once per frame by WidgetManager::update.
  virtual void update(int dt, ScreenBase* owner) { (void)dt; (void)owner; }
  // Main drawing pass; the origin is already moved to (x, y).
  virtual void render(Graphics* graphics, ScreenBase* owner) { (void)graphics; (void)owner; }
  // Overlay pass, only after the widget queued itself with WidgetManager::addOverlayEntry.
  virtual void renderOverlay(Graphics* graphics, ScreenBase* owner) { (void)graphics; (void)owner; }
  // A button was pressed over the widget.
  virtual void onMouseDown(MouseEvent* event) { (void)event; }
  // The pointer moved over the widget, or anywhere while the widget is dragged.
  virtual void onMouseMove(MouseEvent* event) { (void)event; }
  // A button was released after a press on this widget (wherever the pointer is).
  virtual void onMouseUp(MouseEvent* event) { (void)event; }
  // Any key event while the widget has the focus.
  virtual void onKeyEvent(KeyEvent* event) { (void)event; }
  // The pointer left the widget, or a drag began.
  virtual void onMouseLeave() {}
  // The pointer entered the widget.
  virtual void onMouseEnter() {}
  // setEnabled(true) / setEnabled(false), also when the flag did not change.
  virtual void onEnabled() {}
  virtual void onDisabled() {}
  // After every notified change of the bounds.
  virtual void onBoundsChanged(const Rect& oldBounds, const Rect& newBounds) { (void)oldBounds; (void)newBounds; }
  // From setPosition (unless silent).
  virtual void onPositionChanged(const Rect& oldBounds, const Rect& newBounds) { (void)oldBounds; (void)newBounds; }
  // From setRect and setSize.
  virtual void onSizeChanged(const Rect& oldBounds, const Rect& newBounds) { (void)oldBounds; (void)newBounds; }
  // Hit test in screen coordinates; the default is the bounds rectangle.
  virtual bool contains(int x, int y) const;
  // From bringToFront, after the manager gave the widget the top layer.
  virtual void onBroughtToFront() {}
  // The widget became / stopped being the focused widget.
  virtual void onFocusGained() {}
  virtual void onFocusLost() {}

  const Rect& getBounds() const { return bounds_; }
  WidgetManager* getWidgetManager() const { return widgetManager_; }

  // Only WidgetManager::addWidget / removeWidget call these two.
  void attachToWidgetManager(WidgetManager* manager);
  void detachFromWidgetManager();

  // All five values, layer included.
  void setBounds(const Rect& bounds);
  // Keeps the layer.
  void setRect(int x, int y, int width, int height);
  void setSize(int width, int height);
  void setPosition(int x, int y, bool silent = false);
  void move(int dx, int dy);
  // The layer alone: no notification and no re-sorting.
  void setZ(int layer) { bounds_.z = layer; }

  bool isEnabled() const { return enabled_; }
  bool isVisible() const { return visible_; }
  void setEnabled(bool enabled);
  void setVisible(bool visible) { visible_ = visible; }
  void bringToFront();

  // Moves the widget against the reference rectangle (see Alignment); other modes do nothing.
  void alignTo(const Rect& reference, int mode);
  // Against the configured screen, with edge placements pushed out over the letterbox.
  void alignToScreen(int mode);

 protected:
  // Its destructor unhooks the widgets still attached to it.
  friend class WidgetManager;

  Rect bounds_;
  bool enabled_ = true;
  WidgetManager* widgetManager_ = nullptr;  // not owned; null while detached
  bool visible_ = true;                     // subclasses and owners set it directly
};

#endif
