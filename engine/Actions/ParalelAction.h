#ifndef KGE_ACTIONS_PARALEL_ACTION_H
#define KGE_ACTIONS_PARALEL_ACTION_H

#include "Actions/CompositeAction.h"

namespace kge {

// Runs its children side by side; ends on the first call at which none is running.
class ParalelAction : public CompositeAction {
 public:
  ParalelAction() = default;

  void start(ActionListener* listener, int id) override;
  void update(int dt) override;
  void step() override;
  Action* clone() const override;
  // Appends other (event id -1) and returns this group.
  Action* parallelWith(Action* other) override;

 private:
  ParalelAction(const ParalelAction&) = default;
};

}  // namespace kge

#endif
