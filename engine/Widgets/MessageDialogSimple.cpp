/*
 * Runs a message box through open animation, content and close animation. onAttached starts the
 * first animation, its end calls showContent, and the button's release calls close, whose
 * animation ends by telling the listener and removing the dialog. Drawing is split in two: render
 * dims the screen and queues the dialog, and renderOverlay draws the picture and texts while
 * contentShown_ is set. The button and check box draw themselves as widgets of the manager, so
 * their positions must agree with the texts drawn here.
 */
#include "Widgets/MessageDialogSimple.h"

#include "Animation/AnimationPlayer.h"
#include "ApplicationConfig.h"
#include "Assert.h"
#include "Font.h"
#include "Graphics.h"
#include "ScreenBase.h"
#include "StringUtils.h"
#include "Texture.h"
#include "Widgets/CheckBox.h"
#include "Widgets/ControlSupport.h"
#include "Widgets/MessageDialogSimpleListener.h"
#include "Widgets/SimpleImageButton.h"
#include "Widgets/WidgetManager.h"

namespace {

// Vertical alignment of the message in its rectangle.
const int kVerticalCentre = 2;

}  // namespace

MessageDialogSimple::MessageDialogSimple(const Description& description, MessageDialogSimpleListener* listener,
                                         int dialogId)
    : description_(description),
      message_(description.message),
      wrapWhenDrawing_(description.wrapMessage),
      animationPlayer_(nullptr),
      listener_(listener),
      dialogId_(dialogId) {
  if (!description_.titleFont) description_.titleFont = description_.messageFont;
  // Wrapping once here spares doing it at each draw. wrapWhenDrawing_ stays true just when
  // wrapping was asked for but the width is not positive or the font is missing.
  if (description_.wrapMessage && description_.messageRectWidth > 0 && description_.messageFont) {
    std::string wrapped;
    description_.messageFont->wrapText(message_, wrapped, description_.messageRectWidth);
    message_ = wrapped;
    wrapWhenDrawing_ = false;
  }
  setRect(0, 0, kWidth, kHeight);
  animationPlayer_ = new AnimationPlayer(this);
  animationPlayer_->loadAnimation(kOpenAnimationId, description.openAnimation);
  animationPlayer_->loadAnimation(kCloseAnimationId, description.closeAnimation);
}

MessageDialogSimple::~MessageDialogSimple() {
  // Deleted while still attached: leave the manager first (onDetached takes the content
  // and the animations with it).
  if (widgetManager_) widgetManager_->removeWidget(this);
  delete animationPlayer_;
  delete button_;
  delete checkBox_;
}

ScreenBase* MessageDialogSimple::screen() const { return widgetManager_ ? widgetManager_->getOwner() : nullptr; }

void MessageDialogSimple::removeFromScreen() {
  if (ScreenBase* owner = screen()) owner->removeWidget(this);
}

// Takes the button and check box out of the manager but keeps them alive, so it may run from the
// button's own callback. The tests let close and onDetached both call it.
void MessageDialogSimple::takeContentOff() {
  if (!widgetManager_) return;
  if (button_ && widgetManager_->hasWidget(button_)) widgetManager_->removeWidget(button_);
  if (checkBox_ && widgetManager_->hasWidget(checkBox_)) widgetManager_->removeWidget(checkBox_);
}

void MessageDialogSimple::onAttached() {
  animationPlayer_->play(kOpenAnimationId, kOpenAnimationLayer, description_.dialogX, description_.dialogY, screen());
}

void MessageDialogSimple::onDetached() {
  takeContentOff();
  contentShown_ = false;
  if (!animationPlayer_) return;
  // Both animations are stopped and then taken off the screen, since the dialog can be detached
  // during either one.
  animationPlayer_->stop(kOpenAnimationId);
  animationPlayer_->stop(kCloseAnimationId);
  if (ScreenBase* owner = screen()) {
    animationPlayer_->removeAnimation(kOpenAnimationId, owner);
    animationPlayer_->removeAnimation(kCloseAnimationId, owner);
  }
}

void MessageDialogSimple::onAnimationFinished(int animationId) {
  if (animationId == kOpenAnimationId) {
    showContent();
  } else if (animationId == kCloseAnimationId) {
    // The listener is told while the dialog is still attached; removeFromScreen then looks the
    // screen up again and does nothing if the listener has already detached it.
    if (listener_) listener_->onMessageDialogClosed(dialogId_, result_);
    removeFromScreen();
  }
}

