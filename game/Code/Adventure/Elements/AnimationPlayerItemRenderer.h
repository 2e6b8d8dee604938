#ifndef KRV_ADVENTURE_ELEMENTS_ANIMATION_PLAYER_ITEM_RENDERER_H
#define KRV_ADVENTURE_ELEMENTS_ANIMATION_PLAYER_ITEM_RENDERER_H

#include "BaseClases/ActiveElementRenderer.h"

class Animation2D;

// Plays the key-frame animation named by the element's label (location path + label)
// under the element's id; any kind of element will do. The screen's animation player
// runs it; this only draws it.
class AnimationPlayerItemRenderer : public ActiveElementRenderer {
 public:
  explicit AnimationPlayerItemRenderer(ActiveElement* element);
  ~AnimationPlayerItemRenderer() override = default;

  void render(Graphics* graphics) override;
  void update(int elapsedMs) override;
  void init(AdventureScreenBase* screen, const std::string& locationPath) override;

  static ActiveElementRenderer* create(ActiveElement* element);

  Animation2D* getAnimation() const { return animation_; }

 private:
  float animationOffsetX_;
  float animationOffsetY_;
  Animation2D* animation_ = nullptr;  // owned by the screen's animation player
};

#endif
