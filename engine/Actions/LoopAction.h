#ifndef KGE_ACTIONS_LOOP_ACTION_H
#define KGE_ACTIONS_LOOP_ACTION_H

#include "Actions/Action.h"
#include "Actions/ActionListener.h"

namespace kge {

// Runs its action count times (-1: endlessly; 0 behaves as 1) on the application timer,
// passing the action's events on. An action that ends inside its own start counts as one
// pass on the next step, so an endless loop over it never recurses.
class LoopAction : public Action, public ActionListener {
 public:
  // Takes ownership of the action.
  LoopAction(Action* action, int count) : action_(action), count_(count) {}
  ~LoopAction() override;
  LoopAction& operator=(const LoopAction&) = delete;

  void start(ActionListener* listener, int id) override;
  // Only step(): the looped action always runs on the timer.
  void update(int dt) override;
  void step() override;
  void stop() override;
  Action* clone() const override;
  void actionFinished(int actionId) override;
  void actionEvent(int actionId, int eventId) override;

  int getPassesDone() const { return passesDone_; }

 private:
  LoopAction(const LoopAction& other);
  void passEnded();
  void startAction();

  Action* action_;  // owned
  int count_;
  int passesDone_ = 0;
  bool startingAction_ = false;
  bool endedWhileStarting_ = false;
};

}  // namespace kge

#endif
