#ifndef KGE_ACTIONS_ACTION_H
#define KGE_ACTIONS_ACTION_H

#include "ReferenceCountable.h"

namespace kge {

class ActionListener;

// Base of the clock-driven actions. Owners either step() them once per frame (time from
// the application timer) or update(dt) them (manual time from then on). An action with an
// event id of 0 or more reports actionEvent (id, event id) right before actionFinished (id).
class Action : public ReferenceCountable {
 public:
  enum State { IDLE = 0, RUNNING = 1 };

  Action() = default;
  virtual ~Action();

  // Base: step(); dt is not used.
  virtual void update(int dt);
  virtual void step() {}
  virtual void start(ActionListener* listener, int id);
  // Idle at once; nobody is told.
  virtual void stop();
  virtual Action* clone() const;
  // A new parallel group of this and other (both with event id -1, both owned by it).
  virtual Action* parallelWith(Action* other);
  // A new sequence (not immediate) of this, then other (both with event id -1).
  virtual Action* then(Action* other);

  // Idle, then the listener's actionEvent (id, event id). Do not delete the action there.
  void emitEvent();
  // Idle, then the listener's actionFinished (id): the last thing done in the call.
  void finish();
  void setEventId(int eventId) { eventId_ = eventId; }
  int getEventId() const { return eventId_; }
  int getId() const { return id_; }
  int getState() const { return state_; }
  bool isRunning() const { return state_ == RUNNING; }
  ActionListener* getListener() const { return listener_; }

 protected:
  Action(const Action&) = default;
  // The event (when set), then finish.
  void end();

  int eventId_ = -1;
  int id_ = -1;
  ActionListener* listener_ = nullptr;  // not owned
  int state_ = IDLE;
};

}  // namespace kge

#endif
