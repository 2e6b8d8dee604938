/*
 * Measures text by adding up a width table with one entry per byte and records draws instead of
 * rendering them, so a test can work out layout results by hand.
 */
#include "FixedWidthFont.h"

FixedWidthFont::FixedWidthFont(int advance, int lineHeight) {
  lineHeight_ = lineHeight;
  for (int& width : widths_) width = advance;
  // Line breaks add nothing: with an advance of 10, "AB\nC" measures 30.
  widths_[static_cast<unsigned char>('\n')] = 0;
  widths_[static_cast<unsigned char>('\r')] = 0;
}

FixedWidthFont::~FixedWidthFont() { note("delete"); }

void FixedWidthFont::setCharacterWidth(unsigned char character, int width) { widths_[character] = width; }

void FixedWidthFont::keepJournal(std::vector<std::string>* journal, const std::string& name) {
  journal_ = journal;
  name_ = name;
}

int FixedWidthFont::getTextWidth(const std::string& text) const {
  int width = 0;
  // The unsigned loop variable keeps bytes above 127 from becoming negative indexes. A two-byte
  // UTF-8 character counts as two advances.
  for (unsigned char ch : text) width += widths_[ch];
  return width;
}

void FixedWidthFont::renderText(ImageGraphics* graphics, int x, int y, const std::string& text, const Color& color,
                                bool useAlpha) {
  (void)graphics;
  drawn.push_back({x, y, text, color, useAlpha});
}

void FixedWidthFont::drawText(Graphics* graphics, int x, int y, const std::string& text, const Color& color) {
  (void)graphics;
  drawn.push_back({x, y, text, color, false});
}

void FixedWidthFont::reloadGLResources() { note("reload"); }

void FixedWidthFont::releaseGLResources() { note("release"); }

void FixedWidthFont::note(const char* what) {
  if (journal_) journal_->push_back(std::string(what) + " " + name_);
}
