/*
 * Draws a button from textures, while the press handling, the reports and the caption come from
 * SimpleTextButton. The enter and leave handlers set the direction of the fade, update moves the
 * alpha one step per call, and render draws the over texture with it. Drawing coordinates are
 * relative to the button, so (0, 0) is its top left corner.
 */
#include "Widgets/SimpleImageButton.h"

#include <SDL.h>

#include "Font.h"
#include "Graphics.h"
#include "Rect.h"
#include "ScreenBase.h"
#include "Texture.h"

SimpleImageButton::SimpleImageButton(SimpleButtonListener* listener, int x, int y, int width, int height,
                                     Texture* normal, Texture* over, Texture* icon, int id)
    : SimpleTextButton("", listener, nullptr, id), normalTexture_(normal), overTexture_(over), iconTexture_(icon) {
  setBounds(Rect(x, y, width, height));
}

SimpleImageButton::SimpleImageButton(SimpleButtonListener* listener, int x, int y, int width, int height,
                                     Texture* normal, Texture* over, Texture* icon, int id, Font* font,
                                     const std::string& caption)
    : SimpleTextButton(caption, listener, font, id), normalTexture_(normal), overTexture_(over), iconTexture_(icon) {
  // drawCaption paints its fill after the textures, so an opaque fill in any of the three states
  // would cover them.
  const Color clear(0, 0, 0, 0);
  setFillColors(clear, clear, clear);
  setBounds(Rect(x, y, width, height));
}

void SimpleImageButton::onMouseEnter() {
  overFadeState_ = FADE_IN;
  SimpleTextButton::onMouseEnter();
}

void SimpleImageButton::onMouseLeave() {
  // The alpha is kept, so leaving halfway through a fade in turns back from the current value.
  overFadeState_ = FADE_OUT;
  SimpleTextButton::onMouseLeave();
}

void SimpleImageButton::update(int dt, ScreenBase* owner) {
  (void)dt;
  (void)owner;
  // Frame-counted on purpose: the fade takes 26 frames whatever the frame time.
  if (overFadeState_ == FADE_IN) {
    overAlpha_ += 10;
    // 25 steps give 250 and the next gives 260; the clamp keeps that from wrapping to 4 in
    // render's uint8_t cast.
    if (overAlpha_ >= 255) {
      overAlpha_ = 255;
      overFadeState_ = FADE_STILL;
    }
  } else if (overFadeState_ == FADE_OUT) {
    overAlpha_ -= 10;
    if (overAlpha_ <= 0) {
      overAlpha_ = 0;
      overFadeState_ = FADE_STILL;
    }
  }
}

void SimpleImageButton::render(Graphics* graphics, ScreenBase* owner) {
  const Color white(255, 255, 255, 255);
  const Color grey(128, 128, 128, 255);
  if (isEnabled()) {
    if (normalTexture_) graphics->drawTexture(0, 0, normalTexture_, white);
    if (overTexture_) {
      graphics->drawTexture(0, 0, overTexture_, Color(255, 255, 255, static_cast<uint8_t>(overAlpha_)));
    }
  } else {
    if (normalTexture_) graphics->drawTexture(0, 0, normalTexture_, grey);
    if (!hintText_.empty() && font_) {
      int mouseX = 0, mouseY = 0;
      SDL_GetMouseState(&mouseX, &mouseY);
      // The pointer is in window pixels; the bounds are in screen coordinates.
      if (owner) {
        mouseX -= owner->getOffsetX();
        mouseY -= owner->getOffsetY();
      }
      if (bounds_.contains(mouseX, mouseY)) {
        // Minus bounds_.x moves the rectangle to the screen's left edge: for a button at x = 300
        // it starts at -300 locally, which is 0 on screen.
        font_->drawTextInRect(graphics, Rect(-bounds_.x, bounds_.height, 1024, 40), hintText_,
                              Color(255, 0, 0, 255), 2, 3, false);
      }
    }
  }
  if (iconTexture_ && normalTexture_) {
    graphics->drawTexture(iconOffsetX_, iconOffsetY_, iconTexture_, isEnabled() ? white : grey);
  }
  if (font_) drawCaption(graphics);
}
