#include <gtest/gtest.h>
#include <SDL/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "AssertCapture.h"
#include "CountingSound.h"
#include "FixedWidthFont.h"
#include "InputEvents.h"
#include "PictureTexture.h"
#include "RecordingGraphics.h"
#include "Widgets/SimpleButtonListener.h"
#include "Widgets/SimpleImageButton.h"
#include "Widgets/SimpleTextButton.h"
#include "Widgets/SimpleTextListListener.h"
#include "Widgets/SimpleTextListWidget.h"
#include "Widgets/WidgetManager.h"


namespace {

class ButtonEvents : public SimpleButtonListener {
 public:
  void onSimpleButton(int buttonId, int event) override {
    ids.push_back(buttonId);
    events.push_back(event);
  }
  std::vector<int> ids;
  std::vector<int> events;
};

class SelectionEvents : public SimpleTextListListener {
 public:
  void onSelectionChanged(int listId, int selectedIndex) override {
    lists.push_back(listId);
    selections.push_back(selectedIndex);
  }
  std::vector<int> lists;
  std::vector<int> selections;
};

}  // namespace

TEST(SimpleTextButton, captionIsCentredAndRaisedByFourPixels) {
  FixedWidthFont font(10, 20);
  ButtonEvents events;
  SimpleTextButton button("abcd", &events, &font, 1);
  button.setRect(0, 0, 100, 30);
  RecordingGraphics canvas;
  button.render(&canvas, nullptr);
  ASSERT_EQ(1u, font.drawn.size());
  // Four characters are 40 wide, so x is (100 - 40) / 2 = 30. Centring gives y = (30 - 20) / 2 =
  // 5, and raising the text by four leaves 1.
  EXPECT_EQ(30, font.drawn[0].x);
  EXPECT_EQ(1, font.drawn[0].y);
  EXPECT_EQ(Color(0, 0, 0, 255), font.drawn[0].color);
  ASSERT_EQ(1u, canvas.fills.size());
  EXPECT_EQ(Color(255, 255, 255, 255), canvas.fills[0].color);
}

TEST(SimpleTextButton, colorsFollowHoverAndPressAndShadowGoesBelowRight) {
  FixedWidthFont font(10, 20);
  ButtonEvents events;
  SimpleTextButton button("ab", &events, &font, 1);
  button.setRect(0, 0, 100, 30);
  button.setShadow(true);
  button.onMouseEnter();
  RecordingGraphics canvas;
  button.render(&canvas, nullptr);
  // The canvas collects fills over several renders, so back() picks the one from the latest call.
  EXPECT_EQ(Color(200, 200, 200, 255), canvas.fills.back().color);
  ASSERT_EQ(2u, font.drawn.size());
  // The shadow is drawn first, one pixel further right, so that the caption lies on top of it.
  EXPECT_EQ(font.drawn[1].x + 1, font.drawn[0].x);
  EXPECT_EQ(Color(0, 0, 0, 255), font.drawn[0].color);
  MouseEvent press = mouseDown(5, 5);
  button.onMouseDown(&press);
  button.render(&canvas, nullptr);
  EXPECT_EQ(Color(127, 127, 127, 255), canvas.fills.back().color);
  button.setNoFill(true);
  const size_t fills = canvas.fills.size();
  button.render(&canvas, nullptr);
  // With no fill the count must stay as it was, since the earlier fills are still in the
  // recording.
  EXPECT_EQ(fills, canvas.fills.size());
}

TEST(SimpleTextButton, withoutFontDrawsNothing) {
  ButtonEvents events;
  SimpleTextButton button("ab", &events, nullptr, 1);
  button.setRect(0, 0, 100, 30);
  RecordingGraphics canvas;
  button.render(&canvas, nullptr);
  // The missing font stops the whole drawing, background included, and not just the caption.
  EXPECT_TRUE(canvas.fills.empty());
}

TEST(SimpleTextButton, missingListenerIsReported) {
  AssertCapture reports;
  SimpleTextButton button("ab", nullptr, nullptr, 1);
  EXPECT_TRUE(reports.contains("listener_"));
  MouseEvent press = mouseDown(0, 0);
  button.onMouseDown(&press);  // nobody to tell, nothing breaks
}

