/*
 * Drives the complete journal screen in a real GL window. The player object supplies both the
 * unlocked entries and the name of the book file, so it has to be set up before open(), which
 * pushes the screen and lets its enter transition pass. The tests then send button events or mouse
 * presses and look at the buttons, the composer, the pixels of the page canvas and the phase of
 * the screen. The last test swaps the test data for the sample game's own and saves screenshots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Widgets/CurrentPlayer.h"
#include "ApplicationConfig.h"
#include "FakeGameApp.h"
#include "FixedWidthFont.h"
#include "InputEvents.h"
#include "GLGraphics.h"
#include "GLTestWindow.h"
#include "Image.h"
#include "Journal/JournalScreen.h"
#include "MouseListeningWidget.h"
#include "LabelManager.h"
#include "ResourceManager.h"
#include "System/ResourceHandles.h"
#include "System/ResourceLists.h"
#include "Widgets/Button.h"
#include "Widgets/ImageWidget.h"

namespace {

// A player whose journal role names the file the test chooses.
class JournalPlayer : public CurrentPlayer {
 public:
  // Roles other than "Journal" get an empty string. Since the book's name is fetched through this
  // call, a test that wants another book changes journalFile before it opens the screen.
  std::string getConfigValue(const std::string& role) const override {
    return role == "Journal" ? journalFile : std::string();
  }
  std::string journalFile = "tests/data/journal/Book.xml";
};

// The journal over the sample's book pictures, in a real GL window (canvases are textures).
class JournalScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failure here skips the test body, but TearDown still runs, so that has to cope with an
    // empty screen stack.
    ASSERT_TRUE(GLTestWindow::open(1366, 768)) << "needs an X display (xvfb-run)";
    app_.getGameMessages()->load("tests/data/journal/Labels.xml");
    app_.getResourceManager()->addFont("FONT_TIMES_14", new FixedWidthFont(10, 20));
    app_.getResourceManager()->addFont("FONT_TIMES_16", new FixedWidthFont(10, 20));
  }
  void TearDown() override {
    while (!app_.getScreens().empty()) app_.popScreenNow();
    // Comes after the pops, so that screens they put in the queue are gone before the next screen
    // is opened.
    app_.flushDeleteQueue();
  }
  void unlock(const std::vector<int>& ids) {
    for (int id : ids) player_.profile()->addJournalEntry(id);
  }
  // Pushed and past its enter transition.
  JournalScreen* open() {
    // Not deleted here: the application takes the screen over with the push, and the pointer
    // serves the tests while it is on the stack.
    JournalScreen* screen = new JournalScreen();
    app_.pushScreen(screen);
    // The test application has no window size: unclaimed presses need a full-screen target.
    screen->getFullScreenWidget()->setBounds(Rect(0, 0, 1366, 768));
    run(screen, 400);
    return screen;
  }
  static void run(ScreenBase* screen, int ms) {
    // Works in steps of 20 ms and rounds up: 400 gives 20 updates, and 30 would give two.
    for (; ms > 0; ms -= 20) screen->update(20);
  }
  // Event 1 is the click; the highlight test sends 2 for the pointer entering a button and 3 for
  // it leaving.
  static void click(JournalScreen* screen, int buttonId) { screen->onButton(buttonId, 1); }

  FakeGameApp app_;
  JournalPlayer player_;
};

}  // namespace

TEST_F(JournalScreenTest, opensAtTheNewestEntryWithEveryEntryRead) {
  // The order matters: 2 is unlocked last, so the book opens at 2 and not at 3, the highest id.
  unlock({3, 1, 2});
  JournalScreen* screen = open();
  for (const JournalEntryRef* record : player_.profile()->getJournalEntries()) EXPECT_TRUE(record->read) << record->id;
  EXPECT_EQ(screen->getComposer()->getCurrentEntryId(), 2);
  EXPECT_EQ(screen->getComposer()->getPairIndex(), 2);
  EXPECT_TRUE(screen->getPreviousButton()->isEnabled());
  EXPECT_EQ(screen->getBookX(), 268);
  EXPECT_EQ(screen->getBookY(), 62);
  EXPECT_EQ(screen->getNextButton()->getBounds().x, 940);
  EXPECT_EQ(screen->getCloseButton()->getBounds().y, 339);
  EXPECT_EQ(screen->getCloseButton()->getBounds().width, g_JOURNAL_EXIT_BUTTON->getWidth());
}

TEST_F(JournalScreenTest, pageButtonsFollowTheEndsOfTheBook) {
  unlock({2});  // three spreads
  JournalScreen* screen = open();
  EXPECT_FALSE(screen->getPreviousButton()->isEnabled());
  EXPECT_TRUE(screen->getNextButton()->isEnabled());
  // Goes from the first to the second of three spreads, where both directions are open; the click
  // after it reaches the third and closes the way forward.
  click(screen, JournalScreen::BUTTON_NEXT);
  EXPECT_TRUE(screen->getPreviousButton()->isEnabled());
  EXPECT_TRUE(screen->getNextButton()->isEnabled());
  click(screen, JournalScreen::BUTTON_NEXT);
  EXPECT_FALSE(screen->getNextButton()->isEnabled());
  click(screen, JournalScreen::BUTTON_PREVIOUS);
  click(screen, JournalScreen::BUTTON_PREVIOUS);
  EXPECT_FALSE(screen->getPreviousButton()->isEnabled());
  // PHASE_DONE is the state after the enter transition, so the screen is neither entering nor
  // leaving.
  EXPECT_EQ(screen->getPhase(), ScreenBase::PHASE_DONE) << "page buttons never close the book";
}

TEST_F(JournalScreenTest, highlightsShowWhileThePointerIsOverTheirButton) {
  unlock({2});
  JournalScreen* screen = open();
  EXPECT_FALSE(screen->getPreviousHighlight()->isVisible());
  screen->onButton(JournalScreen::BUTTON_NEXT, 2);
  EXPECT_TRUE(screen->getNextHighlight()->isVisible());
  EXPECT_FALSE(screen->getPreviousHighlight()->isVisible());
  screen->onButton(JournalScreen::BUTTON_NEXT, 3);
  EXPECT_FALSE(screen->getNextHighlight()->isVisible());
}

TEST_F(JournalScreenTest, withoutEntriesThePagesStayEmptyAndNoDirectionIsOffered) {
  JournalScreen* screen = open();
  EXPECT_FALSE(screen->getPreviousButton()->isEnabled());
  EXPECT_FALSE(screen->getNextButton()->isEnabled());
  ASSERT_NE(screen->getLeftCanvas(), nullptr);
  Image* canvas = screen->getLeftCanvas()->getImage();
  // Without an entry the canvas has the size of the page picture but stays transparent, since the
  // page itself is not drawn into it either.
  EXPECT_EQ(canvas->getPixel(180, 270).a, 0);
  EXPECT_EQ(screen->getLeftCanvas()->getWidth(), g_JOURNAL_PAGE_LEFT->getWidth());
}

TEST_F(JournalScreenTest, theCanvasHoldsThePageAndTheEntryPicture) {
  unlock({1});
  JournalScreen* screen = open();
  Image* canvas = screen->getLeftCanvas()->getImage();
  // This point lies left of the entry's contents, so the canvas must show the bare page picture
  // there. Both reads use page coordinates, not window ones.
  const Color page = g_JOURNAL_PAGE_LEFT->getImage()->getPixel(5, 300);
  const Color onCanvas = canvas->getPixel(5, 300);
  EXPECT_EQ(onCanvas.a, page.a);
  EXPECT_EQ(onCanvas.r, page.r);
  const Color picture = canvas->getPixel(60, 60);  // small.png at (50, 55)
  EXPECT_EQ(picture.r, 200);
  EXPECT_EQ(picture.g, 40);
  EXPECT_EQ(picture.a, 255);
}

TEST_F(JournalScreenTest, closesByItsButtonOrAPressOffTheBook) {
  struct Case {
    const char* name;
    int x, y;  // a press there; -1: the close button
    bool closes;
  };
  // The press at (268, 62) hits the top left corner of the book's rectangle, where its picture is
  // transparent, and must count as outside. The last case aims 48 pixels right of the next
  // button's x of 940, on the button itself, which must not close the book.
  const Case cases[] = {
      {"close button", -1, -1, true},
      {"outside the book", 20, 20, true},
      {"transparent corner inside the book's rectangle", 268, 62, true},
      {"opaque page of the book", 600, 400, false},
      {"on the next button", 940 + 48, 81 + 32, false},
  };
  for (const Case& c : cases) {
    unlock({2});
    JournalScreen* screen = open();
    if (c.x < 0) {
      click(screen, JournalScreen::BUTTON_CLOSE);
    } else {
      MouseEvent press = mouseDown(c.x, c.y);
      screen->onMouseEvent(&press);
    }
    EXPECT_EQ(screen->getPhase() == ScreenBase::PHASE_LEAVING, c.closes) << c.name;
    if (c.closes) {
      EXPECT_EQ(screen->getLeaveCode(), JournalScreen::kExitCode) << c.name;
      // The journal leaves the stack during this run while update is still called through the
      // pointer, so the object has to outlive its pop.
      run(screen, 400);
      EXPECT_TRUE(app_.getScreens().empty()) << c.name << ": the journal pops itself";
    }
    // Called by hand so that the next case opens on an empty stack; the framework calls it once
    // more after the last case, which must do no harm.
    TearDown();
  }
}

// The sample's journal on the sample's fonts and labels, drawn at two spreads.
TEST_F(JournalScreenTest, sampleBookScreenshots) {
  // Runs after SetUp, so the sample's configuration, fonts and labels are loaded on top of the
  // test ones. All of it has to be in place before open() composes the first pages.
  ApplicationConfig::getSingleton()->loadFromFile("Content/Config/ApplicationConfig.xml");
  registerGlobalResources(app_.getResourceManager());
  app_.getGameMessages()->load("Content/Config/Labels.xml");
  player_.journalFile = "Content/Config/Journal.xml";
  // 5 comes last on purpose: the book opens there, and its predecessor in unlock order is 6, which
  // the backward clicks below reach.
  unlock({1, 2, 3, 4, 6, 5});
  JournalScreen* screen = open();
  ASSERT_EQ(screen->getComposer()->getCurrentEntryId(), 5);
  ASSERT_EQ(screen->getComposer()->getPages().size(), 4u) << "the long paragraph spills onto a second page";

  auto shoot = [&](const char* file) {
    GLGraphics* graphics = GLTestWindow::beginFrame();
    screen->render(graphics);
    GLTestWindow::saveScreenshot(file);
    // Reads back 360 by 540 pixels from (300, 110), a part of the open book, for the comparison of
    // the two spreads.
    return GLTestWindow::readPixels(300, 110, 360, 540);
  };
  const std::vector<Color> first = shoot("journal_entry5_spread1.bmp");
  click(screen, JournalScreen::BUTTON_NEXT);
  const std::vector<Color> second = shoot("journal_entry5_spread2.bmp");
  int changed = 0;
  // A tolerance of 24 keeps slight rendering differences out of the count. The 2000 pixels
  // demanded below are about one percent of the 194400 compared.
  for (size_t i = 0; i < first.size(); ++i) changed += !GLTestWindow::near(first[i], second[i], 24);
  EXPECT_GT(changed, 2000) << "the second spread shows other text and the picture";
  click(screen, JournalScreen::BUTTON_PREVIOUS);
  // The first click returns to the first spread of entry 5, the second leaves it for entry 6.
  click(screen, JournalScreen::BUTTON_PREVIOUS);
  EXPECT_EQ(screen->getComposer()->getCurrentEntryId(), 6);
  shoot("journal_entry6.bmp");
}
