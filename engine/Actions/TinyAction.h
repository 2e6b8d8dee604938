#ifndef KGE_ACTIONS_TINY_ACTION_H
#define KGE_ACTIONS_TINY_ACTION_H

#include "ReferenceCountable.h"

namespace kge {
class ActionListener;
}

// Base of the frame-driven actions: the owner starts it with a listener and an id,
// advances it with the frame time and deletes it. Deleting neither stops it nor tells
// the listener.
class TinyAction : public ReferenceCountable {
 public:
  TinyAction() = default;
  virtual ~TinyAction() = default;

  // Once per frame by the owner; nothing while not running.
  virtual void update(int dt) { (void)dt; }
  // Restarts from any state.
  virtual void start(kge::ActionListener* listener, int id);
  // Idle at once; nobody is told.
  virtual void stop();
  // Same class and configuration, with a copy of the id, listener and running flag.
  virtual TinyAction* clone() const;
  // A new parallel group of this and other (both owned by it).
  virtual TinyAction* parallelWith(TinyAction* other);
  // A new sequence (not immediate) of this, then other (both owned by it).
  virtual TinyAction* then(TinyAction* other);

  // Idle, then the listener's actionFinished (id): the last thing done in the call.
  void finish();
  bool isRunning() const { return running_; }
  int getId() const { return id_; }
  kge::ActionListener* getListener() const { return listener_; }

 protected:
  int id_ = 0;
  kge::ActionListener* listener_ = nullptr;  // not owned
  bool running_ = false;
};

#endif
