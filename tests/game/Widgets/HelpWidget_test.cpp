/*
 * Exercises the help panel, which picks an entry from an XML file by the flags in the player's
 * profile, zooms open and closes on a click beside it. A test names the file with initHelpFromXml,
 * sets flags, chooses an entry with loadCurrentHelpFromXml and then shows and fades the panel;
 * time passes through update calls. The chosen entry's key is remembered in the profile, so
 * repeated choices with true as the second argument move on through that entry's texts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssertCapture.h"
#include "FakeGameApp.h"
#include "FixedWidthFont.h"
#include "InputEvents.h"
#include "RecordingGraphics.h"
#include "CurrentPlayer.h"
#include "DataContainer.h"
#include "GLTestWindow.h"
#include "LabelManager.h"
#include "ResourceManager.h"
#include "System/ResourceHandles.h"
#include "Texture.h"
#include "Widgets/HelpWidget.h"

namespace {

const char* const kHelp = "tests/data/game/widgets/help/Help.xml";
const char* const kLabels = "tests/data/game/widgets/Labels.xml";

// A 1024 x 768 screen, a fresh current player and the 200 x 100 panel of the fixture,
// which lies centred at (412, 334).
class HelpWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // When this fails, SetUp is left and the test body is skipped, but TearDown still runs; it
    // copes because resetting an empty widget_ does nothing.
    ASSERT_TRUE(GLTestWindow::open()) << "needs an X display (xvfb-run)";
    app_.getGameMessages()->load(kLabels);
    g_FONT_CENT_SCHOOL_24 = &font_;
    ASSERT_NE(player_.profile(), nullptr);
    widget_.reset(new HelpWidget());
  }
  void TearDown() override {
    // The widget goes before the font handle is cleared, the reverse of SetUp, so it doesn't
    // outlive the font it was made with.
    widget_.reset();
    g_FONT_CENT_SCHOOL_24 = nullptr;
  }

  // Flags live in the profile's data container, so a flag set here stays until it is overwritten,
  // also across several lookups in one test.
  void setFlag(const std::string& key, bool value) { player_.profile()->getDataContainer()->setBool(key, value); }
  void run(int ms) {
    // Steps are 10 ms and the last one is always full: run(25) would advance 30 ms.
    for (; ms > 0; ms -= 10) widget_->update(10, nullptr);
  }
  void release(int x, int y) {
    MouseEvent event = mouseUp(x, y);
    widget_->onMouseUp(&event);
  }
  // The world location's way to show the charged help.
  void openCharged() {
    // The lookup's result decides whether the panel is shown. Without a matching entry it stays
    // hidden and no fade is started.
    widget_->setShown(widget_->loadCurrentHelpFromXml(&resources_, true));
    if (widget_->isShown()) widget_->fade(HelpWidget::MODE_OPEN);
  }

  FakeGameApp app_;
  CurrentPlayer player_;
  FixedWidthFont font_;
  ResourceManager resources_;
  std::unique_ptr<HelpWidget> widget_;  // made once the font is in place
};

}  // namespace

TEST_F(HelpWidgetTest, theFirstEntryWhoseFlagMatchesIsChosen) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, bool>> flags;
    std::string text;
  };
  // The C entry holds while FLAG_C is false. That is why the last row sets FLAG_C to true:
  // otherwise the C entry would match and hide that FLAG_NEVER was passed over.
  const Case cases[] = {
      {"a flag absent from the variables counts as false", {}, "C one"},
      {"the first of two entries that hold wins", {{"FLAG_A", true}, {"FLAG_B", true}}, "A one"},
      {"\"1\" reads as true", {{"FLAG_B", true}}, "B one"},
      {"a type other than BOOL never holds", {{"FLAG_NEVER", true}, {"FLAG_C", true}}, ""},
  };
  widget_->initHelpFromXml(kHelp, &resources_);
  for (const Case& c : cases) {
    // The rows share one profile, so all flags are cleared first. Left alone, FLAG_A from the
    // second row would win again in the third.
    for (const char* key : {"FLAG_A", "FLAG_B", "FLAG_C", "FLAG_NEVER"}) setFlag(key, false);
    for (const auto& flag : c.flags) setFlag(flag.first, flag.second);
    EXPECT_EQ(widget_->getCurrentHelpText(&resources_), c.text) << c.name;
  }
}

TEST_F(HelpWidgetTest, anEntryBringsItsTextRectangleAndIcon) {
  widget_->initHelpFromXml(kHelp, &resources_);
  ASSERT_NE(widget_->getBackground(), nullptr);
  // Just the background is registered at this point. The icon joins when its entry is chosen,
  // which makes the count 2, and it must still be 2 after the second choice.
  EXPECT_EQ(resources_.getTextureCount(), 1);
  setFlag("FLAG_A", true);
  ASSERT_TRUE(widget_->loadCurrentHelpFromXml(&resources_, false));
  EXPECT_EQ(widget_->getMessage(), "A one");
  EXPECT_EQ(widget_->getMessageRect().x, 10);
  EXPECT_EQ(widget_->getMessageRect().height, 50);
  ASSERT_NE(widget_->getIcon(), nullptr);
  EXPECT_EQ(widget_->getIcon(), resources_.getTexture("tests/data/game/widgets/help/Icon.png"));
  EXPECT_EQ(widget_->getIconX(), 5);
  EXPECT_EQ(widget_->getIconY(), 6);

  // Nothing holds any more: the earlier choice stays.
  setFlag("FLAG_A", false);
  setFlag("FLAG_C", true);
  EXPECT_FALSE(widget_->loadCurrentHelpFromXml(&resources_, false));
  EXPECT_EQ(widget_->getMessage(), "A one");
  // Choosing again reuses the registered icon.
  setFlag("FLAG_A", true);
  widget_->loadCurrentHelpFromXml(&resources_, false);
  EXPECT_EQ(resources_.getTextureCount(), 2);
}

TEST_F(HelpWidgetTest, askingAgainForTheSameEntryRotatesItsTexts) {
  widget_->initHelpFromXml(kHelp, &resources_);
  setFlag("FLAG_A", true);
  std::vector<std::string> shown;
  // One call more than there are texts: the fourth shows that the rotation stops at the last text
  // and doesn't wrap round to the first.
  for (int i = 0; i < 4; ++i) {
    widget_->loadCurrentHelpFromXml(&resources_, true);
    shown.push_back(widget_->getMessage());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"A one", "A two", "A three", "A three"}));
  EXPECT_EQ(player_.profile()->getLastHelpKey(), "FLAG_A");

  // The idle hint's lookup neither shows a later text nor moves the rotation on.
  EXPECT_EQ(widget_->getCurrentHelpText(&resources_), "A one");
  widget_->loadCurrentHelpFromXml(&resources_, true);
  EXPECT_EQ(widget_->getMessage(), "A three");

  // Another entry in between starts the first one over.
  setFlag("FLAG_A", false);
  setFlag("FLAG_B", true);
  widget_->loadCurrentHelpFromXml(&resources_, true);
  EXPECT_EQ(widget_->getMessage(), "B one");
  setFlag("FLAG_A", true);
  widget_->loadCurrentHelpFromXml(&resources_, true);
  EXPECT_EQ(widget_->getMessage(), "A one");
  widget_->loadCurrentHelpFromXml(&resources_, true);
  EXPECT_EQ(widget_->getMessage(), "A two");
}

TEST_F(HelpWidgetTest, opensOverThreeHundredMillisecondsAndClosesOnAClickOutside) {
  widget_->initHelpFromXml(kHelp, &resources_);
  // Before it opens the panel has no size, so it takes no clicks from the scene.
  EXPECT_EQ(widget_->getBounds().width, 0);
  openCharged();
  ASSERT_TRUE(widget_->isShown());
  EXPECT_TRUE(widget_->isFading());
  EXPECT_EQ(widget_->getBounds().width, 1024);  // every click now lands on the panel
  EXPECT_EQ(widget_->getBounds().height, 768);
  release(10, 10);  // ignored while zooming
  run(150);
  // 150 of 300 ms is half of the zoom, so the scale should be near 0.5; the tolerance is one and a
  // half steps of 10 ms.
  EXPECT_NEAR(widget_->getScale(), 0.5f, 0.05f);
  run(150);
  EXPECT_FALSE(widget_->isFading());
  EXPECT_FLOAT_EQ(widget_->getScale(), 1.0f);

  const Rect panel = widget_->getPanelRect();
  EXPECT_EQ(panel.x, 412);
  EXPECT_EQ(panel.y, 334);
  release(panel.x + 1, panel.y + 1);  // inside: nothing
  EXPECT_FALSE(widget_->isFading());
  EXPECT_EQ(widget_->getBounds().width, 1024);

  // One pixel left of the panel, at x 411, already counts as outside. The bounds cover the whole
  // screen while it is open, so the widget gets this click and compares it with the panel's
  // rectangle.
  release(panel.x - 1, panel.y);
  EXPECT_TRUE(widget_->isFading());
  EXPECT_EQ(widget_->getBounds().width, 0);  // the scene takes clicks while it shrinks
  EXPECT_TRUE(widget_->isShown());
  // The panel stays shown until the shrinking is over; hiding it at the click would cut the
  // animation off.
  run(300);
  EXPECT_FALSE(widget_->isShown());
  EXPECT_FALSE(widget_->isFading());
  EXPECT_FLOAT_EQ(widget_->getScale(), 0.0f);

  // The next request opens it again.
  openCharged();
  run(300);
  EXPECT_FLOAT_EQ(widget_->getScale(), 1.0f);
}

TEST_F(HelpWidgetTest, drawsThePanelCentredWithIconAndTextInPlace) {
  widget_->initHelpFromXml(kHelp, &resources_);
  setFlag("FLAG_A", true);
  openCharged();
  run(300);
  RecordingGraphics canvas;
  widget_->render(&canvas, nullptr);
  const auto background = canvas.drawsOf(widget_->getBackground());
  ASSERT_EQ(background.size(), 1u);
  EXPECT_EQ(background[0].screenX, 412);
  EXPECT_EQ(background[0].screenY, 334);
  const auto icon = canvas.drawsOf(widget_->getIcon());
  ASSERT_EQ(icon.size(), 1u);
  // The entry's icon position (5, 6) counts from the panel's corner: 412 + 5 = 417 and 334 + 6 =
  // 340.
  EXPECT_EQ(icon[0].screenX, 417);
  EXPECT_EQ(icon[0].screenY, 340);
  ASSERT_EQ(font_.drawn.size(), 1u);
  EXPECT_EQ(font_.drawn[0].text, "A one");
  // Centred in (422, 354, 100, 50): five 10-px glyphs, one 20-px line.
  EXPECT_EQ(font_.drawn[0].x, 422 + (100 - 50) / 2);
  EXPECT_EQ(font_.drawn[0].y, 354 + (50 - 20) / 2);

  // Half-way through the close the panel is drawn scaled about its centre.
  release(0, 0);
  run(150);
  canvas.reset();
  widget_->render(&canvas, nullptr);
  const auto shrinking = canvas.drawsOf(widget_->getBackground());
  ASSERT_EQ(shrinking.size(), 1u);
  // k is the share of the size that is lost. Half of it goes from each side of the 200 x 100
  // panel, so at scale 0.5 the corner moves in by 50 and 25, to (462, 359).
  const float k = 1.0f - widget_->getScale();
  EXPECT_NEAR(shrinking[0].screenX, 412 + k * 100, 1.0);
  EXPECT_NEAR(shrinking[0].screenY, 334 + k * 50, 1.0);

  run(150);
  canvas.reset();
  widget_->render(&canvas, nullptr);
  EXPECT_TRUE(canvas.draws.empty());
}

TEST_F(HelpWidgetTest, badFilesAreReportedAndNeverLeaveAPanelThatCannotBeClosed) {
  struct Case {
    const char* name;
    std::string file;
    std::string report;
    bool chooses;  // a later lookup finds an entry
  };
  const Case cases[] = {
      {"empty name", "", "Filename is empty.", false},
      {"missing file", "tests/data/game/widgets/help/Missing.xml", "Cann't load help xml file!", false},
      {"a folder", "tests/data/game/widgets/help/", "Cann't load help xml file!", false},
      {"no Help root", "tests/data/game/widgets/help/NoRoot.xml", "xml element \\\"Help\\\" not defined!", false},
      {"no background", "tests/data/game/widgets/help/NoBackground.xml", "atribute \\\"background\\\" not defined!",
       true},
  };
  for (const Case& c : cases) {
    // A new widget for each file, so a background or entry from the row before can't stand in for
    // one that failed to load.
    HelpWidget help;
    AssertCapture reports;
    help.initHelpFromXml(c.file, &resources_);
    EXPECT_EQ(reports.count(), 1) << c.name;
    EXPECT_TRUE(reports.contains(c.report)) << c.name << ": " << (reports.count() ? reports.reports()[0].expression : "");
    EXPECT_EQ(help.getBackground(), nullptr) << c.name;

    // Looking for an entry after a failed load must find nothing and stay quiet: the count of
    // reports is still 1 below.
    const bool chosen = help.loadCurrentHelpFromXml(&resources_, true);
    EXPECT_EQ(chosen, c.chooses) << c.name;
    EXPECT_EQ(reports.count(), 1) << c.name;
    if (!chosen) continue;
    // The row without a background is the one that gets here. Its entries can still be chosen, so
    // a panel without a picture opens.
    help.setShown(true);
    help.fade(HelpWidget::MODE_OPEN);
    for (int t = 0; t < 300; t += 10) help.update(10, nullptr);
    // Without a picture the panel is empty, so any click is outside it.
    MouseEvent up = mouseUp(512, 384);
    // The click is at the middle of the screen, which would lie inside a panel that had a picture.
    help.onMouseUp(&up);
    for (int t = 0; t < 300; t += 10) help.update(10, nullptr);
    EXPECT_FALSE(help.isShown()) << c.name;
  }
}

TEST_F(HelpWidgetTest, anEntryWithoutKeyOrValueEndsTheSearch) {
  struct Case {
    const char* file;
    const char* report;
  };
  const Case cases[] = {
      {"tests/data/game/widgets/help/EntryWithoutKey.xml", "atribute \\\"key\\\" not defined!"},
      {"tests/data/game/widgets/help/EntryWithoutValue.xml", "atribute \\\"value\\\" not defined!"},
  };
  for (const Case& c : cases) {
    HelpWidget help;
    help.initHelpFromXml(c.file, &resources_);
    // The capture starts after the file is named, so the single report counted below belongs to
    // the lookup.
    AssertCapture reports;
    EXPECT_FALSE(help.loadCurrentHelpFromXml(&resources_, false)) << c.file;
    EXPECT_EQ(reports.count(), 1) << c.file;
    EXPECT_TRUE(reports.contains(c.report)) << c.file;
  }
}
