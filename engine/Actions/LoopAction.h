#ifndef KGE_ACTIONS_LOOP_ACTION_H
#define KGE_ACTIONS_LOOP_ACTION_H

#include "Actions/Action.h"
#include "Actions/LoopCore.h"

namespace kge {

// Runs its action count times (-1: endlessly; 0 behaves as 1) on the application timer,
// passing the action's events on. An action that ends inside its own start counts as one
// pass on the next step, so an endless loop over it never recurses.
class LoopAction : public LoopCore<Action> {
 public:
  // Takes ownership of the action.
  LoopAction(Action* action, int count) : LoopCore<Action>(action, count) {}

  // Only step(): the looped action always runs on the timer.
  void update(int dt) override;
  void step() override;
  Action* clone() const override;
  void actionEvent(int actionId, int eventId) override;

 private:
  LoopAction(const LoopAction& other) = default;
  void advanceAction(Action* action, int dt) override;
  void endLoop() override;
};

}  // namespace kge

#endif
