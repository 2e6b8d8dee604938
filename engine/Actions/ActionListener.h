#ifndef KGE_ACTIONS_ACTION_LISTENER_H
#define KGE_ACTIONS_ACTION_LISTENER_H

namespace kge {

// Told by timed actions (TinyAction and kge::Action families) about their progress.
class ActionListener {
 public:
  virtual ~ActionListener() = default;
  // The action started with this id has finished; the last thing the action does in that
  // call, so the listener may delete it (and its whole tree) here.
  virtual void actionFinished(int actionId) = 0;
  // Clock-driven actions only: a numbered event, just before the actionFinished of the
  // same action. The action must not be deleted from here.
  virtual void actionEvent(int actionId, int eventId) { (void)actionId; (void)eventId; }
};

}  // namespace kge

#endif