// Leaving ends the pressed look, but the button remembers the press and shows it again when the
// pointer returns. Only a release clears it, even one that arrives while the pointer is elsewhere.
TEST(SimpleTextButton, pressLeaveAndComeBackLooksPressedAndReleaseReports) {
  ButtonEvents events;
  SimpleTextButton button("ab", &events, nullptr, 7);
  MouseEvent press = mouseDown(0, 0);
  MouseEvent rightPress = mouseDown(0, 0, MouseEvent::BUTTON_RIGHT);
  MouseEvent release = mouseUp(0, 0);
  button.onMouseEnter();
  button.onMouseDown(&rightPress);  // only the left button counts
  button.onMouseDown(&press);
  button.onMouseLeave();
  EXPECT_FALSE(button.isPressed());
  button.onMouseEnter();
  EXPECT_TRUE(button.isPressed());
  button.onMouseLeave();
  button.onMouseUp(&release);  // the manager hands the release to the pressed button
  button.onMouseEnter();
  EXPECT_FALSE(button.isPressed());
  // The codes are 2 for entering, 3 for leaving, 0 for a press and 1 for a release. The
  // right-button press adds no entry, so eight calls give seven events.
  const std::vector<int> expected = {2, 0, 3, 2, 3, 1, 2};
  EXPECT_EQ(expected, events.events);
  EXPECT_EQ(7, events.ids.front());
}

TEST(SimpleTextButton, hoverSoundPlaysOnEntering) {
  ButtonEvents events;
  CountingSound sound;
  SimpleTextButton button("ab", &events, nullptr, 1);
  button.setHoverSound(&sound);
  button.onMouseEnter();
  button.onMouseLeave();
  button.onMouseEnter();
  EXPECT_EQ(2, sound.plays);
}

// Alpha moves by ten per update call and stops at the ends: thirteen calls give 130, and thirteen
// more bring it back to 0 and end the fade. Forty calls would add up to 400, so the value is held
// at 255.
TEST(SimpleImageButton, overAlphaStepsTenPerFrameUpAndDown) {
  ButtonEvents events;
  SimpleImageButton button(&events, 0, 0, 10, 10, nullptr, nullptr, nullptr, 1);
  button.onMouseEnter();
  for (int i = 0; i < 13; ++i) button.update(16, nullptr);
  EXPECT_EQ(130, button.getOverAlpha());
  button.onMouseLeave();
  for (int i = 0; i < 12; ++i) button.update(1000, nullptr);  // frames, not milliseconds
  EXPECT_EQ(10, button.getOverAlpha());
  button.update(16, nullptr);
  EXPECT_EQ(0, button.getOverAlpha());
  EXPECT_EQ(SimpleImageButton::FADE_STILL, button.getOverFadeState());
  button.onMouseEnter();
  for (int i = 0; i < 40; ++i) button.update(16, nullptr);
  EXPECT_EQ(255, button.getOverAlpha());
}

TEST(SimpleImageButton, drawsTexturesIconAndCaptionGreyWhenDisabled) {
  FixedWidthFont font(10, 20);
  PictureTexture normal("tests/data/controls/button.png");
  PictureTexture icon("tests/data/controls/box.png");
  ButtonEvents events;
  SimpleImageButton button(&events, 5, 6, 100, 40, &normal, &normal, &icon, 1, &font, "ok");
  EXPECT_EQ(5, button.getBounds().x);
  EXPECT_EQ(100, button.getBounds().width);
  button.setIconOffset(15, 6);
  RecordingGraphics canvas;
  button.render(&canvas, nullptr);
  ASSERT_EQ(3u, canvas.draws.size());  // normal, over (alpha 0), icon
  EXPECT_EQ(0, canvas.draws[1].color.a);
  // The icon is drawn at its offset alone, 15 and not 20: render works in coordinates relative to
  // the button, whose own x of 5 is not added.
  EXPECT_EQ(15, canvas.draws[2].x);
  EXPECT_EQ(Color(0, 0, 0, 0), canvas.fills.back().color);  // captioned: transparent fill
  EXPECT_EQ(1u, font.drawn.size());

  button.setEnabled(false);
  // Emptied so that the indices below count from the disabled drawing. A disabled button leaves
  // out the over texture, hence two draws instead of three.
  canvas.reset();
  button.render(&canvas, nullptr);
  ASSERT_EQ(2u, canvas.draws.size());  // normal and icon, both grey
  EXPECT_EQ(Color(128, 128, 128, 255), canvas.draws[0].color);
  EXPECT_EQ(Color(128, 128, 128, 255), canvas.draws[1].color);
}

