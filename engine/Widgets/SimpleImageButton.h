#ifndef KGE_WIDGETS_SIMPLE_IMAGE_BUTTON_H
#define KGE_WIDGETS_SIMPLE_IMAGE_BUTTON_H

#include <string>

#include "Actions/ActionListener.h"
#include "Widgets/SimpleTextButton.h"

class Texture;

// A SimpleTextButton drawn from textures: the over texture fades in while hovered and out
// when left (10 alpha steps per frame), an optional icon sits on top, and while disabled a
// hint may be shown below the button when the pointer is over it.
class SimpleImageButton : public SimpleTextButton, public kge::ActionListener {
 public:
  enum OverFade { FADE_STILL = 0, FADE_IN = 1, FADE_OUT = 2 };

  // Without caption or font. Textures are shared; a null normal texture draws nothing.
  SimpleImageButton(SimpleButtonListener* listener, int x, int y, int width, int height, Texture* normal,
                    Texture* over, Texture* icon, int id);
  // With a caption in font; the fills become fully transparent so only textures and caption show.
  SimpleImageButton(SimpleButtonListener* listener, int x, int y, int width, int height, Texture* normal,
                    Texture* over, Texture* icon, int id, Font* font, const std::string& caption);

  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  void onMouseEnter() override;
  void onMouseLeave() override;

  void actionFinished(int actionId) override { (void)actionId; }

  void setIconOffset(int x, int y) {
    iconOffsetX_ = x;
    iconOffsetY_ = y;
  }
  int getIconOffsetX() const { return iconOffsetX_; }
  int getIconOffsetY() const { return iconOffsetY_; }
  void setHintText(const std::string& hint) { hintText_ = hint; }
  int getOverAlpha() const { return overAlpha_; }
  int getOverFadeState() const { return overFadeState_; }
  Texture* getNormalTexture() const { return normalTexture_; }

 private:
  int overAlpha_ = 0;
  int iconOffsetX_ = 0;
  int iconOffsetY_ = 0;
  int overFadeState_ = FADE_STILL;
  std::string hintText_;
  Texture* normalTexture_;  // shared
  Texture* overTexture_;    // shared
  Texture* iconTexture_;    // shared
};

#endif
