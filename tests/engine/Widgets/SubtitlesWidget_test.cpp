#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssertCapture.h"
#include "EmptyScreen.h"
#include "FakeGameApp.h"
#include "FixedWidthFont.h"
#include "RecordingGraphics.h"
#include "LabelManager.h"
#include "Timer.h"
#include "Widgets/SubtitlesWidget.h"
#include "Widgets/WidgetManager.h"


namespace {

struct Change {
  uint64_t time;
  std::string text;
};

class SubtitlesTest : public ::testing::Test {
 protected:
  // Runs frames of `frame` ms on the fake clock until `until`, noting every change of the
  // shown text with the clock reading of the frame that made it.
  std::vector<Change> run(SubtitlesWidget& widget, uint64_t until, int frame) {
    std::vector<Change> changes;
    std::string shown = widget.getShownText();
    while (app_.now() < until) {
      app_.advanceClock(static_cast<uint64_t>(frame));
      widget.update(frame, nullptr);
      if (widget.getShownText() != shown) {
        shown = widget.getShownText();
        changes.push_back({app_.now(), shown});
      }
    }
    return changes;
  }

  FakeGameApp app_;
  FixedWidthFont font_{10, 20};
};

}  // namespace

TEST_F(SubtitlesTest, linesShowFromTheirStartForTheirDurationOnTheApplicationClock) {
  SubtitlesWidget widget("tests/data/controls/Subtitles.xml", Rect(0, 600, 1024, 100), Color(), &font_, 10);
  ASSERT_EQ(2u, widget.getLines().size());
  EXPECT_EQ("First line", widget.getLines()[0].text);
  const std::vector<Change> changes = run(widget, 7000, 10);
  ASSERT_EQ(4u, changes.size());
  // Each switch comes on the first frame at or after its time; every wait and every showing
  // starts one frame after the previous one ended, so switch k may drift by k frames.
  const uint64_t nominal[] = {1000, 3000, 4000, 5500};
  const char* texts[] = {"First line", "", "Second line", ""};
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_GE(changes[k].time, nominal[k]);
    EXPECT_LE(changes[k].time, nominal[k] + 10 * (k + 1));
    EXPECT_EQ(texts[k], changes[k].text);
  }
  EXPECT_EQ(1, widget.getCurrentLine());
  EXPECT_FALSE(widget.isShowing());
}

TEST_F(SubtitlesTest, pausedApplicationKeepsTheLineOnScreenAndResumesTheTiming) {
  SubtitlesWidget widget("tests/data/controls/Subtitles.xml", Rect(0, 0, 100, 20), Color(), &font_, 10);
  run(widget, 2000, 10);
  ASSERT_EQ("First line", widget.getShownText());
  app_.getTimer()->pause();
  run(widget, 12000, 10);
  EXPECT_EQ("First line", widget.getShownText());
  app_.getTimer()->resume();
  const std::vector<Change> changes = run(widget, 14000, 10);
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ("", changes[0].text);
  EXPECT_GE(changes[0].time, 13000u);  // 1000 ms of showing were left at the pause
  EXPECT_LE(changes[0].time, 13030u);
}

TEST_F(SubtitlesTest, overlappingLineStartsRightAfterThePreviousOne) {
  // The second line starts before the first ends: its negative wait ends on its first step.
  SubtitlesWidget widget("tests/data/controls/SubtitlesOverlap.xml", Rect(0, 0, 100, 20), Color(), &font_, 10);
  const std::vector<Change> changes = run(widget, 1000, 10);
  ASSERT_EQ(4u, changes.size());
  EXPECT_EQ("First line", changes[0].text);
  EXPECT_EQ("", changes[1].text);
  EXPECT_EQ("Second line", changes[2].text);
  EXPECT_LE(changes[2].time, changes[1].time + 20);
}

TEST_F(SubtitlesTest, wrongRootIsReportedAndNothingIsEverShown) {
  AssertCapture reports;
  SubtitlesWidget widget("tests/data/controls/NoRoot.xml", Rect(0, 0, 100, 20), Color(), &font_, 10);
  EXPECT_TRUE(reports.contains("ERROR: xml element \\\"SubTitles\\\" not defined."));
  EXPECT_TRUE(widget.getLines().empty());
  EXPECT_TRUE(run(widget, 2000, 10).empty());
}

TEST_F(SubtitlesTest, missingFileIsReported) {
  AssertCapture reports;
  SubtitlesWidget widget("tests/data/controls/NoSuchFile.xml", Rect(0, 0, 100, 20), Color(), &font_, 10);
  EXPECT_TRUE(reports.contains("ERROR: Game config file not loaded."));
  EXPECT_TRUE(run(widget, 500, 10).empty());
}

TEST_F(SubtitlesTest, shownLineIsDrawnCentredInTheOverlayPass) {
  EmptyScreen* screen = new EmptyScreen(&app_);
  auto* widget =
      new SubtitlesWidget("tests/data/controls/Subtitles.xml", Rect(0, 600, 1024, 100), Color(1, 2, 3, 4), &font_, 10);
  screen->addWidget(widget);
  RecordingGraphics canvas;
  screen->getWidgetManager()->render(&canvas, screen);
  EXPECT_TRUE(font_.drawn.empty());
  run(*widget, 1100, 10);
  screen->getWidgetManager()->render(&canvas, screen);
  ASSERT_EQ(1u, font_.drawn.size());
  EXPECT_EQ("First line", font_.drawn[0].text);
  EXPECT_EQ((1024 - 100) / 2, font_.drawn[0].x);
  EXPECT_EQ(600 + (100 - 20) / 2, font_.drawn[0].y);
  EXPECT_EQ(Color(1, 2, 3, 4), font_.drawn[0].color);
  delete screen;
}

TEST_F(SubtitlesTest, sampleSubtitlesHaveTwoTranslatedLines) {
  app_.getGameMessages()->load("tests/data/content/Config/Labels.xml");
  SubtitlesWidget widget("tests/data/content/Config/Subtitles/SampleSubtitles.xml", Rect(0, 0, 100, 20), Color(), &font_, 10);
  ASSERT_EQ(2u, widget.getLines().size());
  for (const SubtitlesWidget::Line& line : widget.getLines()) {
    EXPECT_FALSE(line.text.empty());
    EXPECT_EQ(std::string::npos, line.text.find("error::"));
  }
  EXPECT_EQ(4000, widget.getLines()[1].start);
  EXPECT_EQ(1500, widget.getLines()[1].duration);
}

// Start and tempo anywhere in the int range: the waits between lines stay within it, the
// lines still come one after the other.
TEST_F(SubtitlesTest, timeStampsAtTheEndsOfTheIntRangeKeepTheLinesInOrder) {
  SubtitlesWidget widget("tests/data/widgets/SubtitlesFarOut.xml", Rect(0, 0, 100, 20), Color(), &font_, 10);
  ASSERT_EQ(3u, widget.getLines().size());
  const std::vector<Change> changes = run(widget, 12000000000ull, 100000000);
  const LabelManager* labels = app_.getGameMessages();
  const std::string expected[] = {labels->getLabel("LINE_ONE"), "", labels->getLabel("LINE_TWO"), "",
                                  labels->getLabel("LINE_THREE"), ""};
  ASSERT_EQ(6u, changes.size());
  for (size_t k = 0; k < 6; ++k) EXPECT_EQ(expected[k], changes[k].text) << k;
  EXPECT_GE(changes[0].time, 2147483000ull);
  EXPECT_GE(changes[4].time, changes[3].time + INT32_MAX);
}
