/*
 * Runs video pop-ups on an empty screen in a real GL window and checks what they show and how they
 * close. A pop-up is added to the screen, the run helper updates and draws it in real time, and
 * mouse releases go straight to the pop-up. Closing is observed through a listener that records
 * each reported id, and removal through the screen's widget count. Pixels read back from the
 * window show whether the picture moves and survives the loss of its GL resources.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ApplicationConfig.h"
#include "AssertCapture.h"
#include "EmptyScreen.h"
#include "FakeGameApp.h"
#include "InputEvents.h"
#include "GLGraphics.h"
#include "GLTestWindow.h"
#include "MouseEvent.h"
#include "ResourceManager.h"
#include "Theora/TheoraVideoClip.h"
#include "Widgets/VideoPopUp.h"
#include "Widgets/VideoPopUpListener.h"

namespace {

// Keeps every report in order, so a test can tell one close from two and see which id was
// reported.
class Recorder : public VideoPopUpListener {
 public:
  void onVideoPopUpClosed(int videoId) override { closed.push_back(videoId); }
  std::vector<int> closed;
};

// The sample's video pop-ups (Content/Config/VideoPopUp.xml) on the 1024 x 768 test screen:
// 3 has its frame at (323, 134) and the video at (363, 174); 4 is centred.
class VideoPopUpTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(GLTestWindow::open()) << "needs an X display (xvfb-run)"; }
  VideoPopUp* add(int videoId, bool launchJournal) {
    VideoPopUp* popUp = new VideoPopUp(&recorder_, videoId, launchJournal, screen_.getResourceManager());
    // The screen then updates and draws the pop-up and drops it after it closes, so the returned
    // pointer must not be used once a test has let that happen.
    screen_.addWidget(popUp);
    return popUp;
  }
  // In real time: the kit decodes on its own thread.
  // In real time, drawing every frame: the kit decodes on its own thread and a clip ends
  // only once its frames have been shown.
  void run(int ms) {
    for (; ms > 0; ms -= 20) {
      // The sleep matches the 20 ms given to update, so the screen's time does not run ahead of
      // the decoder's real time.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      screen_.update(20);
      screen_.render(GLTestWindow::beginFrame());
    }
  }
  void release(VideoPopUp* popUp, int x, int y) {
    MouseEvent event = mouseUp(x, y);
    popUp->onMouseUp(&event);
  }
  Color videoPixel(VideoPopUp* popUp) {
    GLGraphics* graphics = GLTestWindow::beginFrame();
    popUp->render(graphics, &screen_);
    // A point well inside the picture: for video 3 at (363, 174) it is (563, 324). The pop-up is
    // rendered alone into a new frame, so no other widget can cover it.
    return GLTestWindow::readPixel(popUp->getVideoX() + 200, popUp->getVideoY() + 150);
  }

  // Declared before screen_, which is built with its address and is destroyed before it.
  FakeGameApp app_;
  EmptyScreen screen_{&app_};
  Recorder recorder_;
};

// Alpha is left out, since only the visible colour matters when two frames are compared.
bool sameColour(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

TEST_F(VideoPopUpTest, playsTheClipInItsFrameAndKeepsPlayingAfterAModeChange) {
  VideoPopUp* popUp = add(3, false);
  ASSERT_NE(popUp->getClip(), nullptr);
  EXPECT_EQ(popUp->getVideoX(), 363);
  EXPECT_EQ(popUp->getVideoY(), 174);
  ASSERT_NE(popUp->getFrame(), nullptr);
  run(400);
  EXPECT_FALSE(popUp->isAnimating());
  // The opening animation is over by now; the extra time lets the clip put a picture on the screen
  // before the first sample.
  run(200);
  const Color early = videoPixel(popUp);
  run(1000);
  const Color later = videoPixel(popUp);
  EXPECT_FALSE(sameColour(early, later)) << "the picture moves on while it plays";
  GLTestWindow::saveScreenshot("video_popup_mid_clip.bmp");

  // Alt+Return: the scene's GL resources go and come back.
  const unsigned before = popUp->getVideoTexture();
  popUp->releaseGLResources();
  EXPECT_EQ(popUp->getVideoTexture(), 0u);
  popUp->reloadGLResources();
  // Only a nonzero name is required, not a different one, because GL may hand out a name again
  // after it was deleted.
  EXPECT_NE(popUp->getVideoTexture(), 0u) << "was " << before;
  run(500);
  const Color afterModeChange = videoPixel(popUp);
  // A texture that was recreated but never refilled would read as black, a sum of 0; the threshold
  // of 60 still accepts a dark frame.
  EXPECT_GT(afterModeChange.r + afterModeChange.g + afterModeChange.b, 60) << "a frame, not a black hole";
  EXPECT_FALSE(popUp->getClip()->isDone());
  EXPECT_TRUE(recorder_.closed.empty());
}

TEST_F(VideoPopUpTest, withoutAPositionTheVideoIsCentredPastTheLetterbox) {
  ApplicationConfig::getSingleton()->setOffsetX(7);
  ApplicationConfig::getSingleton()->setOffsetY(3);
  VideoPopUp* popUp = add(4, false);
  // The configuration is a singleton shared with other tests, so the offsets are put back before
  // any assertion can leave the test. The position must therefore be settled by the time add
  // returns.
  ApplicationConfig::getSingleton()->setOffsetX(0);
  ApplicationConfig::getSingleton()->setOffsetY(0);
  ASSERT_NE(popUp->getClip(), nullptr);
  // The offset is added to the centred position: 7 + 192 = 199 across and 3 + 204 = 207 down.
  EXPECT_EQ(popUp->getVideoX(), 7 + (1024 - 640) / 2);
  EXPECT_EQ(popUp->getVideoY(), 3 + (768 - 360) / 2);
  EXPECT_FALSE(popUp->hasShader());
}

TEST_F(VideoPopUpTest, closesOnceByAClickOutsideTheFrameOrAtTheEnd) {
  struct Case {
    const char* name;
    bool launchJournal;
    int clickX, clickY;  // -1: no click, the clip runs out
    int closedAtOnce;    // reports right after the click
  };
  const Case cases[] = {
      {"click outside, shrinking first", false, 10, 10, 0},
      {"click outside with the launch flag", true, 10, 10, 1},
      {"the clip ends by itself", false, -1, -1, 0},
  };
  for (const Case& c : cases) {
    recorder_.closed.clear();
    const size_t widgets = screen_.getWidgets().size();
    VideoPopUp* popUp = add(3, c.launchJournal);
    // This click lies outside the frame and would close an open pop-up; sent before the first
    // update, it must have no effect.
    release(popUp, 10, 10);
    run(400);
    EXPECT_FALSE(popUp->isClosing()) << c.name << ": clicks during the open animation are ignored";
    release(popUp, 500, 300);
    EXPECT_FALSE(popUp->isClosing()) << c.name << ": a click inside the frame does nothing";
    if (c.clickX >= 0) {
      release(popUp, c.clickX, c.clickY);
      // With the launch flag the report comes within the click itself; without it the pop-up
      // shrinks first, so nothing is reported yet and the 400 ms below let the animation finish.
      EXPECT_EQ(static_cast<int>(recorder_.closed.size()), c.closedAtOnce) << c.name;
      if (!c.launchJournal) run(400);
    } else {
      run(5000);
    }
    // Comparing the whole list catches a second report as well as a missing one.
    EXPECT_EQ(recorder_.closed, std::vector<int>({3})) << c.name;
    // A pass without elapsed time lets the screen drop the closed pop-up. In the launch flag case
    // no update has run since the click, so the widget count would still include it.
    screen_.update(0);
    EXPECT_EQ(screen_.getWidgets().size(), widgets) << c.name << ": removed";
  }
}

TEST_F(VideoPopUpTest, withoutAClipAnyClickCloses) {
  AssertCapture capture;
  VideoPopUp* popUp = add(1, false);
  // Initialises the pop-up again from the test file, whose entry for this id leaves it without a
  // clip.
  popUp->initVideoPopUpFromXML("tests/data/journal/VideoPopUp.xml", screen_.getResourceManager());
  EXPECT_EQ(popUp->getClip(), nullptr);
  run(400);
  release(popUp, 20, 20);  // inside its frame
  run(400);
  EXPECT_EQ(recorder_.closed, std::vector<int>({1}));

  // Reports may already have been captured for the first pop-up, so only the difference belongs to
  // the second.
  const int reports = capture.count();
  VideoPopUp* noPlayer = add(2, false);
  noPlayer->initVideoPopUpFromXML("tests/data/journal/VideoPopUp.xml", screen_.getResourceManager());
  EXPECT_EQ(capture.count() - reports, 1) << "the missing VideoPlayer is reported";
  EXPECT_EQ(noPlayer->getWall(), nullptr);
}

// A scene keeps its pop-ups' pictures until it is left: a pop-up shown again (a journal
// entry's video replayed) must not load another copy of each.
TEST_F(VideoPopUpTest, popUpsOfOneScreenShareTheirPictures) {
  VideoPopUp* first = add(3, false);
  // Counted after the first pop-up has loaded its pictures, so any increase must come from the
  // second.
  const int pictures = screen_.getResourceManager()->getTextureCount();
  VideoPopUp* second = add(3, false);
  EXPECT_EQ(screen_.getResourceManager()->getTextureCount(), pictures);
  // Without this check two missing frames would compare equal below and the test would pass
  // without any picture.
  ASSERT_NE(first->getFrame(), nullptr);
  EXPECT_EQ(second->getFrame(), first->getFrame());
}
