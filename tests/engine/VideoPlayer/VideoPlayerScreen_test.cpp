/*
 * Drives a video screen with sample clips in an OpenGL window and checks what it loads, draws and
 * reports. A test names or writes an XML configuration, builds a screen from it and calls init(),
 * which reads the file and opens the clip; onUpdate() then moves the clip on, and
 * renderUnderWidgets() draws its frame for the pixel checks. Frames are decoded in the background,
 * so drawing tests wait for one between update and draw. Errors are seen through captured asserts
 * or stdout, the end of a video through a counter.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <chrono>
#include <string>
#include <thread>

#include "AngelFont.h"
#include "ApplicationConfig.h"
#include "AssertCapture.h"
#include "FadeInTransition.h"
#include "FadeOutTransition.h"
#include "GLGraphics.h"
#include "GLTestWindow.h"
#include "TestFiles.h"
#include "FakeGameApp.h"
#include "ResourceManager.h"
#include "Shader/glShader.h"
#include "Theora/TheoraVideoClip.h"
#include "TransitionListener.h"
#include "VideoPlayer/VideoPlayerScreen.h"
#include "Widgets/SubtitlesWidget.h"

namespace {

// Counts the screen's calls to its two overridable methods and gives the tests a view of its
// shader. presetWidth plays the part of a subclass's own default and must be set before init(),
// because readExtraConfig() is called from there.
class CountingPlayer : public VideoPlayerScreen {
 public:
  explicit CountingPlayer(const std::string& file) : VideoPlayerScreen(file) {}
  void onVideoFinished() override { ++finished; }
  // A width set here acts only as a default: a preset of 640 with renderWidth 500 in the file ends
  // as 500.
  void readExtraConfig(TiXmlElement* root) override {
    (void)root;
    ++extraReads;
    if (presetWidth > 0) renderWidth_ = presetWidth;  // the file's renderWidth still wins
  }
  // Gives 0 without a shader, a name that GL never hands out for a program.
  unsigned int shaderProgram() const { return shader_ ? shader_->getProgram() : 0u; }
  float presetWidth = 0;
  int finished = 0;
  int extraReads = 0;
};

// Starting a transition takes a listener; this one ignores the end because the test asks
// isRunning() instead.
class NullListener : public TransitionListener {
 public:
  void onTransitionFinished(int id) override { (void)id; }
};

std::string writeConfig(const std::string& name, const std::string& xml) { return TestFiles::write(name, xml); }

class VideoPlayerScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GLTestWindow::open(1024, 768));
    // The configuration is shared by the whole process, so it is destroyed and read again to keep
    // one test's settings out of the next.
    ApplicationConfig::destroySingleton();
    ApplicationConfig::getSingleton()->loadFromFile("tests/data/content/Config/ApplicationConfig.xml");
  }

  // Advances the screen until the decoder has frames waiting, then draws.
  static void updateAndDraw(VideoPlayerScreen& screen, int dt) {
    screen.onUpdate(dt);
    // Without the wait the draw could come before the decoder has delivered a frame, and the pixel
    // checks would depend on timing.
    waitForFrames(screen);
    screen.renderUnderWidgets(GLTestWindow::beginFrame());
  }

  // Returns at once without a clip, and also when the clip is done, since no frame would follow.
  // After 10 s it gives up silently, so a stuck decoder fails the caller's checks rather than
  // hanging the run.
  static void waitForFrames(VideoPlayerScreen& screen) {
    TheoraVideoClip* clip = screen.getClip();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (clip && clip->getNumReadyFrames() == 0 && !clip->isDone() &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  FakeGameApp app_;
};

}  // namespace

TEST_F(VideoPlayerScreenTest, quadSizeAndPositionFollowTheFile) {
  struct Case {
    const char* attributes;
    const char* children;
    float preset;  // render width set by readExtraConfig; 0: none
    float width, height;
    int x, y;
  };
  // Without a Position the quad is centred on the 1024 x 768 screen: 800 x 600 lands at (1024 -
  // 800) / 2 = 112 and (768 - 600) / 2 = 84. With a Position, an attribute left out counts as 0
  // and is not centred, so y 7 alone puts a quad 640 wide at x 0, not 192.
  const Case cases[] = {
      {"", "", 0, 1024, 768, 0, 0},
      {"renderWidth=\"800\" renderHeight=\"600\"", "", 0, 800, 600, 112, 84},
      {"renderWidth=\"800.5\" renderHeight=\"600\"", "<Position x=\"10\" y=\"20\"/>", 0, 800.5f, 600,
       10, 20},
      {"renderHeight=\"600\"", "<Position y=\"7\"/>", 640, 640, 600, 0, 7},
      {"renderWidth=\"500\"", "", 640, 500, 768, 262, 0},
  };
  int index = 0;
  for (const Case& c : cases) {
    const std::string file = writeConfig(
        "geometry" + std::to_string(index++) + ".xml",
        std::string("<VideoPlayer path=\"tests/data/content/Videos/\" fileName=\"ColoursSilent.ogv\" ") +
            c.attributes + ">" + c.children + "</VideoPlayer>");
    CountingPlayer screen(file);
    screen.presetWidth = c.preset;
    screen.init();
    EXPECT_EQ(screen.extraReads, 1);
    ASSERT_NE(screen.getClip(), nullptr);
    EXPECT_FLOAT_EQ(screen.getRenderWidth(), c.width) << file;
    EXPECT_FLOAT_EQ(screen.getRenderHeight(), c.height) << file;
    EXPECT_EQ(screen.getX(), c.x) << file;
    EXPECT_EQ(screen.getY(), c.y) << file;
    // The texture follows the clip's frame and not the quad, so its size is the same in every row,
    // with each side a power of two.
    EXPECT_EQ(screen.getTextureWidth(), 256);
    EXPECT_EQ(screen.getTextureHeight(), 128);
    EXPECT_NE(screen.getTextureName(), 0u);
  }
}

// The result is the smallest power of two that is not below the input: 162 goes up to 256 while
// 1024 stays. An input of 0 gives 1, so a texture side never becomes 0.
TEST(VideoTexture, powersOfTwoHoldTheFrame) {
  const int cases[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {160, 256}, {162, 256}, {360, 512},
                          {640, 1024}, {1024, 1024}};
  for (const auto& c : cases) EXPECT_EQ(nextPowerOfTwo(c[0]), c[1]) << c[0];
}

TEST_F(VideoPlayerScreenTest, badFilesAreReportedAndLeaveNoClip) {
  struct Case {
    std::string file;
    const char* report;
  };
  const Case cases[] = {
      {"", "Video player config xml parameter is empty."},
      {"tests/data/content/Config/NoSuchPlayer.xml", "Video player configuration xml error."},
      {writeConfig("wrongRoot.xml", "<Player fileName=\"x.ogv\"/>"),
       "Error reading main node in xml config file."},
      {writeConfig("noName.xml", "<VideoPlayer path=\"\"/>"), "Video file name empty"},
  };
  for (const Case& c : cases) {
    AssertCapture reports;
    CountingPlayer screen(c.file);
    screen.init();
    // One fault gives one report. The source path is checked below as well, so an assert raised in
    // some other class does not pass for the screen's own.
    EXPECT_EQ(reports.count(), 1) << c.file;
    EXPECT_TRUE(reports.contains(c.report)) << c.file;
    EXPECT_NE(reports.reports()[0].file.find("VideoPlayer/VideoPlayerScreen"), std::string::npos);
    EXPECT_EQ(screen.getClip(), nullptr);
    for (int i = 0; i < 3; ++i) screen.onUpdate(16);
    EXPECT_EQ(screen.finished, 0) << "a broken configuration never reports an end";
  }
}

// The configuration is good here and only the video is missing, so whoever waits for the end must
// still hear of it. onVideoFinished() comes from the first update, not from inside init(), and
// only once. The failure is printed with the full path and raises no assert, unlike a bad
// configuration.
TEST_F(VideoPlayerScreenTest, aVideoThatCannotBeOpenedEndsOnTheNextUpdate) {
  const std::string file =
      writeConfig("missingVideo.xml", "<VideoPlayer path=\"tests/data/content/Videos/\" fileName=\"Gone.ogv\"/>");
  CountingPlayer screen(file);
  AssertCapture reports;
  testing::internal::CaptureStdout();
  screen.init();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("ERROR"), std::string::npos) << out;
  EXPECT_NE(out.find("tests/data/content/Videos/Gone.ogv"), std::string::npos) << out;
  EXPECT_EQ(screen.getClip(), nullptr);
  EXPECT_EQ(screen.finished, 0);
  screen.onUpdate(16);
  EXPECT_EQ(screen.finished, 1);
  screen.onUpdate(16);
  EXPECT_EQ(screen.finished, 1);
  screen.renderUnderWidgets(GLTestWindow::beginFrame());  // draws nothing, no crash
  EXPECT_EQ(reports.count(), 0);
}

TEST_F(VideoPlayerScreenTest, theEndIsReportedExactlyOnce) {
  const std::string file =
      writeConfig("short.xml", "<VideoPlayer path=\"tests/data/content/Videos/\" fileName=\"Quadrants.ogv\"/>");
  CountingPlayer screen(file);
  screen.init();
  int updates = 0;
  // 500 updates of 16 ms are 8 s of video time, a limit that ends the loop if the end is never
  // reported.
  for (; screen.finished == 0 && updates < 500; ++updates) updateAndDraw(screen, 16);
  EXPECT_EQ(screen.finished, 1);
  // 960 ms are 60 updates; an earlier report would cut off the last frame.
  EXPECT_GE(updates * 16, 960) << "not before the last frame's time";
  // A finished clip stays in the screen, so further updates see isDone() again and must not report
  // it again.
  for (int i = 0; i < 10; ++i) updateAndDraw(screen, 16);
  EXPECT_EQ(screen.finished, 1);
  EXPECT_TRUE(screen.getClip()->isDone());
}

TEST_F(VideoPlayerScreenTest, framesOfAnOddWidthAreDrawnUnsheared) {
  // 162 pixels of 3 bytes: rows are not 4-byte aligned.
  for (const char* shader : {"", "tests/data/content/Shaders/VideoYCbCr.frag"}) {
    // Drawn from the corner at 162 x 120, so the probes below can be given in video pixels.
    const std::string file = writeConfig(
        "quadrants.xml", std::string("<VideoPlayer path=\"tests/data/content/Videos/\" fileName=\"Quadrants.ogv\" "
                                     "shaderFileName=\"") +
                             shader + "\" renderWidth=\"162\" renderHeight=\"120\"><Position x=\"0\" "
                                      "y=\"0\"/></VideoPlayer>");
    CountingPlayer screen(file);
    screen.init();
    EXPECT_EQ(screen.isUsingShader(), *shader != '\0');
    // Without a shader the decoder delivers RGB itself; with one it delivers YCbCr and the program
    // does the conversion. Both ways must give the same picture.
    EXPECT_EQ(screen.getClip()->getOutputMode(), *shader ? THEORA_OUTPUT_YCBCR : THEORA_OUTPUT_RGB);
    updateAndDraw(screen, 16);
    struct Probe {
      int x, y, r, g, b;
    };
    // Four probes lie 3 pixels from the edges and two close to the centre at (81, 60). An RGB row
    // has 486 bytes, and GL's default 4-byte alignment would read it as 488, so the picture would
    // slip by 2 bytes a row and colours would land in the wrong quadrant.
    const Probe probes[] = {{3, 3, 255, 0, 0},   {158, 3, 0, 255, 0},       {3, 116, 0, 0, 255},
                            {158, 116, 255, 255, 255}, {79, 58, 255, 0, 0}, {84, 62, 255, 255, 255}};
    for (const Probe& p : probes) {
      const Color pixel = GLTestWindow::readPixel(p.x, p.y);
      // Lossy compression and colour conversion do not give back exact values, hence the tolerance
      // of 24.
      EXPECT_NEAR(pixel.r, p.r, 24) << shader << " at " << p.x << "," << p.y;
      EXPECT_NEAR(pixel.g, p.g, 24) << shader << " at " << p.x << "," << p.y;
      EXPECT_NEAR(pixel.b, p.b, 24) << shader << " at " << p.x << "," << p.y;
    }
  }
}

TEST_F(VideoPlayerScreenTest, aShaderThatDoesNotLoadFallsBackToRgb) {
  const std::string file = writeConfig(
      "brokenShader.xml",
      "<VideoPlayer path=\"tests/data/content/Videos/\" fileName=\"ColoursSilent.ogv\" "
      "shaderFileName=\"tests/data/video/Broken.frag\" renderWidth=\"160\" renderHeight=\"120\">"
      "<Position x=\"0\" y=\"0\"/></VideoPlayer>");
  CountingPlayer screen(file);
  screen.init();
  EXPECT_FALSE(screen.isUsingShader());
  // The output mode has to fall back together with the shader: YCbCr frames drawn without the
  // program would show wrong colours, which the red pixel below rules out.
  EXPECT_EQ(screen.getClip()->getOutputMode(), THEORA_OUTPUT_RGB);
  updateAndDraw(screen, 16);
  const Color pixel = GLTestWindow::readPixel(80, 60);
  EXPECT_GT(pixel.r, 230);
  EXPECT_LT(pixel.g, 25);
  EXPECT_LT(pixel.b, 25);
}

TEST_F(VideoPlayerScreenTest, transitionsReplaceOnlyWhatTheFileNames) {
  const std::string leaveOnly = writeConfig(
      "leaveOnly.xml",
      "<VideoPlayer fileName=\"tests/data/content/Videos/ColoursSilent.ogv\"><Transitions>"
      "<Leave duration=\"200\" color=\"Color(255,255,255,255)\"/></Transitions></VideoPlayer>");
  CountingPlayer screen(leaveOnly);
  // Taken before init() so that the same object can be recognised afterwards; the file names only
  // a Leave transition.
  Transition* enterBefore = screen.getEnterTransition();
  screen.init();
  EXPECT_EQ(screen.getEnterTransition(), enterBefore);
  FadeOutTransition* leave = dynamic_cast<FadeOutTransition*>(screen.getLeaveTransition());
  ASSERT_NE(leave, nullptr);

  const std::string enterOnly = writeConfig(
      "enterOnly.xml",
      "<VideoPlayer fileName=\"tests/data/content/Videos/ColoursSilent.ogv\"><Transitions><Enter/>"
      "</Transitions></VideoPlayer>");
  // A second file is loaded into the same screen. It names only Enter, so the leave transition
  // made from the first file has to survive as the same object.
  screen.loadConfig(enterOnly);
  EXPECT_EQ(screen.getLeaveTransition(), leave) << "kept";
  Transition* enter = screen.getEnterTransition();
  ASSERT_NE(dynamic_cast<FadeInTransition*>(enter), nullptr);
  EXPECT_EQ(dynamic_cast<FadeOutTransition*>(enter), nullptr);
  NullListener listener;
  enter->start(&listener, 1);
  EXPECT_EQ(dynamic_cast<FadeInTransition*>(enter)->getAlpha(), 255) << "from opaque black";
  // 299 + 1 reaches the default of 300 ms. The last 1 ms allows for a transition that ends only
  // once its time is passed.
  enter->update(299);
  EXPECT_TRUE(enter->isRunning());
  enter->update(1);
  enter->update(1);
  EXPECT_FALSE(enter->isRunning()) << "300 ms by default";
}

TEST_F(VideoPlayerScreenTest, subtitlesNeedAFileAndARegisteredFont) {
  app_.getResourceManager()->addFont("SubtitleFont", new AngelFont("tests/data/content/Fonts/SmallSans.fnt"));
  const std::string base =
      "<VideoPlayer path=\"tests/data/content/Videos/\" fileName=\"ColoursSilent.ogv\">"
      "<Subtitle fileName=\"%FILE%\" displayArea=\"Rect(0,600,1024,100)\" "
      "textColor=\"Color(255,255,0,255)\" fontName=\"%FONT%\" layer=\"7\"/></VideoPlayer>";
  // Puts the names into the template; 6 is the length of each placeholder.
  auto make = [&](const std::string& name, const std::string& subFile, const std::string& font) {
    std::string xml = base;
    xml.replace(xml.find("%FILE%"), 6, subFile);
    xml.replace(xml.find("%FONT%"), 6, font);
    return writeConfig(name, xml);
  };
  struct Case {
    std::string file;
    const char* report;  // null: subtitles shown
  };
  const Case cases[] = {
      {make("subOk.xml", "ColoursSubtitles.xml", "SubtitleFont"), nullptr},
      {make("subNoFile.xml", "", "SubtitleFont"), "Error reading Subtitle node."},
      {make("subNoFont.xml", "ColoursSubtitles.xml", "NotRegistered"), "Error finding font."},
      {make("subEmptyFont.xml", "ColoursSubtitles.xml", ""), "Error finding font."},
  };
  for (const Case& c : cases) {
    AssertCapture reports;
    CountingPlayer screen(c.file);
    screen.init();
    // A fault in the subtitles costs only the subtitles, so the clip must be there in all four
    // cases.
    ASSERT_NE(screen.getClip(), nullptr) << "the video plays either way";
    if (c.report) {
      EXPECT_EQ(reports.count(), 1);
      EXPECT_TRUE(reports.contains(c.report)) << c.file;
      EXPECT_EQ(screen.getSubtitles(), nullptr);
    } else {
      EXPECT_EQ(reports.count(), 0);
      ASSERT_NE(screen.getSubtitles(), nullptr);
      EXPECT_EQ(screen.getSubtitles()->getLines().size(), 2u);
      // The layer attribute arrives as the z of the widget's bounds.
      EXPECT_EQ(screen.getSubtitles()->getBounds().z, 7);
      EXPECT_EQ(screen.getWidgets().size(), 1u);
      // Loaded again (a reused player): the old subtitles go before new ones come.
      SubtitlesWidget* first = screen.getSubtitles();
      screen.loadConfig(c.file);
      EXPECT_NE(screen.getSubtitles(), first);
      screen.update(16);  // removed widgets go here
      EXPECT_EQ(screen.getWidgets().size(), 1u);
    }
  }
}

TEST_F(VideoPlayerScreenTest, aDisplayModeChangeMakesTheTextureAgain) {
  const std::string file = writeConfig(
      "modeChange.xml",
      "<VideoPlayer path=\"tests/data/content/Videos/\" fileName=\"ColoursSilent.ogv\" renderWidth=\"160\" "
      "renderHeight=\"120\"><Position x=\"0\" y=\"0\"/></VideoPlayer>");
  CountingPlayer screen(file);
  screen.init();
  updateAndDraw(screen, 16);
  screen.releaseGLResources();
  // glIsTexture() is also false for the name 0, so this holds whether the screen keeps the old
  // name or clears it.
  EXPECT_EQ(glIsTexture(screen.getTextureName()), GL_FALSE);
  screen.reloadGLResources();
  EXPECT_NE(screen.getTextureName(), 0u);
  EXPECT_EQ(screen.getTextureWidth(), 256);
  // The new texture has no picture until a frame is uploaded, so the clip is moved on and drawn
  // again before the pixel is read.
  updateAndDraw(screen, 40);
  const Color pixel = GLTestWindow::readPixel(80, 60);
  EXPECT_GT(pixel.r, 230) << "the next frame shows again";
  EXPECT_LT(pixel.g, 25);
}

TEST_F(VideoPlayerScreenTest, theSampleLogoVideosLoadCleanly) {
  // The subtitled file needs this font registered first; a missing font would be reported and
  // break the count of 0 below.
  app_.getResourceManager()->addFont("SmallSans", new AngelFont("tests/data/content/Fonts/SmallSans.fnt"));
  struct Case {
    const char* file;
    bool subtitles, shader;
  };
  const Case cases[] = {{"tests/data/content/Config/Logos/LogoVideo.xml", true, false},
                        {"tests/data/content/Config/Logos/LogoVideoShader.xml", false, true}};
  for (const Case& c : cases) {
    AssertCapture reports;
    CountingPlayer screen(c.file);
    screen.init();
    EXPECT_EQ(reports.count(), 0) << c.file;
    ASSERT_NE(screen.getClip(), nullptr) << c.file;
    EXPECT_EQ(screen.getSubtitles() != nullptr, c.subtitles) << c.file;
    EXPECT_EQ(screen.isUsingShader(), c.shader) << c.file;
    // 192 and 144 are the margins of a 640 x 480 quad centred on 1024 x 768.
    EXPECT_EQ(screen.getX(), 192);
    EXPECT_EQ(screen.getY(), 144);
    EXPECT_NE(dynamic_cast<FadeInTransition*>(screen.getEnterTransition()), nullptr);
  }
}

TEST_F(VideoPlayerScreenTest, aDisplayModeChangeMakesTheShaderAgainWithoutKeepingTheOld) {
  const std::string file = writeConfig(
      "modeChangeShader.xml",
      "<VideoPlayer path=\"tests/data/content/Videos/\" fileName=\"ColoursSilent.ogv\" "
      "shaderFileName=\"tests/data/content/Shaders/VideoYCbCr.frag\" renderWidth=\"160\" renderHeight=\"120\">"
      "<Position x=\"0\" y=\"0\"/></VideoPlayer>");
  CountingPlayer screen(file);
  screen.init();
  // Has to hold before the program name is read: without a shader it would be 0, and since
  // glIsProgram(0) is false, the release check below would prove nothing.
  ASSERT_TRUE(screen.isUsingShader());
  const unsigned int before = screen.shaderProgram();
  updateAndDraw(screen, 16);
  screen.releaseGLResources();
  // A program still alive here would be left behind at each mode change, as the reload makes
  // another one.
  EXPECT_EQ(glIsProgram(before), GL_FALSE) << "released with the context";
  screen.reloadGLResources();
  // Falling back to RGB would also give a red pixel, so the shader itself is checked before the
  // drawing.
  ASSERT_TRUE(screen.isUsingShader());
  EXPECT_EQ(glIsProgram(screen.shaderProgram()), GL_TRUE);
  updateAndDraw(screen, 40);
  const Color pixel = GLTestWindow::readPixel(80, 60);
  EXPECT_GT(pixel.r, 230) << "converted by the program again";
  EXPECT_LT(pixel.g, 25);
  EXPECT_LT(pixel.b, 25);

  // Loaded again (a reused player): the earlier program is not kept beside the new one.
  const unsigned int reloaded = screen.shaderProgram();
  screen.loadConfig(file);
  ASSERT_TRUE(screen.isUsingShader());
  // (GL may hand the freed name out again for the new program.)
  EXPECT_TRUE(glIsProgram(reloaded) == GL_FALSE || reloaded == screen.shaderProgram());
  EXPECT_EQ(glIsProgram(screen.shaderProgram()), GL_TRUE);
}
