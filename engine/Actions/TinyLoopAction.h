#ifndef KGE_ACTIONS_TINY_LOOP_ACTION_H
#define KGE_ACTIONS_TINY_LOOP_ACTION_H

#include "Actions/LoopCore.h"
#include "Actions/TinyAction.h"

// Runs its action count times (-1: endlessly; 0 behaves as 1), restarting it as soon as
// it reports its end. An action that ends inside its own start counts as one pass on the
// next update, so an endless loop over it never recurses.
class TinyLoopAction : public kge::LoopCore<TinyAction> {
 public:
  // Takes ownership of the action.
  TinyLoopAction(TinyAction* action, int count) : kge::LoopCore<TinyAction>(action, count) {}

  void update(int dt) override { advance(dt); }
  TinyAction* clone() const override { return new TinyLoopAction(*this); }

 private:
  TinyLoopAction(const TinyLoopAction& other) = default;
  void advanceAction(TinyAction* action, int dt) override { action->update(dt); }
  void endLoop() override { finish(); }
};

#endif
