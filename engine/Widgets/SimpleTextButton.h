#ifndef KGE_WIDGETS_SIMPLE_TEXT_BUTTON_H
#define KGE_WIDGETS_SIMPLE_TEXT_BUTTON_H

#include <string>

#include "Color.h"
#include "Widgets/Widget.h"

class Font;
class SimpleButtonListener;
class Sound;

// A rectangle filled with a colour and a centred caption; reports presses and releases of
// the left button and the pointer entering and leaving. The owner sets the bounds and the
// appearance after construction. Without a font it draws nothing.
class SimpleTextButton : public Widget {
 public:
  // The listener is required; font and hover sound are shared.
  SimpleTextButton(const std::string& caption, SimpleButtonListener* listener, Font* font, int id);

  void render(Graphics* graphics, ScreenBase* owner) override;
  void onMouseDown(MouseEvent* event) override;
  void onMouseUp(MouseEvent* event) override;
  void onMouseEnter() override;
  void onMouseLeave() override;

  int getId() const { return buttonId_; }
  const std::string& getCaption() const { return caption_; }
  void setCaption(const std::string& caption) { caption_ = caption; }
  Font* getFont() const { return font_; }
  bool isPressed() const { return pressed_; }
  bool isHovered() const { return hovered_; }

  void setHoverSound(Sound* sound) { hoverSound_ = sound; }
  Sound* getHoverSound() const { return hoverSound_; }
  void setCaptionOffsets(int vertical, int horizontal) {
    verticalOffset_ = vertical;
    horizontalOffset_ = horizontal;
  }
  void setFillColors(const Color& normal, const Color& pressed, const Color& hover) {
    normalFill_ = normal;
    pressedFill_ = pressed;
    hoverFill_ = hover;
  }
  void setCaptionColors(const Color& normal, const Color& hover, const Color& pressed) {
    normalCaption_ = normal;
    hoverCaption_ = hover;
    pressedCaption_ = pressed;
  }
  void setCaptionColor(const Color& color) { normalCaption_ = color; }
  void setHoverCaptionColor(const Color& color) { hoverCaption_ = color; }
  const Color& getCaptionColor() const { return normalCaption_; }
  const Color& getHoverCaptionColor() const { return hoverCaption_; }
  const Color& getNormalFill() const { return normalFill_; }
  void setShadow(bool shadow) { shadow_ = shadow; }
  void setNoFill(bool noFill) { noFill_ = noFill; }

 protected:
  // The caption (and fill) in the colours of the current state.
  void drawCaption(Graphics* graphics) const;
  void report(int event);

  Sound* hoverSound_ = nullptr;  // shared; played when the pointer enters
  SimpleButtonListener* listener_;  // not owned
  std::string caption_;
  int verticalOffset_ = 0;
  int horizontalOffset_ = 0;
  Color normalFill_{255, 255, 255, 255};
  Color pressedFill_{127, 127, 127, 255};
  Color hoverFill_{200, 200, 200, 255};
  Color normalCaption_{0, 0, 0, 255};
  Color hoverCaption_{255, 255, 255, 255};
  Color pressedCaption_{255, 255, 255, 255};
  bool pressed_ = false;
  // Pressed state when the pointer left with the button held: restored on re-entry.
  bool savedPressed_ = false;
  int buttonId_;
  Font* font_;  // shared; null draws nothing
  bool shadow_ = false;
  bool noFill_ = false;
  bool hovered_ = false;
};

#endif
