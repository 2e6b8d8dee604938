#ifndef KRV_ADVENTURE_ELEMENTS_ANIMATION_RENDERER_H
#define KRV_ADVENTURE_ELEMENTS_ANIMATION_RENDERER_H

#include <string>

#include "BaseClases/ActiveElementRenderer.h"
#include "Rect.h"

class Animation;
class Animation2D;
class AnimationElement;

// Draws an animated element from its asset file (location path + the element's file
// name): a key-frame animation played under the element's id, or a sprite strip at the
// element's position with its own scale. Elements of another kind draw nothing.
class AnimationRenderer : public ActiveElementRenderer {
 public:
  explicit AnimationRenderer(ActiveElement* element);
  ~AnimationRenderer() override;

  void render(Graphics* graphics) override;
  // The strip advances only while playing.
  void update(int elapsedMs) override;
  void init(AdventureScreenBase* screen, const std::string& locationPath) override;
  // Starts (again) the key-frame animation, loading it anew after a stop, and lets the
  // strip run; a screen without an animation player is reported.
  virtual void playAnimation(AdventureScreenBase* screen);
  // Stops the strip and takes the key-frame animation off the screen and out of the player.
  virtual void stopAnimation(AdventureScreenBase* screen);

  static ActiveElementRenderer* create(ActiveElement* element);

  bool isPlaying() const { return playing_; }
  bool isUnloaded() const { return unloaded_; }
  Animation* getStrip() const { return strip_; }
  const Rect& getStripRect() const { return stripRect_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  int getAnimationId() const { return animationId_; }
  Animation2D* getXmlAnimation() const { return xmlAnimation_; }

 protected:
  Animation* strip_ = nullptr;  // owned
  Rect stripRect_;
  int animationId_ = -1;
  int posX_ = -1;
  int posY_ = -1;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  float animationOffsetX_;  // where the animation widget stands: outside the picture
  float animationOffsetY_;
  bool playing_ = true;
  bool unloaded_ = false;
  std::string xmlAnimationFileName_;
  Animation2D* xmlAnimation_ = nullptr;  // owned by the screen's animation player
  AnimationElement* animationElement_ = nullptr;  // not owned

 private:
  void play(AdventureScreenBase* screen);
};

#endif
