/*
 * Turns a label key into placed lines of text and draws them. The constructor stores its arguments
 * and then calls layout, which looks up the text, wraps it, splits it and aligns each line; render
 * just walks the stored lines. Nothing lays the text out again, so a later change of language does
 * not reach an existing label.
 */
#include "Widgets/Label.h"

#include <tinyxml.h>

#include "Font.h"
#include "GameApp.h"
#include "LabelManager.h"
#include "ResourceManager.h"
#include "StringUtils.h"
#include "TinyXmlReaders.h"

namespace kge {

Label::Label(int id, const std::string& text, const Rect& rect, Font* font, const Color& color, int horizontal,
             int vertical)
    : id_(id),
      horizontalAlignment_(horizontal),
      verticalAlignment_(vertical),
      text_(text),
      textRect_(rect),
      font_(font),
      color_(color) {
  layout();
}

Label* Label::initFromXml(const TiXmlElement* element, ResourceManager* fonts) {
  if (!element || !fonts) return nullptr;
  int id = -1, x = 0, y = 0;
  std::string text, fontName, horizontal, vertical;
  Rect rect;
  Color color(255, 255, 255, 255);
  element->QueryIntAttribute("id", &id);
  element->QueryIntAttribute("x", &x);
  element->QueryIntAttribute("y", &y);
  element->QueryStringAttribute("text", &text);
  element->QueryValueAttribute("rect", &rect);
  element->QueryStringAttribute("font", &fontName);
  element->QueryValueAttribute("color", &color);
  element->QueryStringAttribute("horizontalAlignment", &horizontal);
  element->QueryStringAttribute("verticalAlignment", &vertical);
  if (text.empty() || fontName.empty()) return nullptr;
  Font* font = fonts->getFont(fontName);
  if (!font) return nullptr;

  // Exact words: "Left" is not "LEFT" and centres the text.
  const int h = horizontal == "LEFT" ? static_cast<int>(LEFT) : (horizontal == "RIGHT" ? static_cast<int>(RIGHT) : static_cast<int>(CENTERED));
  // As with h, a missing or unknown word falls back to centred.
  const int v = vertical == "TOP" ? static_cast<int>(TOP) : (vertical == "BOTTOM" ? static_cast<int>(BOTTOM) : static_cast<int>(CENTERED));
  Label* label = new Label(id, text, rect, font, color, h, v);
  // The lines are relative to the label, so placing it after the layout leaves them valid.
  label->setPosition(x, y, false);
  return label;
}

void Label::layout() {
  lines_.clear();
  if (text_.empty() || !font_) return;
  // Without a running application the key itself is shown.
  const std::string shown = g_app ? g_app->getGameMessages()->getLabel(text_) : text_;
  std::string wrapped;
  // Wrapping adds breaks to those already in the text, and the split below turns both kinds into
  // lines.
  font_->wrapTextKeepingBreaks(shown, wrapped, textRect_.width);
  std::vector<std::string> pieces;
  StringUtils::split(wrapped, pieces, '\n');

  const int lineHeight = font_->getLineHeight();
  const int totalHeight = static_cast<int>(pieces.size()) * lineHeight;
  int y = textRect_.y;
  // The block of lines is aligned as a whole. With y 10, height 100 and three lines of 20, it
  // starts at 30 when centred, at 50 for BOTTOM and at 10 for TOP. A block taller than the
  // rectangle starts above it unless it is TOP.
  if (verticalAlignment_ == CENTERED) {
    y = textRect_.y + (textRect_.height - totalHeight) / 2;
  } else if (verticalAlignment_ == BOTTOM) {
    y = textRect_.y + textRect_.height - totalHeight;
  }
  for (const std::string& piece : pieces) {
    // Each line is measured by itself, so lines of different length get their own x.
    const int w = font_->getTextWidth(piece);
    Line line;
    line.x = textRect_.x;
    if (horizontalAlignment_ == RIGHT) {
      line.x = textRect_.x + textRect_.width - w;
    } else if (horizontalAlignment_ == CENTERED) {
      line.x = textRect_.x + (textRect_.width - w) / 2;
    }
    line.y = y;
    line.text = piece;
    lines_.push_back(line);
    y += lineHeight;
  }
}

void Label::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  if (!font_) return;
  for (const Line& line : lines_) font_->drawText(graphics, line.x, line.y, line.text, color_);
}

}  // namespace kge
