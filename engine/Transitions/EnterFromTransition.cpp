#include "EnterFromTransition.h"

void EnterFromTransition::onStart() {
  readWindowSize();
  const float w = static_cast<float>(windowWidth());
  const float h = static_cast<float>(windowHeight());
  offsetX_ = 0.0f;
  offsetY_ = 0.0f;
  switch (direction_) {
    case FROM_TOP:
      offsetY_ = -h;
      startSlide(false, h);
      break;
    case FROM_RIGHT:
      offsetX_ = w;
      startSlide(true, -w);
      break;
    case FROM_LEFT:
      offsetX_ = -w;
      startSlide(true, w);
      break;
    default:  // bottom, and every unknown side
      offsetY_ = h;
      startSlide(false, -h);
      break;
  }
}
