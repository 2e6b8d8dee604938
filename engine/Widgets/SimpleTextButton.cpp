/*
 * Keeps a button's pressed and hovered flags from the mouse events, passes those events on to the
 * listener and draws the caption in the colours the flags select. On a press the listener is
 * called after the flag changes; on release, enter and leave it is called before, so it still sees
 * the old state.
 */
#include "Widgets/SimpleTextButton.h"

#include "Assert.h"
#include "Font.h"
#include "Graphics.h"
#include "MouseEvent.h"
#include "Sound.h"
#include "Widgets/SimpleButtonListener.h"

SimpleTextButton::SimpleTextButton(const std::string& caption, SimpleButtonListener* listener, Font* font, int id)
    : listener_(listener), caption_(caption), buttonId_(id), font_(font) {
  KGE_ASSERT(listener_);
}

void SimpleTextButton::report(int event) {
  if (listener_) listener_->onSimpleButton(buttonId_, event);
}

void SimpleTextButton::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  drawCaption(graphics);
}

void SimpleTextButton::drawCaption(Graphics* graphics) const {
  if (!font_) return;
  const Color* fill = &normalFill_;
  const Color* text = &normalCaption_;
  // Pressed is tested first, since a held button is normally hovered as well.
  if (pressed_) {
    fill = &pressedFill_;
    text = &pressedCaption_;
  } else if (hovered_) {
    fill = &hoverFill_;
    text = &hoverCaption_;
  }
  const int w = bounds_.width;
  const int h = bounds_.height;
  // With height 40 and line height 20 the caption starts at 10 - 4 = 6, before the offset.
  const int y = (h - font_->getLineHeight()) / 2 + verticalOffset_ - 4;
  const int x = (w - font_->getTextWidth(caption_)) / 2 + horizontalOffset_;
  if (!noFill_) graphics->fillRect(0, 0, w, h, *fill);
  if (shadow_) font_->drawText(graphics, x + 1, y + 1, caption_, Color(0, 0, 0, 255));
  font_->drawText(graphics, x, y, caption_, *text);
}

void SimpleTextButton::onMouseDown(MouseEvent* event) {
  if (!(event->buttons & MouseEvent::BUTTON_LEFT)) return;
  pressed_ = true;
  report(SimpleButtonListener::PRESSED);
}

void SimpleTextButton::onMouseUp(MouseEvent* event) {
  if (!(event->buttons & MouseEvent::BUTTON_LEFT)) return;
  report(SimpleButtonListener::RELEASED);
  pressed_ = false;
  // Without this, a release outside the button would bring the pressed look back on the next
  // enter.
  savedPressed_ = false;
}

void SimpleTextButton::onMouseEnter() {
  if (hoverSound_) hoverSound_->play();
  report(SimpleButtonListener::ENTERED);
  pressed_ = savedPressed_;
  hovered_ = true;
}

void SimpleTextButton::onMouseLeave() {
  report(SimpleButtonListener::LEFT);
  // Has to be saved before the next line clears it.
  savedPressed_ = pressed_;
  pressed_ = false;
  hovered_ = false;
}
