#ifndef KGE_LEAVE_TO_TRANSITION_H
#define KGE_LEAVE_TO_TRANSITION_H

#include "SlideTransition.h"

// The leaving screen slides from its place out of the window towards the given side
// (0 top, 1 right, 2 bottom, 3 left, 4 random; other values bottom).
class LeaveToTransition : public SlideTransition {
 public:
  LeaveToTransition(int direction, int durationMs) : SlideTransition(direction, durationMs) {}

 protected:
  void onStart() override;
};

#endif
