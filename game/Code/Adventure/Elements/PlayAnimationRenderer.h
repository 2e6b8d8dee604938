#ifndef KRV_ADVENTURE_ELEMENTS_PLAY_ANIMATION_RENDERER_H
#define KRV_ADVENTURE_ELEMENTS_PLAY_ANIMATION_RENDERER_H

#include "Adventure/Elements/AnimationRenderer.h"

// An animated element that waits for a scene step: its key-frame animation is loaded but
// not played, and its strip stands still, until playAnimation.
class PlayAnimationRenderer : public AnimationRenderer {
 public:
  explicit PlayAnimationRenderer(ActiveElement* element);
  ~PlayAnimationRenderer() override = default;

  static ActiveElementRenderer* create(ActiveElement* element);
};

#endif
