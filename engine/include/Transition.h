#ifndef KGE_TRANSITION_H
#define KGE_TRANSITION_H

#include "ReferenceCountable.h"

class Graphics;
class TransitionListener;

// The effect a screen runs while it enters or leaves. The screen brackets its drawing
// with preRender / postRender, advances it in its update and hears the end through
// its listener (or asks isRunning).
class Transition : public ReferenceCountable {
 public:
  Transition() = default;
  virtual ~Transition() = default;
  Transition(const Transition&) = delete;
  Transition& operator=(const Transition&) = delete;

  // Before / after the screen draws, every frame of the phase.
  virtual void preRender(Graphics* graphics) { (void)graphics; }
  virtual void postRender(Graphics* graphics) { (void)graphics; }
  // By the screen's update while running; dt in milliseconds.
  virtual void update(int dt) { (void)dt; }

  // running, keeps listener and id, then onStart. May be called again to restart.
  void start(TransitionListener* listener, int id);
  bool isRunning() const { return running_; }
  int getId() const { return id_; }

 protected:
  // By start, after the transition is marked running: build the effect.
  virtual void onStart() {}
  // Not running any more; the listener is told (last thing: it may delete us).
  void finish();

  bool running_ = false;
  TransitionListener* listener_ = nullptr;  // not owned
  int id_ = 0;
};

#endif
