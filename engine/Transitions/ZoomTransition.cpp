/*
 * Scales the screen about its centre and paints the area around it in one colour. startZoom starts
 * an action that changes factor_ through a pointer, update drives it, and its end arrives in
 * actionFinished. preRender pushes a matrix that postRender pops, so they must be called in pairs.
 */
#include "ZoomTransition.h"

#include "Actions/TinyRelIncrementator.h"
#include "ApplicationConfig.h"
#include "Graphics.h"
#include "Rect.h"

namespace {

void configuredScreen(float& width, float& height) {
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  width = static_cast<float>(config->getWidth());
  height = static_cast<float>(config->getHeight());
}

}  // namespace

ZoomTransition::ZoomTransition(int durationMs, const Color& colour, float startFactor)
    : duration_(durationMs), factor_(startFactor), colour_(colour) {}

ZoomTransition::~ZoomTransition() { delete action_; }

void ZoomTransition::startZoom(float startFactor, float delta) {
  delete action_;
  factor_ = startFactor;
  action_ = new TinyRelIncrementator<float>(TinyDuration(duration_), &factor_, delta, linearEasing, 1.0f);
  action_->start(this, -1);
}

void ZoomTransition::update(int dt) {
  if (action_) action_->update(dt);
}

void ZoomTransition::actionFinished(int actionId) {
  (void)actionId;
  finish();
}

void ZoomTransition::preRender(Graphics* graphics) {
  float w = 0.0f;
  float h = 0.0f;
  configuredScreen(w, h);
  graphics->pushMatrix();
  // Half the space left over goes on each side: at factor 0.5 on 800 by 600 the shift is (200,
  // 150), which centres the 400 by 300 picture.
  graphics->translate(w * 0.5f * (1.0f - factor_), h * 0.5f * (1.0f - factor_));
  graphics->scale(factor_, factor_);
}

void ZoomTransition::postRender(Graphics* graphics) {
  // Popped first, since the bars are given in unscaled screen coordinates.
  graphics->popMatrix();
  float w = 0.0f;
  float h = 0.0f;
  configuredScreen(w, h);
  const int outerW = static_cast<int>(w);
  const int outerH = static_cast<int>(h);
  const int innerX = static_cast<int>(w * 0.5f * (1.0f - factor_));
  const int innerY = static_cast<int>(h * 0.5f * (1.0f - factor_));
  const int innerW = static_cast<int>(w * factor_);
  const int innerH = static_cast<int>(h * factor_);
  graphics->fillRect(Rect(0, 0, outerW, innerY), colour_);
  graphics->fillRect(Rect(0, 0, innerX, outerH), colour_);
  // The far bars take whatever is left after the inner edge, so they reach the screen's edge even
  // when the inner sizes were rounded down.
  graphics->fillRect(Rect(0, innerY + innerH, outerW, outerH - innerY - innerH), colour_);
  graphics->fillRect(Rect(innerX + innerW, 0, outerW - innerX - innerW, outerH), colour_);
}
