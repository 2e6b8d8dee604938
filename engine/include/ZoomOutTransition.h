#ifndef KGE_ZOOM_OUT_TRANSITION_H
#define KGE_ZOOM_OUT_TRANSITION_H

#include "ZoomTransition.h"

// The screen shrinks from its full size to nothing at the centre.
class ZoomOutTransition : public ZoomTransition {
 public:
  ZoomOutTransition(int durationMs, const Color& colour) : ZoomTransition(durationMs, colour, 1.0f) {}

 protected:
  void onStart() override;
};

#endif