TEST(SimpleImageButton, disabledShowsItsHintInABandBelowItWhileThePointerIsOverIt) {
  // Without a window the windowing library reports the pointer at (0, 0).
  int pointerX = -1, pointerY = -1;
  SDL_GetMouseState(&pointerX, &pointerY);
  if (pointerX != 0 || pointerY != 0) GTEST_SKIP() << "the pointer is not at the origin";

  struct Case {
    const char* name;
    int x, y;
    bool enabled;
    bool shown;
  };
  // At (-10, -5) a 100 x 40 button reaches from -10 to 90 and from -5 to 35 and so covers the
  // origin. At (5, 0) it begins to the right of the pointer.
  const std::vector<Case> cases = {
      {"disabled under the pointer", -10, -5, false, true},
      {"disabled, pointer beside it", 5, 0, false, false},
      {"enabled under the pointer", -10, -5, true, false},
  };
  PictureTexture normal("tests/data/controls/button.png");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixedWidthFont font(10, 20);
    ButtonEvents events;
    SimpleImageButton button(&events, c.x, c.y, 100, 40, &normal, nullptr, nullptr, 1, &font, "");
    button.setHintText("locked");
    button.setEnabled(c.enabled);
    RecordingGraphics canvas;
    button.render(&canvas, nullptr);
    std::vector<FixedWidthFont::Drawn> hints;
    for (const FixedWidthFont::Drawn& drawn : font.drawn) {
      // Picks the hint by its text, so other strings drawn by the button, such as its caption,
      // don't affect the count.
      if (drawn.text == "locked") hints.push_back(drawn);
    }
    ASSERT_EQ(c.shown ? 1u : 0u, hints.size());
    if (!c.shown) continue;
    // A band 1024 wide from the screen's left edge, its top at the button's bottom edge.
    EXPECT_EQ(10 + (1024 - 60) / 2, hints[0].x);
    // Hint coordinates are relative to the button. The 10 added to x cancels the button's -10, so
    // the band starts at the screen's left edge, and y = 40 is the button's height. The text is 60
    // wide and begins at 10 + 482 = 492.
    EXPECT_EQ(40, hints[0].y);
    EXPECT_EQ(Color(255, 0, 0, 255), hints[0].color);
  }
}

TEST(SimpleImageButton, withoutTexturesDrawsNothing) {
  ButtonEvents events;
  SimpleImageButton button(&events, 0, 0, 0, 0, nullptr, nullptr, nullptr, 1);
  RecordingGraphics canvas;
  button.render(&canvas, nullptr);
  EXPECT_TRUE(canvas.draws.empty());
  EXPECT_TRUE(canvas.fills.empty());
}

class TextListTest : public ::testing::Test {
 protected:
  void SetUp() override { g_defaultFont = &font_; }
  // Cleared because font_ is destroyed with the fixture, and the global would otherwise point to a
  // dead object in later tests.
  void TearDown() override { g_defaultFont = nullptr; }

  std::unique_ptr<SimpleTextListWidget> makeList(int rows) {
    auto list = std::make_unique<SimpleTextListWidget>(&events_, 300, 200);
    for (int i = 0; i < rows; ++i) list->addItem("row" + std::to_string(i));
    return list;
  }

  // Text is 24 high and a row adds a gap of 16, so rows are 40 apart in the tests below.
  FixedWidthFont font_{10, 24};
  SelectionEvents events_;
};

TEST_F(TextListTest, showsAsManyRowsAsFitAndEveryVisibleRowIsClickable) {
  auto list = makeList(8);
  EXPECT_EQ(5, list->getVisibleRows());  // 200 / (24 + 16)
  EXPECT_EQ(200, list->getBounds().height);
  list->setPosition(50, 100);
  // The gap under the fifth row's text still belongs to that row.
  EXPECT_TRUE(list->contains(60, 100 + 4 * 40 + 30));
  // The point is at y = 290. The fifth row starts at 100 + 160 = 260 and its text ends at 284, so
  // this lies in the gap.
  MouseEvent press = mouseDown(60, 100 + 4 * 40 + 30);
  list->onMouseDown(&press);
  EXPECT_EQ(4, list->getSelected());
}

TEST_F(TextListTest, selectingScrollsTheSelectionIntoView) {
  auto list = makeList(10);
  list->setListId(3);
  list->setSelected(7);
  // The list scrolls just far enough: with five visible rows, showing row 7 at the bottom makes
  // row 3 the first. Row 1 then lies above the window and becomes the first row itself.
  EXPECT_EQ(3, list->getFirstVisible());
  list->setSelected(1);
  EXPECT_EQ(1, list->getFirstVisible());
  list->setSelected(1);  // unchanged, still reported
  const std::vector<int> expected = {7, 1, 1};
  EXPECT_EQ(expected, events_.selections);
  EXPECT_EQ(3, events_.lists.front());
  // Ten is one past the last row. It clears the selection without telling the listener, so the
  // count stays at three.
  list->setSelected(10);
  EXPECT_EQ(-1, list->getSelected());
  EXPECT_EQ(3u, events_.selections.size());
}

