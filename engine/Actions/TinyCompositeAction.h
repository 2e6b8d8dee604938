#ifndef KGE_ACTIONS_TINY_COMPOSITE_ACTION_H
#define KGE_ACTIONS_TINY_COMPOSITE_ACTION_H

#include <vector>

#include "Actions/ActionListener.h"
#include "Actions/TinyAction.h"

// Owns an ordered list of children; every child is started with this composite as its
// listener and its index as its id. The children's reports are ignored: subclasses poll.
class TinyCompositeAction : public TinyAction, public kge::ActionListener {
 public:
  TinyCompositeAction() = default;
  ~TinyCompositeAction() override;

  // Appends; the composite owns the child from now on. Null is ignored.
  void addAction(TinyAction* action);
  // Every child in order, then itself; nobody is told.
  void stop() override;
  void actionFinished(int actionId) override { (void)actionId; }

  const std::vector<TinyAction*>& getActions() const { return actions_; }

 protected:
  // Clones of every child, in order, into target.
  void cloneChildrenInto(TinyCompositeAction* target) const;

  std::vector<TinyAction*> actions_;  // owned
};

#endif
