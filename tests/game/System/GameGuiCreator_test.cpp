/*
 * Checks which widgets the in-game interface consists of for each location kind, where they stand,
 * and how they are raised, pulsed and recharged. The fixture opens a GL window, makes a screen and
 * lets build create the normal or the high layout on it; the tests then ask the creator's getters
 * and the screen's widget manager. Tests that go through several cases call TearDown and SetUp
 * themselves and replace gui_, so that each case starts with a fresh screen and creator. The
 * letterbox offset lives in a singleton, so it is set back to 0 on the way out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ApplicationConfig.h"
#include "EmptyScreen.h"
#include "FakeGameApp.h"
#include "GLTestWindow.h"
#include "System/GameGuiCreator.h"
#include "System/ResourceHandles.h"
#include "Texture.h"
#include "Widgets/Button.h"
#include "Widgets/ButtonListener.h"
#include "Widgets/ChargingWidget.h"
#include "Widgets/ChargingWidgetListener.h"
#include "Widgets/ImageWidget.h"
#include "Widgets/InventoryWidgetCarousel.h"
#include "Widgets/JournalButton.h"
#include "Widgets/WidgetManager.h"

namespace {

class SceneListeners : public kge::ButtonListener, public ChargingWidgetListener {
 public:
  void onButton(int buttonId, int event) override { buttons.push_back(buttonId * 10 + event); }
  void onChargingFinished(int mode) override { (void)mode; }
  std::vector<int> buttons;
};

enum Member { CHARGING, SKIP, HELP, JOURNAL, OPTIONS, CAROUSEL, LEFT_STATUE, RIGHT_STATUE, BRANCH };

// Lets the tables below name widgets before they exist: the getter is called when a case runs. The
// result is null for a widget the kind does not have, such as SKIP outside kind 3.
Widget* member(const GameGuiCreator& gui, Member m) {
  switch (m) {
    case CHARGING: return gui.getChargingWidget();
    case SKIP: return gui.getSkipButton();
    case HELP: return gui.getHelpButton();
    case JOURNAL: return gui.getJournalButton();
    case OPTIONS: return gui.getOptionsButton();
    case CAROUSEL: return gui.getInventoryCarousel();
    case LEFT_STATUE: return gui.getLeftStatue();
    case RIGHT_STATUE: return gui.getRightStatue();
    case BRANCH: return gui.getBranchImage();
  }
  return nullptr;
}

// A 1024 x 768 screen (the letterbox offset set per test) that takes the interface.
class GameGuiCreatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GLTestWindow::open()) << "needs an X display (xvfb-run)";
    screen_ = new EmptyScreen(&app_);
  }
  void TearDown() override {
    delete screen_;
    ApplicationConfig::getSingleton()->setOffsetY(0);
  }
  void build(int kind, bool high, int oy) {
    before_ = widgetCount();
    // The offset must be set before the widgets are created, because their places are worked out
    // from it.
    ApplicationConfig::getSingleton()->setOffsetY(oy);
    if (high) {
      gui_.createGameGuiHigh(screen_, kind, &listeners_, &listeners_);
    } else {
      gui_.createGameGui(screen_, kind, &listeners_, &listeners_);
    }
  }
  size_t widgetCount() const { return screen_->getWidgetManager()->getWidgets().size(); }
  // Besides the screen's own full-screen mouse widget.
  size_t added() const { return widgetCount() - before_; }

  FakeGameApp app_;
  EmptyScreen* screen_ = nullptr;
  SceneListeners listeners_;
  GameGuiCreator gui_;
  size_t before_ = 0;
};

}  // namespace

TEST_F(GameGuiCreatorTest, widgetSetsFollowTheLocationKind) {
  struct Case {
    int kind;
    bool skip;
    bool carousel;
    size_t widgets;  // on the screen, the hidden-object panel included
  };
  // Seven widgets are common to the kinds listed: the meter, HELP, journal, options, two statues
  // and the branch. Kinds -1, 0 and 1 add the carousel (8), kind 2 the hidden-object panel instead
  // (8), and kind 3 the carousel and SKIP (9).
  const Case cases[] = {
      {0, false, true, 8}, {-1, false, true, 8}, {1, false, true, 8}, {2, false, false, 8}, {3, true, true, 9},
  };
  for (const Case& c : cases) {
    for (bool high : {false, true}) {
      // The first round discards the screen gtest has just set up, and gtest's own TearDown
      // removes the last one, so the calls stay paired.
      TearDown();
      SetUp();
      gui_ = GameGuiCreator();
      build(c.kind, high, 0);
      const std::string name = "kind " + std::to_string(c.kind) + (high ? " high" : " normal");
      EXPECT_EQ(gui_.getSkipButton() != nullptr, c.skip) << name;
      EXPECT_EQ(gui_.getInventoryCarousel() != nullptr, c.carousel) << name;
      EXPECT_EQ(added(), c.widgets) << name;
      for (Member m : {CHARGING, HELP, JOURNAL, OPTIONS, LEFT_STATUE, RIGHT_STATUE, BRANCH}) {
        EXPECT_NE(member(gui_, m), nullptr) << name << " member " << m;
      }
      EXPECT_EQ(gui_.getOptionsButton()->getId(), 0) << name;
      EXPECT_EQ(gui_.getHelpButton()->getId(), 1) << name;
      EXPECT_EQ(gui_.getJournalButton()->getId(), 2) << name;
      if (c.skip) {
        EXPECT_EQ(gui_.getSkipButton()->getId(), 3) << name;
        // In kind 3 SKIP takes over the picture HELP has elsewhere, and HELP gets one of its own.
        EXPECT_EQ(gui_.getSkipButton()->getNormalTexture(), g_GAME_GUI_BTN_HINT_N) << name;
        EXPECT_EQ(gui_.getHelpButton()->getNormalTexture(), g_GAME_GUI_BTN_HINT_MG_N) << name;
      } else {
        EXPECT_EQ(gui_.getHelpButton()->getNormalTexture(), g_GAME_GUI_BTN_HINT_N) << name;
      }
      // The decorations take no input; the statues cover no area.
      EXPECT_FALSE(gui_.getLeftStatue()->isEnabled()) << name;
      EXPECT_EQ(gui_.getLeftStatue()->getBounds().width, 0) << name;
      EXPECT_FALSE(gui_.getBranchImage()->isEnabled()) << name;
      EXPECT_EQ(gui_.getBranchImage()->getBounds().width, g_GAME_GUI_BRANCH->getWidth()) << name;
      EXPECT_EQ(gui_.getChargingWidget()->getBounds().width, g_GAME_GUI_HINT_BG->getWidth()) << name;
      EXPECT_EQ(gui_.getChargingWidget()->getBounds().height, g_GAME_GUI_HINT_BG->getHeight()) << name;
    }
  }
}

TEST_F(GameGuiCreatorTest, placesEveryWidgetByLayoutAndLetterboxOffset) {
  struct Place {
    Member member;
    int normalX, normalY, highX, highY;
  };
  // Fixed places; in the normal layout y takes the offset, in the high one nothing does.
  const Place places[] = {
      {CHARGING, 992, 630, 1618, 1210},    {SKIP, 1022, 746, 1675, 1432},   {JOURNAL, 221, 666, 137, 1279},
      {OPTIONS, 194, 746, 85, 1432},       {LEFT_STATUE, 290, 664, 270, 1275},
      {RIGHT_STATUE, 975, 664, 1585, 1275}, {BRANCH, 1058, 696, 1744, 1336},
  };
  for (int oy : {0, 48}) {
    for (bool high : {false, true}) {
      TearDown();
      SetUp();
      gui_ = GameGuiCreator();
      // Kind 3 is the one that has SKIP as well as the carousel, so each entry of the table
      // exists.
      build(3, high, oy);
      const std::string name = std::string(high ? "high" : "normal") + " oy " + std::to_string(oy);
      for (const Place& p : places) {
        const Rect& bounds = member(gui_, p.member)->getBounds();
        EXPECT_EQ(bounds.x, high ? p.highX : p.normalX) << name << " member " << p.member;
        // With an offset of 48 the meter stands at 630 + 48 = 678 in the normal layout and stays
        // at 1210 in the high one.
        EXPECT_EQ(bounds.y, high ? p.highY : p.normalY + oy) << name << " member " << p.member;
      }
      // The mini-game HELP is centred at the top in both layouts, below the offset.
      const Rect& help = gui_.getHelpButton()->getBounds();
      EXPECT_EQ(help.x, static_cast<int>((1024 - g_GAME_GUI_BTN_HINT_MG_N->getWidth()) * 0.5)) << name;
      EXPECT_EQ(help.y, oy + 40) << name;
      // The bar is moved down by the offset in both layouts.
      const InventoryWidgetCarousel* bar = gui_.getInventoryCarousel();
      // The hidden part hangs below the edge: a bar 100 high with 30 hidden would start at 768 -
      // 100 + 30 = 698, plus the offset.
      EXPECT_EQ(bar->getBounds().y, 768 - bar->getBounds().height + bar->getHiddenHeight() + oy) << name;
    }
  }
}

TEST_F(GameGuiCreatorTest, buttonLabelsHaveTheirRectanglesAndTexts) {
  struct Case {
    int kind;
    bool high;
    Member member;
    Rect label;
    const char* key;
  };
  // The high layout has larger labels, except for HELP in kind 3, which moves from (25, 6) to (48,
  // 12) but keeps its size of 114 x 24.
  const Case cases[] = {
      {0, false, HELP, Rect(45, 32, 66, 24), "HELP"},     {0, true, HELP, Rect(86, 61, 127, 46), "HELP"},
      {3, false, HELP, Rect(25, 6, 114, 24), "HELP"},     {3, true, HELP, Rect(48, 12, 114, 24), "HELP"},
      {3, false, SKIP, Rect(45, 32, 66, 24), "SKIP"},     {3, true, SKIP, Rect(86, 61, 127, 46), "SKIP"},
      {0, false, OPTIONS, Rect(25, 32, 76, 24), "OPTIONS"}, {0, true, OPTIONS, Rect(48, 61, 146, 46), "OPTIONS"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    gui_ = GameGuiCreator();
    build(c.kind, c.high, 0);
    // The cast is unchecked, so the table may list nothing but buttons; a statue or the carousel
    // here would be undefined behaviour.
    const auto* button = static_cast<kge::Button*>(member(gui_, c.member));
    const Rect& label = button->getLabelRect();
    EXPECT_EQ(label.x, c.label.x) << c.key;
    EXPECT_EQ(label.y, c.label.y) << c.key;
    EXPECT_EQ(label.width, c.label.width) << c.key;
    EXPECT_EQ(label.height, c.label.height) << c.key;
    // The test labels lack the interface's keys: the label manager's own text shows.
    EXPECT_EQ(button->getLabelText(), std::string("error::label not found! -> ") + c.key);
  }
  // gui_ is still that of the last case, kind 0 in the high layout.
  EXPECT_EQ(gui_.getJournalButton()->getMessage(), "error::label not found! -> JOURNAL_ENTRY_MESSAGE");
}

TEST_F(GameGuiCreatorTest, theHiddenObjectPanelStandsBottomCentre) {
  build(2, false, 0);
  // The panel is found by elimination: it is the ImageWidget on the screen that is neither a
  // statue nor the branch.
  const ImageWidget* panel = nullptr;
  for (Widget* widget : screen_->getWidgetManager()->getWidgets()) {
    auto* image = dynamic_cast<ImageWidget*>(widget);
    if (image && image != gui_.getLeftStatue() && image != gui_.getRightStatue() && image != gui_.getBranchImage()) {
      panel = image;
    }
  }
  ASSERT_NE(panel, nullptr);
  const int w = g_GAME_GUI_HO_PANEL->getWidth(), h = g_GAME_GUI_HO_PANEL->getHeight();
  EXPECT_EQ(panel->getBounds().width, w);
  EXPECT_EQ(panel->getBounds().x, (1024 - w) / 2);
  EXPECT_EQ(panel->getBounds().y, 768 - h);
}

TEST_F(GameGuiCreatorTest, bringToFrontRaisesTheInterfaceWithTheBranchOnTop) {
  gui_.bringToFront();  // nothing built yet: nothing happens
  gui_.stopJournalButtonPulse();
  EXPECT_EQ(widgetCount(), 1u);  // the screen's own mouse widget

  build(2, false, 0);
  // A widget added later (a find list) lies above the interface until it is raised.
  ImageWidget* findList = new ImageWidget(nullptr, 0, 0, true, 77);
  screen_->addWidget(findList);
  // Noted before raising, as the threshold: the interface's widgets must end up above it and the
  // panel below.
  const int findListLayer = findList->getBounds().z;
  ImageWidget* panel = nullptr;
  for (Widget* widget : screen_->getWidgetManager()->getWidgets()) {
    // The find list is an ImageWidget too and has to be ruled out as well.
    auto* image = dynamic_cast<ImageWidget*>(widget);
    if (image && image != findList && image != gui_.getLeftStatue() && image != gui_.getRightStatue() &&
        image != gui_.getBranchImage()) {
      panel = image;
    }
  }
  ASSERT_NE(panel, nullptr);

  gui_.bringToFront();
  const Member order[] = {CHARGING, HELP, JOURNAL, OPTIONS, LEFT_STATUE, RIGHT_STATUE, BRANCH};
  int previous = findListLayer;
  for (Member m : order) {
    const int layer = member(gui_, m)->getBounds().z;
    // Each layer must exceed the one before, which checks the order of raising as well as the
    // raising itself.
    EXPECT_GT(layer, previous) << "member " << m;
    previous = layer;
  }
  EXPECT_LT(panel->getBounds().z, findListLayer);  // the panel is not raised
  // The manager keeps them sorted: the branch is the topmost widget.
  EXPECT_EQ(screen_->getWidgetManager()->getWidgets().front(), gui_.getBranchImage());
}

TEST_F(GameGuiCreatorTest, stopJournalButtonPulseEndsTheBlinking) {
  build(0, false, 0);
  gui_.stopJournalButtonPulse();  // not pulsing: nothing changes
  EXPECT_FALSE(gui_.getJournalButton()->isPulsing());
  // Started by hand, so that the stop has a running pulse to end.
  gui_.getJournalButton()->startPulse(JournalButton::PULSE_ENTRY_ADDED);
  EXPECT_TRUE(gui_.getJournalButton()->isPulsing());
  gui_.stopJournalButtonPulse();
  EXPECT_FALSE(gui_.getJournalButton()->isPulsing());
  // The highlight must be off too; a pulse stopped in its lit phase would otherwise leave the
  // button lit.
  EXPECT_FALSE(gui_.getJournalButton()->isHighlightOn());
}

// The button the meter stands for waits while the meter fills again: SKIP in a mini-game,
// HELP elsewhere; the other buttons are left alone.
TEST_F(GameGuiCreatorTest, aUsedChargedButtonWaitsForTheMeter) {
  struct Case {
    int kind;
    bool skipCharges;
  };
  for (const Case c : {Case{0, false}, Case{2, false}, Case{3, true}}) {
    TearDown();
    SetUp();
    gui_ = GameGuiCreator();
    build(c.kind, false, 0);
    const std::string name = "kind " + std::to_string(c.kind);
    kge::Button* charged = c.skipCharges ? gui_.getSkipButton() : gui_.getHelpButton();
    ASSERT_EQ(gui_.getChargedButton(), charged) << name;
    gui_.restartCharge();
    EXPECT_FALSE(charged->isEnabled()) << name;
    EXPECT_TRUE(gui_.getChargingWidget()->isCharging()) << name;
    if (c.skipCharges) EXPECT_TRUE(gui_.getHelpButton()->isEnabled()) << name << ": the tutorial button stays";
    // The listener's onChargingFinished does nothing here, so the end of the charge is reported to
    // the creator by hand.
    gui_.chargeFinished();
    EXPECT_TRUE(charged->isEnabled()) << name;
  }
}
