/*
 * Shows a collected item's picture at a given point, fades it out and then asks its screen to
 * remove it. start() launches the fade, update() advances it, and actionFinished() ends it; the
 * listener hears of the start and the end with the item's id.
 */
#include "Widgets/HOCollectedItemEffect.h"

#include "Actions/TinyActionSequence.h"
#include "Actions/TinyRelIncrementator.h"
#include "Actions/TinySetter.h"
#include "Adventure/Elements/CollectedItemEffectListener.h"
#include "Assert.h"
#include "Color.h"
#include "Graphics.h"
#include "ScreenBase.h"
#include "Widgets/WidgetManager.h"

HOCollectedItemEffect::HOCollectedItemEffect(int itemId, Texture* image, CollectedItemEffectListener* listener)
    : itemId_(itemId), image_(image), listener_(listener) {}

HOCollectedItemEffect::~HOCollectedItemEffect() { delete action_; }

void HOCollectedItemEffect::start(const Point& position) {
  // A restart drops the running fade, so two fades never change alpha_ at once.
  if (action_) {
    action_->stop();
    delete action_;
    action_ = nullptr;
  }
  x_ = position.x;
  y_ = position.y;
  alpha_ = 255;
  TinyActionSequence* fade = new TinyActionSequence(false);
  fade->addAction(new TinySetter<int>(&alpha_, 255));
  // A relative change: it ends at 0 only from 255, which the setter before it ensures.
  fade->addAction(new TinyRelIncrementator<int>(TinyDuration(kFadeMs), &alpha_, -255, linearEasing, 1.0f));
  action_ = fade;
  action_->start(this, 0);
  active_ = true;
  if (listener_) listener_->onItemEffectStarted(itemId_);
}

void HOCollectedItemEffect::update(int dt, ScreenBase* owner) {
  (void)owner;
  if (action_ && action_->isRunning()) action_->update(dt);
}

void HOCollectedItemEffect::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  if (!active_ || !image_) return;
  graphics->drawTexture(x_, y_, image_, Color(255, 255, 255, static_cast<unsigned char>(alpha_ & 0xFF)));
}

void HOCollectedItemEffect::actionFinished(int actionId) {
  if (actionId != 0) {
    KGE_ASSERT(false && "HOCollectedItemEffect: Wrong action id!");
    return;
  }
  active_ = false;
  if (listener_) listener_->onItemEffectFinished(itemId_);
  // Deleted by the screen at its next update.
  if (widgetManager_ && widgetManager_->getOwner()) widgetManager_->getOwner()->removeWidget(this);
}
