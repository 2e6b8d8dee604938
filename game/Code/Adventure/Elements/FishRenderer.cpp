/*
 * Moves a strip across the scene by letting actions write straight into the x of its rectangle,
 * one swim after another. startSwim queues a random wait and an accelerating move, and update
 * advances them. The end of the sequence comes back through actionFinished, which flips the turned
 * state and starts the next swim with the same requested direction.
 */
#include "Adventure/Elements/FishRenderer.h"

#include "Actions/TinyAccelerator.h"
#include "Actions/TinyActionDelay.h"
#include "Actions/TinyActionSequence.h"
#include "Graphics.h"
#include "MyApp.h"
#include "RandomGenerator.h"

namespace {

// Exactly "high" (case-sensitive); without the game's application the normal set.
bool runsHighVariant() { return g_gameApp && g_gameApp->getConfigurationVariant() == "high"; }

}  // namespace

FishRenderer::FishRenderer(ActiveElement* element) : AnimationRenderer(element), swimTarget_(&stripRect_.x) {}

FishRenderer::~FishRenderer() {
  if (swimAction_) swimAction_->stop();
  delete swimAction_;
}

ActiveElementRenderer* FishRenderer::create(ActiveElement* element) { return new FishRenderer(element); }

int FishRenderer::swimDistance(int effectiveDirection, bool highVariant) {
  const int distance = highVariant ? 2500 : 1700;
  if (effectiveDirection == 0) return -distance;
  if (effectiveDirection == 1) return distance;
  return 0;
}

void FishRenderer::startSwim(int direction) {
  if (swimAction_) {
    swimAction_->stop();
    delete swimAction_;
    swimAction_ = nullptr;
  }
  requestedDirection_ = direction;
  int effective = direction;
  // While turned, 0 and 1 trade places. A request of 0 first gives -1700, then counts as 1 and
  // gives +1700, so a pair of swims cancels out and the strip does not drift away.
  if (turned_ && (direction == 0 || direction == 1)) effective = 1 - direction;
  const int distance = swimDistance(effective, runsHighVariant());
  RandomGenerator* random = RandomGenerator::getSingleton();
  const int wait = random->getRandom(8000);
  const int swim = 5000 + random->getRandom(8000);
  TinyActionSequence* sequence = new TinyActionSequence(false);
  sequence->addAction(new TinyActionDelay(TinyDuration(wait)));
  sequence->addAction(new TinyAccelerator<int>(TinyDuration(swim), swimTarget_, distance, 1));
  swimAction_ = sequence;
  swimAction_->start(this, kSwimActionId);
}

void FishRenderer::actionFinished(int actionId) {
  if (actionId != kSwimActionId) return;
  // The finished swim is deleted by startSwim; it touches nothing after telling us.
  turned_ = !turned_;
  startSwim(requestedDirection_);
}

void FishRenderer::update(int elapsedMs) {
  // The end of a swim can replace swimAction_ from inside this call, so the pointer is not used
  // again afterwards.
  if (swimAction_ && swimAction_->isRunning()) swimAction_->update(elapsedMs);
  AnimationRenderer::update(elapsedMs);
}

void FishRenderer::render(Graphics* graphics) {
  if (!graphics) return;
  if (!turned_) {
    AnimationRenderer::render(graphics);
    return;
  }
  graphics->pushMatrix();
  // The flip is about the current origin: a strip x of -1700 is shown at +1700. Popping the matrix
  // keeps later drawing unmirrored.
  graphics->scale(-1.0f, 1.0f);
  AnimationRenderer::render(graphics);
  graphics->popMatrix();
}
