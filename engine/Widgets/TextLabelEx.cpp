/*
 * Fills the widget's rectangle and has the default font lay out the text inside it.
 */
#include "Widgets/TextLabelEx.h"

#include "Font.h"
#include "Graphics.h"

// g_defaultFont is read only here; a label made while it is null draws just its background.
TextLabelEx::TextLabelEx(const std::string& text, Color textColor, Color backgroundColor, Color furtherColor)
    : font_(g_defaultFont),
      text_(text),
      textColor_(textColor),
      furtherColor_(furtherColor),
      backgroundColor_(backgroundColor) {}

void TextLabelEx::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  if (hidden_) return;
  const Rect area(0, 0, bounds_.width, bounds_.height);
  graphics->fillRect(area, backgroundColor_);
  if (font_) font_->drawTextInRect(graphics, area, text_, textColor_, horizontalAlignment_, verticalAlignment_, wrap_);
}
