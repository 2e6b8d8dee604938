#ifndef KRV_ADVENTURE_ELEMENTS_BLINKING_COLLECTABLE_ITEM_RENDERER_H
#define KRV_ADVENTURE_ELEMENTS_BLINKING_COLLECTABLE_ITEM_RENDERER_H

#include "Actions/ActionListener.h"
#include "Adventure/Elements/CollectableItemRenderer.h"

class TinyAction;

// A collectable item that now and then lights up in green to catch the eye: after a
// random wait of 10 to 25 s it brightens over 2 s and fades over 2.1 s, then waits again.
class BlinkingCollectableItemRenderer : public CollectableItemRenderer, public kge::ActionListener {
 public:
  static const int kBlinkActionId = 1254;

  explicit BlinkingCollectableItemRenderer(ActiveElement* element);
  ~BlinkingCollectableItemRenderer() override;

  void render(Graphics* graphics) override;
  void update(int elapsedMs) override;
  // The picture as a plain item, then the first blink.
  void init(AdventureScreenBase* screen, const std::string& locationPath) override;
  // The end of a blink (any id): the next one, with a new wait.
  void actionFinished(int actionId) override;

  void startBlink();

  static ActiveElementRenderer* create(ActiveElement* element);

  int getBlinkAlpha() const { return blinkAlpha_; }
  const TinyAction* getBlinkAction() const { return blinkAction_; }

 private:
  int blinkAlpha_ = 0;
  TinyAction* blinkAction_ = nullptr;  // owned
};

#endif
