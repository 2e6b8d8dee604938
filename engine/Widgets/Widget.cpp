/*
 * Holds a widget's rectangle, enabled state and link to its manager, and tells subclasses of
 * changes through hooks. The geometry setters save the old bounds, write the new ones and only
 * then call the hooks, so a hook finds bounds_ already final. Where a size or position hook is
 * called, it runs before onBoundsChanged. widgetManager_ is null while the widget is detached, so
 * it is checked before use.
 */
#include "Widgets/Widget.h"

#include <iostream>

#include "ApplicationConfig.h"
#include "Widgets/WidgetManager.h"

// forgetWidget drops the manager's pointers without calling hooks; by now the subclass part is
// destroyed, and virtual calls would reach only Widget's own versions.
Widget::~Widget() {
  if (widgetManager_) widgetManager_->forgetWidget(this);
  widgetManager_ = nullptr;
}

bool Widget::contains(int x, int y) const { return bounds_.contains(x, y); }

// The pointer is set before the hook here and cleared after it in detachFromWidgetManager, so both
// hooks can still use the manager.
void Widget::attachToWidgetManager(WidgetManager* manager) {
  widgetManager_ = manager;
  onAttached();
}

void Widget::detachFromWidgetManager() {
  onDetached();
  widgetManager_ = nullptr;
}

void Widget::setBounds(const Rect& bounds) {
  const Rect old = bounds_;
  bounds_ = bounds;
  onBoundsChanged(old, bounds_);
}

// The size hook runs even when only x or y changed, and onPositionChanged is not called.
void Widget::setRect(int x, int y, int width, int height) {
  const Rect old = bounds_;
  bounds_.x = x;
  bounds_.y = y;
  bounds_.width = width;
  bounds_.height = height;
  onSizeChanged(old, bounds_);
  onBoundsChanged(old, bounds_);
}

void Widget::setSize(int width, int height) {
  const Rect old = bounds_;
  bounds_.width = width;
  bounds_.height = height;
  onSizeChanged(old, bounds_);
  onBoundsChanged(old, bounds_);
}

void Widget::setPosition(int x, int y, bool silent) {
  const Rect old = bounds_;
  bounds_.x = x;
  bounds_.y = y;
  if (silent) return;
  onPositionChanged(old, bounds_);
  onBoundsChanged(old, bounds_);
}

// Reports through onBoundsChanged alone; a subclass that watches onPositionChanged does not hear
// of it.
void Widget::move(int dx, int dy) {
  const Rect old = bounds_;
  bounds_.x = addClamped(bounds_.x, dx);
  bounds_.y = addClamped(bounds_.y, dy);
  onBoundsChanged(old, bounds_);
}

void Widget::setEnabled(bool enabled) {
  enabled_ = enabled;
  // The flag has to be set first, since the manager's hit test skips disabled widgets. A widget
  // enabled under the pointer thus gets onMouseEnter before onEnabled.
  if (widgetManager_) widgetManager_->refreshHover(this, false);
  if (enabled_) {
    onEnabled();
  } else {
    onDisabled();
  }
}

void Widget::bringToFront() {
  if (!widgetManager_) return;
  widgetManager_->bringToFront(this);
  onBroughtToFront();
}

// For a reference at (100, 50) sized 200 by 100 and a 40 by 20 widget, bottom right is (260, 130)
// and centre is (180, 90). The one-sided modes keep the other coordinate.
void Widget::alignTo(const Rect& reference, int mode) {
  const int w = bounds_.width;
  const int h = bounds_.height;
  const int cx = reference.x + (reference.width - w) / 2;
  const int cy = reference.y + (reference.height - h) / 2;
  const int right = reference.x + reference.width - w;
  const int bottom = reference.y + reference.height - h;
  int x = bounds_.x;
  int y = bounds_.y;
  switch (mode) {
    case ALIGN_LEFT: x = reference.x; break;
    case ALIGN_TOP_LEFT: x = reference.x; y = reference.y; break;
    case ALIGN_TOP_CENTER: x = cx; y = reference.y; break;
    case ALIGN_TOP_RIGHT: x = right; y = reference.y; break;
    case ALIGN_RIGHT: x = right; break;
    case ALIGN_BOTTOM_RIGHT: x = right; y = bottom; break;
    case ALIGN_BOTTOM_CENTER: x = cx; y = bottom; break;
    case ALIGN_BOTTOM: y = bottom; break;
    case ALIGN_CENTER: x = cx; y = cy; break;
    default: return;
  }
  setPosition(x, y, false);
}

void Widget::alignToScreen(int mode) {
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  const Rect screen(0, 0, config->getWidth(), config->getHeight());
  std::cout << "bbox = " << screen.x << ", " << screen.y << " : " << screen.width << ", "
            << screen.height << "\n";
  const int ox = config->getOffsetX();
  const int oy = config->getOffsetY();
  const int w = bounds_.width;
  const int h = bounds_.height;
  const int cx = (screen.width - w) / 2;
  const int cy = (screen.height - h) / 2;
  const int right = screen.width - w;
  const int bottom = screen.height - h;
  int x = bounds_.x;
  int y = bounds_.y;
  // Edge placements reach the window edges around a letterboxed screen.
  switch (mode) {
    case ALIGN_LEFT: x = -ox; y = bounds_.y - oy; break;
    case ALIGN_TOP_LEFT: x = -ox; y = -oy; break;
    case ALIGN_TOP_CENTER: x = cx; y = -oy; break;
    // On a screen 800 wide with a side offset of 100, a widget 50 wide lands at 750 + 100 = 850.
    case ALIGN_TOP_RIGHT: x = right + ox; y = -oy; break;
    case ALIGN_RIGHT: x = right + ox; y = bounds_.y - oy; break;
    case ALIGN_BOTTOM_RIGHT: x = right + ox; y = bottom + oy; break;
    case ALIGN_BOTTOM_CENTER: x = cx; y = bottom + oy; break;
    case ALIGN_BOTTOM: x = bounds_.x - ox; y = bottom + oy; break;
    case ALIGN_CENTER: x = cx; y = cy; break;
    default: return;
  }
  setPosition(x, y, false);
}
