/*
 * Tests a sliding-tile puzzle: reading its board from XML, shuffling, sliding, solving, leaving,
 * and saving and restoring. Tests that need a known position feed the puzzle a hand-written save
 * record instead of relying on the shuffle. A click starts a slide, and the tiles' updates carry
 * it to its end, where the puzzle tests for the solution. Tiles and rectangles are numbered
 * separately: a tile's own index is its part of the picture, its rectangle index is where it lies
 * now. Shuffles draw on std::rand, so tests that compare or judge them seed it just before.
 */
#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

#include "AssertCapture.h"
#include "Buffer.h"
#include "GLTestWindow.h"
#include "MiniGames/MgSliderPuzzle.h"
#include "MiniGames/SliderTile.h"
#include "MouseEvent.h"
#include "RandomGenerator.h"

namespace {

// Three rows of four rectangles, 80 wide and 60 high, starting at (100, 50). The click positions
// below are worked out from these numbers.
const char* kGrid = "tests/data/minigames/Grid3x4.xml";

class SliderPuzzleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GLTestWindow::open()) << "needs an X display (xvfb-run)";
    // Made before the seeding, so that 7 is the seed in force when a test starts, whatever
    // creating the generator does to std::rand.
    RandomGenerator::getSingleton();
    std::srand(7);
  }

  MouseEvent pressAt(int x, int y) {
    MouseEvent event;
    event.x = x;
    event.y = y;
    return event;
  }

  // A layout the tests know: every tile on its own rectangle, the empty one where asked.
  void loadLayout(MgSliderPuzzle& puzzle, int emptyIndex, const std::vector<int>& rectIndices) {
    Buffer buffer;
    // The order of these writes is the record's format: the flag that comes back as
    // isTutorialShown, the board file, the empty rectangle, then one rectangle index per tile in
    // tile order.
    buffer.writeBool(true);
    buffer.writeString(kGrid);
    buffer.writeInt(emptyIndex);
    for (int index : rectIndices) buffer.writeInt(index);
    // load reads from the current position, so the buffer has to go back to its start first.
    buffer.rewind();
    puzzle.load(buffer);
  }

  std::vector<int> identity(int count) {
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) indices.push_back(i);
    return indices;
  }

  // The slide's group notices its finished children one frame after they end.
  void finishSlide(MgSliderPuzzle& puzzle) {
    // The first pass takes a tile through its whole slide; the second is the extra frame in which
    // the group sees that it has ended.
    for (SliderTile* tile : puzzle.getTiles()) tile->update(SliderTile::kSlideMs, nullptr);
    for (SliderTile* tile : puzzle.getTiles()) tile->update(16, nullptr);
  }
};

TEST_F(SliderPuzzleTest, gridIsRowMajorFromTheStartCorner) {
  MgSliderPuzzle puzzle(3005, kGrid);
  puzzle.loadFromXml(kGrid);
  ASSERT_EQ(12u, puzzle.getRects().size());
  // Rectangle 5 is row 1, column 1 with four columns: x = 100 + 80, y = 50 + 60.
  EXPECT_EQ(180, puzzle.getRects()[5].x);
  EXPECT_EQ(110, puzzle.getRects()[5].y);
  EXPECT_EQ(20012, puzzle.getCameFromLocationId());
  EXPECT_EQ("MG_TEST_SOLVED", puzzle.getLabelDataContainer());
  EXPECT_TRUE(puzzle.isBoardValid());
  // The top left corner belongs to the board, the far edges do not: 100 + 4 * 80 = 420 and 50 + 3
  // * 60 = 230 are the first positions outside.
  EXPECT_TRUE(puzzle.isInsideBoard(100, 50));
  EXPECT_FALSE(puzzle.isInsideBoard(420, 50));
  EXPECT_FALSE(puzzle.isInsideBoard(100, 230));
}

