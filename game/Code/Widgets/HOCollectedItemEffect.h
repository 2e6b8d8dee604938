#ifndef KRV_WIDGETS_HO_COLLECTED_ITEM_EFFECT_H
#define KRV_WIDGETS_HO_COLLECTED_ITEM_EFFECT_H

#include "Actions/ActionListener.h"
#include "Point.h"
#include "Widgets/Widget.h"

class CollectedItemEffectListener;
class Texture;
class TinyAction;

// Fades out the picture of a found item at its place over 800 ms, tells the find list at
// the start and at the end, and then takes itself off the screen.
class HOCollectedItemEffect : public Widget, public kge::ActionListener {
 public:
  static const int kFadeMs = 800;

  // The listener may be null: the effect still fades, nobody counts it.
  HOCollectedItemEffect(int itemId, Texture* image, CollectedItemEffectListener* listener);
  ~HOCollectedItemEffect() override;

  // At the item's screen position; a running fade starts over.
  void start(const Point& position);

  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  void actionFinished(int actionId) override;

  int getItemId() const { return itemId_; }
  int getX() const { return x_; }
  int getY() const { return y_; }
  int getAlpha() const { return alpha_; }
  bool isActive() const { return active_; }

 private:
  int itemId_;
  int x_ = 0;
  int y_ = 0;
  int alpha_ = 0;
  bool active_ = false;
  Texture* image_;  // not owned (the scene's resources)
  TinyAction* action_ = nullptr;  // owned
  CollectedItemEffectListener* listener_;  // not owned
};

#endif
