#ifndef KGE_ACTIONS_COMPOSITE_ACTION_H
#define KGE_ACTIONS_COMPOSITE_ACTION_H

#include <vector>

#include "Actions/Action.h"
#include "Actions/ActionListener.h"

namespace kge {

// Owns an ordered list of children, each started with this composite as its listener and
// its index as its id. Children's events are passed on unchanged; their ends are polled.
class CompositeAction : public Action, public ActionListener {
 public:
  CompositeAction() = default;
  ~CompositeAction() override;
  CompositeAction& operator=(const CompositeAction&) = delete;

  // Appends, takes ownership and sets the child's event id (-1 for none). Null is ignored.
  void addAction(Action* action, int eventId);
  // Every child, then itself; nobody is told.
  void stop() override;
  void actionFinished(int actionId) override { (void)actionId; }
  void actionEvent(int actionId, int eventId) override;

  const std::vector<Action*>& getActions() const { return actions_; }

 protected:
  CompositeAction(const CompositeAction& other);

  std::vector<Action*> actions_;  // owned
};

}  // namespace kge

#endif
