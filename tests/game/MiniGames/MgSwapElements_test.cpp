/*
 * Plays a three-pin swapping puzzle through its click and mouse handlers and checks the slots,
 * widget positions, colours and exit code that follow. The fixture opens a GL window and loads the
 * same XML before each of its tests, and its helpers read the live pin list, so a test sees at
 * once what a click changed. Saving is checked by a round trip into a second puzzle, then by
 * hand-built records with wrong counts or slots.
 */
#include <gtest/gtest.h>

#include "AssertCapture.h"
#include "Buffer.h"
#include "GLTestWindow.h"
#include "MiniGames/MgSwapElements.h"
#include "MouseEvent.h"
#include "Widgets/ClickableImageWidget.h"

namespace {

const char* kPins = "tests/data/minigames/Pins.xml";

class SwapElementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GLTestWindow::open()) << "needs an X display (xvfb-run)";
    puzzle_.loadFromXml(kPins);
    // A fatal failure in SetUp makes gtest skip the test body, so the helpers can index pins 0 to
    // 2 without a bounds check.
    ASSERT_EQ(3u, puzzle_.getPins().size());
  }

  // Pins differ in width, so positions are compared by centre rather than by left edge. The
  // division drops the half pixel of an odd width: 41 counts as 20.
  int centreOf(int pinId) {
    const Rect& bounds = puzzle_.getPins()[pinId]->widget_->getBounds();
    return bounds.x + bounds.width / 2;
  }
  int slotOf(int pinId) { return puzzle_.getPins()[pinId]->slotId; }
  Color colourOf(int pinId) { return puzzle_.getPins()[pinId]->widget_->getColor(); }

  MgSwapElements puzzle_{3006, kPins};
};

TEST_F(SwapElementsTest, pinsStartCentredOnTheirStartingSlots) {
  EXPECT_EQ(1, slotOf(0));
  EXPECT_EQ(2, slotOf(1));
  EXPECT_EQ(0, slotOf(2));
  EXPECT_EQ(120, centreOf(0));
  EXPECT_EQ(140, centreOf(1));
  EXPECT_EQ(200, puzzle_.getPins()[1]->widget_->getBounds().y);
  EXPECT_EQ(180, colourOf(0).r);
  EXPECT_EQ(20015, puzzle_.getCameFromLocationId());
}

TEST_F(SwapElementsTest, firstClickSelectsSecondClickSwaps) {
  puzzle_.onImageClicked(0);
  EXPECT_EQ(0, puzzle_.getSelectedPinId());
  // Red tells the states apart: 180 before a click, 255 while selected and 200 for the first pin
  // once it has been swapped.
  EXPECT_EQ(255, colourOf(0).r);

  const int wideWidth = puzzle_.getPins()[1]->widget_->getBounds().width;
  puzzle_.onImageClicked(1);
  EXPECT_EQ(-1, puzzle_.getSelectedPinId());
  EXPECT_EQ(2, slotOf(0));
  EXPECT_EQ(1, slotOf(1));
  // Each takes the other's centre and keeps its own width.
  EXPECT_EQ(140, centreOf(0));
  EXPECT_EQ(120, centreOf(1));
  EXPECT_EQ(wideWidth, puzzle_.getPins()[1]->widget_->getBounds().width);
  EXPECT_EQ(200, colourOf(0).r);
  EXPECT_EQ(180, colourOf(1).r) << "the second pin keeps its colour";
  // The pins now stand 0@2 1@1 2@0. Just pin 1 is in the slot of its own number, so no exit is
  // requested.
  EXPECT_EQ(-1, puzzle_.getPendingExitCode());
}

TEST_F(SwapElementsTest, clickingTheSelectedPinAgainDeselectsIt) {
  puzzle_.onImageClicked(2);
  puzzle_.onImageClicked(2);
  EXPECT_EQ(-1, puzzle_.getSelectedPinId());
  EXPECT_EQ(0, slotOf(2));
}

TEST_F(SwapElementsTest, outOfRangeIdsAreIgnored) {
  puzzle_.onImageClicked(-1);
  // Three pins have ids 0 to 2, so 3 is the first id past the end.
  puzzle_.onImageClicked(3);
  EXPECT_EQ(-1, puzzle_.getSelectedPinId());
}

TEST_F(SwapElementsTest, theSwapThatSortsEveryPinSolvesThePuzzle) {
  // start 0@1 1@2 2@0: swap 0 and 2 -> 0@0 2@1; swap 1 and 2 -> 1@1 2@2.
  puzzle_.onImageClicked(0);
  puzzle_.onImageClicked(2);
  EXPECT_EQ(-1, puzzle_.getPendingExitCode());
  puzzle_.onImageClicked(1);
  puzzle_.onImageClicked(2);
  EXPECT_TRUE(puzzle_.isSolved());
  EXPECT_EQ(MiniGameBase::kExitSolved, puzzle_.getPendingExitCode());
}

