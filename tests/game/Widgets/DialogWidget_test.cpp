#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssertCapture.h"
#include "FakeGameApp.h"
#include "FixedWidthFont.h"
#include "InputEvents.h"
#include "RecordingGraphics.h"
#include "GLTestWindow.h"
#include "LabelManager.h"
#include "ResourceManager.h"
#include "System/ResourceHandles.h"
#include "Widgets/DialogWidget.h"
#include "Widgets/DialogWidgetListener.h"

namespace {

const char* const kMaster = "tests/data/game/widgets/dialog/Master.xml";

class RecordingDialogListener : public DialogWidgetListener {
 public:
  struct Finished {
    int dialogId;
    std::string endMessage;
  };
  void onDialogFinished(const int& dialogId, const std::string& endMessage) override {
    finished.push_back({dialogId, endMessage});
  }
  std::vector<Finished> finished;
};

class DialogWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GLTestWindow::open()) << "needs an X display (xvfb-run)";
    app_.getGameMessages()->load("tests/data/game/widgets/Labels.xml");
    g_FONT_CENT_SCHOOL_24 = &font_;
  }
  void TearDown() override { g_FONT_CENT_SCHOOL_24 = nullptr; }

  static void run(DialogWidget& dialog, int ms) {
    for (; ms > 0; ms -= 10) dialog.update(10, nullptr);
  }
  static void click(DialogWidget& dialog) {
    MouseEvent up = mouseUp(5, 5);
    dialog.onMouseUp(&up);
  }

  FakeGameApp app_;
  FixedWidthFont font_;
  ResourceManager resources_;
  RecordingDialogListener listener_;
};

}  // namespace

TEST_F(DialogWidgetTest, readsItsPicturesTextAndClosingMessage) {
  DialogWidget dialog(7, &listener_, kMaster, &resources_);
  EXPECT_EQ(dialog.getAtlasTexture(), resources_.getTexture("tests/data/game/widgets/dialog/Face.png"));
  EXPECT_EQ(dialog.getBarTexture(), resources_.getTexture("tests/data/game/widgets/dialog/Bar.png"));
  EXPECT_EQ(dialog.getAtlasX(), 80);
  EXPECT_EQ(dialog.getBarY(), 608);
  EXPECT_EQ(dialog.getMessage(), "Fair winds!");
  EXPECT_EQ(dialog.getEndMessage(), "The master waves.");
  EXPECT_EQ(dialog.getMessageRect().width, 400);

  // A second dialogue with the same pictures shares them.
  DialogWidget again(8, &listener_, kMaster, &resources_);
  EXPECT_EQ(again.getAtlasTexture(), dialog.getAtlasTexture());
  EXPECT_EQ(resources_.getTextureCount(), 2);
}

TEST_F(DialogWidgetTest, fadesInTakesOneClickAndFadesOutToNothing) {
  DialogWidget dialog(7, &listener_, kMaster, &resources_);
  EXPECT_EQ(dialog.getBounds().width, 0);
  dialog.start(DialogWidget::MODE_SHOW);
  EXPECT_TRUE(dialog.isBusy());
  EXPECT_EQ(dialog.getBounds().width, 1024);  // it takes every click on the screen
  EXPECT_EQ(dialog.getBounds().height, 768);

  run(dialog, 250);
  EXPECT_NEAR(dialog.getAlpha(), 127, 3);
  EXPECT_NEAR(dialog.getDimAlpha(), 65, 3);
  click(dialog);  // during the fade-in: nothing
  run(dialog, 250);
  EXPECT_EQ(dialog.getAlpha(), 255);
  EXPECT_EQ(dialog.getDimAlpha(), 130);
  run(dialog, 10);  // the group reports its end once its children are done
  EXPECT_FALSE(dialog.isBusy());
  EXPECT_TRUE(listener_.finished.empty());

  click(dialog);
  EXPECT_TRUE(dialog.isBusy());
  click(dialog);  // a second click while hiding changes nothing
  run(dialog, 250);
  EXPECT_NEAR(dialog.getAlpha(), 127, 3);
  run(dialog, 260);
  EXPECT_EQ(dialog.getAlpha(), 0);
  EXPECT_EQ(dialog.getDimAlpha(), 0);
  EXPECT_EQ(dialog.getBounds().width, 0);  // clicks reach the scene again
  ASSERT_EQ(listener_.finished.size(), 1u);
  EXPECT_EQ(listener_.finished[0].dialogId, 7);
  EXPECT_EQ(listener_.finished[0].endMessage, "The master waves.");

  click(dialog);
  run(dialog, 1000);
  EXPECT_EQ(listener_.finished.size(), 1u);
  EXPECT_EQ(dialog.getAlpha(), 0);
}

