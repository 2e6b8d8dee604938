#include "Animation/AnimationPlayer.h"

#include <vector>

#include "Animation/Animation2D.h"
#include "GameApp.h"
#include "ScreenBase.h"
#include "Widgets/WidgetManager.h"

namespace {

// The folder of a file: its path up to and including the last '/'.
std::string folderOf(const std::string& fileName) {
  const std::string::size_type slash = fileName.rfind('/');
  return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

}  // namespace

AnimationPlayer::AnimationPlayer(AnimationPlayerListener* listener) : listener_(listener) {
  if (g_app) resourceManager_ = g_app->createResourceManager(resourceManagerIndex_);
}

AnimationPlayer::~AnimationPlayer() {
  std::map<int, Animation2D*> animations;
  animations.swap(animations_);
  for (auto& entry : animations) {
    Animation2D* animation = entry.second;
    if (!animation) continue;
    if (!animation->isAdded()) {
      animation->detachFromPlayer();
      animation->destroy();
      continue;
    }
    // Owned by its screen from now on: take it off the screen, and make sure nothing it
    // still does reaches this player or the textures that go with it.
    WidgetManager* manager = animation->getWidgetManager();
    ScreenBase* screen = manager ? manager->getOwner() : nullptr;
    animation->detachFromPlayer();
    if (screen) screen->removeWidget(animation);
  }
  if (g_app && resourceManagerIndex_ >= 0) g_app->destroyResourceManager(resourceManagerIndex_);
  resourceManager_ = nullptr;
}

void AnimationPlayer::loadAnimation(int id, const std::string& fileName) {
  if (animations_.find(id) != animations_.end()) return;
  Animation2D* animation = new Animation2D(id, this, this);
  animation->setFileName(fileName);
  // Not registered yet, so a failed load must not reach forgetAnimation's map walk.
  if (!animation->loadFromXml(fileName)) {
    animation->detachFromPlayer();
    delete animation;
    return;
  }
  animations_[id] = animation;
  animation->loadTextures(folderOf(fileName));
  animation->sortElementsByZ();
}

void AnimationPlayer::play(int id, int layer, int x, int y, ScreenBase* screen) {
  Animation2D* animation = getAnimation(id);
  if (!animation) return;
  animation->startPlaying(layer);
  // The start may have ended the animation and the owner may have removed it.
  if (getAnimation(id) != animation) return;
  if (!animation->isPlaying() || !screen) return;
  // Already shown: only move it, never add it a second time.
  if (!animation->getWidgetManager()) {
    animation->setEnabled(false);
    screen->addWidget(animation);
  }
  animation->setZ(layer);
  animation->setAdded(true);
  animation->setPosition(x, y, false);
}

void AnimationPlayer::stop(int id) {
  if (Animation2D* animation = getAnimation(id)) animation->stopPlaying();
}

void AnimationPlayer::pause(const int& id) {
  if (Animation2D* animation = getAnimation(id)) animation->setPaused(true);
}

void AnimationPlayer::resume(const int& id) {
  if (Animation2D* animation = getAnimation(id)) animation->setPaused(false);
}

void AnimationPlayer::removeAnimation(int id, ScreenBase* screen) {
  if (!screen) return;
  auto it = animations_.find(id);
  if (it == animations_.end()) return;
  Animation2D* animation = it->second;
  animations_.erase(it);
  if (!animation) return;
  // It no longer belongs to the player; it may outlive it until the screen's next update.
  const bool added = animation->isAdded();
  WidgetManager* manager = animation->getWidgetManager();
  animation->detachFromPlayer();
  if (added) {
    // The screen that shows it owns it and deletes it on its next update.
    ScreenBase* owner = manager && manager->getOwner() ? manager->getOwner() : screen;
    owner->removeWidget(animation);
  } else {
    // May be inside its own update (an end callback): destroy waits for that to return.
    animation->destroy();
  }
}

Animation2D* AnimationPlayer::getAnimation(int id) const {
  auto it = animations_.find(id);
  return it == animations_.end() ? nullptr : it->second;
}

void AnimationPlayer::onAnimationFinished(int animationId) {
  if (listener_) listener_->onAnimationFinished(animationId);
}

void AnimationPlayer::forgetAnimation(Animation2D* animation) {
  for (auto it = animations_.begin(); it != animations_.end(); ++it) {
    if (it->second == animation) {
      animations_.erase(it);
      return;
    }
  }
}
