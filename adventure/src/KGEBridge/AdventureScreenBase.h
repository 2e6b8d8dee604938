#ifndef KGE_ADVENTURE_ADVENTURE_SCREEN_BASE_H
#define KGE_ADVENTURE_ADVENTURE_SCREEN_BASE_H

#include <string>
#include <vector>

#include "Animation/AnimationPlayerListener.h"
#include "KGEBridge/RemoveFromVector.h"
#include "ScreenBase.h"

class AnimationPlayer;

// The screen base of the game's scenes and cut-scenes: a ScreenBase with one key-frame
// animation player whose animations it unloads when it is destroyed. Element renderers get
// the screen through ActiveElementRenderer::init and use its player.
class AdventureScreenBase : public ScreenBase, public AnimationPlayerListener {
 public:
  AdventureScreenBase();
  // Unloads every animation it loaded, then deletes the player.
  ~AdventureScreenBase() override;

  // Derived screens load their own resources.
  void loadResources() override {}
  // Creates the animation player (once: a second entry keeps it); a derived screen's init
  // calls this first.
  void init() override;
  // Empty here; derived screens react to the end of an animation.
  void onAnimationFinished(int animationId) override;

  // Both report and do nothing before init.
  void loadAnimation(int animationId, std::string fileName);
  void playAnimation(int animationId, int layer, int x, int y);

  // For a caller that removed the animation from the player itself: the destructor no
  // longer unloads it (one entry of the id goes).
  void forgetLoadedAnimation(int animationId) { removeFromVector(loadedAnimationIds_, animationId); }

  AnimationPlayer* getAnimationPlayer() const { return animationPlayer_; }
  const std::vector<int>& getLoadedAnimationIds() const { return loadedAnimationIds_; }

 protected:
  AnimationPlayer* animationPlayer_ = nullptr;  // owned; null until init
  // Every id loaded while the player existed, in call order (repeats included).
  std::vector<int> loadedAnimationIds_;
};

#endif
