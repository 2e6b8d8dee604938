#ifndef KGE_FADE_OUT_TRANSITION_H
#define KGE_FADE_OUT_TRANSITION_H

#include "FadeInTransition.h"

// Starts clear and covers the screen with the colour over the duration.
class FadeOutTransition : public FadeInTransition {
 public:
  FadeOutTransition(int durationMs, const Color& colour);

 protected:
  void onStart() override;
};

#endif
