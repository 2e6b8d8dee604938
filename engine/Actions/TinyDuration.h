#ifndef KGE_ACTIONS_TINY_DURATION_H
#define KGE_ACTIONS_TINY_DURATION_H

// Elapsed and total milliseconds of a frame-driven action.
class TinyDuration {
 public:
  explicit TinyDuration(int total = 0) : total_(total) {}

  void reset() { elapsed_ = 0; }
  void advance(int dt) { elapsed_ += dt; }
  int getElapsed() const { return elapsed_; }
  int getTotal() const { return total_; }

 private:
  int elapsed_ = 0;
  int total_ = 0;
};

// Completed fraction of an action: 0 at elapsed 0, 1 at elapsed = total, above 1 when the
// last step overshoots.
using EasingFunction = float (*)(float elapsed, float total, float parameter);

// elapsed / total; the parameter is not used.
float linearEasing(float elapsed, float total, float parameter);

#endif
