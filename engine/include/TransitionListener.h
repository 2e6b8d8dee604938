#ifndef KGE_TRANSITION_LISTENER_H
#define KGE_TRANSITION_LISTENER_H

// Told once when a transition started with this listener ends.
class TransitionListener {
 public:
  virtual ~TransitionListener() = default;
  // id is the one given to Transition::start (screens: -1000 enter, -1001 leave).
  virtual void onTransitionFinished(int id) = 0;
};

#endif
