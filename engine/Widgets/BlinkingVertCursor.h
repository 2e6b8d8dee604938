#ifndef KGE_WIDGETS_BLINKING_VERT_CURSOR_H
#define KGE_WIDGETS_BLINKING_VERT_CURSOR_H

#include "Color.h"
#include "Widgets/TextInputCursor.h"

// A vertical bar at the left edge of the caret rectangle that blinks with the given period.
class BlinkingVertCursor : public TextInputCursor {
 public:
  BlinkingVertCursor(const Color& color, int periodMs, int width);

  // Visible, timer at 0.
  void reset() override;
  void render(Graphics* graphics) override;
  // Toggles the visibility on the update at which the timer passes the period.
  void update(int dt) override;

  bool isShown() const { return visible_; }
  int getTimer() const { return timer_; }

 private:
  Color color_;
  int period_;
  int width_;
  int timer_ = 0;
  bool visible_ = true;
};

#endif
