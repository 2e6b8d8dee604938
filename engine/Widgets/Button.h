#ifndef KGE_WIDGETS_BUTTON_H
#define KGE_WIDGETS_BUTTON_H

#include <string>

#include "Color.h"
#include "Rect.h"
#include "Widgets/TexturedControl.h"

class Font;
class ResourceManager;
class Texture;
class TiXmlElement;
class TinyAction;

namespace kge {

class ButtonListener;

// A push button drawn from a normal and an over texture, with an optional text label. It
// fades in when attached, fades its over texture in and out with the pointer, is drawn
// grey while disabled and lets clicks on transparent pixels of its picture through.
// A positive overlay layer draws it in the overlay pass, with that depth value.
class Button : public TexturedControl {
 public:
  // The over texture may be the normal one. Textures and font are shared, never deleted.
  Button(ButtonListener* listener, int id, Texture* normal, Texture* over, const std::string& labelText,
         Font* font, const Color& labelColor);
  ~Button() override;

  // From an element with a Texture child ("normal", "over"; paths are folder + name) and an
  // optional Label child ("name", "fontName", "rect", "verticalAlign", "horizontalAlign",
  // "color", "disabledColor"). Null without a Texture child. The caller adds the button.
  static Button* initFromXml(ButtonListener* listener, const TiXmlElement* element, ResourceManager* resources,
                             const std::string& folder);

  void onAttached() override;
  void update(int dt, ScreenBase* owner) override;
  void onMouseDown(MouseEvent* event) override;
  void onMouseUp(MouseEvent* event) override;
  void onMouseLeave() override;
  void onMouseEnter() override;
  void onEnabled() override;
  void onDisabled() override;
  // Inside the rectangle and on a pixel of the normal picture whose alpha is above 0.
  bool contains(int x, int y) const override;

  void setLabelRect(const Rect& rect) { labelRect_ = rect; }
  void setLabelAlignment(int horizontal, int vertical) {
    labelHorizontalAlignment_ = horizontal;
    labelVerticalAlignment_ = vertical;
  }
  void setLabelDisabledColor(const Color& color) { labelDisabledColor_ = color; }
  void setOverFadeDuration(int ms) { overFadeDuration_ = ms; }

  int getOverFadeDuration() const { return overFadeDuration_; }
  bool isPressed() const { return pressed_; }
  bool isHovered() const { return hovered_; }
  Texture* getNormalTexture() const { return normalTexture_; }
  Texture* getOverTexture() const { return overTexture_; }
  const Color& getCurrentColor() const { return currentColor_; }
  const Color& getOverColor() const { return overColor_; }
  const Color& getLabelDrawColor() const { return labelDrawColor_; }
  const Rect& getLabelRect() const { return labelRect_; }
  const std::string& getLabelText() const { return labelText_; }
  Font* getFont() const { return font_; }
  int getLabelHorizontalAlignment() const { return labelHorizontalAlignment_; }
  int getLabelVerticalAlignment() const { return labelVerticalAlignment_; }

 private:
  enum FadeId { ENTRY_FADE = 0, OVER_FADE_IN = 1, OVER_FADE_OUT = 2 };

  void draw(Graphics* graphics) const override;
  void report(int event);
  void startOverFade(TinyAction* fade, int id);

  int overFadeDuration_ = 300;
  bool pressed_ = false;
  bool hovered_ = false;
  Texture* normalTexture_;  // shared; null: size 0, nothing drawn
  Texture* overTexture_;    // shared
  Color currentColor_{255, 255, 255, 0};
  Color overColor_{255, 255, 255, 0};
  Color normalColor_{255, 255, 255, 255};
  Color disabledColor_{128, 128, 128, 255};
  Rect labelRect_;
  std::string labelText_;
  Color labelColor_;
  Color labelDrawColor_;
  Color labelDisabledColor_{128, 128, 128, 255};
  Font* font_;  // shared; null: no label drawn
  int labelHorizontalAlignment_ = 2;
  int labelVerticalAlignment_ = 2;
  ButtonListener* listener_;       // not owned
  TinyAction* overFade_ = nullptr;   // owned
};

}  // namespace kge

#endif
