#ifndef KGE_ANIMATION_ANIMATION_LISTENER_H
#define KGE_ANIMATION_ANIMATION_LISTENER_H

// Told by an Animation2D (through its player) that it has ended.
class AnimationListener {
 public:
  virtual ~AnimationListener() = default;
  // Once per play, after the last element's action tree has ended; never for a looping
  // animation.
  virtual void onAnimationFinished(int animationId) = 0;
};

#endif
