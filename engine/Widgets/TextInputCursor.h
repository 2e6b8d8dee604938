#ifndef KGE_WIDGETS_TEXT_INPUT_CURSOR_H
#define KGE_WIDGETS_TEXT_INPUT_CURSOR_H

#include "Rect.h"

class Graphics;

// Base of the caret objects of a TextInputWidget; the widget hands it the rectangle of the
// character at the caret after every caret move.
class TextInputCursor {
 public:
  virtual ~TextInputCursor() = default;
  // Stores the rectangle, then reset.
  virtual void setRect(const Rect& rect) {
    rect_ = rect;
    reset();
  }
  virtual void reset() {}
  // Origin at the widget's top-left corner.
  virtual void render(Graphics* graphics) { (void)graphics; }
  virtual void update(int dt) { (void)dt; }

  const Rect& getRect() const { return rect_; }

 protected:
  Rect rect_;
};

#endif
