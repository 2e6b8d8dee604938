#ifndef KGE_WIDGETS_LABEL_H
#define KGE_WIDGETS_LABEL_H

#include <string>
#include <vector>

#include "Color.h"
#include "Rect.h"
#include "Widgets/Widget.h"

class Font;
class ResourceManager;
class TiXmlElement;

namespace kge {

// A localised text laid out once, at construction, in lines inside a rectangle (in the
// label's own coordinates). Keeps the widget size 0 x 0, so it never catches the mouse.
class Label : public Widget {
 public:
  enum HorizontalAlignment { LEFT = 0, RIGHT = 1, CENTERED = 2 };
  enum VerticalAlignment { TOP = 3, BOTTOM = 4 };  // CENTERED (2) as above

  struct Line {
    int x = 0;
    int y = 0;
    std::string text;
  };

  // text is a label key; the font is shared.
  Label(int id, const std::string& text, const Rect& rect, Font* font, const Color& color, int horizontal,
        int vertical);

  // "id", "x", "y", "text", "rect", "font" (a name in fonts), "color",
  // "horizontalAlignment", "verticalAlignment". Null without a text or a known font.
  static Label* initFromXml(const TiXmlElement* element, ResourceManager* fonts);

  void render(Graphics* graphics, ScreenBase* owner) override;

  int getId() const { return id_; }
  const std::vector<Line>& getLines() const { return lines_; }
  const std::string& getText() const { return text_; }
  const Rect& getTextRect() const { return textRect_; }
  Font* getFont() const { return font_; }
  const Color& getColor() const { return color_; }
  int getHorizontalAlignment() const { return horizontalAlignment_; }
  int getVerticalAlignment() const { return verticalAlignment_; }

 private:
  void layout();

  int id_;
  int horizontalAlignment_;
  int verticalAlignment_;
  std::string text_;  // the key
  Rect textRect_;
  Font* font_;  // shared
  Color color_;
  std::vector<Line> lines_;
};

}  // namespace kge

#endif
