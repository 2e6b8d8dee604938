#ifndef KGE_ACTIONS_DURATION_H
#define KGE_ACTIONS_DURATION_H

#include <cstdint>

namespace kge {

// Elapsed time of a clock-driven action: read from the application's pause-aware timer,
// or, once advance has been called, the milliseconds passed in by hand (for good).
class Duration {
 public:
  explicit Duration(int total = 0) : total_(total) {}
  virtual ~Duration() = default;
  Duration(const Duration&) = default;
  Duration& operator=(const Duration&) = default;

  // Takes the timer's current ticks; the manual flag is kept.
  void start();
  void advance(int dt);
  int getElapsed() const;
  virtual int getTotal() const { return total_; }
  bool isManual() const { return manual_; }

 private:
  bool manual_ = false;
  int accumulated_ = 0;
  int total_ = 0;
  uint64_t startTicks_ = 0;
};

}  // namespace kge

#endif
