#ifndef KGE_ZOOM_TRANSITION_H
#define KGE_ZOOM_TRANSITION_H

#include "Actions/ActionListener.h"
#include "Color.h"
#include "Transition.h"

template <typename T>
class TinyRelIncrementator;

// What the two zooms share: the screen is drawn scaled by a factor about the centre of
// the configured screen, and the bands around the scaled picture are filled with a colour.
class ZoomTransition : public Transition, public kge::ActionListener {
 public:
  ~ZoomTransition() override;

  void preRender(Graphics* graphics) override;
  void postRender(Graphics* graphics) override;
  void update(int dt) override;

  void actionFinished(int actionId) override;
  void actionEvent(int actionId, int eventId) override { (void)actionId; (void)eventId; }

  float getFactor() const { return factor_; }

 protected:
  ZoomTransition(int durationMs, const Color& colour, float startFactor);
  // A fresh factor animation from startFactor by delta.
  void startZoom(float startFactor, float delta);

  int duration_;
  float factor_;
  Color colour_;
  TinyRelIncrementator<float>* action_ = nullptr;  // owned
};

#endif
