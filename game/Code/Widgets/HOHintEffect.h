#ifndef KRV_WIDGETS_HO_HINT_EFFECT_H
#define KRV_WIDGETS_HO_HINT_EFFECT_H

#include "Actions/ActionListener.h"
#include "Widgets/Widget.h"

class ActiveElement;
class Texture;
class TinyAction;

// The hint of a hidden-object scene: two circles turning in opposite directions around an
// item still to find, fading in and out over 1500 ms, with the item drawn on top. It never
// takes input, so a click reaches the item below.
class HOHintEffect : public Widget, public kge::ActionListener {
 public:
  static const int kDurationMs = 1500;
  static constexpr float kInnerTurn = 270.0f;
  static constexpr float kOuterTurn = 107.99999f;

  explicit HOHintEffect(ActiveElement* item);
  ~HOHintEffect() override;

  // Adding it to a screen starts it.
  void onAttached() override;
  void startHint();

  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  void actionFinished(int actionId) override;

  int getAlpha() const { return alpha_; }
  float getInnerAngle() const { return innerAngle_; }
  float getOuterAngle() const { return outerAngle_; }
  bool isActive() const { return active_; }
  ActiveElement* getItem() const { return item_; }

 private:
  Texture* itemTexture() const;

  int alpha_ = 0;
  float innerAngle_ = 0.0f;
  float outerAngle_ = 0.0f;
  bool active_ = false;
  ActiveElement* item_;   // not owned; the scene's item
  Texture* innerCircle_;  // not owned (screen's hidden-object list)
  Texture* outerCircle_;  // not owned
  TinyAction* action_ = nullptr;  // owned
};

#endif
