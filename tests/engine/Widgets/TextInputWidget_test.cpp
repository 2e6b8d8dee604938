/*
 * Drives a TextInputWidget with made-up key and mouse events and compares its text, caret,
 * selection, listener reports and typing sounds with the expected values. The fixture publishes
 * its font through g_defaultFont before a test body runs, and makeField connects each field to the
 * fixture's listener and sound counter. Those two collect across fields, so table tests reset them
 * for each row. Characters are 10 pixels wide, so index n starts at x = 10n and positions can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CountingSound.h"
#include "FixedWidthFont.h"
#include "InputEvents.h"
#include "RecordingGraphics.h"
#include "Widgets/BlinkingVertCursor.h"
#include "Widgets/TextInputListener.h"
#include "Widgets/TextInputWidget.h"
#include "Widgets/WidgetManager.h"


namespace {

// Keeps every report with the copy the listener held when it arrived.
class RecordingInput : public TextInputListener {
 public:
  void onTextChanged(const std::string& text, int widgetId) override {
    reported.push_back(text);
    // getText() is the base listener's own copy, not the argument. Storing both shows whether the
    // copy was updated before this hook ran.
    copies.push_back(getText());
    ids.push_back(widgetId);
  }
  std::vector<std::string> reported;
  std::vector<std::string> copies;
  std::vector<int> ids;
};

class TextInputTest : public ::testing::Test {
 protected:
  // The global holds a plain pointer to a fixture member. TearDown clears it so that it does not
  // dangle once font_ is destroyed with the fixture.
  void SetUp() override { g_defaultFont = &font_; }
  void TearDown() override { g_defaultFont = nullptr; }

  // The caret starts at the end of the text. The field works with listener_ and sound_ through
  // pointers, so it has to be destroyed before the fixture, as a local of the test body is.
  std::unique_ptr<TextInputWidget> makeField(const std::string& text, int maxLength) {
    auto field = std::make_unique<TextInputWidget>(text, &listener_, maxLength);
    field->setTypingSound(&sound_);
    field->setFocused(true);
    field->setRect(0, 0, 200, 30);
    return field;
  }

  FixedWidthFont font_{10, 20};
  RecordingInput listener_;
  CountingSound sound_;
};

// A character key: the key code is the character itself, as SDL gives it for printable keys.
const int kTypeX = 'x';

// Changes and sounds are counted apart because they differ: a refused character or a backspace at
// 0 plays the sound without a report, and caret keys do neither.
struct KeyCase {
  const char* name;
  std::string text;
  int maxLength;
  std::vector<KeyEvent> keys;
  std::string expectedText;
  int expectedCaret;
  int expectedChanges;
  int expectedSounds;
};

// In the last row the limit is 2, so a and b go in and c is refused: two changes, three sounds,
// caret at 2. The 0xE9 row expects one stored byte.
std::vector<KeyCase> keyCases() {
  using K = TextInputWidget;
  return {
      {"types at the end", "ab", 10, {keyDown('c', 'c')}, "abc", 3, 1, 1},
      {"inserts at the caret", "ab", 10, {keyDown(K::KEY_LEFT), keyDown(kTypeX, 'x')}, "axb", 2, 1, 1},
      {"full field refuses but sounds", "abc", 3, {keyDown('d', 'd')}, "abc", 3, 0, 1},
      {"backspace erases before the caret", "abc", 10, {keyDown(K::KEY_BACKSPACE)}, "ab", 2, 1, 1},
      {"delete also erases before the caret", "abc", 10, {keyDown(K::KEY_LEFT), keyDown(K::KEY_DELETE)}, "ac", 1, 1,
       1},
      {"backspace at 0 only sounds", "abc", 10, {keyDown(K::KEY_HOME), keyDown(K::KEY_BACKSPACE)}, "abc", 0, 0, 1},
      {"delete at 0 only sounds", "abc", 10, {keyDown(K::KEY_HOME), keyDown(K::KEY_DELETE)}, "abc", 0, 0, 1},
      {"left stops at 0", "ab", 10, {keyDown(K::KEY_LEFT), keyDown(K::KEY_LEFT), keyDown(K::KEY_LEFT)}, "ab", 0, 0, 0},
      {"right stops at the end", "ab", 10, {keyDown(K::KEY_HOME), keyDown(K::KEY_RIGHT), keyDown(K::KEY_RIGHT),
                                             keyDown(K::KEY_RIGHT)}, "ab", 2, 0, 0},
      {"home", "abc", 10, {keyDown(K::KEY_HOME)}, "abc", 0, 0, 0},
      {"up is home", "abc", 10, {keyDown(K::KEY_UP)}, "abc", 0, 0, 0},
      {"end", "abc", 10, {keyDown(K::KEY_HOME), keyDown(K::KEY_END)}, "abc", 3, 0, 0},
      {"down is end", "abc", 10, {keyDown(K::KEY_HOME), keyDown(K::KEY_DOWN)}, "abc", 3, 0, 0},
      {"control character refused", "ab", 10, {keyDown(7, 7)}, "ab", 2, 0, 1},
      {"key without a character refused", "ab", 10, {keyDown(304, 0)}, "ab", 2, 0, 1},
      {"upper half of the code page accepted", "ab", 10, {keyDown('e', 0xE9)}, "ab\xE9", 3, 1, 1},
      {"space accepted", "ab", 10, {keyDown(' ', ' ')}, "ab ", 3, 1, 1},
      {"type into an empty field", "", 2, {keyDown('a', 'a'), keyDown('b', 'b'), keyDown('c', 'c')}, "ab", 2, 2, 3},
  };
}

}  // namespace

TEST_F(TextInputTest, keyTable) {
  for (const KeyCase& c : keyCases()) {
    SCOPED_TRACE(c.name);
    // The listener and the counter outlive the row's field; without this reset a row would count
    // earlier rows too.
    listener_.reported.clear();
    sound_.plays = 0;
    auto field = makeField(c.text, c.maxLength);
    for (KeyEvent key : c.keys) field->onKeyEvent(&key);
    EXPECT_EQ(c.expectedText, field->getText());
    EXPECT_EQ(c.expectedCaret, field->getCaret());
    EXPECT_EQ(c.expectedChanges, static_cast<int>(listener_.reported.size()));
    EXPECT_EQ(c.expectedSounds, sound_.plays);
  }
}

TEST_F(TextInputTest, listenerCopyIsUpToDateWhenTheChangeArrives) {
  auto field = makeField("ab", 10);
  field->setWidgetId(42);
  KeyEvent left = keyDown(TextInputWidget::KEY_LEFT);
  KeyEvent x = keyDown('x', 'x');
  field->onKeyEvent(&left);
  field->onKeyEvent(&x);
  ASSERT_EQ(1u, listener_.copies.size());
  EXPECT_EQ("axb", listener_.copies[0]);
  EXPECT_EQ("axb", listener_.reported[0]);
  EXPECT_EQ(42, listener_.ids[0]);
}

TEST_F(TextInputTest, keysAreIgnoredUnlessFocusedAndDown) {
  auto field = makeField("ab", 10);
  KeyEvent up = keyDown('c', 'c');
  up.type = KeyEvent::KEY_UP;
  field->onKeyEvent(&up);
  field->setFocused(false);
  KeyEvent down = keyDown('c', 'c');
  field->onKeyEvent(&down);
  EXPECT_EQ("ab", field->getText());
  EXPECT_EQ(0, sound_.plays);
}

// Of a, 1, b, 2 only the digits pass the filter, yet the sound plays for the refused letters too,
// which gives 4.
TEST_F(TextInputTest, filterDecidesWhichCharactersGoIn) {
  auto field = makeField("", 10);
  field->setFilter([](unsigned char c) { return c >= '0' && c <= '9'; });
  for (unsigned char c : std::string("a1b2")) {
    KeyEvent key = keyDown(c, c);
    field->onKeyEvent(&key);
  }
  EXPECT_EQ("12", field->getText());
  EXPECT_EQ(4, sound_.plays);
}

TEST_F(TextInputTest, caretRectangleFollowsTheCaretAndTheCentring) {
  auto field = makeField("ab", 10);
  // The offset moves the caret with the text: index 2 lies at 3 + 2 * 10 = 23. The alignment shift
  // below is added to it: 23 + (200 - 20) / 2 = 113.
  field->setTextOffset(3, 4);
  Rect end = field->getCaretRect(2);
  EXPECT_EQ(3 + 20, end.x);
  EXPECT_EQ(4, end.y);
  EXPECT_EQ(10, end.width);  // as wide as a "w"
  EXPECT_EQ(20, end.height);
  Rect first = field->getCaretRect(0);
  EXPECT_EQ(3, first.x);
  EXPECT_EQ(10, first.width);

  field->setAlignment(2);  // 200 wide, text 20: shifted by 90
  EXPECT_EQ(3 + 20 + 90, field->getCaretRect(2).x);
}

TEST_F(TextInputTest, caretObjectGetsTheRectangleAfterEveryMove) {
  auto field = makeField("abc", 10);
  auto* cursor = new BlinkingVertCursor(Color(0, 0, 0, 255), 500, 2);
  field->setCursor(cursor);  // owned by the field
  // Already 30 with no key pressed: setCursor places the new caret object at the current index 3.
  EXPECT_EQ(30, cursor->getRect().x);
  KeyEvent home = keyDown(TextInputWidget::KEY_HOME);
  field->onKeyEvent(&home);
  EXPECT_EQ(0, cursor->getRect().x);
  KeyEvent right = keyDown(TextInputWidget::KEY_RIGHT);
  field->onKeyEvent(&right);
  EXPECT_EQ(10, cursor->getRect().x);
}

TEST(BlinkingVertCursor, togglesWhenTheTimerPassesThePeriodAndStartsOver) {
  BlinkingVertCursor cursor(Color(0, 0, 0, 255), 500, 2);
  // 31 * 16 = 496 has not passed 500, so nothing toggles yet. The next step reaches 512, and the
  // timer restarts at 0 instead of carrying the extra 12.
  for (int i = 0; i < 31; ++i) cursor.update(16);
  EXPECT_TRUE(cursor.isShown());
  EXPECT_EQ(496, cursor.getTimer());
  cursor.update(16);  // 512 > 500
  EXPECT_FALSE(cursor.isShown());
  EXPECT_EQ(0, cursor.getTimer());
  cursor.setRect(Rect(1, 2, 3, 4));  // a caret move makes it visible again
  EXPECT_TRUE(cursor.isShown());
}

TEST_F(TextInputTest, pressInMouseModeOnePutsTheCaretAtTheEndAndFocuses) {
  auto field = makeField("abc", 10);
  field->setFocused(false);
  KeyEvent home = keyDown(TextInputWidget::KEY_HOME);
  MouseEvent press = mouseDown(5, 5);
  // x = 5 lies inside the first character, yet this mode ignores where the press lands. This press
  // only shows the focus, as the caret is at the end already; after Home the second one moves it
  // from 0 to 3.
  field->onMouseDown(&press);
  EXPECT_TRUE(field->isFocused());
  field->onKeyEvent(&home);
  EXPECT_EQ(0, field->getCaret());
  field->onMouseDown(&press);
  EXPECT_EQ(3, field->getCaret());
}

TEST_F(TextInputTest, focusFollowsTheManagerOnlyWhenAsked) {
  auto field = makeField("abc", 10);
  field->setFocused(false);
  field->onFocusGained();
  EXPECT_FALSE(field->isFocused());
  field->setFocusFollows(true);
  field->onFocusGained();
  EXPECT_TRUE(field->isFocused());
  field->onFocusLost();
  EXPECT_FALSE(field->isFocused());
}

class TextInputSelectionTest : public TextInputTest {
 protected:
  // "hello hello": press before the second word, drag past the end.
  std::unique_ptr<TextInputWidget> selectSecondWord() {
    auto field = makeField("hello hello", 20);
    field->setMouseMode(0);
    // The second word starts at index 6, x = 60, and 61 is close enough to that edge to pick it.
    MouseEvent press = mouseDown(61, 5);
    field->onMouseDown(&press);
    // 150 is beyond the text's right end at 110, so the selection reaches the last character.
    MouseEvent drag = mouseMove(150, 5, MouseEvent::BUTTON_LEFT);
    field->onMouseMove(&drag);
    MouseEvent release = mouseUp(150, 5);
    field->onMouseUp(&release);
    return field;
  }
};

TEST_F(TextInputSelectionTest, dragSelectsBetweenPressAndPointer) {
  auto field = selectSecondWord();
  EXPECT_TRUE(field->isSelectionActive());
  EXPECT_EQ("hello", field->getSelectedText());
  EXPECT_EQ(6, field->getCaret());
}

// Left edges are at 0, 10 and 20, and the first one with x <= edge + 2 wins: 12 still gives 1, 13
// gives 2. Past 22 no edge is left and the result is -1, as for an empty text.
TEST_F(TextInputSelectionTest, characterIndexIsTheFirstLeftEdgeWithinTwoPixels) {
  auto field = makeField("abc", 10);
  EXPECT_EQ(0, field->characterIndexAt(2));
  EXPECT_EQ(1, field->characterIndexAt(3));
  EXPECT_EQ(1, field->characterIndexAt(12));
  EXPECT_EQ(2, field->characterIndexAt(13));
  EXPECT_EQ(-1, field->characterIndexAt(23));
  auto empty = makeField("", 10);
  EXPECT_EQ(-1, empty->characterIndexAt(0));
}

// characterIndexAt would give -1 for x = 180; the caret must become the text length 3 instead, so
// that typing appends.
TEST_F(TextInputSelectionTest, pressRightOfTheTextPutsTheCaretAtTheEnd) {
  auto field = makeField("abc", 10);
  field->setMouseMode(0);
  MouseEvent press = mouseDown(180, 5);
  field->onMouseDown(&press);
  EXPECT_EQ(3, field->getCaret());
  KeyEvent d = keyDown('d', 'd');
  field->onKeyEvent(&d);
  EXPECT_EQ("abcd", field->getText());
}

// The selection, indexes 6 to 10, goes first and leaves the caret at 6; the X is inserted there
// and moves it to 7.
TEST_F(TextInputSelectionTest, typedCharacterReplacesTheSelection) {
  auto field = selectSecondWord();
  KeyEvent x = keyDown('X', 'X');
  field->onKeyEvent(&x);
  EXPECT_EQ("hello X", field->getText());
  EXPECT_EQ(7, field->getCaret());
  EXPECT_FALSE(field->isSelectionActive());
  // The erasure and the insertion are both reported.
  ASSERT_EQ(2u, listener_.reported.size());
  EXPECT_EQ("hello ", listener_.reported[0]);
}

TEST_F(TextInputSelectionTest, backspaceErasesOnlyTheSelection) {
  auto field = selectSecondWord();
  KeyEvent backspace = keyDown(TextInputWidget::KEY_BACKSPACE);
  field->onKeyEvent(&backspace);
  EXPECT_EQ("hello ", field->getText());
  EXPECT_EQ(6, field->getCaret());
  EXPECT_EQ(1, sound_.plays);
}

// The erasure leaves the caret at 6 and the key acts from there: Left gives 5, Home 0. Shift
// brings no character and is refused, so it alone plays the sound.
TEST_F(TextInputSelectionTest, anyKeyPressErasesTheSelectionBeforeItsOwnWork) {
  struct Case {
    const char* what;
    int key;
    unsigned char character;
    int caret;
    int plays;
  };
  const Case cases[] = {
      {"a key that types nothing (Shift)", 304, 0, 6, 1},
      {"left moves on from the start of the erased range", TextInputWidget::KEY_LEFT, 0, 5, 0},
      {"home", TextInputWidget::KEY_HOME, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    listener_.reported.clear();
    sound_.plays = 0;
    auto field = selectSecondWord();
    KeyEvent key = keyDown(c.key, c.character);
    field->onKeyEvent(&key);
    EXPECT_EQ("hello ", field->getText());
    EXPECT_FALSE(field->isSelectionActive());
    EXPECT_EQ(c.caret, field->getCaret());
    EXPECT_EQ(std::vector<std::string>{"hello "}, listener_.reported) << "the erasure is reported";
    EXPECT_EQ(c.plays, sound_.plays);
  }
}

// The selected word also occurs at index 0. Searching for it would put the highlight at x = 5,
// while the selection's start index gives 5 + 6 * 10 = 65.
TEST_F(TextInputSelectionTest, highlightIsDrawnWhereTheSelectionStartsNotAtTheFirstMatch) {
  auto field = selectSecondWord();
  field->setTextOffset(5, 0);
  RecordingGraphics canvas;
  font_.drawn.clear();
  field->render(&canvas, nullptr);
  ASSERT_EQ(2u, font_.drawn.size());
  EXPECT_EQ(5 + 60, font_.drawn[1].x);  // after "hello "
  EXPECT_EQ("hello", font_.drawn[1].text);
  ASSERT_FALSE(canvas.fills.empty());
  EXPECT_EQ(5 + 60, canvas.fills.back().x);
  EXPECT_EQ(50, canvas.fills.back().width);
}

// 21 picks index 2 and 41 picks index 4, so the range holds "ll". Going back to 21 makes both ends
// 2, and an empty range counts as no selection.
TEST_F(TextInputSelectionTest, dragBackToThePressEndsTheSelection) {
  auto field = makeField("hello", 20);
  field->setMouseMode(0);
  MouseEvent press = mouseDown(21, 5);
  field->onMouseDown(&press);
  MouseEvent away = mouseMove(41, 5, MouseEvent::BUTTON_LEFT);
  field->onMouseMove(&away);
  EXPECT_TRUE(field->isSelectionActive());
  EXPECT_EQ("ll", field->getSelectedText());
  MouseEvent back = mouseMove(21, 5, MouseEvent::BUTTON_LEFT);
  field->onMouseMove(&back);
  EXPECT_FALSE(field->isSelectionActive());
}
