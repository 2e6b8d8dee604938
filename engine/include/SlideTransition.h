#ifndef KGE_SLIDE_TRANSITION_H
#define KGE_SLIDE_TRANSITION_H

#include "Actions/ActionListener.h"
#include "Transition.h"

template <typename T>
class TinyAccelerator;

// What the two slides share: the screen is drawn moved by an offset that an accelerator
// drives over the duration, cut to a window-sized rectangle that moves with it.
class SlideTransition : public Transition, public kge::ActionListener {
 public:
  enum Direction { FROM_TOP = 0, FROM_RIGHT = 1, FROM_BOTTOM = 2, FROM_LEFT = 3, RANDOM = 4 };

  ~SlideTransition() override;

  void preRender(Graphics* graphics) override;
  void postRender(Graphics* graphics) override;
  void update(int dt) override;

  void actionFinished(int actionId) override;
  void actionEvent(int actionId, int eventId) override { (void)actionId; (void)eventId; }

  // 0 top, 1 right, 2 bottom, 3 left; "random" is resolved at construction.
  int getDirection() const { return direction_; }
  float getOffsetX() const { return offsetX_; }
  float getOffsetY() const { return offsetY_; }

 protected:
  SlideTransition(int direction, int durationMs);
  // Reads the window size and starts the accelerator: entering moves the screen from
  // just outside the window on its side to its place, leaving from its place to there.
  void startSlide(bool entering);

  int direction_;
  int duration_;
  float offsetX_ = 0.0f;
  float offsetY_ = 0.0f;
  TinyAccelerator<float>* action_ = nullptr;  // owned
  int windowWidth_ = 0;   // at the start of the slide
  int windowHeight_ = 0;
};

#endif
