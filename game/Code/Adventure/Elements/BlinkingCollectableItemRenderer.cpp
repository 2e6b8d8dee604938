/*
 * Draws the item's picture and, over it, a green-tinted copy whose opacity follows a repeating
 * wait, rise and fall. init starts the first sequence, update drives it, and its end calls
 * actionFinished, which builds the next one. The sequence writes straight into blinkAlpha_, which
 * render reads.
 */
#include "Adventure/Elements/BlinkingCollectableItemRenderer.h"

#include "Actions/TinyActionDelay.h"
#include "Actions/TinyActionSequence.h"
#include "Actions/TinyRelIncrementator.h"
#include "Graphics.h"
#include "RandomGenerator.h"

BlinkingCollectableItemRenderer::BlinkingCollectableItemRenderer(ActiveElement* element)
    : CollectableItemRenderer(element) {}

BlinkingCollectableItemRenderer::~BlinkingCollectableItemRenderer() { delete blinkAction_; }

ActiveElementRenderer* BlinkingCollectableItemRenderer::create(ActiveElement* element) {
  return new BlinkingCollectableItemRenderer(element);
}

void BlinkingCollectableItemRenderer::init(AdventureScreenBase* screen, const std::string& locationPath) {
  SimpleTextureRenderer::init(screen, locationPath);
  if (texture_) startBlink();
}

void BlinkingCollectableItemRenderer::startBlink() {
  if (blinkAction_) {
    blinkAction_->stop();
    delete blinkAction_;
  }
  // The steps below are relative, +255 then -255, so each cycle has to begin at 0.
  blinkAlpha_ = 0;
  // A random part of 4000 gives a wait of 14 s and a whole cycle of 18.1 s.
  const int wait = 10000 + RandomGenerator::getSingleton()->getRandom(15000);
  TinyActionSequence* blink = new TinyActionSequence(false);
  blink->addAction(new TinyActionDelay(TinyDuration(wait)));
  blink->addAction(new TinyRelIncrementator<int>(TinyDuration(2000), &blinkAlpha_, 255, linearEasing, 1.0f));
  blink->addAction(new TinyRelIncrementator<int>(TinyDuration(2100), &blinkAlpha_, -255, linearEasing, 1.0f));
  blinkAction_ = blink;
  blinkAction_->start(this, kBlinkActionId);
}

void BlinkingCollectableItemRenderer::actionFinished(int actionId) {
  (void)actionId;
  // The finished sequence is deleted here; it touches nothing after telling us.
  startBlink();
}

void BlinkingCollectableItemRenderer::update(int elapsedMs) {
  // This call may finish the sequence and so replace blinkAction_; do not use the old pointer
  // after it.
  if (blinkAction_ && blinkAction_->isRunning()) blinkAction_->update(elapsedMs);
}

void BlinkingCollectableItemRenderer::render(Graphics* graphics) {
  if (!texture_ || !graphics) return;
  graphics->drawTexture(0, 0, texture_, colour_);
  // Without the clamp the cast to a byte would wrap: 256 would become 0 and -1 would become 255.
  const int alpha = blinkAlpha_ < 0 ? 0 : (blinkAlpha_ > 255 ? 255 : blinkAlpha_);
  graphics->drawTexture(0, 0, texture_, Color(155, 255, 125, static_cast<uint8_t>(alpha)));
}
