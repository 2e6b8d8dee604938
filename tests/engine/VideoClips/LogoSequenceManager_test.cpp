/*
 * Checks the order in which a logo sequence creates, loads, starts and releases its clips, using
 * fake clips that finish only on request. Each test writes a configuration, builds the sequence
 * with new, registers creators and calls playNext(). From then on end() on the top clip drives it:
 * the event goes to the sequence, which brings up the next entry or shows the first screen and
 * deletes itself. The application, the clips and their destructors all write to one global event
 * list, so the order across objects can be compared as a whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ApplicationConfig.h"
#include "TestFiles.h"
#include "FakeGameApp.h"
#include "ScreenBase.h"
#include "VideoClips/LogoSequenceManager.h"
#include "VideoClips/VideoClip.h"

namespace {

// Global because clip destructors write to it too, at a time the test does not hold them. The
// fixture clears it before each test.
std::vector<std::string> g_events;

class FirstScreenApp : public FakeGameApp {
 public:
  void showFirstScreen() override {
    ++firstScreenCalls;
    // Taken at the moment of the call, to show whether the last clip was already off the stack. It
    // stays -1 if the call never comes.
    stackAtFirstScreen = static_cast<int>(getScreens().size());
    g_events.push_back("first screen");
  }
  int firstScreenCalls = 0;
  int stackAtFirstScreen = -1;
};

// Records what the sequence asks of it; ends only when the test says so.
class FakeClip : public kge::VideoClip, public ScreenBase {
 public:
  FakeClip(const std::string& type, int id, kge::VideoClipListener* listener)
      : kge::VideoClip(id, listener), ScreenBase("Fake" + type), type_(type) {}
  ~FakeClip() override { g_events.push_back("deleted " + type_); }
  // The stack size shows that a clip is loaded before it is pushed; start() then records that it
  // has become the top screen.
  void load(const std::string& path) override {
    g_events.push_back("load " + type_ + " " + std::to_string(id_) + " " + path + " stack " +
                       std::to_string(g_app->getScreens().size()));
  }
  void start() override {
    g_events.push_back("start " + type_ + " top " + (g_app->topScreen() == this ? "yes" : "no"));
  }
  void stop() override { g_events.push_back("stop " + type_); }
  void loadResources() override {}
  void init() override {}
  // The sequence may delete itself during this call, so a test must not use its pointer after the
  // last entry has ended.
  void end(int event) { listener_->onClipEvent(id_, event); }

 private:
  std::string type_;
};

// Reports its own destruction through a flag in the test, the only way to observe it once the
// object is gone. The flag must outlive the sequence.
class TrackedSequence : public kge::LogoSequenceManager {
 public:
  explicit TrackedSequence(bool* deleted) : kge::LogoSequenceManager(100.0f), deleted_(deleted) {}
  ~TrackedSequence() override { *deleted_ = true; }

 private:
  bool* deleted_;
};

// The application configuration with these logo screens (type, folder, file name).
void configureLogos(const std::vector<std::vector<std::string>>& logos) {
  // The values are pasted in unescaped, so they must not contain XML special characters.
  std::string xml = "<Config version=\"1.1\"><Application><ScreenResolution width=\"1024\" "
                    "height=\"768\" bitDepth=\"32\"/></Application><LogoScreens>";
  for (const auto& logo : logos)
    xml += "<Screen type=\"" + logo[0] + "\" folder=\"" + logo[1] + "\" filename=\"" + logo[2] + "\"/>";
  xml += "</LogoScreens></Config>";
  const std::string path = TestFiles::write("logos.xml", xml);
  // Without this the singleton would carry over the settings of an earlier test.
  ApplicationConfig::destroySingleton();
  ApplicationConfig::getSingleton()->loadFromFile(path);
}

class LogoSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events.clear(); }

  // Registers FakeClip creators for the types and remembers the clips they make.
  void registerFakes(kge::LogoSequenceManager* sequence, const std::vector<std::string>& types) {
    for (const std::string& type : types) {
      // The type is captured by value because the sequence keeps the creator beyond this loop. The
      // clips are remembered in order of creation, so made.size() tells whether one was reused.
      sequence->registerCreator(type, [this, type](int id, kge::VideoClipListener* listener) {
        FakeClip* clip = new FakeClip(type, id, listener);
        made.push_back(clip);
        return clip;
      });
    }
  }

  // Null when the stack is empty or its top is not a FakeClip.
  FakeClip* top() const { return dynamic_cast<FakeClip*>(app.topScreen()); }

  FirstScreenApp app;
  std::vector<FakeClip*> made;
};

}  // namespace

TEST_F(LogoSequenceTest, withoutLogoScreensTheFirstScreenFollowsAtOnce) {
  configureLogos({});
  bool deleted = false;
  TrackedSequence* sequence = new TrackedSequence(&deleted);
  registerFakes(sequence, {"IMAGE"});
  // With nothing to play, the sequence is gone when this returns.
  sequence->playNext();
  EXPECT_TRUE(deleted);
  EXPECT_EQ(app.firstScreenCalls, 1);
  EXPECT_TRUE(made.empty());
}

TEST_F(LogoSequenceTest, clipsAreMadeOncePerTypeAndReusedInOrder) {
  configureLogos({{"IMAGE", "Logos/", "a.xml"}, {"VIDEO", "Videos/", "v.xml"}, {"IMAGE", "Logos/", "b.xml"}});
  bool deleted = false;
  TrackedSequence* sequence = new TrackedSequence(&deleted);
  registerFakes(sequence, {"IMAGE", "VIDEO"});
  sequence->playNext();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(top(), made[0]);
  // Ended and skipped events both advance the sequence. The third entry gets made[0] back, so two
  // objects serve three entries.
  top()->end(kge::VideoClipListener::CLIP_ENDED);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(top(), made[1]);
  EXPECT_EQ(app.getScreens().size(), 1u) << "the ended clip is off the stack";
  top()->end(kge::VideoClipListener::CLIP_SKIPPED);
  EXPECT_EQ(made.size(), 2u) << "the image clip is reused";
  EXPECT_EQ(top(), made[0]);
  EXPECT_EQ(sequence->getCachedClipCount(), 2);
  EXPECT_FALSE(deleted);

  top()->end(kge::VideoClipListener::CLIP_ENDED);
  EXPECT_TRUE(deleted);
  EXPECT_EQ(app.firstScreenCalls, 1);
  EXPECT_EQ(app.stackAtFirstScreen, 0) << "the last clip left the stack first";
  // The clips are queued, not deleted, because the last end() call is still running inside one of
  // them.
  EXPECT_TRUE(app.isQueuedForDeletion(made[0]));
  EXPECT_TRUE(app.isQueuedForDeletion(made[1]));

  // The third entry loads with id 0 again, since the id belongs to the cached clip. Every load
  // sees an empty stack: the previous clip is removed first. No stop is expected, as a clip that
  // reports its end has already finished.
  const std::vector<std::string> expected = {
      "load IMAGE 0 Logos/a.xml stack 0", "start IMAGE top yes",
      "load VIDEO 1 Videos/v.xml stack 0", "start VIDEO top yes",
      "load IMAGE 0 Logos/b.xml stack 0", "start IMAGE top yes",
      "first screen"};
  EXPECT_EQ(g_events, expected);
  app.flushDeleteQueue();
  EXPECT_EQ(g_events.size(), expected.size() + 2) << "both clips deleted after the frame";
}

TEST_F(LogoSequenceTest, typesWithoutCreatorAreSkippedAndTheFirstRegistrationStays) {
  configureLogos({{"MOVIE", "", "m.xml"}, {"IMAGE", "", "a.xml"}, {"MOVIE", "", "n.xml"}});
  bool deleted = false;
  TrackedSequence* sequence = new TrackedSequence(&deleted);
  registerFakes(sequence, {"IMAGE"});
  // The lambda fails the test if it is ever called, so a replaced registration cannot go
  // unnoticed.
  sequence->registerCreator("IMAGE", [](int, kge::VideoClipListener*) -> kge::VideoClip* {
    ADD_FAILURE() << "a second registration must not replace the first";
    return nullptr;
  });
  sequence->playNext();
  ASSERT_EQ(made.size(), 1u);
  // Ids count the clips made, while getIndex() is the place in the list: the skipped MOVIE entry
  // moves the index to 1 but uses up no id.
  EXPECT_EQ(made[0]->getId(), 0);
  EXPECT_EQ(sequence->getIndex(), 1);
  // The remaining MOVIE entry is skipped as well, so this event leads straight to the first
  // screen.
  top()->end(kge::VideoClipListener::CLIP_ENDED);
  EXPECT_TRUE(deleted);
  EXPECT_EQ(app.firstScreenCalls, 1);
  app.flushDeleteQueue();
}

TEST_F(LogoSequenceTest, otherEventsChangeNothing) {
  configureLogos({{"IMAGE", "", "a.xml"}});
  bool deleted = false;
  TrackedSequence* sequence = new TrackedSequence(&deleted);
  registerFakes(sequence, {"IMAGE"});
  sequence->playNext();
  // Any event other than ended or skipped must leave the clip on top and the sequence alive.
  for (int event : {1, 3, 4, 6, -1}) top()->end(event);
  EXPECT_FALSE(deleted);
  EXPECT_EQ(top(), made[0]);
  EXPECT_EQ(sequence->getCurrentClip(), made[0]);
  EXPECT_FLOAT_EQ(sequence->getVolume(), 100.0f);
  top()->end(kge::VideoClipListener::CLIP_SKIPPED);
  EXPECT_TRUE(deleted);
  app.flushDeleteQueue();
}
