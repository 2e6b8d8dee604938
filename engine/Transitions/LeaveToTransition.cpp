#include "LeaveToTransition.h"

void LeaveToTransition::onStart() {
  readWindowSize();
  const float w = static_cast<float>(windowWidth());
  const float h = static_cast<float>(windowHeight());
  offsetX_ = 0.0f;
  offsetY_ = 0.0f;
  switch (direction_) {
    case FROM_TOP:
      startSlide(false, -h);
      break;
    case FROM_RIGHT:
      startSlide(true, w);
      break;
    case FROM_LEFT:
      startSlide(true, -w);
      break;
    default:  // bottom, and every unknown side
      startSlide(false, h);
      break;
  }
}
