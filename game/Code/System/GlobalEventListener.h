#ifndef KRV_SYSTEM_GLOBAL_EVENT_LISTENER_H
#define KRV_SYSTEM_GLOBAL_EVENT_LISTENER_H

// Told of application-wide events it subscribed to (event 0: the display mode changed).
class GlobalEventListener {
 public:
  virtual ~GlobalEventListener() = default;
  // By GlobalEventManager::fireEvent, in ascending listener id; data is 0.
  virtual void onGlobalEvent(int eventId, int data) = 0;
};

#endif
