/*
 * Runs a dialog built from an XML file on a screen by stepping frames and sending mouse events,
 * then checks child placement, listener events and where clicks end up. A backdrop fills the
 * screen behind the dialog, so its press count shows whether a click got through. Children take
 * presses only after open() and runUntilEvents(2), once the open animation has ended. The event
 * log shared by the fixture tells how far the dialog has come. The last test checks addClamped,
 * the saturating sum, on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EmptyScreen.h"
#include "FakeGameApp.h"
#include "FixedWidthFont.h"
#include "InputEvents.h"
#include "PictureTexture.h"
#include "ResourceManager.h"
#include "Widgets/Button.h"
#include "Widgets/CheckBox.h"
#include "Widgets/ColorWall.h"
#include "Widgets/Dialog.h"
#include "Widgets/DialogListener.h"
#include "Widgets/Label.h"
#include "Widgets/WidgetManager.h"


namespace {

const char* kDialogFile = "tests/data/controls/Dialog.xml";

// Dialog events as "id:event"; the result is read when the dialog reports it has closed.
class DialogEvents : public kge::DialogListener {
 public:
  void onDialog(int dialogId, int event, kge::Dialog* dialog) override {
    log.push_back(std::to_string(dialogId) + ":" + std::to_string(event));
    // Copied out here because the screen deletes the dialog soon after this event, so a test can't
    // ask the dialog itself later on.
    if (event == kge::DialogListener::CLOSED) result = dialog->getResult();
  }
  std::vector<std::string> log;
  // Differs from -1, which a dialog reports when no button was chosen, so a missing CLOSED event
  // can't pass for an empty result.
  int result = -100;
};

class Backdrop : public Widget {
 public:
  Backdrop() { setBounds(Rect(0, 0, 1024, 768)); }
  void onMouseDown(MouseEvent*) override { ++presses; }
  int presses = 0;
};

class DialogTest : public ::testing::Test {
 protected:
  DialogTest() {
    resources_.addTexture("tests/data/controls/button.png", new PictureTexture("tests/data/controls/button.png"));
    resources_.addTexture("tests/data/controls/box.png", new PictureTexture("tests/data/controls/box.png"));
    resources_.addFont("fixed", new FixedWidthFont());
    app_.getResourceManager()->addFont("fixed", new FixedWidthFont());
    screen_ = new EmptyScreen(&app_);
    backdrop_ = new Backdrop();
    backdrop_->setZ(1);
    screen_->addWidget(backdrop_);
  }
  // The screen owns the widgets added to it. Deleting it in the body destroys them while events_,
  // resources_ and app_ still exist, since members are destroyed only after the body.
  ~DialogTest() override { delete screen_; }

  // The default -1 leaves the id to the file, which gives 667. The returned pointer is valid until
  // the screen deletes the dialog, after it closed or was removed.
  kge::Dialog* open(int id = -1) {
    dialog_ = new kge::Dialog(&events_, kDialogFile, &resources_, id);
    screen_->addWidget(dialog_);
    return dialog_;
  }
  // Frames of 16 ms until the log has `count` entries (at most two seconds).
  void runUntilEvents(size_t count) {
    // The frame limit turns an animation that never ends into a failed expectation instead of a
    // hanging test.
    for (int i = 0; i < 125 && events_.log.size() < count; ++i) screen_->update(16);
  }
  bool inManager(Widget* widget) const { return screen_->getWidgetManager()->hasWidget(widget); }

  FakeGameApp app_;
  ResourceManager resources_;
  EmptyScreen* screen_;
  Backdrop* backdrop_;
  DialogEvents events_;
  kge::Dialog* dialog_ = nullptr;
};

}  // namespace

TEST_F(DialogTest, readsItsChildrenAndSkipsUnknownElements) {
  kge::Dialog dialog(&events_, kDialogFile, &resources_, -1);
  EXPECT_EQ(667, dialog.getId());
  EXPECT_EQ(-1, dialog.getResult());
  // The four are ids 10, 1, 2 and 3; the colour wall is held apart from them and not counted.
  ASSERT_EQ(4u, dialog.getChildren().size());
  ASSERT_NE(nullptr, dynamic_cast<kge::Label*>(dialog.getChild(10)));
  ASSERT_NE(nullptr, dynamic_cast<kge::Button*>(dialog.getChild(1)));
  ASSERT_NE(nullptr, dynamic_cast<kge::CheckBox*>(dialog.getChild(3)));
  ASSERT_NE(nullptr, dialog.getColorWall());
  EXPECT_EQ(1024, dialog.getColorWall()->getBounds().width);
  // Child positions are relative to the dialog rectangle (300, 200).
  EXPECT_EQ(310, dialog.getChild(10)->getBounds().x);
  // The label's own offset is (10, 20), giving 300 + 10 and 200 + 20; button 1 sits at (20, 100)
  // within the dialog, giving (320, 300).
  EXPECT_EQ(220, dialog.getChild(10)->getBounds().y);
  EXPECT_EQ(320, dialog.getChild(1)->getBounds().x);
  EXPECT_EQ(300, dialog.getChild(1)->getBounds().y);
  EXPECT_EQ("Yes", static_cast<kge::Button*>(dialog.getChild(1))->getLabelText());
}

TEST_F(DialogTest, constructorIdWinsOverTheFile) {
  kge::Dialog dialog(&events_, kDialogFile, &resources_, 5);
  EXPECT_EQ(5, dialog.getId());
}

// In the log 2 marks the start of an animation, opening or closing alike, 1 the finished opening
// and 3 the finished closing.
TEST_F(DialogTest, eventsArriveInTheOrderStartOpenStartClosedWithTheButtonAsResult) {
  open();
  EXPECT_EQ(std::vector<std::string>({"667:2"}), events_.log);
  EXPECT_EQ(1024, dialog_->getBounds().width);
  EXPECT_FALSE(inManager(dialog_->getChild(1)));

  runUntilEvents(2);
  ASSERT_EQ(std::vector<std::string>({"667:2", "667:1"}), events_.log);
  for (const auto& child : dialog_->getChildren()) EXPECT_TRUE(inManager(child.second));
  // The dialog itself spans the screen, so a child must lie above it or the dialog would take the
  // child's presses.
  EXPECT_GT(dialog_->getChild(1)->getBounds().z, dialog_->getBounds().z);

  // The press alone starts the closing: event, result and removal of the children are checked with
  // no release and no frame in between.
  screen_->send(mouseDown(370, 320));  // button 1
  EXPECT_EQ(std::vector<std::string>({"667:2", "667:1", "667:2"}), events_.log);
  EXPECT_EQ(1, dialog_->getResult());
  for (const auto& child : dialog_->getChildren()) EXPECT_FALSE(inManager(child.second));

  runUntilEvents(4);
  EXPECT_EQ(std::vector<std::string>({"667:2", "667:1", "667:2", "667:3"}), events_.log);
  EXPECT_EQ(1, events_.result);
  screen_->update(16);
  EXPECT_FALSE(inManager(dialog_));  // gone, and deleted by the screen
  EXPECT_EQ(0, backdrop_->presses);
}

TEST_F(DialogTest, nothingCanBePressedBeforeTheOpenAnimationEnds) {
  open();
  screen_->update(16);
  screen_->send(mouseDown(370, 320));
  EXPECT_EQ(std::vector<std::string>({"667:2"}), events_.log);
  EXPECT_EQ(-1, dialog_->getResult());
  EXPECT_EQ(0, backdrop_->presses);  // the dialog covers the screen
}

TEST_F(DialogTest, clickBesideTheChildrenIsSwallowedAndReleaseAfterTheClosingPressReachesNoChild) {
  open();
  runUntilEvents(2);
  // This point is outside the dialog rectangle at (300, 200) but inside the widget's bounds, which
  // cover the whole screen.
  screen_->send(mouseDown(5, 5));
  screen_->send(mouseUp(5, 5));
  EXPECT_EQ(0, backdrop_->presses);
  EXPECT_EQ(2u, events_.log.size());

  // The pointer stays usable after the press, because closing takes the children out of the
  // manager while the dialog lives on until its animation ends.
  auto* button = static_cast<kge::Button*>(dialog_->getChild(2));
  screen_->send(mouseDown(570, 320));  // button 2
  EXPECT_EQ(2, dialog_->getResult());
  screen_->update(16);
  screen_->send(mouseUp(570, 320));
  EXPECT_TRUE(button->isPressed());  // the release went to nobody
}

TEST_F(DialogTest, checkBoxTogglesAndTheListenerHearsNothing) {
  open();
  runUntilEvents(2);
  auto* box = static_cast<kge::CheckBox*>(dialog_->getChild(3));
  screen_->send(mouseDown(330, 410));
  EXPECT_TRUE(box->isChecked());
  EXPECT_EQ(2u, events_.log.size());
}

TEST_F(DialogTest, colourWallDimsWhileOpenAndClearsWhenClosing) {
  open();
  kge::ColorWall* wall = dialog_->getColorWall();
  runUntilEvents(2);
  // Another 160 ms let the wall's fade reach its final alpha of 200, whatever it was when the
  // dialog reported open.
  for (int i = 0; i < 10; ++i) screen_->update(16);
  EXPECT_EQ(200, wall->getAlpha());
  screen_->send(mouseDown(370, 320));
  // One step of 50 ms lands in the middle of the fade; a step long enough to finish it would leave
  // alpha 0 and fail the last check.
  screen_->update(50);
  EXPECT_LT(wall->getAlpha(), 200);
  EXPECT_GT(wall->getAlpha(), 0);
}

TEST_F(DialogTest, removingTheDialogTakesItsChildrenAndAnimationsOffTheScreen) {
  open();
  runUntilEvents(2);
  const size_t before = screen_->getWidgetManager()->getWidgets().size();
  screen_->removeWidget(dialog_);
  for (const auto& child : dialog_->getChildren()) EXPECT_FALSE(inManager(child.second));
  screen_->update(16);  // the dialog is deleted here
  // Backdrop, full-screen widget and nothing else of the dialog remain.
  EXPECT_EQ(2u, screen_->getWidgetManager()->getWidgets().size());
  // Guards the count above: it proves something only if more than two widgets were there before
  // the removal.
  EXPECT_LT(2u, before);
  // Any animation left behind would act on the deleted dialog during these frames. Afterwards a
  // press where button 1 was must reach the backdrop, and the log must not have grown.
  for (int i = 0; i < 20; ++i) screen_->update(16);
  screen_->send(mouseMove(370, 320));
  screen_->send(mouseDown(370, 320));
  EXPECT_EQ(1, backdrop_->presses);
  EXPECT_EQ(2u, events_.log.size());
}

TEST_F(DialogTest, fileWithoutDialogRootLeavesAnEmptyDialogThatNeverOpens) {
  kge::Dialog* dialog = new kge::Dialog(&events_, "tests/data/controls/NoRoot.xml", &resources_, 4);
  EXPECT_TRUE(dialog->getChildren().empty());
  EXPECT_EQ(nullptr, dialog->getColorWall());
  screen_->addWidget(dialog);
  // The start event comes even without content, but no open event follows in 480 ms. The empty
  // dialog still covers the screen and swallows the click.
  for (int i = 0; i < 30; ++i) screen_->update(16);
  EXPECT_EQ(std::vector<std::string>({"4:2"}), events_.log);
  screen_->send(mouseDown(5, 5));
  EXPECT_EQ(0, backdrop_->presses);
}

TEST_F(DialogTest, onlyTheFirstAnimationElementNamesTheAnimations) {
  kge::Dialog* dialog = new kge::Dialog(&events_, "tests/data/controls/SecondAnimation.xml", &resources_, -1);
  screen_->addWidget(dialog);
  for (int i = 0; i < 60; ++i) screen_->update(16);
  // Its open animation did not load, so it never opens, though a later element names one.
  EXPECT_EQ(std::vector<std::string>({"5:2"}), events_.log);
  EXPECT_FALSE(inManager(dialog->getChild(1)));
}

// Children sit at their own position plus the dialog's; far-out numbers stop at the int range.
TEST_F(DialogTest, childPositionsFarOutStayAtTheEdgeOfTheIntRange) {
  kge::Dialog dialog(&events_, "tests/data/controls/DialogFarOut.xml", &resources_, -1);
  struct Case {
    int id, x, y;
  };
  // Child 3 adds up to (0, 0), a sum within the range that clamping has to leave alone.
  const Case cases[] = {{10, INT32_MAX, INT32_MIN}, {1, INT32_MAX, INT32_MIN}, {3, 0, 0}};
  for (const Case& c : cases) {
    Widget* child = dialog.getChild(c.id);
    ASSERT_NE(nullptr, child) << c.id;
    EXPECT_EQ(c.x, child->getBounds().x) << c.id;
    EXPECT_EQ(c.y, child->getBounds().y) << c.id;
  }
}

TEST(AddClamped, sumsWithinTheIntRange) {
  struct Case {
    int32_t a, b, sum;
  };
  // INT32_MAX + INT32_MIN is -1 and needs no clamping despite its extreme operands, and INT32_MAX
  // - 1 + 1 reaches the limit without passing it. The second and third cases would overflow a
  // plain int addition, which is undefined behaviour.
  const Case cases[] = {{1, 2, 3}, {INT32_MAX, 1, INT32_MAX}, {INT32_MIN, -1, INT32_MIN},
                        {INT32_MAX, INT32_MIN, -1}, {-5, 5, 0}, {INT32_MAX - 1, 1, INT32_MAX}};
  for (const Case& c : cases) EXPECT_EQ(c.sum, addClamped(c.a, c.b)) << c.a << " + " << c.b;
}
