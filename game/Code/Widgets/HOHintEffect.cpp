/*
 * Plays a short hint around a scene item: two circle pictures turn opposite ways while their
 * shared opacity rises and falls. onAttached() calls startHint(), which builds one action tree
 * that writes straight into alpha_ and the two angles; update() advances the tree and render()
 * draws from those fields. When the tree ends, actionFinished() has the owning screen remove the
 * widget.
 */
#include "Widgets/HOHintEffect.h"

#include "Actions/TinyActionDelay.h"
#include "Actions/TinyActionSequence.h"
#include "Actions/TinyParalelAction.h"
#include "Actions/TinyRelIncrementator.h"
#include "Actions/TinySetter.h"
#include "BaseClases/ActiveElement.h"
#include "Color.h"
#include "Graphics.h"
#include "LocationElements/Item.h"
#include "ScreenBase.h"
#include "System/ResourceHandles.h"
#include "Texture.h"
#include "Widgets/WidgetManager.h"

namespace {

// The amount is added to whatever the value holds, it is not a target, so the caller has to settle
// the starting value.
template <typename T>
TinyAction* turnBy(T* value, T amount, int ms) {
  return new TinyRelIncrementator<T>(TinyDuration(ms), value, amount, linearEasing, 1.0f);
}

}  // namespace

HOHintEffect::HOHintEffect(ActiveElement* item)
    : item_(item), innerCircle_(g_HO_HINT_INNER_CIRCLE), outerCircle_(g_HO_HINT_OUTER_CIRCLE) {
  const Texture* texture = itemTexture();
  setRect(item_ ? item_->getX() : 0, item_ ? item_->getY() : 0, texture ? texture->getWidth() : 0,
          texture ? texture->getHeight() : 0);
  setEnabled(false);
}

HOHintEffect::~HOHintEffect() { delete action_; }

Texture* HOHintEffect::itemTexture() const {
  // The cast gives null for a missing item as well as for an element that is no Item; the circles
  // are then placed around a picture of size 0.
  const Item* item = dynamic_cast<const Item*>(item_);
  return item ? item->getTexture() : nullptr;
}

void HOHintEffect::onAttached() { startHint(); }

void HOHintEffect::startHint() {
  if (action_) {
    action_->stop();
    delete action_;
    action_ = nullptr;
  }
  active_ = true;
  TinyParalelAction* hint = new TinyParalelAction();
  hint->addAction(turnBy(&innerAngle_, kInnerTurn, kDurationMs));
  hint->addAction(turnBy(&outerAngle_, kOuterTurn, kDurationMs));
  TinyActionSequence* fade = new TinyActionSequence(false);
  // The steps below are relative, so alpha_ has to start from 0: a restart at 120 would otherwise
  // climb to 375, and render() keeps only the low byte, 119. The three timed steps of 500 ms add
  // up to kDurationMs, so fade and turns end together.
  fade->addAction(new TinySetter<int>(&alpha_, 0));
  fade->addAction(turnBy(&alpha_, 255, 500));
  fade->addAction(new TinyActionDelay(TinyDuration(500)));
  fade->addAction(turnBy(&alpha_, -255, 500));
  hint->addAction(fade);
  action_ = hint;
  action_->start(this, 0);
}

void HOHintEffect::update(int dt, ScreenBase* owner) {
  (void)owner;
  if (action_ && action_->isRunning()) action_->update(dt);
}

void HOHintEffect::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  Texture* picture = itemTexture();
  if (!active_ || !innerCircle_) return;
  const int pictureWidth = picture ? picture->getWidth() : 0;
  const int pictureHeight = picture ? picture->getHeight() : 0;
  const float halfWidth = innerCircle_->getWidth() * 0.5f;
  const float halfHeight = innerCircle_->getHeight() * 0.5f;
  // Centres the inner circle on the item: a picture 40 wide and a circle 100 wide give ox = 20 -
  // 50 = -30 and pivotX = -30 + 50 = 20, the middle of the picture.
  const int ox = static_cast<int>(pictureWidth * 0.5 - innerCircle_->getWidth() * 0.5);
  const int oy = static_cast<int>(pictureHeight * 0.5 - innerCircle_->getHeight() * 0.5);
  const float pivotX = ox + halfWidth;
  const float pivotY = oy + halfHeight;
  const Color circles(255, 255, 255, static_cast<unsigned char>(alpha_ & 0xFF));
  // Both circles are placed by the inner one's size.
  if (outerCircle_) {
    graphics->pushMatrix();
    graphics->translate(pivotX, pivotY);
    graphics->rotate(outerAngle_, 0.0f, 0.0f, 1.0f);
    graphics->translate(-halfWidth, -halfHeight);
    graphics->drawTexture(0, 0, outerCircle_, circles);
    graphics->popMatrix();
  }
  graphics->pushMatrix();
  graphics->translate(pivotX, pivotY);
  graphics->rotate(-innerAngle_, 0.0f, 0.0f, 1.0f);
  graphics->translate(-halfWidth, -halfHeight);
  graphics->drawTexture(0, 0, innerCircle_, circles);
  graphics->popMatrix();
  // Only while it is still to find: a hint outliving its item must not bring it back.
  if (picture && item_ && item_->isVisible()) graphics->drawTexture(0, 0, picture, Color(255, 255, 255, 255));
}

void HOHintEffect::actionFinished(int actionId) {
  (void)actionId;
  active_ = false;
  if (widgetManager_ && widgetManager_->getOwner()) widgetManager_->getOwner()->removeWidget(this);
}
