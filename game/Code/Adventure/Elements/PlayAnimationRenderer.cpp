/*
 * Builds an AnimationRenderer whose inherited playing_ flag is cleared at construction, so it
 * starts out idle.
 */
#include "Adventure/Elements/PlayAnimationRenderer.h"

PlayAnimationRenderer::PlayAnimationRenderer(ActiveElement* element) : AnimationRenderer(element) {
  playing_ = false;
}

ActiveElementRenderer* PlayAnimationRenderer::create(ActiveElement* element) {
  return new PlayAnimationRenderer(element);
}
