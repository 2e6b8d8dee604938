#ifndef KGE_FADE_IN_TRANSITION_H
#define KGE_FADE_IN_TRANSITION_H

#include "Color.h"
#include "Rect.h"
#include "Transition.h"

template <typename T>
class TinyRelIncrementator;

// A full-screen colour over the screen that clears (fade-in) over the duration.
class FadeInTransition : public Transition {
 public:
  FadeInTransition(int durationMs, const Color& colour);
  ~FadeInTransition() override;

  void postRender(Graphics* graphics) override;
  void update(int dt) override;

  int getAlpha() const { return alpha_; }
  const Rect& getArea() const { return area_; }

 protected:
  void onStart() override;
  // Fresh alpha animation from startAlpha by delta.
  void startFade(int startAlpha, int delta);

  int alpha_ = 255;
  int duration_;
  Rect area_;  // the configured screen at construction
  Color colour_;
  TinyRelIncrementator<int>* action_ = nullptr;  // owned
};

#endif
