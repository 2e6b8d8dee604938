/*
 * Plays one animation as a clip and reports to its listener when it ends or is skipped. A mouse
 * press only sets a flag; the next onUpdate stops the animation and sends the event.
 */
#include "VideoClips/AnimationPlayerClip.h"

#include "Animation/AnimationPlayer.h"
#include "VideoClips/VideoClipListener.h"

namespace kge {

AnimationPlayerClip::AnimationPlayerClip(int clipId, VideoClipListener* listener)
    : VideoClip(clipId, listener), ScreenBase("AnimationPlayerClip") {}

AnimationPlayerClip::~AnimationPlayerClip() { delete player_; }

VideoClip* AnimationPlayerClip::create(int clipId, VideoClipListener* listener) {
  return new AnimationPlayerClip(clipId, listener);
}

void AnimationPlayerClip::load(const std::string& path) {
  if (!player_) {
    player_ = new AnimationPlayer(this);
  } else {
    // A clip can be loaded again for a later entry, so the old animation has to leave the fixed id
    // before the new one takes it.
    player_->stop(kAnimationId);
    player_->removeAnimation(kAnimationId, this);
  }
  player_->loadAnimation(kAnimationId, path);
}

void AnimationPlayerClip::start() {
  if (player_) player_->play(kAnimationId, 0, 0, 0, this);
}

void AnimationPlayerClip::stop() {
  if (player_) player_->stop(kAnimationId);
}

void AnimationPlayerClip::onUpdate(int dt) {
  (void)dt;
  if (!skipRequested_) return;
  // Cleared before the event, because the listener may load and start this same clip again during
  // the call.
  skipRequested_ = false;
  stop();
  listener_->onClipEvent(id_, VideoClipListener::CLIP_SKIPPED);
}

void AnimationPlayerClip::onMouseDown(MouseEvent* event) {
  (void)event;
  skipRequested_ = true;
}

void AnimationPlayerClip::onAnimationFinished(int animationId) {
  player_->removeAnimation(animationId, this);
  listener_->onClipEvent(id_, VideoClipListener::CLIP_ENDED);
}

}  // namespace kge
