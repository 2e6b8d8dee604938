/*
 * Covers the screen with a coloured rectangle whose alpha runs from 255 to 0, revealing what lies
 * beneath.
 */
#include "FadeInTransition.h"

#include <algorithm>

#include "Actions/TinyRelIncrementator.h"
#include "ApplicationConfig.h"
#include "Graphics.h"

FadeInTransition::FadeInTransition(int durationMs, const Color& colour)
    : duration_(durationMs), colour_(colour) {
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  area_ = Rect(0, 0, config->getWidth(), config->getHeight());
}

FadeInTransition::~FadeInTransition() { delete action_; }

void FadeInTransition::onStart() { startFade(255, -255); }

void FadeInTransition::startFade(int startAlpha, int delta) {
  delete action_;
  alpha_ = startAlpha;
  action_ = new TinyRelIncrementator<int>(TinyDuration(duration_), &alpha_, delta, linearEasing, 1.0f);
  action_->start(nullptr, -1);
}

void FadeInTransition::update(int dt) {
  if (!running_) return;
  // The action has no listener, so its end is noticed here, by the first update after it stops.
  if (action_ && action_->isRunning()) {
    action_->update(dt);
    // Keeps the cast to uint8_t in postRender from wrapping: -5 would turn into 251, a nearly
    // opaque flash.
    alpha_ = std::min(255, std::max(0, alpha_));
    return;
  }
  finish();
}

void FadeInTransition::postRender(Graphics* graphics) {
  Color colour = colour_;
  colour.a = static_cast<uint8_t>(alpha_);
  graphics->fillRect(area_, colour);
}
