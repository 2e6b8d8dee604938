/*
 * Checks how GlobalEventManager hands out listener ids and delivers events. A listener is
 * registered first, which gives its id, and that id is then used to subscribe to single events.
 * Recorders write each delivery into one shared list, so a test can see both who was called and in
 * which order. The last test changes the registrations while an event is still being delivered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssertCapture.h"
#include "System/GlobalEventListener.h"
#include "System/GlobalEventManager.h"

namespace {

struct Heard {
  std::string who;
  int event;
  int data;
};

// Holds the list by reference, so several recorders can log into the same one. The list must
// therefore be declared before them and outlive them.
class Recorder : public GlobalEventListener {
 public:
  Recorder(std::string name, std::vector<Heard>& heard) : name_(std::move(name)), heard_(heard) {}
  void onGlobalEvent(int eventId, int data) override { heard_.push_back({name_, eventId, data}); }

 private:
  std::string name_;
  std::vector<Heard>& heard_;
};

// Unregisters another listener from inside its handler.
class Remover : public GlobalEventListener {
 public:
  // The victim's id is taken by reference because it is not known yet when the remover is built.
  // The test fills it in after registering the second listener.
  Remover(GlobalEventManager& manager, int& victim) : manager_(manager), victim_(victim) {}
  void onGlobalEvent(int, int) override { manager_.unregisterListener(victim_); }

 private:
  GlobalEventManager& manager_;
  int& victim_;
};

TEST(GlobalEventManager, idsCountUpFromZeroAndAreNeverReused) {
  GlobalEventManager manager;
  std::vector<Heard> heard;
  Recorder a("a", heard), b("b", heard), c("c", heard);
  EXPECT_EQ(manager.registerListener(&a), 0);
  EXPECT_EQ(manager.registerListener(&b), 1);
  manager.unregisterListener(0);
  // Id 0 is free again at this point, yet the next listener gets 2, so an old id held by someone
  // cannot come to mean a new listener.
  EXPECT_EQ(manager.registerListener(&c), 2);
}

TEST(GlobalEventManager, firesToSubscribersOnlyInAscendingIdWithDataZero) {
  GlobalEventManager manager;
  std::vector<Heard> heard;
  Recorder a("a", heard), b("b", heard), c("c", heard);
  const int idA = manager.registerListener(&a);
  const int idB = manager.registerListener(&b);
  manager.registerListener(&c);
  // b subscribes before a, but a has the lower id and is heard first. Delivery follows the ids,
  // not the order of subscribing. c is registered without a subscription and must stay silent.
  manager.subscribe(idB, 0);
  manager.subscribe(idA, 0);
  manager.subscribe(idA, 0);  // twice counts once
  manager.subscribe(idA, 7);

  manager.fireEvent(0);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].who, "a");
  EXPECT_EQ(heard[1].who, "b");
  EXPECT_EQ(heard[0].event, 0);
  EXPECT_EQ(heard[0].data, 0);

  heard.clear();
  manager.fireEvent(5);
  EXPECT_TRUE(heard.empty()) << "nobody subscribed to 5";
}

TEST(GlobalEventManager, unknownIdsAndNullListenersOnlyReport) {
  GlobalEventManager manager;
  std::vector<Heard> heard;
  Recorder a("a", heard);
  AssertCapture reports;
  EXPECT_EQ(manager.registerListener(nullptr), -1);
  EXPECT_TRUE(reports.contains("ERROR: Listener can't be NULL!!!"));
  manager.subscribe(3, 0);
  manager.unregisterListener(3);
  // One report each for the null listener, the subscription to unknown id 3 and the removal of
  // unknown id 3.
  EXPECT_EQ(reports.count(), 3);
  EXPECT_TRUE(reports.contains("WARNING: Selected listener id not registered here."));
  // The null registration used up no id.
  EXPECT_EQ(manager.registerListener(&a), 0);
}

TEST(GlobalEventManager, aHandlerMayUnregisterALaterListener) {
  GlobalEventManager manager;
  std::vector<Heard> heard;
  int victim = -1;
  Remover remover(manager, victim);
  Recorder later("later", heard);
  // The remover is registered first and gets the lower id, so it runs before its victim. The
  // victim is removed in the middle of the delivery and must no longer be called.
  manager.subscribe(manager.registerListener(&remover), 0);
  victim = manager.registerListener(&later);
  manager.subscribe(victim, 0);
  manager.fireEvent(0);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
