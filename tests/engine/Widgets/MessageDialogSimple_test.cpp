/*
 * Shows a message dialog on an empty screen, runs frames until its content appears, and checks
 * positions, drawn text and the result it reports. Tests fill in description_ before show(), which
 * constructs the dialog from it. The button exists only after runUntilShown(), so tests fetch it
 * after that call. Closing has two stages: the result is set and the content removed at once,
 * while the listener is called when the close animation has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssertCapture.h"
#include "EmptyScreen.h"
#include "FakeGameApp.h"
#include "FixedWidthFont.h"
#include "InputEvents.h"
#include "PictureTexture.h"
#include "RecordingGraphics.h"
#include "Widgets/CheckBox.h"
#include "Widgets/CheckBoxListener.h"
#include "Widgets/MessageDialogSimple.h"
#include "Widgets/MessageDialogSimpleListener.h"
#include "Widgets/SimpleImageButton.h"
#include "Widgets/WidgetManager.h"


namespace {

// Both vectors grow together, so equal indices belong to the same call. An empty results vector
// means that no dialog has reported its closing yet.
class ClosedEvents : public MessageDialogSimpleListener {
 public:
  void onMessageDialogClosed(int dialogId, int result) override {
    ids.push_back(dialogId);
    results.push_back(result);
  }
  std::vector<int> ids;
  std::vector<int> results;
};

class BoxEvents : public kge::CheckBoxListener {
 public:
  void onCheckBox(int id, bool checked) override {
    (void)id;
    states.push_back(checked);
  }
  std::vector<bool> states;
};

class MessageDialogTest : public ::testing::Test {
 protected:
  MessageDialogTest() : screen_(new EmptyScreen(&app_)) {
    description_.openAnimation = "tests/data/controls/Open.xml";
    description_.closeAnimation = "tests/data/controls/Close.xml";
    // Origin for the positions expected below, which are written as 234 or 235 plus an offset
    // inside the dialog.
    description_.dialogX = 234;
    description_.dialogY = 235;
    description_.buttonNormal = &buttonPicture_;  // 100 x 40
    description_.messageFont = &font_;
  }
  // Deletes the screen, and a dialog it still owns, before the fonts, textures and listener that
  // the dialog was given; those are members and go after this body.
  ~MessageDialogTest() override { delete screen_; }

  MessageDialogSimple* show() {
    dialog_ = new MessageDialogSimple(description_, &closed_, 12);
    screen_->addWidget(dialog_);
    return dialog_;
  }
  // Frames of 16 ms until the condition holds (at most two seconds).
  template <typename Condition>
  void runUntil(Condition done) {
    // The condition is tested before each frame, so nothing runs if it already holds. At the limit
    // the loop just ends, and the caller's next expectation has to notice.
    for (int i = 0; i < 125 && !done(); ++i) screen_->update(16);
  }
  void runUntilShown() {
    runUntil([this]() { return dialog_->isContentShown(); });
  }
  bool inManager(Widget* widget) const { return screen_->getWidgetManager()->hasWidget(widget); }
  // Looks in the screen's own list, whereas inManager asks the widget manager. Only addresses are
  // compared, so the question may be put for a widget that has already been deleted.
  bool ownedByScreen(Widget* widget) const {
    for (Widget* owned : screen_->getWidgets()) {
      if (owned == widget) return true;
    }
    return false;
  }

  // Must stay declared before screen_, whose initializer passes the address of app_ to the
  // screen's constructor.
  FakeGameApp app_;
  EmptyScreen* screen_;
  FixedWidthFont font_{10, 20};
  PictureTexture buttonPicture_{"tests/data/controls/button.png"};
  PictureTexture boxPicture_{"tests/data/controls/box.png"};
  MessageDialogSimple::Description description_;
  ClosedEvents closed_;
  MessageDialogSimple* dialog_ = nullptr;
};

}  // namespace

TEST_F(MessageDialogTest, buttonIsPlacedBelowTheFrameWhenNoPositionIsGiven) {
  show();
  EXPECT_EQ(nullptr, dialog_->getButton());
  runUntilShown();
  SimpleImageButton* button = dialog_->getButton();
  ASSERT_NE(nullptr, button);
  EXPECT_TRUE(inManager(button));
  EXPECT_EQ(507, button->getBounds().x);
  EXPECT_EQ(461, button->getBounds().y);
  // The description gives no button size; the width is that of the 100 x 40 texture.
  EXPECT_EQ(100, button->getBounds().width);
  EXPECT_EQ(15, button->getIconOffsetX());
  EXPECT_EQ(6, button->getIconOffsetY());
  EXPECT_EQ(MessageDialogSimple::kButtonId, button->getId());
}

TEST_F(MessageDialogTest, givenButtonPositionIsUsed) {
  description_.buttonX = 10;
  description_.buttonY = 20;
  show();
  runUntilShown();
  EXPECT_EQ(10, dialog_->getButton()->getBounds().x);
  EXPECT_EQ(20, dialog_->getButton()->getBounds().y);
}

TEST_F(MessageDialogTest, longMessageIsWrappedOnceAndDrawnCentredInItsRectangle) {
  description_.message = "aaa bbb ccc";
  description_.messageRectX = 10;
  description_.messageRectY = 20;
  // At 10 pixels a character five fit in a line. "aaa bbb" needs seven, so each word gets a line
  // of its own.
  description_.messageRectWidth = 50;
  description_.messageRectHeight = 100;
  description_.messageAlignment = 2;
  show();
  EXPECT_EQ("aaa\nbbb\nccc", dialog_->getMessage());
  // The line breaks are already in the message before any drawing, so rendering has no wrapping
  // left to do.
  EXPECT_FALSE(dialog_->isWrappedWhenDrawing());
  runUntilShown();
  RecordingGraphics canvas;
  font_.drawn.clear();
  dialog_->renderOverlay(&canvas, screen_);
  ASSERT_EQ(3u, font_.drawn.size());
  // The three lines form a block 30 wide and 60 high inside 50 x 100. Centring adds 10 and 20,
  // which puts the first line at (254, 275).
  EXPECT_EQ(234 + 10 + (50 - 30) / 2, font_.drawn[0].x);
  EXPECT_EQ(235 + 20 + (100 - 60) / 2, font_.drawn[0].y);
  EXPECT_EQ("ccc", font_.drawn[2].text);
}

TEST_F(MessageDialogTest, withoutRectangleTheMessageGoesToAFixedOffsetAndTheTitleInCapitals) {
  description_.message = "hello";
  description_.title = "Notice";
  show();
  RecordingGraphics canvas;
  dialog_->renderOverlay(&canvas, screen_);
  EXPECT_TRUE(font_.drawn.empty());  // nothing before the content is shown
  runUntilShown();
  dialog_->renderOverlay(&canvas, screen_);
  ASSERT_EQ(2u, font_.drawn.size());
  // The fixed offset is 100 in both directions from the dialog's corner (234, 235). The title is
  // drawn second, at its own offset of (150, 37).
  EXPECT_EQ(334, font_.drawn[0].x);
  EXPECT_EQ(335, font_.drawn[0].y);
  EXPECT_EQ("NOTICE", font_.drawn[1].text);
  EXPECT_EQ(234 + 150, font_.drawn[1].x);
  EXPECT_EQ(235 + 37, font_.drawn[1].y);
}

TEST_F(MessageDialogTest, dimsTheWholeConfiguredScreenAndDrawsTheRestInTheOverlay) {
  show();
  RecordingGraphics canvas;
  // No frame has run yet, so the dimming doesn't wait for the content. It fills 1024 x 768 even
  // though the dialog's corner is at (234, 235).
  screen_->getWidgetManager()->render(&canvas, screen_);
  ASSERT_FALSE(canvas.fills.empty());
  EXPECT_EQ(1024, canvas.fills[0].width);
  EXPECT_EQ(768, canvas.fills[0].height);
  EXPECT_EQ(Color(0, 0, 0, 128), canvas.fills[0].color);
}

TEST_F(MessageDialogTest, checkBoxWithItsCaptionBesideIt) {
  description_.checkBoxOff = &boxPicture_;  // 20 x 20
  description_.checkBoxOn = &boxPicture_;
  description_.checkBoxX = 30;
  description_.checkBoxY = 40;
  description_.checkBoxCaption = "again";
  description_.messageRectWidth = -1;
  BoxEvents boxEvents;
  show();
  // Set after the dialog was created and before its content is shown; the press further down must
  // still reach this listener.
  dialog_->setCheckBoxListener(&boxEvents);
  runUntilShown();
  kge::CheckBox* box = dialog_->getCheckBox();
  ASSERT_NE(nullptr, box);
  EXPECT_TRUE(inManager(box));
  EXPECT_EQ(264, box->getBounds().x);
  EXPECT_EQ(275, box->getBounds().y);
  // The box covers 20 x 20 pixels from (264, 275), so this point hits it.
  screen_->send(mouseDown(270, 280));
  EXPECT_EQ(std::vector<bool>({true}), boxEvents.states);

  RecordingGraphics canvas;
  font_.drawn.clear();
  dialog_->renderOverlay(&canvas, screen_);
  ASSERT_EQ(2u, font_.drawn.size());
  EXPECT_EQ("again", font_.drawn[1].text);
  // The caption starts two pixels to the right of the box: 234 + 30 is its left edge and 20 its
  // width, which gives 286.
  EXPECT_EQ(234 + 30 + 20 + 2, font_.drawn[1].x);
  EXPECT_EQ(235 + 40 + 0, font_.drawn[1].y);
}

TEST_F(MessageDialogTest, releaseOfThePressedButtonClosesEvenOffItAndTheListenerHearsAfterTheAnimation) {
  show();
  runUntilShown();
  screen_->send(mouseMove(550, 480));
  screen_->send(mouseDown(550, 480));
  // The button spans 507 to 607 and 461 to 501, so the pointer is well outside when released. The
  // press has tied the release to the button, which therefore still closes the dialog.
  screen_->send(mouseMove(900, 700, MouseEvent::BUTTON_LEFT));
  screen_->send(mouseUp(900, 700));
  EXPECT_EQ(1, dialog_->getResult());
  EXPECT_FALSE(inManager(dialog_->getButton()));
  EXPECT_TRUE(closed_.results.empty());
  runUntil([this]() { return !closed_.results.empty(); });
  EXPECT_EQ(std::vector<int>({1}), closed_.results);
  EXPECT_EQ(12, closed_.ids[0]);
  // It took itself off inside that update's widget pass and was deleted by its flush.
  EXPECT_FALSE(ownedByScreen(dialog_));
}

TEST_F(MessageDialogTest, pressAloneDoesNotClose) {
  show();
  runUntilShown();
  screen_->send(mouseDown(550, 480));
  EXPECT_EQ(-1, dialog_->getResult());
  EXPECT_TRUE(dialog_->isContentShown());
}

TEST_F(MessageDialogTest, closedByItsOwnerReportsMinusOne) {
  show();
  runUntilShown();
  // No button was released, so the result keeps its initial -1, and that is what the listener gets
  // once the animation is over.
  EXPECT_TRUE(dialog_->close());
  EXPECT_FALSE(dialog_->isContentShown());
  runUntil([this]() { return !closed_.results.empty(); });
  EXPECT_EQ(std::vector<int>({-1}), closed_.results);
}

TEST_F(MessageDialogTest, missingButtonTextureIsReportedAndTheButtonDrawsNothing) {
  description_.buttonNormal = nullptr;
  // In place before show(), so that reports from the constructor and from the later frames are
  // both caught.
  AssertCapture reports;
  show();
  runUntilShown();
  EXPECT_TRUE(reports.contains("btnNormal_ != 0"));
  SimpleImageButton* button = dialog_->getButton();
  ASSERT_NE(nullptr, button);
  EXPECT_EQ(0, button->getBounds().width);
  RecordingGraphics canvas;
  button->render(&canvas, screen_);
  EXPECT_TRUE(canvas.draws.empty());
}

TEST_F(MessageDialogTest, removedBeforeItClosesTakesItsContentAlong) {
  show();
  runUntilShown();
  SimpleImageButton* button = dialog_->getButton();
  screen_->removeWidget(dialog_);
  EXPECT_FALSE(inManager(button));
  // These 320 ms give a close animation time to report. None may, because removing the dialog is
  // not closing it.
  for (int i = 0; i < 20; ++i) screen_->update(16);
  EXPECT_TRUE(closed_.results.empty());
}
