#include "KGEBridge/AdventureScreenBase.h"

#include "Animation/AnimationPlayer.h"
#include "Assert.h"

AdventureScreenBase::AdventureScreenBase() : ScreenBase("") {}

AdventureScreenBase::~AdventureScreenBase() {
  if (animationPlayer_) {
    for (int id : loadedAnimationIds_) {
      animationPlayer_->removeAnimation(id, this);
    }
    delete animationPlayer_;
    animationPlayer_ = nullptr;
  }
}

void AdventureScreenBase::init() {
  // A screen popped and shown again within one frame enters twice: it keeps its player and
  // the animations loaded into it, which the destructor still unloads.
  if (!animationPlayer_) {
    animationPlayer_ = new AnimationPlayer(this);
  }
}

void AdventureScreenBase::onAnimationFinished(int) {}

void AdventureScreenBase::loadAnimation(int animationId, std::string fileName) {
  if (!animationPlayer_) {
    KGE_ASSERT(false && "Animation player is 0.");
    return;
  }
  animationPlayer_->loadAnimation(animationId, fileName);
  loadedAnimationIds_.push_back(animationId);
}

void AdventureScreenBase::playAnimation(int animationId, int layer, int x, int y) {
  if (!animationPlayer_) {
    KGE_ASSERT(false && "Animation player is 0.");
    return;
  }
  animationPlayer_->play(animationId, layer, x, y, this);
}
