/*
 * Hands each mouse callback on to the attached listener with the event pointer as received.
 * Without a listener the call does nothing, so one may be missing.
 */
#include "MouseListeningWidget.h"

#include "MouseListener.h"

void MouseListeningWidget::onMouseDown(MouseEvent* event) {
  if (listener_) listener_->onMouseDown(event);
}

void MouseListeningWidget::onMouseMove(MouseEvent* event) {
  if (listener_) listener_->onMouseMove(event);
}

void MouseListeningWidget::onMouseUp(MouseEvent* event) {
  if (listener_) listener_->onMouseUp(event);
}

void MouseListeningWidget::onMouseEnter() {
  if (listener_) listener_->onMouseEnter();
}

void MouseListeningWidget::onMouseLeave() {
  if (listener_) listener_->onMouseLeave();
}
