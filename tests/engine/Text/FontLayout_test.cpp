/*
 * Checks the layout done by Font: wrapping, alignment, the background box and rotation.
 * FixedWidthFont stands in for a loaded font and records each piece of text it is told to draw,
 * which linesOf turns into Lines for comparison, while RecordingGraphics lists the other drawing
 * calls as strings. Characters are 10 wide, except an 'i' set to 1, and lines are 20 high, so each
 * expected position can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Font.h"
#include "RecordingGraphics.h"
#include "FixedWidthFont.h"

namespace {

struct Line {
  int x;
  int y;
  std::string text;
  // Comparing whole vectors of Line with EXPECT_EQ needs this operator.
  bool operator==(const Line& other) const { return x == other.x && y == other.y && text == other.text; }
};

// What the font drew, as lines of text at their places.
std::vector<Line> linesOf(const FixedWidthFont& font) {
  std::vector<Line> lines;
  for (const FixedWidthFont::Drawn& drawn : font.drawn) lines.push_back({drawn.x, drawn.y, drawn.text});
  return lines;
}

// Lets a failed comparison print positions and text. It must share a namespace with Line for
// GoogleTest to find it.
std::ostream& operator<<(std::ostream& out, const Line& line) {
  return out << "(" << line.x << ", " << line.y << ", \"" << line.text << "\")";
}

// The limit is inclusive: "one two" is 70 wide and fits in 70 but not in 69. Two spaces enclose an
// empty word, which can end up on a line of its own. A line feed already in the text does not
// restart the measuring: in "x\ny z" the part "y z" is just 30 wide, yet it is still broken at 30.
TEST(FontLayout, wrapTextBreaksAtSingleSpacesOnly) {
  struct Case {
    const char* in;
    int maxWidth;
    const char* out;
  } cases[] = {
      {"one two three", 70, "one two\nthree"},
      {"one two three", 69, "one\ntwo\nthree"},
      {"one two three", 1000, "one two three"},
      {"longword", 10, "longword"},
      {"longword x", 10, "longword\nx"},
      {"a  b", 100, "a  b"},
      {"a  b", 15, "a\n\nb"},
      {"", 10, ""},
      {"x\ny z", 30, "x\ny\nz"},
      {"a\tb c", 50, "a\tb c"},
      {"a\tb c", 49, "a\tb\nc"},
      // A negative width cannot hold anything: one word per line.
      {"a b", -1, "a\nb"},
  };
  FixedWidthFont font;
  font.setCharacterWidth('i', 1);
  for (const Case& c : cases) {
    // The old content shows that the result replaces the string, also when the input is empty.
    std::string out = "stale";
    font.wrapText(c.in, out, c.maxWidth);
    EXPECT_EQ(out, c.out) << "'" << c.in << "' in " << c.maxWidth;
  }
}

// Here each existing line is measured by itself, and a tab is a break point like a space. The
// blank at a break is replaced by the line feed, and a word wider than the limit stays whole.
TEST(FontLayout, wrapTextKeepingBreaksKeepsLineFeedsAndBreaksAtBlanks) {
  struct Case {
    const char* in;
    int maxWidth;
    const char* out;
  } cases[] = {
      {"a\n\nb", 100, "a\n\nb"},
      {"one two three", 70, "one two\nthree"},
      {"one two three", 60, "one\ntwo\nthree"},
      {"one two three", 1000, "one two three"},
      {"longword", 30, "longword"},
      {"longword tail", 30, "longword\ntail"},
      {"ab\tcd", 20, "ab\ncd"},
      // A blank at the very start is no break point.
      {" abc", 10, " abc"},
      {"a b\nc d", 100, "a b\nc d"},
      {"one two\nthree four", 50, "one\ntwo\nthree\nfour"},
      {"", 10, ""},
      {"end\n", 100, "end\n"},
  };
  FixedWidthFont font;
  font.setCharacterWidth('i', 1);
  for (const Case& c : cases) {
    std::string out = "stale";
    font.wrapTextKeepingBreaks(c.in, out, c.maxWidth);
    EXPECT_EQ(out, c.out) << "'" << c.in << "' in " << c.maxWidth;
  }
}

TEST(FontLayout, wrappingWritesIntoTheSameStringSafely) {
  FixedWidthFont font;
  font.setCharacterWidth('i', 1);
  std::string text = "one two three";
  // Input and output are the same object, so the output must not be cleared or written while the
  // input is still being read.
  font.wrapText(text, text, 70);
  EXPECT_EQ(text, "one two\nthree");
  text = "one two three";
  font.wrapTextKeepingBreaks(text, text, 70);
  EXPECT_EQ(text, "one two\nthree");
}

TEST(FontLayout, textInRectIsAlignedLineByLine) {
  const Rect rect(10, 20, 200, 50);
  // Horizontal codes are 0 left, 1 right and 2 centre; vertical ones are 0 top, 2 middle and 4
  // bottom, and 3 acts like 0 in both directions. For example, "ab" aligned right starts at 10 +
  // 200 - 20 = 190, and two lines at the bottom start at 20 + 50 - 40 = 30.
  struct Case {
    const char* text;
    int hAlign;
    int vAlign;
    bool wrap;
    std::vector<Line> lines;
  } cases[] = {
      {"A\nB", 0, 0, false, {{10, 20, "A"}, {10, 40, "B"}}},
      {"A\nB", 3, 3, false, {{10, 20, "A"}, {10, 40, "B"}}},
      // Three lines of 20 in 50: the block starts 5 above the rectangle.
      {"A\nB\nC", 0, 2, false, {{10, 15, "A"}, {10, 35, "B"}, {10, 55, "C"}}},
      {"A", 0, 2, false, {{10, 35, "A"}}},
      {"A", 0, 4, false, {{10, 50, "A"}}},
      // Width 101 centred in 200: (200 - 101) / 2 = 49.
      {"aaaaaaaaaai", 2, 0, false, {{59, 20, "aaaaaaaaaai"}}},
      {"ab\nabcd", 1, 0, false, {{190, 20, "ab"}, {170, 40, "abcd"}}},
      // A trailing line feed makes an empty last line.
      {"A\n", 0, 4, false, {{10, 30, "A"}, {10, 50, ""}}},
      {"\n", 2, 0, false, {{110, 20, ""}, {110, 40, ""}}},
      // Wrapped at the rectangle's width (200 = twenty characters).
      {"aaaaaaaaaa bbbbbbbbbb", 0, 0, true, {{10, 20, "aaaaaaaaaa"}, {10, 40, "bbbbbbbbbb"}}},
      {"aaaaaaaaaa bbbbbbbbbb", 0, 0, false, {{10, 20, "aaaaaaaaaa bbbbbbbbbb"}}},
  };
  for (const Case& c : cases) {
    // The list of drawn pieces grows with every call, so each case starts with a new font.
    FixedWidthFont font;
  font.setCharacterWidth('i', 1);
    font.drawTextInRect(nullptr, rect, c.text, Color::white, c.hAlign, c.vAlign, c.wrap);
    EXPECT_EQ(linesOf(font), c.lines) << "'" << c.text << "' h" << c.hAlign << " v" << c.vAlign;

    FixedWidthFont software;
  software.setCharacterWidth('i', 1);
    // The software path must lay out exactly like the drawn one; its extra last argument has to
    // arrive as useAlpha.
    software.renderTextInRect(nullptr, rect, c.text, Color::white, c.hAlign, c.vAlign, c.wrap, true);
    EXPECT_EQ(linesOf(software), c.lines) << "'" << c.text << "' h" << c.hAlign << " v" << c.vAlign;
    EXPECT_TRUE(software.drawn.back().useAlpha);
  }
}

TEST(FontLayout, backgroundBoxCoversTheTextBlockBeforeAnyText) {
  const Rect rect(10, 20, 200, 50);
  RecordingGraphics graphics;
  FixedWidthFont font;
  font.setCharacterWidth('i', 1);
  font.drawTextInRectWithBackground(&graphics, rect, "A\nB\nC", Color::white, Color(1, 2, 3, 4), 0, 2, false);
  ASSERT_EQ(graphics.calls.size(), 1u);
  // The box is as wide as the rectangle, not the text, and as high as the three lines. It starts
  // at 20 + (50 - 60) / 2 = 15, above the rectangle.
  EXPECT_EQ(graphics.calls[0], "fillRect 10 15 200 60 1,2,3,4");
  EXPECT_EQ(linesOf(font).size(), 3u);
  EXPECT_EQ(linesOf(font)[0], (Line{10, 15, "A"}));

  // Transparent white means no box.
  RecordingGraphics none;
  FixedWidthFont plain;
  plain.setCharacterWidth('i', 1);
  plain.drawTextInRectWithBackground(&none, rect, "A", Color::white, Color(255, 255, 255, 0), 0, 0, false);
  EXPECT_TRUE(none.calls.empty());
  EXPECT_EQ(linesOf(plain).size(), 1u);
  // Any other colour, even fully transparent black, draws one.
  RecordingGraphics black;
  plain.drawTextInRectWithBackground(&black, rect, "A", Color::white, Color(0, 0, 0, 0), 0, 4, false);
  ASSERT_EQ(black.calls.size(), 1u);
  // One line at the bottom starts at 20 + 50 - 20 = 50.
  EXPECT_EQ(black.calls[0], "fillRect 10 50 200 20 0,0,0,0");
}

TEST(FontLayout, rotatedTextTurnsAboutTheRectangleCentre) {
  RecordingGraphics graphics;
  FixedWidthFont font;
  font.setCharacterWidth('i', 1);
  font.drawTextInRectRotated(&graphics, Rect(10, 20, 101, 51), 90.0f, "ab", Color::white, 2, 0, false);
  // The turn is about the exact centre, 10 + 101 / 2 = 60.5 and 20 + 51 / 2 = 45.5, but the move
  // back uses whole halves, 50 and 25. The pop restores the matrix for whatever is drawn next.
  const std::vector<std::string> expected = {"pushMatrix", "translate 60.5 45.5", "rotate 90 0 0 1",
                                             "translate -50 -25", "popMatrix"};
  EXPECT_EQ(graphics.calls, expected);
  // Laid out in the rectangle moved to the origin: (101 - 20) / 2 = 40.
  ASSERT_EQ(linesOf(font).size(), 1u);
  EXPECT_EQ(linesOf(font)[0], (Line{40, 0, "ab"}));
}

TEST(FontLayout, parseAlignmentKeywords) {
  struct Case {
    const char* keyword;
    int code;
  } cases[] = {
      {"RIGHT", 1}, {"right", 1}, {"Right", 1},   {"CENTER", 2}, {"center", 2}, {"TOP", 3},
      {"BOTTOM", 4}, {"bottom", 4}, {"LEFT", 0}, {"CENTRE", 0},  {"", 0},       {" RIGHT", 0},
  };
  // Case is ignored but the word must otherwise match exactly, with no trimming. Unknown words
  // give 0, the same code as LEFT, so a caller cannot tell them apart.
  for (const Case& c : cases) EXPECT_EQ(parseAlignment(c.keyword), c.code) << "'" << c.keyword << "'";
}

}  // namespace
