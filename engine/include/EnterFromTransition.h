#ifndef KGE_ENTER_FROM_TRANSITION_H
#define KGE_ENTER_FROM_TRANSITION_H

#include "SlideTransition.h"

// The entering screen slides in from outside the window on the given side (0 top,
// 1 right, 2 bottom, 3 left, 4 random; other values bottom), fast first, at rest at the end.
class EnterFromTransition : public SlideTransition {
 public:
  EnterFromTransition(int direction, int durationMs) : SlideTransition(direction, durationMs) {}

 protected:
  void onStart() override;
};

#endif
