#ifndef KGE_WIDGETS_TEXT_LABEL_H
#define KGE_WIDGETS_TEXT_LABEL_H

#include <string>

#include "Color.h"
#include "Widgets/EnablerDecorator.h"
#include "Widgets/Widget.h"

class Font;
class ResourceManager;
class TiXmlElement;

// A localised text configured from an XML element: translated and (for a rectangle with a
// width) wrapped once, then drawn with a background and a shadow two pixels below.
// Alignment 1 centres it across at the top, 2 centres it in both directions, any other
// value puts it at the top-left corner.
class TextLabel : public Widget, public EnablerDecorator {
 public:
  TextLabel(const std::string& text, Font* font, int alignment, Color label, Color background, Color shadow);

  // "font" (a name in resources), "labelRect", "label" (a label key), "alignment" and an
  // optional Color child ("label", "background", "shadow"). Null, with a report, without
  // an element, a registry or a known font.
  static TextLabel* initFromXml(const TiXmlElement* element, ResourceManager* resources);

  void render(Graphics* graphics, ScreenBase* owner) override;

  const std::string& getText() const { return text_; }
  Font* getFont() const { return font_; }
  int getAlignment() const { return alignment_; }
  const Color& getLabelColor() const { return labelColor_; }
  const Color& getBackgroundColor() const { return backgroundColor_; }
  const Color& getShadowColor() const { return shadowColor_; }
  void setText(const std::string& text) { text_ = text; }
  void setLabelColor(const Color& color) { labelColor_ = color; }

 private:
  Font* font_;  // shared
  std::string text_;
  Color labelColor_;
  Color backgroundColor_;
  Color shadowColor_;
  int alignment_;
};

#endif
