#ifndef KGE_ACTIONS_TINY_ACTION_SEQUENCE_H
#define KGE_ACTIONS_TINY_ACTION_SEQUENCE_H

#include "Actions/TinyCompositeAction.h"

// Runs its children one after the other. A child that ends in frame N is replaced in
// frame N+1 (and, when immediate, also updated then); the sequence reports its end on
// the update after the one in which its last child ended.
class TinyActionSequence : public TinyCompositeAction {
 public:
  explicit TinyActionSequence(bool immediate) : immediate_(immediate) {}

  void start(kge::ActionListener* listener, int id) override;
  void update(int dt) override;
  TinyAction* clone() const override;
  // Appends other to this sequence and returns it.
  TinyAction* then(TinyAction* other) override;

  int getCurrentIndex() const { return currentIndex_; }

 private:
  int currentIndex_ = 0;
  TinyAction* currentAction_ = nullptr;  // one of actions_
  bool immediate_;
};

#endif
