#ifndef KGE_ACTIONS_TINY_ACTION_DELAY_H
#define KGE_ACTIONS_TINY_ACTION_DELAY_H

#include "Actions/TinyAction.h"
#include "Actions/TinyDuration.h"

// Ends on the first update at which the summed frame time reaches the total.
class TinyActionDelay : public TinyAction {
 public:
  explicit TinyActionDelay(TinyDuration duration) : duration_(duration) {}

  void start(kge::ActionListener* listener, int id) override;
  void update(int dt) override;
  TinyAction* clone() const override;

 private:
  TinyActionDelay(const TinyActionDelay&) = default;

  TinyDuration duration_;
};

#endif
