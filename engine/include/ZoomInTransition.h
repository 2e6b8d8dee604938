#ifndef KGE_ZOOM_IN_TRANSITION_H
#define KGE_ZOOM_IN_TRANSITION_H

#include "ZoomTransition.h"

// The screen grows from nothing at the centre to its full size.
class ZoomInTransition : public ZoomTransition {
 public:
  ZoomInTransition(int durationMs, const Color& colour) : ZoomTransition(durationMs, colour, 0.0f) {}

 protected:
  void onStart() override;
};

#endif
