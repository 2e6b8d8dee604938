#ifndef KGE_ACTIONS_TINY_PARALEL_ACTION_H
#define KGE_ACTIONS_TINY_PARALEL_ACTION_H

#include "Actions/TinyCompositeAction.h"

// Runs its children side by side; reports its end on the first update at which none of
// them is running any more.
class TinyParalelAction : public TinyCompositeAction {
 public:
  TinyParalelAction() = default;

  void start(kge::ActionListener* listener, int id) override;
  void update(int dt) override;
  TinyAction* clone() const override;
  // Appends other to this group and returns it.
  TinyAction* parallelWith(TinyAction* other) override;
};

#endif
