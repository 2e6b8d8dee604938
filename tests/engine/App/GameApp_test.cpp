// Screen stack, lent resource managers and the delete queue of the application object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameApp.h"
#include "GameState.h"
#include "ResourceManager.h"
#include "SDLGameApp.h"

namespace {

// Shared by all the states below and outside the fixture, because states still write to it from
// their destructors while an application object is being torn down.
std::vector<std::string> g_calls;

// A bare stack entry that records what the application tells it.
class RecordingState : public GameState {
 public:
  explicit RecordingState(const std::string& name) : name_(name) {}
  ~RecordingState() override {
    g_calls.push_back(name_ + " destroyed");
    // Queues another state during destruction, to test a delete queue that grows while it is being
    // flushed. The global pointer is used because a destructor gets no application passed in.
    if (alsoDelete_) g_app->deleteLater(alsoDelete_);
  }
  void onKeyEvent(KeyEvent*) override {}
  void onMouseEvent(MouseEvent*) override {}
  void show(GameApp* app) override {
    g_calls.push_back(name_ + " show");
    // The state pushes itself, so pushScreen() enters it through show(), while pushScreenNow()
    // called directly leaves no "show" in the log.
    app->pushScreenNow(this);
  }
  void onEnter(GameApp*) override { g_calls.push_back(name_ + " enter"); }
  void onPopped(GameApp* app) override {
    g_calls.push_back(name_ + " popped");
    active_ = false;
    // The popped state hands itself to the delete queue instead of deleting itself, since the
    // application is still in the middle of the pop. States that are popped without this call have
    // to be freed by the test.
    app->deleteLater(this);
  }
  void onCovered(GameApp*) override {
    g_calls.push_back(name_ + " covered");
    active_ = false;
  }
  void onUncovered(GameApp*) override {
    g_calls.push_back(name_ + " uncovered");
    active_ = true;
  }
  void render(Graphics*) override {}
  void update(int) override {}
  void releaseGLResources() override {}
  void reloadGLResources() override {}

  GameState* alsoDelete_ = nullptr;

 private:
  std::string name_;
};

class GameAppTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  SDLGameApp app;
};

}  // namespace

TEST_F(GameAppTest, constructionSetsTheGlobalPointers) {
  EXPECT_EQ(g_app, &app);
  EXPECT_EQ(g_sdlApp, &app);
  EXPECT_NE(app.getTimer(), nullptr);
  EXPECT_NE(app.getResourceManager(), nullptr);
  EXPECT_NE(app.getGameMessages(), nullptr);
  EXPECT_EQ(app.getSoundSystem(), nullptr);
  EXPECT_EQ(app.getSaveGameHeader(), "UNIMPLEMENTED");
}

TEST_F(GameAppTest, pushCoversTheOldTopBeforeTheNewOneEnters) {
  auto* a = new RecordingState("a");
  auto* b = new RecordingState("b");
  app.pushScreen(a);
  app.pushScreen(b);
  // "b show" comes before "a covered" because the actual push happens inside b's show().
  EXPECT_EQ((std::vector<std::string>{"a show", "a enter", "b show", "a covered", "b enter"}), g_calls);
  EXPECT_EQ(app.topScreen(), b);
  EXPECT_FALSE(a->isActive());
}

TEST_F(GameAppTest, popTellsThePoppedScreenThenUncoversTheOneBelow) {
  auto* a = new RecordingState("a");
  auto* b = new RecordingState("b");
  app.pushScreenNow(a);
  app.pushScreenNow(b);
  // Drops the entries from the two pushes, so the check sees the pop alone.
  g_calls.clear();
  app.popScreen();
  EXPECT_EQ((std::vector<std::string>{"b popped", "a uncovered"}), g_calls);
  EXPECT_EQ(app.topScreen(), a);
  EXPECT_TRUE(a->isActive());
  // The popped screen lives until the end of the frame.
  EXPECT_TRUE(app.isQueuedForDeletion(b));
  app.flushDeleteQueue();
  EXPECT_EQ(g_calls.back(), "b destroyed");
}

TEST_F(GameAppTest, poppingAnEmptyStackDoesNothing) {
  app.popScreenNow();
  EXPECT_EQ(app.topScreen(), nullptr);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(GameAppTest, popScreenIfTakesOnlyTheTopAndTellsNobody) {
  auto* a = new RecordingState("a");
  auto* b = new RecordingState("b");
  app.pushScreenNow(a);
  app.pushScreenNow(b);
  g_calls.clear();
  app.popScreenIf(a);  // not the top
  EXPECT_EQ(app.getScreens().size(), 2u);
  app.popScreenIf(b);
  EXPECT_TRUE(g_calls.empty());
  // No callback was logged, so the flag was cleared by popScreenIf() itself and not by onPopped().
  EXPECT_FALSE(b->isActive());
  EXPECT_EQ(app.topScreen(), a);
  // The screen below stays covered until something uncovers it.
  EXPECT_FALSE(a->isActive());
  // Since onPopped() did not run, b was not queued, and the test still owns it.
  delete b;
}

// An index stays used up after its manager is destroyed: the first gets 0, and the next gets 1
// although 0 is free again. An old index can therefore not reach a newer manager by mistake.
TEST_F(GameAppTest, lentResourceManagerIndicesAreNeverReused) {
  int first = -1;
  ResourceManager* manager = app.createResourceManager(first);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(app.getExtraResourceManager(0), manager);
  app.destroyResourceManager(first);
  EXPECT_EQ(app.getExtraResourceManager(0), nullptr);
  int second = -1;
  app.createResourceManager(second);
  EXPECT_EQ(second, 1);
  app.destroyResourceManager(0);  // already gone: nothing happens
  app.destroyResourceManager(7);  // never lent: nothing happens
  app.destroyResourceManager(second);
}

TEST_F(GameAppTest, deleteQueueFreesLastQueuedFirstAndWhatDestructorsQueue) {
  auto* a = new RecordingState("a");
  auto* b = new RecordingState("b");
  auto* c = new RecordingState("c");
  a->alsoDelete_ = c;
  app.deleteLater(a);
  app.deleteLater(b);
  app.deleteLater(b);  // queued twice, deleted once
  app.flushDeleteQueue();
  // The queue holds a, b, b. Taking from the back frees b once, then a, whose destructor queues c,
  // and the same flush goes on to free c as well.
  EXPECT_EQ((std::vector<std::string>{"b destroyed", "a destroyed", "c destroyed"}), g_calls);
}

// The two orders differ on purpose: b is popped and queued first, then a, and the queue frees the
// last one queued first, so a is destroyed before b.
TEST_F(GameAppTest, destructionPopsEveryScreenTopDownAndDeletesIt) {
  {
    SDLGameApp local;
    local.pushScreenNow(new RecordingState("a"));
    local.pushScreenNow(new RecordingState("b"));
    g_calls.clear();
  }
  // Read after the block, because popping and deleting happen in the destructor of the local
  // application.
  EXPECT_EQ((std::vector<std::string>{"b popped", "a popped", "a destroyed", "b destroyed"}), g_calls);
}
