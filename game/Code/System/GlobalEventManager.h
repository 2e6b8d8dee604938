#ifndef KRV_SYSTEM_GLOBAL_EVENT_MANAGER_H
#define KRV_SYSTEM_GLOBAL_EVENT_MANAGER_H

#include <map>
#include <set>

class GlobalEventListener;

// Publish and subscribe for application-wide events, so the application can tell any
// object without knowing its class. Listener ids count up from 0 and are never reused.
class GlobalEventManager {
 public:
  struct ListenerRecord {
    GlobalEventListener* listener = nullptr;  // not owned
    std::set<int> events;
  };

  virtual ~GlobalEventManager();

  // The new listener's id; -1 (and a report) for null.
  int registerListener(GlobalEventListener* listener);
  // An id that is not registered is reported and changes nothing.
  void unregisterListener(int listenerId);
  void subscribe(int listenerId, int eventId);
  // Every listener subscribed to the event, in ascending id, hears (eventId, 0).
  void fireEvent(int eventId);

 private:
  std::map<int, ListenerRecord> listeners_;
  int lastListenerId_ = -1;
};

#endif