TEST_F(DialogWidgetTest, drawsTheDarkLayerThenPictureBarAndText) {
  DialogWidget dialog(1, &listener_, kMaster, &resources_);
  dialog.start(DialogWidget::MODE_SHOW);
  run(dialog, 510);
  RecordingGraphics canvas;
  dialog.render(&canvas, nullptr);
  ASSERT_EQ(canvas.fills.size(), 1u);
  EXPECT_EQ(canvas.fills[0].width, 1024);
  EXPECT_EQ(canvas.fills[0].color.a, 130);
  EXPECT_EQ(canvas.fills[0].color.r, 0);
  ASSERT_EQ(canvas.draws.size(), 2u);
  EXPECT_EQ(canvas.draws[0].texture, dialog.getAtlasTexture());
  EXPECT_EQ(canvas.draws[0].screenX, 80);
  EXPECT_EQ(canvas.draws[0].screenY, 200);
  EXPECT_EQ(canvas.draws[1].texture, dialog.getBarTexture());
  EXPECT_EQ(canvas.draws[1].color.a, 255);
  ASSERT_EQ(font_.drawn.size(), 1u);
  EXPECT_EQ(font_.drawn[0].text, "Fair winds!");
  EXPECT_EQ(font_.drawn[0].x, 480 + (400 - 110) / 2);  // centred, eleven 10-px glyphs
}

TEST_F(DialogWidgetTest, aFileWithOnlyAMessageDarkensAndShowsTheText) {
  DialogWidget dialog(3, &listener_, "tests/data/game/widgets/dialog/OnlyMessage.xml", &resources_);
  EXPECT_EQ(dialog.getAtlasTexture(), nullptr);
  EXPECT_EQ(dialog.getBarTexture(), nullptr);
  EXPECT_EQ(dialog.getEndMessage(), "");
  dialog.start(DialogWidget::MODE_SHOW);
  run(dialog, 510);
  RecordingGraphics canvas;
  dialog.render(&canvas, nullptr);
  EXPECT_EQ(canvas.fills.size(), 1u);
  EXPECT_TRUE(canvas.draws.empty());
  ASSERT_EQ(font_.drawn.size(), 1u);
  EXPECT_EQ(font_.drawn[0].color.a, 255);
}

TEST_F(DialogWidgetTest, badFilesAreReportedAndTheDarkLayerStillRunsItsCourse) {
  struct Case {
    const char* name;
    std::string file;
    std::string report;
  };
  const Case cases[] = {
      {"empty name", "", "empty config file name."},
      {"missing file", "tests/data/game/widgets/dialog/Missing.xml", "config file not loaded."},
      {"a folder", "tests/data/game/widgets/dialog/", "config file not loaded."},
      {"no root", "tests/data/game/widgets/dialog/NoRoot.xml", "xml node DialogWidget not defined."},
  };
  for (const Case& c : cases) {
    listener_.finished.clear();
    AssertCapture reports;
    DialogWidget dialog(9, &listener_, c.file, &resources_);
    EXPECT_EQ(reports.count(), 1) << c.name;
    EXPECT_TRUE(reports.contains(c.report)) << c.name;
    EXPECT_EQ(dialog.getMessage(), "") << c.name;
    dialog.start(DialogWidget::MODE_SHOW);
    run(dialog, 520);
    click(dialog);
    run(dialog, 520);
    ASSERT_EQ(listener_.finished.size(), 1u) << c.name;
    EXPECT_EQ(listener_.finished[0].dialogId, 9) << c.name;
  }
}
