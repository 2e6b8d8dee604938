/*
 * Adds up update time to flip the flag that decides whether the caret bar is drawn.
 */
#include "Widgets/BlinkingVertCursor.h"

#include "Graphics.h"

BlinkingVertCursor::BlinkingVertCursor(const Color& color, int periodMs, int width)
    : color_(color), period_(periodMs), width_(width) {}

void BlinkingVertCursor::reset() {
  visible_ = true;
  timer_ = 0;
}

void BlinkingVertCursor::update(int dt) {
  timer_ += dt;
  if (timer_ > period_) {
    // Drops the excess: with period 500 and 16 ms steps it flips at 512.
    timer_ = 0;
    visible_ = !visible_;
  }
}

void BlinkingVertCursor::render(Graphics* graphics) {
  if (visible_) graphics->fillRect(rect_.x, rect_.y, width_, rect_.height, color_);
}
