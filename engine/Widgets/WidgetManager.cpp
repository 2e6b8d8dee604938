#include "Widgets/WidgetManager.h"

#include <algorithm>

#include "GameApp.h"
#include "Graphics.h"
#include "MouseEvent.h"
#include "Point.h"
#include "ScreenBase.h"
#include "Widgets/Widget.h"

WidgetManager::WidgetManager(ScreenBase* owner) : owner_(owner) {}

WidgetManager::~WidgetManager() {
  // No hooks from here: the widgets may belong to an owner that is being destroyed too.
  for (Widget* widget : widgets_) {
    if (widget->widgetManager_ == this) widget->widgetManager_ = nullptr;
  }
}

bool WidgetManager::hasWidget(const Widget* widget) const {
  return widget && std::find(widgets_.begin(), widgets_.end(), widget) != widgets_.end();
}

void WidgetManager::sortWidgets() {
  // std::list::sort is stable: among equal layers the one added last stays in front.
  widgets_.sort([](const Widget* a, const Widget* b) { return a->getBounds().z > b->getBounds().z; });
}

int WidgetManager::topLayer() const {
  int top = 0;
  for (const Widget* widget : widgets_) top = std::max(top, static_cast<int>(widget->getBounds().z));
  return top;
}

int WidgetManager::toScreenX(int x) const { return owner_ ? x - owner_->getOffsetX() : x; }

int WidgetManager::toScreenY(int y) const { return owner_ ? y - owner_->getOffsetY() : y; }

std::vector<Widget*> WidgetManager::snapshotLowestFirst() const {
  return std::vector<Widget*>(widgets_.rbegin(), widgets_.rend());
}

void WidgetManager::addWidget(Widget* widget) {
  if (!widget || hasWidget(widget)) return;
  if (widget->getBounds().z < 1) {
    Rect bounds = widget->getBounds();
    bounds.z = topLayer() + 1;
    widget->setBounds(bounds);
  }
  widgets_.push_front(widget);
  ++listChanges_;
  sortWidgets();
  widget->attachToWidgetManager(this);
  refreshHover(widget, false);
}

void WidgetManager::removeWidget(Widget* widget) {
  listModified_ = true;
  if (!hasWidget(widget)) return;
  if (focusedWidget_ == widget) setFocus(nullptr);
  widget->detachFromWidgetManager();
  // No pointer may outlive the widget's stay: the screen deletes it soon.
  forgetWidget(widget);
}

void WidgetManager::forgetWidget(Widget* widget) {
  widgets_.remove(widget);
  ++listChanges_;
  overlayEntries_.erase(std::remove_if(overlayEntries_.begin(), overlayEntries_.end(),
                                       [widget](const std::pair<Widget*, int>& entry) {
                                         return entry.first == widget;
                                       }),
                        overlayEntries_.end());
  if (currentWidget_ == widget) currentWidget_ = nullptr;
  if (dragWidget_ == widget) dragWidget_ = nullptr;
  if (focusedWidget_ == widget) focusedWidget_ = nullptr;
}

void WidgetManager::update(int dt, ScreenBase* owner) {
  if (!owner) return;
  listModified_ = false;
  const unsigned changes = listChanges_;
  for (Widget* widget : snapshotLowestFirst()) {
    if (listChanges_ != changes && !hasWidget(widget)) continue;
    widget->update(dt, owner);
    if (listModified_) {
      currentWidget_ = nullptr;
      return;
    }
  }
}

void WidgetManager::drawAtItsPosition(Widget* widget, Graphics* graphics, ScreenBase* owner, bool overlay,
                                      bool recheck) {
  // Widgets dropped (or hidden) by an earlier widget's drawing in this pass are passed over.
  if ((recheck && !hasWidget(widget)) || !widget->isVisible()) return;
  const Rect& bounds = widget->getBounds();
  graphics->pushMatrix();
  graphics->translate(static_cast<float>(bounds.x), static_cast<float>(bounds.y));
  if (overlay) {
    widget->renderOverlay(graphics, owner);
  } else {
    widget->render(graphics, owner);
  }
  graphics->popMatrix();
}

void WidgetManager::render(Graphics* graphics, ScreenBase* owner) {
  overlayEntries_.clear();
  const unsigned changes = listChanges_;
  for (Widget* widget : snapshotLowestFirst()) {
    drawAtItsPosition(widget, graphics, owner, false, listChanges_ != changes);
  }
  std::stable_sort(overlayEntries_.begin(), overlayEntries_.end(),
                   [](const std::pair<Widget*, int>& a, const std::pair<Widget*, int>& b) {
                     return a.second < b.second;
                   });
  // Copy: an overlay's drawing may queue or drop entries.
  const std::vector<std::pair<Widget*, int>> entries = overlayEntries_;
  // A widget dropped before the copy took its entries with it.
  const unsigned overlayChanges = listChanges_;
  for (const auto& entry : entries) {
    drawAtItsPosition(entry.first, graphics, owner, true, listChanges_ != overlayChanges);
  }
  overlayEntries_.clear();
}