// A piece that is empty or no number becomes 0 and keeps its place, so "3,x,,5" gives four values.
// An empty string is one empty piece and gives {0}, while a null pointer gives no values.
TEST(SliderPuzzleParse, validLocationsKeepEmptyPiecesAsZero) {
  struct Case {
    const char* text;
    std::vector<int> expected;
  } cases[] = {
      {"3,x,,5", {3, 0, 0, 5}},
      {"8", {8}},
      {"2,5", {2, 5}},
      {"", {0}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, MgSliderPuzzle::parseValidLocations(c.text)) << c.text;
  EXPECT_TRUE(MgSliderPuzzle::parseValidLocations(nullptr).empty());
}

// With an odd-width board and no look-alike tiles, a layout is solvable exactly when the
// tiles read in grid order (skipping the hole) show an even number of inversions.
TEST_F(SliderPuzzleTest, seededShuffleHidesTheLastTileAndStaysSolvable) {
  const char* file = "tests/data/minigames/Grid3x3.xml";
  for (unsigned seed : {1u, 2u, 3u, 99u, 12345u}) {
    // Seeded before the board is loaded, because loading is what shuffles.
    std::srand(seed);
    MgSliderPuzzle puzzle(3005, file);
    puzzle.loadFromXml(file);
    ASSERT_TRUE(puzzle.isBoardValid());
    // Maps a rectangle to the tile on it; -1 marks a rectangle without a visible tile.
    std::vector<int> tileAt(9, -1);
    int hidden = 0;
    for (SliderTile* tile : puzzle.getTiles()) {
      if (!tile->isVisible()) {
        ++hidden;
        EXPECT_EQ(8, tile->getTileIndex());
        // The hidden tile keeps rectangle 8 in its own record even when the hole is elsewhere. It
        // is left out of tileAt, where it could clash with a visible tile on that rectangle.
        EXPECT_EQ(8, tile->getRectIndex());
        continue;
      }
      ASSERT_GE(tile->getRectIndex(), 0);
      ASSERT_LT(tile->getRectIndex(), 9);
      EXPECT_NE(puzzle.getEmptyRectIndex(), tile->getRectIndex());
      EXPECT_EQ(-1, tileAt[tile->getRectIndex()]) << "two tiles on one rectangle";
      tileAt[tile->getRectIndex()] = tile->getTileIndex();
    }
    EXPECT_EQ(1, hidden);
    std::vector<int> order;
    for (int t : tileAt) {
      // Leaves out the hole and keeps the grid order, as the inversion count requires.
      if (t >= 0) order.push_back(t);
    }
    int inversions = 0;
    for (size_t i = 0; i < order.size(); ++i) {
      // Counts pairs with the larger tile first: 1, 0, 2 has one. On a board three wide a sideways
      // move leaves this order alone, and a vertical one carries a tile past two others, which
      // changes the count by -2, 0 or 2. The count therefore stays even from the solved order on.
      for (size_t j = i + 1; j < order.size(); ++j) inversions += order[i] > order[j] ? 1 : 0;
    }
    EXPECT_EQ(0, inversions % 2) << "seed " << seed;
  }
}

TEST_F(SliderPuzzleTest, onlyNeighboursInRowOrColumnSlide) {
  MgSliderPuzzle puzzle(3005, kGrid);
  std::vector<int> layout = identity(12);
  loadLayout(puzzle, 11, layout);  // tile 11 hidden at its own place, rectangle 11 empty
  ASSERT_EQ(11, puzzle.getEmptyRectIndex());
  // (270, 120) is column 2, row 1, so rectangle 1 * 4 + 2 = 6. The hole at 11 is column 3, row 2,
  // which makes them diagonal.
  MouseEvent diagonal = pressAt(100 + 2 * 80 + 10, 50 + 60 + 10);  // rectangle 6
  puzzle.onMouseDown(&diagonal);
  EXPECT_FALSE(puzzle.isMoving());
  // (190, 180) is rectangle 9: the same row as the hole but two columns away, and a slide moves
  // one tile by one place.
  MouseEvent twoAway = pressAt(100 + 1 * 80 + 10, 50 + 2 * 60 + 10);  // rectangle 9
  puzzle.onMouseDown(&twoAway);
  EXPECT_FALSE(puzzle.isMoving());
  MouseEvent onEmpty = pressAt(100 + 3 * 80 + 10, 50 + 2 * 60 + 10);
  puzzle.onMouseDown(&onEmpty);
  EXPECT_FALSE(puzzle.isMoving());
  // All three clicks were on the board, the one on the hole included, so none of them may count as
  // a click to leave.
  EXPECT_EQ(-1, puzzle.getPendingExitCode());

  MouseEvent neighbour = pressAt(100 + 2 * 80 + 10, 50 + 2 * 60 + 10);  // rectangle 10, left of the hole
  puzzle.onMouseDown(&neighbour);
  EXPECT_TRUE(puzzle.isMoving());
  // The indices change when the slide starts, not when it ends; until then just the tile's bounds
  // lag behind.
  EXPECT_EQ(10, puzzle.getEmptyRectIndex());
  EXPECT_EQ(11, puzzle.getTiles()[10]->getRectIndex());

  // A second click during the slide changes nothing.
  MouseEvent during = pressAt(100 + 2 * 80 + 10, 50 + 60 + 10);
  // Rectangle 6 lies directly above the new hole at 10, so this click would be a legal move if no
  // slide were running.
  puzzle.onMouseDown(&during);
  EXPECT_EQ(10, puzzle.getEmptyRectIndex());

  puzzle.getTiles()[10]->update(SliderTile::kSlideMs / 2, nullptr);
  const int halfway = puzzle.getTiles()[10]->getBounds().x;
  EXPECT_GT(halfway, 260);
  EXPECT_LT(halfway, 340);
  // The tile goes from x = 260 to 340, so 40 is half the way; being past it at half time rules out
  // an even speed.
  EXPECT_GT(halfway - 260, 40) << "the easing moves fast at first";
  // Adds a full slide time to the half already run, so the tile must also stop at its target when
  // time overshoots.
  finishSlide(puzzle);
  EXPECT_FALSE(puzzle.isMoving());
  EXPECT_EQ(340, puzzle.getTiles()[10]->getBounds().x);
  // Tiles 9 and 10 look alike: 10 on 11 is not one of its places, so not solved.
  EXPECT_FALSE(puzzle.isSolved());
  EXPECT_FALSE(puzzle.isFinished());
}

TEST_F(SliderPuzzleTest, theSlideThatCompletesThePictureSolvesIt) {
  MgSliderPuzzle puzzle(3005, kGrid);
  std::vector<int> layout = identity(12);
  layout[10] = 9;  // the look-alikes swapped: still placed
  layout[9] = 11;  // tile 9 right of the hole that is rectangle 10
  // Hidden tile 11 still has entry 11, the rectangle that tile 9 lies on. The record must be
  // accepted all the same, since the hidden tile takes up no place; the next check would show a
  // rejected one.
  loadLayout(puzzle, 10, layout);
  ASSERT_EQ(10, puzzle.getEmptyRectIndex());
  EXPECT_FALSE(puzzle.isSolved());
  // (350, 180) is rectangle 11. Its tile 9 slides left into the hole at 10, and as the look-alike
  // of tile 10 it is in place there.
  MouseEvent tile9 = pressAt(100 + 3 * 80 + 10, 50 + 2 * 60 + 10);
  puzzle.onMouseDown(&tile9);
  ASSERT_TRUE(puzzle.isMoving());
  EXPECT_FALSE(puzzle.isFinished()) << "solved is tested only after the slide";
  finishSlide(puzzle);
  EXPECT_TRUE(puzzle.isFinished());
  EXPECT_EQ(MiniGameBase::kExitSolved, puzzle.getPendingExitCode());
  // Beside the board, where a click on an unfinished puzzle would set kExitOutside.
  MouseEvent after = pressAt(10, 10);
  puzzle.onMouseDown(&after);
  EXPECT_EQ(MiniGameBase::kExitSolved, puzzle.getPendingExitCode()) << "clicks are ignored once finished";
}

TEST_F(SliderPuzzleTest, aClickBesideTheBoardLeaves) {
  MgSliderPuzzle puzzle(3005, kGrid);
  loadLayout(puzzle, 11, identity(12));
  MouseEvent outside = pressAt(20, 20);
  puzzle.onMouseDown(&outside);
  EXPECT_EQ(MiniGameBase::kExitOutside, puzzle.getPendingExitCode());
}

TEST_F(SliderPuzzleTest, savedLayoutRoundTripsAndBadOnesStartAfresh) {
  MgSliderPuzzle first(3005, kGrid);
  std::vector<int> layout = identity(12);
  // Two tiles off their own places, so that a restored layout can be told from an untouched one.
  std::swap(layout[0], layout[1]);
  loadLayout(first, 11, layout);
  Buffer saved;
  first.save(saved);
  saved.rewind();
  MgSliderPuzzle second(3005, kGrid);
  // No loadFromXml comes before this: the record names the board file, and load builds the board
  // from it.
  second.load(saved);
  ASSERT_EQ(12u, second.getTiles().size());
  EXPECT_EQ(11, second.getEmptyRectIndex());
  EXPECT_EQ(1, second.getTiles()[0]->getRectIndex());
  EXPECT_EQ(0, second.getTiles()[1]->getRectIndex());
  // The tile has to be drawn where its index says, so the bounds are checked as well as the
  // number.
  EXPECT_EQ(second.getRects()[1].x, second.getTiles()[0]->getBounds().x);
  EXPECT_TRUE(second.isTutorialShown());

  // One entry of an otherwise valid layout is replaced by index. The first case writes 0 over tile
  // 0's own 0, which leaves the empty index as the one thing wrong.
  struct Case {
    const char* what;
    int empty;
    int tile;
    int index;
  } cases[] = {
      {"empty index out of range", 12, 0, 0},
      {"negative tile index", 11, 3, -4},
      {"tile index beyond the grid", 11, 3, 500},
      {"two tiles on one rectangle", 11, 3, 4},
      {"a tile on the empty rectangle", 11, 3, 11},
  };
  for (const Case& c : cases) {
    // The same seed before both boards makes their shuffles equal. A rejected record must
    // therefore end in exactly the layout of a fresh board, with nothing kept from the bad one.
    std::srand(7);
    MgSliderPuzzle fresh(3005, kGrid);
    fresh.loadFromXml(kGrid);
    std::vector<int> shuffled;
    for (SliderTile* tile : fresh.getTiles()) shuffled.push_back(tile->getRectIndex());

    std::srand(7);
    AssertCapture capture;
    MgSliderPuzzle puzzle(3005, kGrid);
    std::vector<int> bad = identity(12);
    bad[c.tile] = c.index;
    loadLayout(puzzle, c.empty, bad);
    std::vector<int> got;
    for (SliderTile* tile : puzzle.getTiles()) got.push_back(tile->getRectIndex());
    EXPECT_EQ(shuffled, got) << c.what;
    EXPECT_EQ(fresh.getEmptyRectIndex(), puzzle.getEmptyRectIndex()) << c.what;
    EXPECT_GE(capture.count(), 1) << c.what;
  }

  // A truncated record is no layout either.
  Buffer truncated;
  truncated.writeBool(false);
  truncated.writeString(kGrid);
  truncated.writeInt(11);
  // The first of the twelve tile indices, with nothing after it.
  truncated.writeInt(0);
  truncated.rewind();
  AssertCapture capture;
  MgSliderPuzzle shortRecord(3005, kGrid);
  shortRecord.load(truncated);
  EXPECT_TRUE(shortRecord.isBoardValid());
}

TEST_F(SliderPuzzleTest, brokenBoardsAreReportedAndStayInert) {
  const char* files[] = {
      "tests/data/minigames/OneCell.xml",
      "tests/data/minigames/EmptyOutOfRange.xml",
      "tests/data/minigames/NoEmpty.xml",
      "tests/data/minigames/NoValidLocations.xml",
      "tests/data/minigames/Missing.xml",
  };
  for (const char* file : files) {
    // Stands before the puzzle is made, so that the reports raised while loading are counted.
    AssertCapture capture;
    MgSliderPuzzle puzzle(3005, file);
    puzzle.loadFromXml(file);
    EXPECT_GE(capture.count(), 1) << file;
    EXPECT_FALSE(puzzle.isBoardValid()) << file;
    // A shuffle hides the last tile, so a board with every tile visible has not been shuffled.
    for (SliderTile* tile : puzzle.getTiles()) EXPECT_TRUE(tile->isVisible()) << file << ": no shuffle ran";
    // A click on the board area does nothing; the puzzle can still be left beside it.
    MouseEvent press = pressAt(110, 60);
    puzzle.onMouseDown(&press);
    EXPECT_FALSE(puzzle.isMoving()) << file;
  }
}

TEST(SliderTileEasing, startsFastAndEndsOnOne) {
  EXPECT_FLOAT_EQ(0.0f, SliderTile::easeLog(0.0f, 150.0f, 0.0f));
  EXPECT_NEAR(1.0f, SliderTile::easeLog(150.0f, 150.0f, 0.0f), 1e-6);
  // 75 of 150 is half the time; an even speed would give 0.5 here.
  EXPECT_GT(SliderTile::easeLog(75.0f, 150.0f, 0.0f), 0.6f);
}

}  // namespace
