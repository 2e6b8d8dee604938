/*
 * Checks a reward panel from reading its XML layout to leaving the screen, with a real GL window
 * behind it. Putting the panel on the screen reports the item as taken; it then zooms open, waits
 * for OK, fades the item, shrinks and reports that it closed. Tests of the layout alone keep the
 * panel in a unique_ptr and never show it, while a shown panel belongs to the screen and must not
 * be used after it has closed. Clicks go through the screen, so the button reacts only once it has
 * been added there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssertCapture.h"
#include "EmptyScreen.h"
#include "FakeGameApp.h"
#include "FixedWidthFont.h"
#include "InputEvents.h"
#include "RecordingGraphics.h"
#include "GLTestWindow.h"
#include "LabelManager.h"
#include "ResourceManager.h"
#include "System/ResourceHandles.h"
#include "Texture.h"
#include "Widgets/Button.h"
#include "Widgets/ButtonListener.h"
#include "Widgets/RewardItemWidget.h"
#include "Widgets/RewardItemWidgetLisener.h"
#include "Widgets/WidgetManager.h"

namespace {

const char* const kFolder = "tests/data/game/widgets/reward/";
const char* const kItem = "tests/data/game/widgets/reward/Item.png";

class RecordingRewardListener : public RewardItemWidgetLisener {
 public:
  void onRewardItemTaken(int itemId) override { events.push_back("taken " + std::to_string(itemId)); }
  void onRewardWidgetClosed(int itemId) override { events.push_back("closed " + std::to_string(itemId)); }
  std::vector<std::string> events;
};

// The fixture's 300 x 200 panel stands centred at (362, 284) on the 1024 x 768 screen, its
// 60 x 30 OK button at (482, 434).
class RewardItemWidgetTest : public ::testing::Test {
 protected:
  // The order matters: the GL window, the labels and the font are ready before the screen and any
  // panel are built.
  void SetUp() override {
    ASSERT_TRUE(GLTestWindow::open()) << "needs an X display (xvfb-run)";
    app_.getGameMessages()->load("tests/data/game/widgets/Labels.xml");
    g_FONT_CENT_SCHOOL = &font_;
    screen_.reset(new EmptyScreen(&app_));
  }
  void TearDown() override {
    // The screen goes first, while the font, the listener and the app that its widgets may refer
    // to still exist.
    screen_.reset();
    g_FONT_CENT_SCHOOL = nullptr;
  }

  // The caller owns the result. Its pictures are loaded through the screen's resource manager, so
  // panels of one test share them.
  RewardItemWidget* make(const std::string& layout, int itemId = 9001) {
    return new RewardItemWidget(itemId, &listener_, kItem, screen_->getResourceManager(), kFolder + layout);
  }
  // Ownership passes to the screen, which deletes the panel after it has closed.
  RewardItemWidget* show(const std::string& layout, int itemId = 9001) {
    RewardItemWidget* reward = make(layout, itemId);
    screen_->addWidget(reward);
    return reward;
  }
  void run(int ms) {
    for (; ms > 0; ms -= 10) screen_->update(10);
  }
  void click(int x, int y) {
    screen_->send(mouseDown(x, y));
    screen_->send(mouseUp(x, y));
  }
  bool onScreen(const Widget* widget) const { return screen_->getWidgetManager()->hasWidget(widget); }

  FakeGameApp app_;
  FixedWidthFont font_;
  // A pointer, so that a test can destroy the screen early, with a panel still open.
  std::unique_ptr<EmptyScreen> screen_;
  RecordingRewardListener listener_;
};

}  // namespace

TEST_F(RewardItemWidgetTest, readsThePanelLayout) {
  std::unique_ptr<RewardItemWidget> reward(make("Reward.xml"));
  // (1024 - 300) / 2 = 362 and (768 - 200) / 2 = 284.
  EXPECT_EQ(reward->getPanelX(), 362);
  EXPECT_EQ(reward->getPanelY(), 284);
  EXPECT_EQ(reward->getPanelWidth(), 300);
  EXPECT_EQ(reward->getPanelHeight(), 200);
  // Until it is shown the widget is only as large as its panel; on the screen it covers
  // everything.
  EXPECT_EQ(reward->getBounds().x, 362);
  // (300 - 32) / 2 = 134 puts the 32 pixel wide item in the middle of the panel.
  EXPECT_EQ(reward->getItemX(), 134);
  EXPECT_EQ(reward->getMessage(), "Found");
  EXPECT_EQ(reward->getMessageX(), 150 - 25);  // centred: five 10-px glyphs
  EXPECT_EQ(reward->getMessageY(), 20);
  ASSERT_NE(reward->getOkButton(), nullptr);
  EXPECT_EQ(reward->getOkButton()->getId(), 0);
  // Screen coordinates, unlike the item and the message: 362 + 120 and 284 + 150.
  EXPECT_EQ(reward->getOkButton()->getBounds().x, 482);
  EXPECT_EQ(reward->getOkButton()->getBounds().y, 434);
  EXPECT_EQ(reward->getOkButton()->getLabelText(), "OK");
  ASSERT_NE(reward->getItemTexture(), nullptr);
  EXPECT_EQ(reward->getItemTexture()->getWidth(), 32);
  // Background, two button pictures and the item belong to the screen.
  EXPECT_EQ(screen_->getResourceManager()->getTextureCount(), 4);
  EXPECT_TRUE(listener_.events.empty());
  // A second reward of the visit uses the same four.
  std::unique_ptr<RewardItemWidget> next(make("Reward.xml", 9002));
  EXPECT_EQ(screen_->getResourceManager()->getTextureCount(), 4);
  // The same object, not merely an equal picture.
  EXPECT_EQ(next->getBackground(), reward->getBackground());
}

TEST_F(RewardItemWidgetTest, opensTakesTheOkClickFadesTheItemAndLeavesTheScreen) {
  RewardItemWidget* reward = show("Reward.xml");
  kge::Button* ok = reward->getOkButton();
  // Reported before the first frame, so the item is handed over even if the panel never finishes
  // opening.
  EXPECT_EQ(listener_.events, (std::vector<std::string>{"taken 9001"}));
  EXPECT_TRUE(reward->isBusy());
  EXPECT_EQ(reward->getBounds().width, 1024);  // it covers the screen
  // The button exists from construction but joins the screen only when the zoom has ended, so it
  // cannot be clicked early.
  EXPECT_FALSE(onScreen(ok));

  run(150);
  EXPECT_NEAR(reward->getScale(), 0.5f, 0.05f);
  EXPECT_FALSE(onScreen(ok));
  // 150 + 160 = 310 ms: the 300 ms zoom and one frame more.
  run(160);
  EXPECT_FALSE(reward->isBusy());
  EXPECT_FLOAT_EQ(reward->getScale(), 1.0f);
  ASSERT_TRUE(onScreen(ok));
  EXPECT_TRUE(ok->isEnabled());

  click(380, 300);  // on the panel, off the button
  click(10, 10);    // off the panel
  // Gives a close started by mistake time to show.
  run(100);
  EXPECT_FALSE(reward->isBusy());
  EXPECT_EQ(listener_.events.size(), 1u);

  // Within the button, which covers x 482 to 541 and y 434 to 463.
  click(500, 445);
  EXPECT_TRUE(reward->isBusy());
  // Disabled and hidden at once, so a second click cannot start another close.
  EXPECT_FALSE(ok->isEnabled());
  EXPECT_FALSE(ok->isVisible());
  // 500 ms of item fade, then 300 ms of shrinking (a frame per step of the sequence).
  int closedAfter = -1;
  // The loop ends as soon as the close is reported, because the panel is deleted in that same
  // frame and may not be read again.
  for (int t = 10; t <= 1000 && closedAfter < 0; t += 10) {
    run(10);
    if (t == 250) {
      // Halfway through the 500 ms fade, so about half of 255.
      EXPECT_NEAR(reward->getItemAlpha(), 128, 10);
      EXPECT_FLOAT_EQ(reward->getScale(), 1.0f);  // the panel waits for the item to fade
    }
    if (t == 700) {
      EXPECT_NEAR(reward->getScale(), 0.5f, 0.1f);
    }
    if (listener_.events.size() == 2) closedAfter = t;
  }
  EXPECT_NEAR(closedAfter, 800, 60);
  EXPECT_EQ(listener_.events, (std::vector<std::string>{"taken 9001", "closed 9001"}));
  // Off the screen now, deleted by it in this frame's update.
  EXPECT_FALSE(onScreen(ok));
  // Further frames must not report the close a second time.
  run(500);
  EXPECT_EQ(listener_.events.size(), 2u);
}

TEST_F(RewardItemWidgetTest, drawsTheZoomAboutThePanelCentreAndThenThePanelInPlace) {
  RewardItemWidget* reward = show("Reward.xml");
  run(150);
  RecordingGraphics canvas;
  reward->render(&canvas, nullptr);
  const auto zooming = canvas.drawsOf(reward->getBackground());
  ASSERT_EQ(zooming.size(), 1u);
  // Scaling about the centre moves the left and top edges inwards by this share of half the
  // panel's size. At scale 0.5 that is 362 + 75 = 437 and 284 + 50 = 334.
  const float k = 1.0f - reward->getScale();
  EXPECT_NEAR(zooming[0].screenX, 362 + k * 150, 1.0);
  EXPECT_NEAR(zooming[0].screenY, 284 + k * 100, 1.0);

  run(200);
  RecordingGraphics still;  // the zoom's translation stays on its own canvas
  // The font keeps what it drew for the first render, which would break the count of one below.
  font_.drawn.clear();
  reward->render(&still, nullptr);
  const auto open = still.drawsOf(reward->getBackground());
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].screenX, 362);
  const auto item = still.drawsOf(reward->getItemTexture());
  ASSERT_EQ(item.size(), 1u);
  // The layout gives the item's place within the panel; drawing adds the panel's corner.
  EXPECT_EQ(item[0].screenX, 362 + 134);
  EXPECT_EQ(item[0].screenY, 284 + 60);
  EXPECT_EQ(item[0].color.a, 255);
  ASSERT_EQ(font_.drawn.size(), 1u);
  // The message is centred by the same sum, 362 + 125 = 487.
  EXPECT_EQ(font_.drawn[0].x, 362 + 125);
  EXPECT_EQ(font_.drawn[0].y, 284 + 20);
}

TEST_F(RewardItemWidgetTest, aButtonWithAnotherIdIsReportedAndThePanelStaysOpen) {
  RewardItemWidget* reward = show("ButtonWithoutId.xml");
  run(310);
  AssertCapture reports;
  click(500, 445);
  // Longer than the roughly 800 ms a close takes, so a panel that closed anyway would be gone by
  // now.
  run(1000);
  EXPECT_TRUE(reports.contains("Unknown button id!"));
  EXPECT_TRUE(onScreen(reward));
  EXPECT_EQ(listener_.events.size(), 1u);
}

TEST_F(RewardItemWidgetTest, aPanelWithoutAButtonClosesOnAnyClickOnceOpen) {
  // Set up before the panel is built, because the missing button is reported while the layout is
  // read.
  AssertCapture reports;
  RewardItemWidget* reward = show("NoButton.xml");
  // The text searched for has a backslash before each quotation mark.
  EXPECT_TRUE(reports.contains("xml element \\\"Button\\\" not defined."));
  EXPECT_EQ(reward->getOkButton(), nullptr);
  click(10, 10);  // still opening: nothing
  run(310);
  EXPECT_FALSE(reward->isBusy());
  // Off the panel: without a button the place of the click does not matter.
  click(10, 10);
  EXPECT_TRUE(reward->isBusy());
  // Enough for the item's fade of 500 ms, the shrinking of 300 ms and a few frames between the
  // steps.
  run(850);
  EXPECT_EQ(listener_.events, (std::vector<std::string>{"taken 9001", "closed 9001"}));
}

// What a panel keeps shows how far loading got. The size is read first, then the button, the item
// position and the message: without a height the width of 300 is kept but there is no button, and
// without an item position the button is there but the message is not.
TEST_F(RewardItemWidgetTest, badLayoutsAreReportedAndLoadingStopsThere) {
  struct Case {
    const char* name;
    std::string file;
    std::string report;
    // -1 means that no width was taken from the file.
    int width;        // panel width kept
    bool hasButton;
    bool hasMessage;
  };
  const Case cases[] = {
      {"missing file", "Missing.xml", "RewardItemWidget config file not loaded.", -1, false, false},
      {"a folder", ".", "RewardItemWidget config file not loaded.", -1, false, false},
      {"no root", "NoRoot.xml", "xml element \\\"RewardItemWidget\\\" not defined.", -1, false, false},
      {"empty path", "EmptyPath.xml", "\\\"path\\\" can not be empty string.", -1, false, false},
      {"no width", "NoWidth.xml", "\\\"widgetWidth\\\" can not be -1!", -1, false, false},
      {"no height", "NoHeight.xml", "\\\"widgetHeight\\\" can not be -1!", 300, false, false},
      {"no item position", "NoItemPosition.xml", "\\\"ItemTexPosition\\\" not defined.", 300, true, false},
      {"no message", "NoMessage.xml", "\\\"Message\\\" not defined.", 300, true, false},
  };
  for (const Case& c : cases) {
    AssertCapture reports;
    std::unique_ptr<RewardItemWidget> reward(make(c.file));
    // Exactly one report, since nothing after the first fault is read.
    EXPECT_EQ(reports.count(), 1) << c.name;
    EXPECT_TRUE(reports.contains(c.report)) << c.name;
    EXPECT_EQ(reward->getPanelWidth(), c.width) << c.name;
    EXPECT_EQ(reward->getOkButton() != nullptr, c.hasButton) << c.name;
    EXPECT_EQ(!reward->getMessage().empty(), c.hasMessage) << c.name;
    // The item's picture comes from its own path, not from the layout, so even a missing file
    // leaves it loaded.
    EXPECT_NE(reward->getItemTexture(), nullptr) << c.name;
  }
}

TEST_F(RewardItemWidgetTest, withoutResourcesThereIsNoItemPictureToShow) {
  AssertCapture reports;
  // One operand has to be a std::string, because two character pointers cannot be added.
  RewardItemWidget reward(9002, &listener_, kItem, nullptr, std::string(kFolder) + "Reward.xml");
  EXPECT_TRUE(reports.contains("item texture can not be null!"));
  EXPECT_EQ(reward.getItemTexture(), nullptr);
}

TEST_F(RewardItemWidgetTest, aPanelStillOpenWhenItsScreenGoesHasHandedItsItemOver) {
  // The scene owns the hand-over from the taken call on: leaving before OK must not lose
  // the item, and the panel goes with its screen without calling back.
  show("Reward.xml", 9015);
  // Past the 300 ms zoom, so the panel stands open and waits for OK.
  run(400);
  EXPECT_EQ(listener_.events, (std::vector<std::string>{"taken 9015"}));
  // TearDown resets the pointer again, which does nothing once it is empty.
  screen_.reset();
  EXPECT_EQ(listener_.events, (std::vector<std::string>{"taken 9015"}));
}