void WidgetManager::addOverlayEntry(Widget* widget, int order) {
  if (!widget) return;
  overlayEntries_.emplace_back(widget, order);
}

Widget* WidgetManager::widgetAt(int x, int y) const {
  for (Widget* widget : widgets_) {
    if (widget->isEnabled() && widget->contains(x, y)) return widget;
  }
  return nullptr;
}

void WidgetManager::bringToFront(Widget* widget) {
  if (!hasWidget(widget)) return;
  widget->setZ(topLayer() + 1);
  sortWidgets();
  refreshHover(widget, true);
}

void WidgetManager::refreshHover(Widget* widget, bool requireEnabled) {
  (void)requireEnabled;  // the hit test only finds enabled widgets
  if (!g_app || !widget) return;
  const Point position = g_app->getMousePosition();
  if (widgetAt(toScreenX(position.x), toScreenY(position.y)) != widget) return;
  if (dragWidget_) {
    Widget* dragged = dragWidget_;
    currentWidget_ = nullptr;
    dragWidget_ = nullptr;
    MouseEvent blank;
    dragged->onMouseLeave();
    if (hasWidget(dragged)) dragged->onMouseUp(&blank);
  }
  if (currentWidget_) {
    Widget* previous = currentWidget_;
    currentWidget_ = nullptr;
    previous->onMouseLeave();
  }
  if (!hasWidget(widget)) return;
  widget->onMouseEnter();
  if (hasWidget(widget)) currentWidget_ = widget;
}

void WidgetManager::setFocus(Widget* widget) {
  if (widget == focusedWidget_) return;
  Widget* previous = focusedWidget_;
  // Nobody holds the focus while the old widget hears of its loss, so a removal from inside
  // onFocusLost reports no second loss, to it or to the widget about to be focused.
  focusedWidget_ = nullptr;
  if (previous) previous->onFocusLost();
  if (!hasWidget(widget)) return;
  focusedWidget_ = widget;
  widget->onFocusGained();
}

void WidgetManager::onKeyEvent(KeyEvent* event) {
  if (focusedWidget_) focusedWidget_->onKeyEvent(event);
}

void WidgetManager::startDrag(MouseEvent* event) {
  Widget* dragged = currentWidget_;
  dragged->onMouseLeave();
  if (!hasWidget(dragged)) return;
  dragged->onMouseMove(event);
  if (hasWidget(dragged)) dragWidget_ = dragged;
}

void WidgetManager::onMouseEvent(MouseEvent* original) {
  if (!original || !inputEnabled_ || listModified_) return;
  MouseEvent event = *original;
  event.x = toScreenX(original->x);
  event.y = toScreenY(original->y);
  Widget* target = widgetAt(event.x, event.y);

  if (!target) {
    // Nothing under the pointer (a letterbox margin): one leave. Later moves and a release
    // there reach nobody.
    Widget* previous = currentWidget_;
    currentWidget_ = nullptr;
    if (previous && previous->isEnabled()) previous->onMouseLeave();
    return;
  }

  switch (event.type) {
    case MouseEvent::MOUSE_DOWN:
      target->onMouseDown(&event);
      // A widget that removed itself in its own handler is not adopted.
      if (!hasWidget(target)) return;
      currentWidget_ = target;
      setFocus(target);
      break;
    case MouseEvent::MOUSE_UP: {
      dragWidget_ = nullptr;
      // The release goes to the current widget, which a drag across other widgets keeps.
      Widget* receiver = currentWidget_ ? currentWidget_ : target;
      receiver->onMouseUp(&event);
      if (hasWidget(target)) currentWidget_ = target;
      break;
    }
    case MouseEvent::MOUSE_MOVE:
      if (target != currentWidget_) {
        if (currentWidget_ && currentWidget_->isEnabled() && event.buttons > 0) {
          startDrag(&event);
          return;
        }
        Widget* previous = currentWidget_;
        currentWidget_ = nullptr;
        if (previous && previous->isEnabled()) previous->onMouseLeave();
        if (!hasWidget(target)) return;
        target->onMouseEnter();
        if (!hasWidget(target)) return;
        currentWidget_ = target;
        target->onMouseMove(&event);
      } else {
        if (dragWidget_) {
          Widget* dragged = dragWidget_;
          dragWidget_ = nullptr;
          dragged->onMouseEnter();
        }
        if (hasWidget(target)) target->onMouseMove(&event);
      }
      break;
    default:
      // Wheel events reach no widget.
      break;
  }
}
