/*
 * Checks how a book picks its entries and turns its pages. The ids unlocked in the player's
 * profile decide which entries of the XML file are loaded and in which order they follow each
 * other, while the book's composer holds the current entry and the position inside it. The tests
 * therefore unlock first, then load the file, then call showEntry before moving forwards or
 * backwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../Widgets/CurrentPlayer.h"
#include "AssertCapture.h"
#include "FakeGameApp.h"
#include "FixedWidthFont.h"
#include "PictureTexture.h"
#include "Journal/BookScreen.h"
#include "LabelManager.h"
#include "ResourceManager.h"

namespace {

// A book without canvases or buttons: navigation only.
class TestBook : public BookScreen {
 public:
  TestBook() {
    getComposer()->setTextureLoader(
        [](const std::string& path) -> Texture* { return new PictureTexture(path); });
  }
  void loadResources() override {}
  void init() override {}
};

// Entries of tests/data/journal/Book.xml: 1 has one spread, 2 three, 3 one, 7 one.
class BookScreenTest : public ::testing::Test {
 protected:
  // The labels supply the texts of the entries. With characters of a fixed 10 by 20 pixels the
  // page breaks, and so the number of spreads per entry, do not depend on a real font.
  void SetUp() override {
    app_.getGameMessages()->load("tests/data/journal/Labels.xml");
    app_.getResourceManager()->addFont("FONT_TIMES_14", new FixedWidthFont(10, 20));
    app_.getResourceManager()->addFont("FONT_TIMES_16", new FixedWidthFont(10, 20));
  }
  void unlock(const std::vector<int>& ids) {
    for (int id : ids) player_.profile()->addJournalEntry(id);
  }
  // (entry, pair index) of what the book shows.
  std::pair<int, int> shown(const TestBook& book) const {
    // The pair index counts pages up to and including the shown pair: 2 is the first spread of an
    // entry, 4 the second and 6 the third.
    return {book.getComposer()->getCurrentEntryId(), book.getComposer()->getPairIndex()};
  }

  FakeGameApp app_;
  CurrentPlayer player_;
};

}  // namespace

TEST_F(BookScreenTest, loadsPositionsRectAndOnlyTheUnlockedEntries) {
  // 9 is unlocked but not in the file, and 2 and 7 are in the file but not unlocked, so just 1 and
  // 3 are left.
  unlock({3, 1, 9});
  TestBook book;
  book.loadJournalFromXML("tests/data/journal/Book.xml");
  EXPECT_EQ(book.getRootPath(), "tests/data/journal/");
  EXPECT_EQ(book.getLeftPageX(), 300);
  EXPECT_EQ(book.getLeftPageY(), 110);
  EXPECT_EQ(book.getRightPageX(), 690);
  EXPECT_EQ(book.getRightPageY(), 0) << "an absent position is 0";
  EXPECT_EQ(book.getComposer()->getPageRect().height, 100);
  ASSERT_EQ(book.getEntries().size(), 2u);
  EXPECT_EQ(book.getEntries().count(1), 1u);
  EXPECT_EQ(book.getEntries().count(3), 1u);
}

TEST_F(BookScreenTest, aMissingOrWrongFileIsReportedAndShowsNothing) {
  unlock({1});
  // One path with no file, one XML file that holds labels and no book, and one bare directory;
  // each must give exactly one report.
  const char* files[] = {"tests/data/journal/none.xml", "tests/data/journal/Labels.xml", "tests/data/journal/"};
  for (const char* file : files) {
    AssertCapture capture;
    TestBook book;
    book.loadJournalFromXML(file);
    EXPECT_EQ(capture.count(), 1) << file;
    EXPECT_TRUE(book.getEntries().empty()) << file;
    // Entry 1 is unlocked, so the book is asked for an id the player owns but for which nothing
    // was loaded.
    book.showEntry(1);
    EXPECT_TRUE(book.getComposer()->getPages().empty()) << file;
  }
}

TEST_F(BookScreenTest, turnsThroughEntriesInUnlockOrder) {
  unlock({3, 1, 2});  // 1 and 2 unlocked after 3: they come later in the book
  TestBook book;
  book.loadJournalFromXML("tests/data/journal/Book.xml");
  book.showEntry(3);
  EXPECT_EQ(shown(book), std::make_pair(3, 2));
  EXPECT_FALSE(book.hasPreviousEntry());
  EXPECT_TRUE(book.hasNextEntry()) << "the last spread of an entry that is not the last one";

  // From entry 3 the first step enters entry 1, the next three walk the spreads of entry 2, and
  // the fifth finds nothing further and stays on (2, 6).
  const std::pair<int, int> forward[] = {{1, 2}, {2, 2}, {2, 4}, {2, 6}, {2, 6}};
  for (const auto& expected : forward) {
    book.showNextEntry();
    EXPECT_EQ(shown(book), expected);
  }
  EXPECT_FALSE(book.hasNextEntry());
  EXPECT_TRUE(book.hasPreviousEntry());

  const std::pair<int, int> back[] = {{2, 4}, {2, 2}, {1, 2}, {3, 2}};
  for (const auto& expected : back) {
    book.showPreviousEntry();
    EXPECT_EQ(shown(book), expected);
  }
  EXPECT_FALSE(book.hasPreviousEntry());
  book.showNextEntry();
  book.showNextEntry();
  book.showPreviousEntry();
  EXPECT_EQ(shown(book), std::make_pair(1, 2)) << "back from the first spread of 2 lands on the final spread of 1";
  EXPECT_EQ(book.getComposer()->getPages().size(), 2u);
}

TEST_F(BookScreenTest, anUnlockedEntryTheFileLacksBecomesCurrentWithoutNewPages) {
  unlock({2, 9});
  TestBook book;
  book.loadJournalFromXML("tests/data/journal/Book.xml");
  book.showEntry(2);
  // Kept as a pointer so that the check below can tell the same page object from one composed
  // again with equal content.
  const JournalPage* before = book.getComposer()->getPages()[0];
  // These three steps go to the spreads at 4 and 6 of entry 2, then on to entry 9.
  book.showNextEntry();
  book.showNextEntry();
  book.showNextEntry();
  EXPECT_EQ(book.getComposer()->getCurrentEntryId(), 9);
  EXPECT_EQ(book.getComposer()->getPages()[0], before) << "the pages of entry 2 stay";
  EXPECT_FALSE(book.hasNextEntry()) << "9 is the last record and its spread index still says so";
}

TEST_F(BookScreenTest, anEmptyJournalOffersNeitherDirection) {
  TestBook book;
  book.loadJournalFromXML("tests/data/journal/Book.xml");
  // With nothing unlocked there is no entry to ask for; the call must still leave the book usable
  // for the queries below.
  book.showEntry(-1);
  EXPECT_FALSE(book.hasNextEntry());
  EXPECT_FALSE(book.hasPreviousEntry());
  EXPECT_TRUE(book.getComposer()->getPages().empty());
}
