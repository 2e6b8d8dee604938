#ifndef KGE_ACTIONS_ACTION_SEQUENCE_H
#define KGE_ACTIONS_ACTION_SEQUENCE_H

#include "Actions/CompositeAction.h"

namespace kge {

// Runs its children one after the other (see TinyActionSequence for the timing). A child
// started by step() is first stepped on the next call, whatever the immediate flag.
class ActionSequence : public CompositeAction {
 public:
  explicit ActionSequence(bool immediate) : immediate_(immediate) {}

  void start(ActionListener* listener, int id) override;
  void update(int dt) override;
  void step() override;
  Action* clone() const override;
  // Appends other (event id -1) and returns this sequence.
  Action* then(Action* other) override;

  int getCurrentIndex() const { return currentIndex_; }

 private:
  ActionSequence(const ActionSequence&) = default;
  // Moves on past a child that is no longer running; true while a child runs.
  bool advance(int dt, bool stepping);

  int currentIndex_ = 0;
  bool immediate_;
};

}  // namespace kge

#endif
