/*
 * Runs a journal pop-up on an empty screen with a real GL window and checks its zoom, its answer
 * to clicks and what its listener hears. A test adds the pop-up to the screen, advances the screen
 * in 10 ms frames, passes mouse releases straight to the pop-up and compares the recorded reports.
 * The journal path comes from the player's config value, so it has to be set before a pop-up is
 * built. The screen drops a closed pop-up during its updates, so tests stop using the pointer once
 * the closing frames have run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CurrentPlayer.h"
#include "AssertCapture.h"
#include "EmptyScreen.h"
#include "FakeGameApp.h"
#include "InputEvents.h"
#include "GLTestWindow.h"
#include "MouseEvent.h"
#include "ResourceManager.h"
#include "Texture.h"
#include "Widgets/ColorWall.h"
#include "Widgets/JournalPopUp.h"
#include "Widgets/JournalPopUpListener.h"

namespace {

class JournalPlayer : public CurrentPlayer {
 public:
  std::string getConfigValue(const std::string& role) const override {
    return role == "Journal" ? journalFile : std::string();
  }
  // Tests may change this between pop-ups; the next one built reads the new path.
  std::string journalFile = "tests/data/journal/Book.xml";
};

class Recorder : public JournalPopUpListener {
 public:
  // Both ids go into the text, so "opened 1/1" means entry 1 of journal 1.
  void onJournalPopUpOpened(int entryId, int journalId) override {
    heard.push_back("opened " + std::to_string(entryId) + "/" + std::to_string(journalId));
  }
  void onJournalPopUpClosed(int entryId) override { heard.push_back("closed " + std::to_string(entryId)); }
  void onJournalPopUpVideo(int videoId) override { heard.push_back("video " + std::to_string(videoId)); }
  std::vector<std::string> heard;
};

// Entry 1 of tests/data/journal/Book.xml has a 100 x 50 picture, centred on the
// 1024 x 768 test screen at (462, 359); entry 4 has a video.
class JournalPopUpTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(GLTestWindow::open()) << "needs an X display (xvfb-run)"; }
  // The screen holds the pop-up from here on; callers only borrow the pointer and never delete it.
  JournalPopUp* add(int entryId, bool launchJournal) {
    JournalPopUp* popUp = new JournalPopUp(&recorder_, entryId, launchJournal, screen_.getResourceManager());
    screen_.addWidget(popUp);
    return popUp;
  }
  // Whole frames only, rounded up: run(155) makes 16 updates, as many as run(160).
  void run(int ms) {
    for (; ms > 0; ms -= 10) screen_.update(10);
  }
  void release(JournalPopUp* popUp, int x, int y) {
    MouseEvent event = mouseUp(x, y);
    popUp->onMouseUp(&event);
  }
  size_t widgets() const { return screen_.getWidgets().size(); }

  // Declared before the screen because members are built in this order and the screen is given its
  // address.
  FakeGameApp app_;
  JournalPlayer player_;
  EmptyScreen screen_{&app_};
  Recorder recorder_;
};

}  // namespace

TEST_F(JournalPopUpTest, readsTheEntryOfItsPopUpId) {
  JournalPopUp* popUp = add(1, false);
  ASSERT_NE(popUp->getImage(), nullptr);
  EXPECT_EQ(popUp->getImage()->getWidth(), 100);
  EXPECT_EQ(popUp->getJournalId(), 1);
  EXPECT_EQ(popUp->getVideoId(), -1);
  EXPECT_EQ(popUp->getEntry()->getSfxOpen(), "SFX_OPEN");
  EXPECT_EQ(popUp->getEntry()->getSfxClose(), "SFX_CLOSE");
  EXPECT_TRUE(popUp->isInsideImage(462, 359));
  // The picture covers x 462 to 561, since 462 + 100 = 562 is the first column beyond it.
  EXPECT_FALSE(popUp->isInsideImage(562, 359)) << "the right edge is outside";
  EXPECT_EQ(add(4, false)->getVideoId(), 4);
}

TEST_F(JournalPopUpTest, growsInThenWaitsForAClickBesideThePicture) {
  JournalPopUp* popUp = add(1, false);
  EXPECT_TRUE(popUp->isAnimating());
  EXPECT_EQ(popUp->getBounds().width, 1024) << "covers the screen and takes every click";
  // One click before the first frame and one halfway through the zoom: neither may close the
  // pop-up or be remembered for later.
  release(popUp, 10, 10);
  run(150);
  EXPECT_GT(popUp->getScale(), 0.3f);
  EXPECT_LT(popUp->getScale(), 0.7f);
  release(popUp, 10, 10);
  EXPECT_TRUE(recorder_.heard.empty()) << "clicks during the animation are ignored";
  run(200);
  EXPECT_FALSE(popUp->isAnimating());
  EXPECT_FLOAT_EQ(popUp->getScale(), 1.0f);
  EXPECT_EQ(popUp->getWall()->getAlpha(), 180);
  ASSERT_EQ(recorder_.heard, std::vector<std::string>({"opened 1/1"}));
  // Inside the picture, which covers x 462 to 561 and y 359 to 408.
  release(popUp, 500, 380);
  EXPECT_EQ(recorder_.heard.size(), 1u) << "a click on the picture does nothing";
}

TEST_F(JournalPopUpTest, closingClicksTakeTheBranchOfTheEntry) {
  struct Case {
    const char* name;
    int entryId;
    bool launchJournal;
    // "opened 1/1" here means that the click itself reported nothing yet: a plain entry reports
    // its close only after shrinking.
    std::string heardAtClick;  // the last report right after the click
    bool shrinks;
  };
  const Case cases[] = {
      {"plain entry shrinks away first", 1, false, "opened 1/1", true},
      {"launch flag closes at once", 1, true, "closed 1", false},
      {"an entry with a video hands over to it", 4, false, "video 4", false},
      {"an entry with a video and the launch flag still hands over", 4, true, "video 4", false},
  };
  for (const Case& c : cases) {
    // All cases share one recorder, so old reports would spoil the count below.
    recorder_.heard.clear();
    const size_t before = widgets();
    JournalPopUp* popUp = add(c.entryId, c.launchJournal);
    run(400);
    release(popUp, 10, 10);
    EXPECT_EQ(recorder_.heard.back(), c.heardAtClick) << c.name;
    // Last use of the pointer: the frames that follow take the pop-up off the screen.
    EXPECT_EQ(popUp->isAnimating(), c.shrinks) << c.name;
    run(400);
    // A pop-up that hands over to a video reports no close as well, so the video stays its last
    // report.
    const std::string last = c.entryId == 4 ? "video 4" : "closed 1";
    EXPECT_EQ(recorder_.heard.back(), last) << c.name;
    EXPECT_EQ(std::count(recorder_.heard.begin(), recorder_.heard.end(), last), 1) << c.name;
    EXPECT_EQ(widgets(), before) << c.name << ": removed from the screen";
  }
}

TEST_F(JournalPopUpTest, withoutAPictureAnyClickCloses) {
  AssertCapture capture;
  const struct {
    const char* name;
    int entryId;
    const char* file;
    int asserts;
  } cases[] = {
      {"no entry of that pop-up id", 99, "tests/data/journal/Book.xml", 0},
      {"an entry without a pop-up", 3, "tests/data/journal/Book.xml", 0},
      {"no journal file", 1, "tests/data/journal/none.xml", 1},
  };
  for (const auto& c : cases) {
    player_.journalFile = c.file;
    recorder_.heard.clear();
    // The capture counts on across the cases, so each case looks at the difference only.
    const int reports = capture.count();
    JournalPopUp* popUp = add(c.entryId, false);
    EXPECT_EQ(capture.count() - reports, c.asserts) << c.name;
    EXPECT_EQ(popUp->getImage(), nullptr) << c.name;
    EXPECT_EQ(popUp->getWall(), nullptr) << c.name;
    run(400);
    // With a picture this point would be inside it and the click would be ignored.
    release(popUp, 512, 384);  // where a picture would stand
    run(400);
    // The id given to the constructor is reported even where the journal has no such entry, as in
    // "closed 99".
    EXPECT_EQ(recorder_.heard.back(), "closed " + std::to_string(c.entryId)) << c.name;
  }
}

// A scene keeps its pop-ups' pictures until it is left: an entry shown again must not load
// another copy of its picture.
TEST_F(JournalPopUpTest, popUpsOfOneScreenShareTheirPicture) {
  JournalPopUp* first = add(1, false);
  // Taken after the first pop-up has loaded its picture, so any rise comes from the second.
  const int pictures = screen_.getResourceManager()->getTextureCount();
  JournalPopUp* second = add(1, false);
  EXPECT_EQ(screen_.getResourceManager()->getTextureCount(), pictures);
  // Two missing pictures would also compare equal, hence this check first.
  ASSERT_NE(first->getImage(), nullptr);
  EXPECT_EQ(second->getImage(), first->getImage());
}
