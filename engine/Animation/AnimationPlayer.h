#ifndef KGE_ANIMATION_ANIMATION_PLAYER_H
#define KGE_ANIMATION_ANIMATION_PLAYER_H

#include <map>
#include <string>

#include "Animation/AnimationPlayerListener.h"

class Animation2D;
class ResourceManager;
class ScreenBase;

// One owner's key-frame animations under integer ids, played as widgets of a screen. The
// images go into a resource manager lent by the application for the player's lifetime.
// The player owns an animation until it is added to a screen; from then on the screen does.
class AnimationPlayer : public AnimationPlayerListener {
 public:
  // listener may be null.
  explicit AnimationPlayer(AnimationPlayerListener* listener);
  ~AnimationPlayer() override;
  AnimationPlayer(const AnimationPlayer&) = delete;
  AnimationPlayer& operator=(const AnimationPlayer&) = delete;

  // Reads a Scene file under the id; an id already present keeps its animation. A file
  // that cannot be read leaves the id unregistered.
  void loadAnimation(int id, const std::string& fileName);
  // Starts the animation and, with a screen, shows it there at (x, y) on the layer.
  void play(int id, int layer, int x, int y, ScreenBase* screen);
  // Stops it and returns its elements to their first key frame; it stays on its screen.
  void stop(int id);
  void pause(const int& id);
  void resume(const int& id);
  // With a screen: the animation leaves the player (the screen deletes it if it is shown,
  // the player otherwise). Without a screen or for an unknown id nothing happens.
  void removeAnimation(int id, ScreenBase* screen);
  Animation2D* getAnimation(int id) const;
  // Passed on to the owner.
  void onAnimationFinished(int animationId) override;

  ResourceManager* getResourceManager() const { return resourceManager_; }
  // By an animation's destructor: the player must not keep a pointer to it.
  void forgetAnimation(Animation2D* animation);

 private:
  std::map<int, Animation2D*> animations_;  // owned until added to a screen
  AnimationPlayerListener* listener_;       // not owned; may be null
  int resourceManagerIndex_ = -1;
  ResourceManager* resourceManager_ = nullptr;  // lent by the application
};

#endif