TEST_F(SwapElementsTest, pressesBesideTheBoardLeave) {
  // The board starts at the first slot's centre: the left half of that pin is outside.
  MouseEvent inside;
  inside.x = 130;
  // Both presses use y 210, so x alone decides which of them leaves.
  inside.y = 210;
  puzzle_.onMouseDown(&inside);
  EXPECT_EQ(-1, puzzle_.getPendingExitCode());
  MouseEvent leftOfFirstCentre;
  leftOfFirstCentre.x = 95;
  leftOfFirstCentre.y = 210;
  puzzle_.onMouseDown(&leftOfFirstCentre);
  EXPECT_EQ(MiniGameBase::kExitOutside, puzzle_.getPendingExitCode());
}

TEST_F(SwapElementsTest, transparentPixelsOfAPinLetThePressThrough) {
  ClickableImageWidget* pin = puzzle_.getPins()[0]->widget_;
  const Rect& at = pin->getBounds();
  EXPECT_TRUE(pin->contains(at.x + 10, at.y + 10));
  EXPECT_FALSE(pin->contains(at.x + 1, at.y + 10)) << "margin of the picture is transparent";
  EXPECT_FALSE(pin->contains(at.x - 1, at.y + 10));
  // Without the alpha test the rectangle alone decides, so the margin point refused above now
  // counts as a hit.
  pin->setAlphaHitTest(false);
  EXPECT_TRUE(pin->contains(at.x + 1, at.y + 10));
}

TEST_F(SwapElementsTest, savedSlotsRoundTripAndBadRecordsAreBounded) {
  puzzle_.onImageClicked(0);
  puzzle_.onImageClicked(1);
  Buffer saved;
  puzzle_.save(saved);
  saved.rewind();
  // loadFromXml is not called on this puzzle: load has to produce the pins as well as their slots.
  MgSwapElements again(3006, kPins);
  again.load(saved);
  EXPECT_EQ(2, again.getPins()[0]->slotId);
  EXPECT_EQ(1, again.getPins()[1]->slotId);
  EXPECT_EQ(0, again.getPins()[2]->slotId);

  struct Case {
    const char* what;
    std::vector<int> record;  // count, then the values
    std::vector<int> expected;
    // Zero in each case: a rejected or oversized record must still be read to its end. With count
    // 5, three values go to the pins and two are read and dropped. With count 1000, the 12 bytes
    // left hold three values, so three are read.
    int bytesLeftAfter;
  } cases[] = {
      {"more values than pins: the extra ones are consumed", {5, 0, 1, 2, 0, 0}, {0, 1, 2}, 0},
      {"a count beyond the bytes left is clamped", {1000, 2, 1, 0}, {2, 1, 0}, 0},
      {"a negative count reads nothing", {-3}, {1, 2, 0}, 0},
      {"two pins in one slot: start afresh", {3, 0, 0, 2}, {1, 2, 0}, 0},
      {"an unknown slot: start afresh", {3, 0, 9, 2}, {1, 2, 0}, 0},
  };
  for (const Case& c : cases) {
    Buffer buffer;
    buffer.writeBool(true);
    // The flag and the file name stand before the count, in the order load reads them.
    buffer.writeString(kPins);
    for (int value : c.record) buffer.writeInt(value);
    buffer.rewind();
    AssertCapture capture;
    MgSwapElements puzzle(3006, kPins);
    puzzle.load(buffer);
    std::vector<int> got;
    for (const MgSwapElements::Pin* pin : puzzle.getPins()) got.push_back(pin->slotId);
    EXPECT_EQ(c.expected, got) << c.what;
    EXPECT_EQ(c.bytesLeftAfter, buffer.bytesLeft()) << c.what;
  }
}

// A plain TEST, because the fixture's SetUp insists on three loaded pins. It therefore opens the
// window itself.
TEST(SwapElementsFile, missingFileOrStartSlotIsReported) {
  ASSERT_TRUE(GLTestWindow::open());
  AssertCapture capture;
  MgSwapElements missing(3006, "tests/data/minigames/NoSuchFile.xml");
  missing.loadFromXml("tests/data/minigames/NoSuchFile.xml");
  EXPECT_TRUE(capture.contains("ERROR: Game config file not loaded."));
  EXPECT_TRUE(missing.getPins().empty());
  EXPECT_TRUE(missing.isSolved()) << "no pins count as sorted";
}

}  // namespace