TEST_F(TextListTest, pressSelectsTheRowUnderThePointerCountingTheScroll) {
  auto list = makeList(10);
  list->setSelected(7);  // rows 3-7 visible
  // y = 45 falls in the second visible row, 45 / 40 = 1, and adding the first visible row 3 gives
  // row 4.
  MouseEvent press = mouseDown(10, 45);
  list->onMouseDown(&press);
  EXPECT_EQ(4, list->getSelected());
}

struct RemoveCase {
  const char* name;
  int rows;
  int selected;
  int removed;
  int expectedSelection;
};

// A selection at or after the removed row moves up by one, so 2 becomes 1 when row 0 or row 2
// goes. Removing the only row turns 0 into -1, which means no selection.
TEST_F(TextListTest, removingARowMovesTheSelectionOnlyWhenItWasAtOrAfterIt) {
  const std::vector<RemoveCase> cases = {
      {"selected last row removed", 3, 2, 2, 1},
      {"only row removed", 1, 0, 0, -1},
      {"row before the selection", 4, 2, 0, 1},
      {"row after the selection", 4, 1, 3, 1},
      {"last row, selection at the top", 4, 0, 3, 0},
      {"selected middle row removed", 4, 2, 2, 1},
      {"no selection", 3, -1, 2, -1},
  };
  for (const RemoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = makeList(c.rows);
    list->setSelected(c.selected);
    // Forgets the report made by setSelected, so that the one counted below comes from removeItem.
    // It is sent even when the selection has not changed.
    events_.selections.clear();
    list->removeItem(c.removed);
    EXPECT_EQ(c.expectedSelection, list->getSelected());
    EXPECT_EQ(c.rows - 1, list->getItemCount());
    ASSERT_EQ(1u, events_.selections.size());
    EXPECT_EQ(c.expectedSelection, events_.selections[0]);
  }
}

TEST_F(TextListTest, badIndicesAreReportedAndChangeNothing) {
  auto list = makeList(2);
  AssertCapture reports;
  list->removeItem(5);
  EXPECT_TRUE(reports.contains("WARNING: Trying to remove nonexistant position."));
  EXPECT_EQ("", list->getItem(-1));
  EXPECT_TRUE(reports.contains("ERROR: Index out of range! Trying to access nonexistent item."));
  // Index 2 is one past the end of two rows. setItem only replaces existing rows, so this is
  // reported and nothing is appended.
  list->setItem(2, "x");
  EXPECT_EQ(3, reports.count());
  list->setItem(1, "x");
  EXPECT_EQ("x", list->getItem(1));
  EXPECT_EQ(2, list->getItemCount());
}

TEST_F(TextListTest, drawsVisibleRowsWithTheHighlightBehindTheSelection) {
  auto list = makeList(8);
  list->setSelected(6);  // rows 2-6 visible
  list->setHighlightOffset(-5, 2);
  RecordingGraphics canvas;
  font_.drawn.clear();
  list->render(&canvas, nullptr);
  ASSERT_EQ(5u, font_.drawn.size());
  EXPECT_EQ("row2", font_.drawn[0].text);
  EXPECT_EQ(0, font_.drawn[0].y);
  EXPECT_EQ(40, font_.drawn[1].y);
  // "row2" is 40 pixels wide, and centring it in a list 300 wide puts it at 130.
  EXPECT_EQ((300 - 40) / 2, font_.drawn[0].x);
  ASSERT_EQ(1u, canvas.fills.size());
  EXPECT_EQ(-5, canvas.fills[0].x);
  // Row 6 is the fifth visible row, since row 2 is the first: four rows of 40 plus the offset of 2
  // give 162. The bar is as high as the text, 24, and not as the whole row.
  EXPECT_EQ(2 + 4 * 40, canvas.fills[0].y);
  EXPECT_EQ(24, canvas.fills[0].height);
  EXPECT_EQ(Color(127, 100, 100, 127), canvas.fills[0].color);
}

TEST(SimpleTextListWidget, withoutListenerOrFontBothAreReported) {
  // Put back at the end, since the variable is global and other tests use it.
  Font* saved = g_defaultFont;
  g_defaultFont = nullptr;
  AssertCapture reports;
  SimpleTextListWidget list(nullptr, 100, 100);
  EXPECT_TRUE(reports.contains("ERROR: Owner can't be NULL!!!"));
  EXPECT_TRUE(reports.contains("ERROR: Font can't be NULL!!!"));
  RecordingGraphics canvas;
  // Nothing is expected of the drawing here; the test only needs render to return when there is no
  // font.
  list.render(&canvas, nullptr);
  g_defaultFont = saved;
}