void MessageDialogSimple::showContent() {
  const Description& d = description_;
  // The report names the missing texture btnNormal_.
  Texture* const btnNormal_ = d.buttonNormal;
  KGE_ASSERT(btnNormal_ != 0);
  // Built on the first call and reused afterwards, so showing the content again makes no second
  // button.
  if (!button_) {
    const int textureW = kge::textureWidth(d.buttonNormal);
    const int textureH = kge::textureHeight(d.buttonNormal);
    int x = d.buttonX;
    int y = d.buttonY;
    // A negative value in either coordinate discards both. In x the dialogX terms cancel, leaving
    // 557 - textureW / 2: a texture 100 wide gives 507 wherever the dialog stands. In y half of
    // dialogY remains: 344 + dialogY / 2, so dialogY 100 gives 394.
    if (d.buttonX <= -1 || d.buttonY <= -1) {
      // Centred below the frame's middle: 45 right of and 40 above the halfway points.
      x = static_cast<int>((kWidth - d.dialogX) * 0.5 + 45 + (d.dialogX - textureW) * 0.5);
      y = static_cast<int>(0.5 * (kHeight - d.dialogY) + d.dialogY - 40);
    }
    if (d.buttonFont) {
      button_ = new SimpleImageButton(this, x, y, textureW, textureH, d.buttonNormal, d.buttonOver, d.buttonIcon,
                                      kButtonId, d.buttonFont, d.buttonCaption);
      button_->setCaptionColor(d.buttonCaptionColor);
      button_->setHoverCaptionColor(d.buttonHoverColor);
    } else {
      button_ = new SimpleImageButton(this, x, y, textureW, textureH, d.buttonNormal, d.buttonOver, d.buttonIcon,
                                      kButtonId);
    }
    button_->setHoverSound(d.buttonHoverSound);
    button_->setIconOffset(kButtonIconOffsetX, kButtonIconOffsetY);
  }
  if (widgetManager_) widgetManager_->addWidget(button_);
  if (hasCheckBox()) {
    if (!checkBox_) {
      checkBox_ = new kge::CheckBox(checkBoxListener_, 0, d.checkBoxOff, d.checkBoxOn, false);
      // Same base as the caption in renderOverlay; change the two together.
      checkBox_->setPosition(d.dialogX + d.checkBoxX, d.dialogY + d.checkBoxY);
    }
    if (widgetManager_) widgetManager_->addWidget(checkBox_);
  }
  contentShown_ = true;
}

void MessageDialogSimple::onSimpleButton(int buttonId, int event) {
  if (buttonId != kButtonId || event != SimpleButtonListener::RELEASED) return;
  // Set before close, because the listener receives result_ once the close animation has ended.
  result_ = 1;
  if (!close()) removeFromScreen();
}

bool MessageDialogSimple::close() {
  if (!animationPlayer_) return false;
  // A repeated call counts as success but does not restart the animation.
  if (closing_) return true;
  closing_ = true;
  ScreenBase* owner = screen();
  animationPlayer_->stop(kOpenAnimationId);
  animationPlayer_->removeAnimation(kOpenAnimationId, owner);
  // The content goes before the close animation starts, so the button can't be released again and
  // renderOverlay draws nothing more.
  takeContentOff();
  contentShown_ = false;
  animationPlayer_->play(kCloseAnimationId, kCloseAnimationLayer, description_.dialogX, description_.dialogY, owner);
  return true;
}

void MessageDialogSimple::render(Graphics* graphics, ScreenBase* owner) {
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  graphics->fillRect(0, 0, config->getWidth(), config->getHeight(), description_.dimColor);
  // The screen being drawn takes precedence; without one the entry goes to the manager the dialog
  // is attached to.
  WidgetManager* manager = owner ? owner->getWidgetManager() : widgetManager_;
  if (manager) manager->addOverlayEntry(this, kOverlayOrder);
}

void MessageDialogSimple::renderOverlay(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  const Description& d = description_;
  Font* font = d.messageFont;
  // contentShown_ keeps the texts hidden during both animations, when just the dimming and the
  // animation are seen.
  if (!font || !contentShown_) return;
  const int dx = d.dialogX;
  const int dy = d.dialogY;
  if (d.picture) {
    graphics->drawTexture(dx + kPictureOffsetX, dy + kPictureOffsetY, d.picture, Color(255, 255, 255, 255));
  }
  // Exactly -1 selects the plain position; other widths, 0 included, use the rectangle.
  if (d.messageRectWidth != -1) {
    Rect area(dx + d.messageRectX, dy + d.messageRectY, d.messageRectWidth, d.messageRectHeight);
    area.z = d.messageRectLayer;
    font->drawTextInRect(graphics, area, message_, d.messageColor, d.messageAlignment, kVerticalCentre,
                         wrapWhenDrawing_);
  } else {
    font->drawText(graphics, dx + kPlainMessageOffsetX, dy + kPlainMessageOffsetY, message_, d.messageColor);
  }
  if (hasCheckBox()) {
    // The caption stands a tenth of the box's width to its right, centred on it.
    const int w = kge::textureWidth(d.checkBoxOff);
    const int h = kge::textureHeight(d.checkBoxOff);
    // For a box 30 by 30 and a line height of 20, the caption starts 33 right of the box's left
    // edge and 5 below its top. The gap is a whole-number division, so a box narrower than 10 gets
    // none.
    const int x = dx + d.checkBoxX + w + w / 10;
    const int y = dy + d.checkBoxY + (h - font->getLineHeight()) / 2;
    font->drawText(graphics, x, y, d.checkBoxCaption, d.messageColor);
  }
  // The title font falls back to the message font in the constructor, so a title needs no font of
  // its own.
  if (!d.title.empty() && d.titleFont) {
    d.titleFont->drawText(graphics, dx + d.titleX, dy + d.titleY, StringUtils::toUpper(d.title), d.titleColor);
  }
}
