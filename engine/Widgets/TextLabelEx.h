#ifndef KGE_WIDGETS_TEXT_LABEL_EX_H
#define KGE_WIDGETS_TEXT_LABEL_EX_H

#include <string>

#include "Color.h"
#include "Widgets/EnablerDecorator.h"
#include "Widgets/Widget.h"

class Font;

// A text in the default font with its own horizontal and vertical alignment inside the
// widget's rectangle, over a background fill. Made in code; the owner sets the bounds,
// the alignments and the wrap and hidden flags.
class TextLabelEx : public Widget, public EnablerDecorator {
 public:
  TextLabelEx(const std::string& text, Color textColor, Color backgroundColor, Color furtherColor);

  void render(Graphics* graphics, ScreenBase* owner) override;

  const std::string& getText() const { return text_; }
  void setText(const std::string& text) { text_ = text; }
  void setTextColor(const Color& color) { textColor_ = color; }
  const Color& getTextColor() const { return textColor_; }
  const Color& getFurtherColor() const { return furtherColor_; }
  // Horizontal 1 right, 2 centre, else left; vertical 2 centre, 4 bottom, else top.
  void setAlignment(int horizontal, int vertical) {
    horizontalAlignment_ = horizontal;
    verticalAlignment_ = vertical;
  }
  void setWrap(bool wrap) { wrap_ = wrap; }
  void setHidden(bool hidden) { hidden_ = hidden; }
  bool isHidden() const { return hidden_; }
  Font* getFont() const { return font_; }

 private:
  Font* font_;  // g_defaultFont
  std::string text_;
  Color textColor_;
  Color furtherColor_;  // kept with the label, not drawn
  Color backgroundColor_;
  int horizontalAlignment_ = 2;
  int verticalAlignment_ = 2;
  bool wrap_ = true;
  bool hidden_ = false;
};

#endif
