/*
 * Moves the screen along one axis by changing offsetX_ or offsetY_. startSlide picks the side and
 * starts an accelerator that writes to the chosen offset through a pointer, update drives it, and
 * actionFinished ends the transition. preRender clips and shifts the drawing by the offsets, and
 * postRender turns clipping off again, so the two belong around each drawing of the screen.
 */
#include "SlideTransition.h"

#include "Actions/TinyAccelerator.h"
#include "GameApp.h"
#include "Graphics.h"
#include "RandomGenerator.h"

SlideTransition::SlideTransition(int direction, int durationMs)
    : direction_(direction), duration_(durationMs) {
  // Chosen once, so a restarted slide keeps its side.
  if (direction_ == RANDOM) direction_ = RandomGenerator::getSingleton()->getRandom(4);
}

SlideTransition::~SlideTransition() { delete action_; }

void SlideTransition::startSlide(bool entering) {
  windowWidth_ = g_app ? g_app->getWidth() : 0;
  windowHeight_ = g_app ? g_app->getHeight() : 0;
  const float w = static_cast<float>(windowWidth_);
  const float h = static_cast<float>(windowHeight_);
  // Where the screen stands when it is just outside the window on its side.
  bool horizontal = false;
  float outside = h;  // bottom, and every unknown side
  switch (direction_) {
    case FROM_TOP: outside = -h; break;
    case FROM_RIGHT: horizontal = true; outside = w; break;
    case FROM_LEFT: horizontal = true; outside = -w; break;
    default: break;
  }
  offsetX_ = 0.0f;
  offsetY_ = 0.0f;
  float* target = horizontal ? &offsetX_ : &offsetY_;
  // From the left in a window 800 wide, entering starts at -800 and changes by +800 to end at 0;
  // leaving starts at 0 and changes by -800.
  if (entering) *target = outside;
  delete action_;
  action_ = new TinyAccelerator<float>(TinyDuration(duration_), target, entering ? -outside : outside, -1);
  action_->start(this, -1);
}

void SlideTransition::update(int dt) {
  if (action_) action_->update(dt);
}

void SlideTransition::actionFinished(int actionId) {
  (void)actionId;
  finish();
}

void SlideTransition::preRender(Graphics* graphics) {
  graphics->setClipRect(static_cast<int>(offsetX_), static_cast<int>(offsetY_), windowWidth_, windowHeight_);
  graphics->enableClipping(true);
  graphics->translate(offsetX_, offsetY_);
}

void SlideTransition::postRender(Graphics* graphics) { graphics->enableClipping(false); }
