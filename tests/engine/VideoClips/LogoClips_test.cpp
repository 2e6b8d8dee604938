/*
 * Runs the image, animation and video logo clips with real textures, sample files and decoded
 * video, first one by one and then through a LogoSequenceManager. A clip is loaded, started and
 * updated; it reports ended or skipped to a listener from inside update(), never from the load or
 * the press that caused it. The single-clip tests listen with an event log, while in the last two
 * tests the sequence listens and moves on to the next entry. Time is simulated by the values
 * passed to update(), so results do not depend on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "Animation/AnimationPlayer.h"
#include "ApplicationConfig.h"
#include "AssertCapture.h"
#include "GLGraphics.h"
#include "GLTestWindow.h"
#include "TestFiles.h"
#include "FakeGameApp.h"
#include "ScreenBase.h"
#include "Theora/TheoraVideoClip.h"
#include "VideoClips/AnimationPlayerClip.h"
#include "VideoClips/LogoSequenceManager.h"
#include "VideoClips/StaticImageClip.h"
#include "VideoClips/VideoClipListener.h"
#include "VideoClips/VideoPlayerClip.h"

namespace {

// Stands in for the game application and counts the hand-over to the first screen, which the
// sequence tests use as their sign that all logos are done.
class FirstScreenApp : public FakeGameApp {
 public:
  void showFirstScreen() override { ++firstScreenCalls; }
  int firstScreenCalls = 0;

  // What the main loop does each frame: active screens bottom up, then the deletions.
  void frame(int dt) {
    // A copy of the stack is walked, because a clip that ends in its update makes the sequence
    // change the stack during this loop.
    const std::vector<GameState*> screens = getScreens();
    for (GameState* screen : screens)
      if (screen->isActive()) screen->update(dt);
    // Deletion waits until the updates have returned: a clip can be queued from within its own
    // update(), and deleting it there would pull the object away under the running call.
    flushDeleteQueue();
  }
};

// Stores pairs of clip id and event, so a test can tell which clip reported, what it reported and
// how often.
struct EventLog : public kge::VideoClipListener {
  void onClipEvent(int clipId, int event) override { events.push_back({clipId, event}); }
  std::vector<std::pair<int, int>> events;
};

std::string writeFile(const std::string& name, const std::string& text) { return TestFiles::write(name, text); }

// Each file names the same picture; only the child elements vary, so a difference between two
// loads comes from them alone.
std::string imageFile(const std::string& name, const std::string& children) {
  return writeFile(name, "<StaticImageClip folder=\"tests/data/content/Images/Samples/\" fileName=\"badge.png\">" +
                             children + "</StaticImageClip>");
}

// Loading a clip's picture creates a texture, which needs an open GL window first. The
// configuration singleton is dropped and reloaded for each test, since some tests replace it with
// their own.
class LogoClipsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GLTestWindow::open(1024, 768));
    ApplicationConfig::destroySingleton();
    ApplicationConfig::getSingleton()->loadFromFile("tests/data/content/Config/ApplicationConfig.xml");
  }

  // Updates a clip's screen in 10 ms frames until the log grows or the time runs out;
  // returns the milliseconds it took.
  static int runUntilEvent(ScreenBase& screen, EventLog& log, int limitMs) {
    // Only events after this point count, so the helper also works on a log that already holds
    // entries. The result is a multiple of 10 ms, and reaching limitMs without an event simply
    // returns that limit.
    const size_t before = log.events.size();
    int elapsed = 0;
    while (log.events.size() == before && elapsed < limitMs) {
      screen.update(10);
      elapsed += 10;
    }
    return elapsed;
  }

  FirstScreenApp app;
};

}  // namespace

TEST(StaticImageClipTimes, secondsBecomeTruncatedMilliseconds) {
  // The product has to be formed in more than float precision: 0.7f is slightly below 0.7, so it
  // gives 699.99999 and truncates to 699, while a float product would round up to 700. Values
  // beyond the int range stop at its ends and NaN becomes 0, since converting them directly would
  // be undefined behaviour.
  const std::pair<float, int> cases[] = {{0.5f, 500},
                                         {0.7f, 699},
                                         {1.0f, 1000},
                                         {1.5f, 1500},
                                         {3.0f, 3000},
                                         {0.3f, 300},
                                         {0.0f, 0},
                                         {1e30f, INT32_MAX},
                                         {-1e30f, INT32_MIN},
                                         {std::numeric_limits<float>::infinity(), INT32_MAX},
                                         {-std::numeric_limits<float>::infinity(), INT32_MIN},
                                         {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& c : cases) EXPECT_EQ(kge::StaticImageClip::toMilliseconds(c.first), c.second) << c.first;
}

TEST_F(LogoClipsTest, imageDurationsFollowTheFile) {
  struct Case {
    const char* duration;
    int fadeIn, display, fadeOut;
  };
  // A missing fadeOut takes the value of fadeIn, as the second row shows with 1000 for both. The
  // last row follows one with 699 everywhere and still gets 300, so one clip object starts from
  // the defaults again on each load.
  const Case cases[] = {{"", 300, 3000, 300},
                        {"<Duration fadeIn=\"1.0\"/>", 1000, 3000, 1000},
                        {"<Duration fadeIn=\"0.5\" displayTime=\"2\" fadeOut=\"1.5\"/>", 500, 2000, 1500},
                        {"<Duration fadeIn=\"0.7\" displayTime=\"0.7\" fadeOut=\"0.7\"/>", 699, 699, 699},
                        {"<Duration displayTime=\"1\"/>", 300, 1000, 300}};
  EventLog log;
  kge::StaticImageClip clip(3, &log);
  int index = 0;
  for (const Case& c : cases) {
    clip.load(imageFile("times" + std::to_string(index++) + ".xml", c.duration));
    EXPECT_EQ(clip.getFadeInMs(), c.fadeIn) << c.duration;
    EXPECT_EQ(clip.getDisplayMs(), c.display) << c.duration;
    EXPECT_EQ(clip.getFadeOutMs(), c.fadeOut) << c.duration;
    ASSERT_NE(clip.getTexture(), nullptr);
  }
}

// A fade read as an infinite time (the number is beyond float) lasts as long as an int allows.
TEST_F(LogoClipsTest, timesBeyondTheIntRangeStopAtItsEnds) {
  EventLog log;
  kge::StaticImageClip clip(3, &log);
  clip.load("tests/data/video/ImageClipHugeTimes.xml");
  // Both ends agree with what toMilliseconds() returns for plus and minus infinity.
  EXPECT_EQ(clip.getFadeInMs(), INT32_MAX);
  EXPECT_EQ(clip.getDisplayMs(), 0);
  EXPECT_EQ(clip.getFadeOutMs(), INT32_MIN);
}

TEST_F(LogoClipsTest, imageFadesInStaysFadesOutThenEnds) {
  EventLog log;
  kge::StaticImageClip clip(4, &log);
  clip.load(imageFile("fade.xml", "<Duration fadeIn=\"0.5\" displayTime=\"2\" fadeOut=\"1.5\"/>"));
  clip.start();
  clip.update(10);  // the setter
  for (int t = 0; t < 250; t += 10) clip.update(10);
  // The alpha climbs about 5 per 10 ms frame (255 over 500 ms), so a tolerance of 8 allows for
  // roughly one frame of offset.
  EXPECT_NEAR(clip.getAlpha(), 127, 8) << "half way in";
  const int rest = runUntilEvent(clip, log, 10000);
  ASSERT_EQ(log.events.size(), 1u);
  EXPECT_EQ(log.events[0], std::make_pair(4, int(kge::VideoClipListener::CLIP_ENDED)));
  // The three phases add up to 500 + 2000 + 1500 = 4000 ms. The limit of 4060 leaves six frames
  // for the steps that hand over from one phase to the next.
  const int total = 10 + 250 + rest;
  EXPECT_GE(total, 4000);
  EXPECT_LE(total, 4060);
  EXPECT_EQ(clip.getAlpha(), 0);
}

// A file without a Position element leaves the old place alone, but an element that is present
// sets both coordinates, and an attribute missing from it counts as 0. That is why x falls from 40
// to 0 in the last load.
TEST_F(LogoClipsTest, aReusedImageKeepsThePositionItsNewFileLeavesOut) {
  EventLog log;
  kge::StaticImageClip clip(0, &log);
  clip.load(imageFile("placed.xml", "<Position x=\"40\" y=\"30\"/>"));
  EXPECT_EQ(clip.getX(), 40);
  EXPECT_EQ(clip.getY(), 30);
  clip.load(imageFile("unplaced.xml", ""));
  EXPECT_EQ(clip.getX(), 40);
  EXPECT_EQ(clip.getY(), 30);
  clip.load(imageFile("partly.xml", "<Position y=\"5\"/>"));
  EXPECT_EQ(clip.getX(), 0);
  EXPECT_EQ(clip.getY(), 5);
}

TEST_F(LogoClipsTest, imageFileProblemsAreReported) {
  EventLog log;
  kge::StaticImageClip clip(0, &log);
  {
    // Each capture lives in its own block, so its count covers just the load beside it.
    AssertCapture reports;
    clip.load("tests/data/content/Config/Logos/NoSuchLogo.xml");
    EXPECT_TRUE(reports.contains("Error reading file."));
    EXPECT_NE(reports.reports()[0].file.find("VideoClips/StaticImageClip"), std::string::npos);
  }
  {
    AssertCapture reports;
    clip.load(writeFile("otherRoot.xml", "<Picture/>"));
    EXPECT_EQ(reports.count(), 0) << "another root is ignored silently";
  }
  AssertCapture reports;
  // Nothing has been loaded successfully, so there is no action to run; start() and stop() each
  // report that once and return.
  clip.start();
  clip.stop();
  EXPECT_EQ(reports.count(), 2);
  EXPECT_TRUE(reports.contains("Action is not initialized."));
  // Never ends by itself, but a press still skips it.
  for (int i = 0; i < 10; ++i) clip.update(100);
  EXPECT_TRUE(log.events.empty());
}

TEST_F(LogoClipsTest, aPressSkipsEveryKindOfClipOnTheNextUpdate) {
  EventLog log;
  const std::string videoFile = writeFile(
      "skipVideo.xml", "<VideoPlayer path=\"tests/data/content/Videos/\" fileName=\"ColoursSilent.ogv\"/>");
  kge::StaticImageClip image(0, &log);
  image.load(imageFile("skip.xml", ""));
  kge::AnimationPlayerClip animation(1, &log);
  animation.load("tests/data/content/Animations/Logo/Logo.xml");
  kge::VideoPlayerClip video(2, &log);
  video.load(videoFile);
  ASSERT_NE(video.getClip(), nullptr);
  image.start();
  animation.start();
  video.start();
  // The order matches the ids 0, 1 and 2 given above, so the index also serves as the expected
  // clip id and as the position in the log.
  std::vector<ScreenBase*> screens = {&image, &animation, &video};
  for (size_t i = 0; i < screens.size(); ++i) {
    screens[i]->update(10);
    // The press only marks the clip; the event follows in the next update(). Reporting from here
    // would let the listener rearrange the screens in the middle of input handling.
    screens[i]->onMouseDown(nullptr);
    EXPECT_EQ(log.events.size(), i) << "not inside the press";
    screens[i]->update(10);
    ASSERT_EQ(log.events.size(), i + 1);
    EXPECT_EQ(log.events[i], std::make_pair(int(i), int(kge::VideoClipListener::CLIP_SKIPPED)));
    screens[i]->update(10);
    EXPECT_EQ(log.events.size(), i + 1) << "once";
  }
  // The decoder is released as soon as the clip is over, so getClip() must be checked for null
  // after any update.
  EXPECT_EQ(video.getClip(), nullptr) << "the skipped video is destroyed";
  EXPECT_EQ(image.getAlpha(), 0) << "stopped at the start of its fade";
}

TEST_F(LogoClipsTest, anAnimationClipEndsWithItsAnimationAndCanBeReused) {
  EventLog log;
  kge::AnimationPlayerClip clip(1, &log);
  // The second round loads into the same object, as a sequence does for a repeated type, and must
  // take the same time as the first.
  for (int round = 0; round < 2; ++round) {
    clip.load("tests/data/content/Animations/Logo/Logo.xml");
    ASSERT_NE(clip.getPlayer()->getAnimation(kge::AnimationPlayerClip::kAnimationId), nullptr);
    clip.start();
    const int took = runUntilEvent(clip, log, 5000);
    ASSERT_EQ(log.events.size(), static_cast<size_t>(round + 1));
    EXPECT_EQ(log.events.back(), std::make_pair(1, int(kge::VideoClipListener::CLIP_ENDED)));
    EXPECT_GE(took, 1600);
    EXPECT_LE(took, 1700);
  }
}

TEST_F(LogoClipsTest, aVideoClipEndsWithItsVideoOrAtOnceWhenItCannotOpen) {
  EventLog log;
  kge::VideoPlayerClip clip(2, &log);
  clip.load(writeFile("logoVideo.xml", "<VideoPlayer path=\"tests/data/content/Videos/\" fileName=\"Quadrants.ogv\"/>"));
  ASSERT_NE(clip.getClip(), nullptr);
  // Counts simulated time only; the sleeps below do not add to it.
  int elapsed = 0;
  while (log.events.empty() && elapsed < 10000) {
    clip.update(10);
    clip.renderUnderWidgets(nullptr);
    // Let the decoder keep up with the frames the test hands out quickly.
    while (clip.getClip() && clip.getClip()->getNumReadyFrames() == 0 && !clip.getClip()->isDone())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    elapsed += 10;
  }
  ASSERT_EQ(log.events.size(), 1u);
  EXPECT_EQ(log.events[0], std::make_pair(2, int(kge::VideoClipListener::CLIP_ENDED)));
  EXPECT_GE(elapsed, 960);

  EXPECT_EQ(clip.getClip(), nullptr) << "the ended video is destroyed";

  // Reused with a video that is not there, or a file that names none: the sequence moves
  // on instead of staying black.
  const std::string broken[] = {
      writeFile("goneVideo.xml", "<VideoPlayer path=\"tests/data/content/Videos/\" fileName=\"Gone.ogv\"/>"),
      writeFile("noVideo.xml", "<VideoPlayer path=\"\"/>"), "tests/data/content/Config/Logos/NoSuchVideo.xml"};
  // All three kinds of failure must look like a clip that ended. The event waits for update(),
  // because an event from inside load() would reach the sequence while it is still setting this
  // clip up.
  for (const std::string& file : broken) {
    AssertCapture reports;
    const size_t before = log.events.size();
    clip.load(file);
    EXPECT_EQ(clip.getClip(), nullptr);
    EXPECT_EQ(log.events.size(), before) << "not inside the load";
    clip.update(10);
    ASSERT_EQ(log.events.size(), before + 1) << file;
    EXPECT_EQ(log.events.back(), std::make_pair(2, int(kge::VideoClipListener::CLIP_ENDED)));
    clip.update(10);
    EXPECT_EQ(log.events.size(), before + 1) << "once";
  }
}

// The first image reports its end from its own update(), and the sequence answers by loading and
// starting the same object again before that call returns. The clip must therefore not touch its
// old state after reporting.
TEST_F(LogoClipsTest, twoImagesInARowReuseTheClipInsideItsOwnEnd) {
  const std::string first = imageFile("rowA.xml", "<Duration fadeIn=\"0.05\" displayTime=\"0.05\"/>");
  const std::string second = imageFile("rowB.xml", "<Position x=\"9\" y=\"9\"/><Duration fadeIn=\"0.05\" displayTime=\"0.05\"/>");
  const std::string config = writeFile(
      "rowConfig.xml", "<Config version=\"1.1\"><LogoScreens><Screen type=\"IMAGE\" folder=\"\" filename=\"" +
                           first + "\"/><Screen type=\"IMAGE\" folder=\"\" filename=\"" + second +
                           "\"/></LogoScreens></Config>");
  ApplicationConfig::destroySingleton();
  ApplicationConfig::getSingleton()->loadFromFile(config);
  // Not deleted here: the sequence destroys itself when it hands over to the first screen.
  kge::LogoSequenceManager* sequence = new kge::LogoSequenceManager(100.0f);
  sequence->registerCreator("IMAGE", &kge::StaticImageClip::create);
  sequence->playNext();
  ScreenBase* clip = dynamic_cast<ScreenBase*>(app.topScreen());
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->getName(), "StaticImageClip");
  bool sawSecond = false;
  // Each entry takes about 150 ms, since the fade-out copies the fade-in of 50 ms. The cap of 100
  // frames, one second, ends the loop if the sequence gets stuck.
  for (int frame = 0; frame < 100 && app.firstScreenCalls == 0; ++frame) {
    app.frame(10);
    kge::StaticImageClip* top = dynamic_cast<kge::StaticImageClip*>(app.topScreen());
    if (!top) continue;
    // Only the second file sets a position, so x == 9 shows that its load reached the screen.
    if (top->getX() == 9) sawSecond = true;
    EXPECT_EQ(top, clip) << "one clip for both entries";
  }
  EXPECT_TRUE(sawSecond);
  EXPECT_EQ(app.firstScreenCalls, 1);
  EXPECT_TRUE(app.getScreens().empty());
}

TEST_F(LogoClipsTest, theSampleSequencePlaysEveryKindAndHandsOver) {
  ApplicationConfig::destroySingleton();
  ApplicationConfig::getSingleton()->loadFromFile("tests/data/content/Config/LogoSequenceConfig.xml");
  ASSERT_EQ(ApplicationConfig::getSingleton()->getLogoScreens().size(), 4u);
  kge::LogoSequenceManager* sequence = new kge::LogoSequenceManager(100.0f);
  sequence->registerCreator("IMAGE", &kge::StaticImageClip::create);
  sequence->registerCreator("ANIMATION", &kge::AnimationPlayerClip::create);
  sequence->registerCreator("VIDEO", &kge::VideoPlayerClip::create);
  AssertCapture reports;  // the sample's subtitle font is not registered here
  sequence->playNext();
  std::vector<std::string> shown;
  for (int frame = 0; frame < 2000 && app.firstScreenCalls == 0; ++frame) {
    ScreenBase* top = dynamic_cast<ScreenBase*>(app.topScreen());
    // The video clip's screen has an empty name, so the test supplies one. A frame without any
    // screen would add "none" to the list and break the comparison, which proves there are no gaps
    // between the logos.
    const std::string name = !top ? "none" : (top->getName().empty() ? "VideoPlayerClip" : top->getName());
    // Only changes are stored, so a clip that stays up for many frames gives one entry.
    if (shown.empty() || shown.back() != name) shown.push_back(name);
    // Press once during the video: it is skipped.
    if (name == "VideoPlayerClip" && frame % 50 == 0) top->onMouseDown(nullptr);
    // Drawing has to come before frame(), which may remove this screen and delete it, leaving top
    // dangling.
    if (top) top->render(GLTestWindow::beginFrame());
    app.frame(16);
  }
  const std::vector<std::string> expected = {"StaticImageClip", "AnimationPlayerClip", "VideoPlayerClip",
                                             "StaticImageClip"};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(app.firstScreenCalls, 1);
  EXPECT_TRUE(app.getScreens().empty());
}
