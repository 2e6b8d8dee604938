/*
 * Places text in rectangles, using the measuring and drawing calls of the concrete font. The
 * rectangle methods go through layOutInRect, which wraps if asked, splits at line feeds and gives
 * each line its position; the rotated one sets up a matrix and then calls drawTextInRect. The two
 * wrapping methods return the text with line feeds put in and differ in how they treat those
 * already there.
 */
#include "Font.h"

#include <vector>

#include "Graphics.h"
#include "StringUtils.h"

Font* g_defaultFont = nullptr;

// One set of codes serves both axes, in any letter case. Layout has no branch for 0 or 3, so an
// unknown keyword and TOP both give the default, left or top.
int parseAlignment(const std::string& keyword) {
  const std::string upper = StringUtils::toUpper(keyword);
  if (upper == "CENTER") return 2;
  if (upper == "RIGHT") return 1;
  if (upper == "TOP") return 3;
  if (upper == "BOTTOM") return 4;
  return 0;
}

namespace {

// Every piece counts: n separators give n + 1 pieces.
std::vector<std::string> splitAt(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == separator) {
      pieces.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  // Runs for an empty text too, so the result always holds at least one piece. Two separators in a
  // row give an empty piece between them, which keeps double spaces and blank lines.
  pieces.push_back(text.substr(start));
  return pieces;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '\n';
    out += lines[i];
  }
  return out;
}

// Rectangles and font metrics come from data files: placed in 64 bits, held within int.
int firstLineTop(const Rect& rect, int blockHeight, int vAlign) {
  const int64_t y = rect.y;
  // For a rectangle at y 10 of height 100 and a block of 40, centring gives 10 + 30 = 40 and
  // bottom gives 70. A block taller than the rectangle starts above it.
  if (vAlign == 2) return clampToInt32(y + (int64_t{rect.height} - blockHeight) / 2);
  if (vAlign == 4) return clampToInt32(y + rect.height - blockHeight);
  return rect.y;
}

int lineLeft(const Rect& rect, int lineWidth, int hAlign) {
  const int64_t x = rect.x;
  // A line of 50 in a rectangle at x 0 of width 200 starts at 150 when right-aligned and at 75
  // when centred. A line that is too wide sticks out on the left, or on both sides when centred.
  if (hAlign == 1) return clampToInt32(x + rect.width - lineWidth);
  if (hAlign == 2) return clampToInt32(x + (int64_t{rect.width} - lineWidth) / 2);
  return rect.x;
}

struct PlacedLine {
  int x;
  int y;
  std::string text;
};

// The top and height of the whole block are kept beside the lines because the background is filled
// from them.
struct Block {
  int top = 0;
  int height = 0;
  std::vector<PlacedLine> lines;
};

// The three rectangle operations share this layout; each line is measured once.
Block layOutInRect(const Font& font, const Rect& rect, const std::string& text, int hAlign, int vAlign, bool wrap) {
  std::string copy = text;
  if (wrap) font.wrapText(text, copy, rect.width);
  const std::vector<std::string> pieces = splitAt(copy, '\n');
  Block block;
  // Blank lines count, and an empty text is still one line high.
  block.height = clampToInt32(static_cast<int64_t>(pieces.size()) * font.getLineHeight());
  block.top = firstLineTop(rect, block.height, vAlign);
  int top = block.top;
  for (const std::string& piece : pieces) {
    block.lines.push_back({lineLeft(rect, font.getTextWidth(piece), hAlign), top, piece});
    top = addClamped(top, font.getLineHeight());
  }
  return block;
}

}  // namespace

void Font::renderTextInRect(ImageGraphics* graphics, const Rect& rect, const std::string& text, const Color& color,
                            int hAlign, int vAlign, bool wrap, bool useAlpha) {
  const Block block = layOutInRect(*this, rect, text, hAlign, vAlign, wrap);
  for (const PlacedLine& line : block.lines) renderText(graphics, line.x, line.y, line.text, color, useAlpha);
}

void Font::drawTextInRectWithBackground(Graphics* graphics, const Rect& rect, const std::string& text,
                                        const Color& textColor, const Color& background, int hAlign, int vAlign,
                                        bool wrap) {
  const Block block = layOutInRect(*this, rect, text, hAlign, vAlign, wrap);
  if (background != Color::transparentWhite) {
    // The band spans the full rectangle width but only the height of the text. It is filled before
    // the lines are drawn, or it would cover them.
    graphics->fillRect(rect.x, block.top, rect.width, block.height, background);
  }
  for (const PlacedLine& line : block.lines) drawText(graphics, line.x, line.y, line.text, textColor);
}

