#ifndef KGE_ACTIONS_TINY_LOOP_ACTION_H
#define KGE_ACTIONS_TINY_LOOP_ACTION_H

#include "Actions/ActionListener.h"
#include "Actions/TinyAction.h"

// Runs its action count times (-1: endlessly; 0 behaves as 1), restarting it as soon as
// it reports its end. An action that ends inside its own start counts as one pass on the
// next update, so an endless loop over it never recurses.
class TinyLoopAction : public TinyAction, public kge::ActionListener {
 public:
  // Takes ownership of the action.
  TinyLoopAction(TinyAction* action, int count) : action_(action), count_(count) {}
  ~TinyLoopAction() override;
  TinyLoopAction(const TinyLoopAction&) = delete;
  TinyLoopAction& operator=(const TinyLoopAction&) = delete;

  void start(kge::ActionListener* listener, int id) override;
  void update(int dt) override;
  void stop() override;
  TinyAction* clone() const override;
  void actionFinished(int actionId) override;

  int getPassesDone() const { return passesDone_; }

 private:
  void passEnded();
  void startAction();

  TinyAction* action_;  // owned
  int count_;
  int passesDone_ = 0;
  bool startingAction_ = false;     // inside action_->start
  bool endedWhileStarting_ = false; // action_ ended inside its start: a pass for the next update
};

#endif
