#ifndef KGE_ACTIONS_ACTION_DELAY_H
#define KGE_ACTIONS_ACTION_DELAY_H

#include "Actions/Action.h"
#include "Actions/Duration.h"

namespace kge {

// Ends on the first step at which its duration has elapsed.
class ActionDelay : public Action {
 public:
  explicit ActionDelay(Duration duration) : duration_(duration) {}

  void start(ActionListener* listener, int id) override;
  void update(int dt) override;
  void step() override;
  Action* clone() const override;

 private:
  ActionDelay(const ActionDelay&) = default;

  Duration duration_;
};

}  // namespace kge

#endif