void Font::drawTextInRect(Graphics* graphics, const Rect& rect, const std::string& text, const Color& color,
                          int hAlign, int vAlign, bool wrap) {
  const Block block = layOutInRect(*this, rect, text, hAlign, vAlign, wrap);
  for (const PlacedLine& line : block.lines) drawText(graphics, line.x, line.y, line.text, color);
}

void Font::drawTextInRectRotated(Graphics* graphics, const Rect& rect, float angle, const std::string& text,
                                 const Color& color, int hAlign, int vAlign, bool wrap) {
  graphics->pushMatrix();
  // The origin goes to the rectangle's centre, turns there and moves back by half the size, so the
  // text turns about the centre. It is then laid out in a rectangle at (0, 0), as the position is
  // already in the matrix.
  graphics->translate(static_cast<float>(rect.x) + static_cast<float>(rect.width) * 0.5f,
                      static_cast<float>(rect.y) + static_cast<float>(rect.height) * 0.5f);
  graphics->rotate(angle, 0.0f, 0.0f, 1.0f);
  graphics->translate(static_cast<float>(-rect.width / 2), static_cast<float>(-rect.height / 2));
  drawTextInRect(graphics, Rect(0, 0, rect.width, rect.height), text, color, hAlign, vAlign, wrap);
  graphics->popMatrix();
}

// Breaks at spaces, filling each line with as many words as fit. A line feed already in the text
// is no break here: it stays part of its word and is measured along with it.
void Font::wrapText(const std::string& in, std::string& out, int maxWidth) const {
  const std::vector<std::string> words = splitAt(in, ' ');
  if (words.size() < 2) {
    out = in;
    return;
  }
  std::vector<std::string> lines;
  size_t next = 0;
  while (next < words.size()) {
    std::string line;
    size_t wordsInLine = 0;
    size_t keptLength = 0;
    // The first word always goes in, so a negative width cannot stall the loop.
    while (wordsInLine == 0 || getTextWidth(line) <= maxWidth) {
      // Remembers the length before the space and the word are added, so that both can be cut off
      // again.
      keptLength = line.size();
      if (wordsInLine > 0) line += ' ';
      line += words[next++];
      ++wordsInLine;
      if (next >= words.size()) break;
    }
    // The word that went over is taken back and opens the next line; a single word that is too
    // wide keeps its line. With words 20 wide, spaces 5 and a limit of 50, "aa bb" is 45, adding
    // "cc" makes 70, so "cc" moves down.
    if (wordsInLine >= 2 && getTextWidth(line) > maxWidth) {
      line.resize(keptLength);
      --next;
    }
    lines.push_back(line);
  }
  out = joinLines(lines);
}

void Font::wrapTextKeepingBreaks(const std::string& in, std::string& out, int maxWidth) const {
  std::vector<std::string> lines;
  const size_t none = std::string::npos;
  size_t lineStart = 0;
  size_t breakPoint = none;
  size_t i = 0;
  while (i < in.size()) {
    const char ch = in[i];
    if (ch == ' ' || ch == '\t') breakPoint = i;
    // Ends the line whatever its width; joinLines puts the line feed back, so blank lines survive.
    if (ch == '\n') {
      lines.push_back(in.substr(lineStart, i - lineStart));
      lineStart = i + 1;
      ++i;
      continue;
    }
    const int width = getTextWidth(in.substr(lineStart, i - lineStart));
    // A break point before lineStart belongs to a line already cut. Without a usable one the line
    // runs on past the width. With characters 10 wide and a limit of 50, "abc defg" reaches 50 at
    // "abc d" and is cut into "abc" and "defg".
    if (width >= maxWidth && breakPoint != none && breakPoint >= lineStart && breakPoint != 0) {
      // The space or tab itself is dropped.
      lines.push_back(in.substr(lineStart, breakPoint - lineStart));
      lineStart = breakPoint + 1;
      // Goes back to the start of the new line, because the characters after the break were
      // measured only as part of the old one.
      i = lineStart;
      continue;
    }
    ++i;
  }
  lines.push_back(in.substr(lineStart));
  out = joinLines(lines);
}
