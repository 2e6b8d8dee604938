#ifndef KGE_ACTIONS_LOOP_CORE_H
#define KGE_ACTIONS_LOOP_CORE_H

#include "Actions/ActionListener.h"

namespace kge {

// The one body of LoopAction and TinyLoopAction over their action family (Base is
// kge::Action or TinyAction): runs the owned action count times (-1: endlessly; 0 behaves
// as 1), restarting it as soon as it reports its end. An action that ends inside its own
// start counts as one pass on the next advance, so an endless loop over it never recurses.
// The two loops differ only in how they advance the action and how they end.
template <typename Base>
class LoopCore : public Base, public ActionListener {
 public:
  ~LoopCore() override {
    delete action_;
    action_ = nullptr;
  }
  LoopCore& operator=(const LoopCore&) = delete;

  void start(ActionListener* listener, int id) override {
    // Running before the action starts, so an end inside its start is a pass of a running loop.
    Base::start(listener, id);
    passesDone_ = 0;
    startAction();
  }
  void stop() override {
    if (action_) action_->stop();
    endedWhileStarting_ = false;
    Base::stop();
  }
  void actionFinished(int actionId) override {
    (void)actionId;
    if (startingAction_) {
      endedWhileStarting_ = true;
      return;
    }
    if (!this->isRunning()) return;
    passEnded();
  }

  int getPassesDone() const { return passesDone_; }

 protected:
  // Takes ownership of the action.
  LoopCore(Base* action, int count) : action_(action), count_(count) {}
  // A copy with a clone of the action and the same count and passes done.
  LoopCore(const LoopCore& other)
      : Base(other), ActionListener(), action_(other.action_ ? other.action_->clone() : nullptr),
        count_(other.count_), passesDone_(other.passesDone_) {}

  // One frame of the loop while running: a pass that ended inside start is counted now,
  // otherwise the action is advanced by advanceAction.
  void advance(int dt) {
    if (!this->isRunning()) return;
    if (endedWhileStarting_) {
      endedWhileStarting_ = false;
      passEnded();
      return;
    }
    advanceAction(action_, dt);
  }
  virtual void advanceAction(Base* action, int dt) = 0;
  // The loop's own end, after its last pass.
  virtual void endLoop() = 0;

 private:
  void passEnded() {
    if (count_ != -1) ++passesDone_;
    if (count_ != -1 && passesDone_ >= count_) {
      endLoop();
      return;
    }
    startAction();
  }
  void startAction() {
    endedWhileStarting_ = false;
    if (!action_) {
      endedWhileStarting_ = true;
      return;
    }
    startingAction_ = true;
    action_->start(this, -1);
    startingAction_ = false;
  }

  Base* action_;  // owned
  int count_;
  int passesDone_ = 0;
  bool startingAction_ = false;      // inside action_->start
  bool endedWhileStarting_ = false;  // action_ ended inside its start: a pass for the next advance
};

}  // namespace kge

#endif
