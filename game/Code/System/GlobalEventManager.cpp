/*
 * Keeps a table of listeners by id, each with the set of events it wants, and calls the matching
 * ones when an event fires. A listener registers first, uses the returned id to subscribe, and
 * must unregister before it is destroyed, because the table holds a plain pointer.
 */
#include "System/GlobalEventManager.h"

#include <vector>

#include "Assert.h"
#include "System/GlobalEventListener.h"

GlobalEventManager::~GlobalEventManager() { listeners_.clear(); }

int GlobalEventManager::registerListener(GlobalEventListener* listener) {
  if (!listener) {
    KGE_ASSERT(false && "ERROR: Listener can't be NULL!!!");
    return -1;
  }
  ++lastListenerId_;
  ListenerRecord record;
  record.listener = listener;
  // The new record has no events, so the listener hears nothing until it subscribes.
  listeners_[lastListenerId_] = record;
  return lastListenerId_;
}

void GlobalEventManager::unregisterListener(int listenerId) {
  auto it = listeners_.find(listenerId);
  if (it == listeners_.end()) {
    KGE_ASSERT(false && "WARNING: Selected listener id not registered here.");
    return;
  }
  listeners_.erase(it);
}

void GlobalEventManager::subscribe(int listenerId, int eventId) {
  auto it = listeners_.find(listenerId);
  if (it == listeners_.end()) {
    KGE_ASSERT(false && "WARNING: Selected listener id not registered here.");
    return;
  }
  it->second.events.insert(eventId);
}

void GlobalEventManager::fireEvent(int eventId) {
  // A handler may unregister itself (or others): walk the ids known now.
  std::vector<int> ids;
  for (const auto& entry : listeners_) {
    if (entry.second.events.count(eventId)) ids.push_back(entry.first);
  }
  for (int id : ids) {
    auto it = listeners_.find(id);
    // The second lookup skips a listener that an earlier handler removed: if 0 unregisters 1, only
    // 2 still follows.
    if (it != listeners_.end() && it->second.events.count(eventId)) it->second.listener->onGlobalEvent(eventId, 0);
  }
}
