#ifndef KGE_ANIMATION_ANIMATION_PLAYER_LISTENER_H
#define KGE_ANIMATION_ANIMATION_PLAYER_LISTENER_H

#include "Animation/AnimationListener.h"

// Implemented by the owner of an AnimationPlayer: onAnimationFinished (animation id) is
// passed on by the player when one of its animations has ended.
class AnimationPlayerListener : public AnimationListener {
 public:
  ~AnimationPlayerListener() override = default;
};

#endif
