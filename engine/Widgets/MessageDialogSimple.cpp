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

MessageDialogSimple::MessageDialogSimple(const Description& description, MessageDialogSimpleListener* listener,
                                         int dialogId)
    : message_(description.message),
      title_(description.title),
      buttonCaption_(description.buttonCaption),
      checkBoxCaption_(description.checkBoxCaption),
      messageAlignment_(description.messageAlignment),
      messageFont_(description.messageFont),
      titleFont_(description.titleFont ? description.titleFont : description.messageFont),
      messageRect_(description.messageRectX, description.messageRectY, description.messageRectWidth,
                   description.messageRectHeight),
      dialogX_(description.dialogX),
      dialogY_(description.dialogY),
      buttonX_(description.buttonX),
      buttonY_(description.buttonY),
      titleX_(description.titleX),
      titleY_(description.titleY),
      checkBoxX_(description.checkBoxX),
      checkBoxY_(description.checkBoxY),
      picture_(description.picture),
      buttonHoverSound_(description.buttonHoverSound),
      buttonIcon_(description.buttonIcon),
      btnNormal_(description.buttonNormal),
      buttonOver_(description.buttonOver),
      checkBoxOff_(description.checkBoxOff),
      checkBoxOn_(description.checkBoxOn),
      buttonFont_(description.buttonFont),
      messageColor_(description.messageColor),
      titleColor_(description.titleColor),
      buttonCaptionColor_(description.buttonCaptionColor),
      buttonHoverColor_(description.buttonHoverColor),
      dimColor_(description.dimColor),
      animationPlayer_(nullptr),
      wrapWhenDrawing_(description.wrapMessage),
      listener_(listener),
      dialogId_(dialogId) {
  messageRect_.z = description.messageRectLayer;
  if (description.wrapMessage && messageRect_.width > 0 && messageFont_) {
    std::string wrapped;
    messageFont_->wrapText(message_, wrapped, messageRect_.width);
    message_ = wrapped;
    wrapWhenDrawing_ = false;
  }
  setRect(0, 0, 1024, 768);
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

void MessageDialogSimple::takeContentOff() {
  if (!widgetManager_) return;
  if (button_ && widgetManager_->hasWidget(button_)) widgetManager_->removeWidget(button_);
  if (checkBox_ && widgetManager_->hasWidget(checkBox_)) widgetManager_->removeWidget(checkBox_);
}

void MessageDialogSimple::onAttached() {
  animationPlayer_->play(kOpenAnimationId, 100, dialogX_, dialogY_, screen());
}

void MessageDialogSimple::onDetached() {
  takeContentOff();
  contentShown_ = false;
  if (!animationPlayer_) return;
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
    if (listener_) listener_->onMessageDialogClosed(dialogId_, result_);
    removeFromScreen();
  }
}

void MessageDialogSimple::showContent() {
  KGE_ASSERT(btnNormal_ != 0);
  if (!button_) {
    const int textureW = kge::textureWidth(btnNormal_);
    const int textureH = kge::textureHeight(btnNormal_);
    int x = buttonX_;
    int y = buttonY_;
    if (buttonX_ <= -1 || buttonY_ <= -1) {
      // Centred below the frame's middle.
      x = static_cast<int>((1024 - dialogX_) * 0.5 + 45 + (dialogX_ - textureW) * 0.5);
      y = static_cast<int>(0.5 * (768 - dialogY_) + dialogY_ - 40);
    }
    if (buttonFont_) {
      button_ = new SimpleImageButton(this, x, y, textureW, textureH, btnNormal_, buttonOver_, buttonIcon_, kButtonId,
                                      buttonFont_, buttonCaption_);
      button_->setCaptionColor(buttonCaptionColor_);
      button_->setHoverCaptionColor(buttonHoverColor_);
    } else {
      button_ = new SimpleImageButton(this, x, y, textureW, textureH, btnNormal_, buttonOver_, buttonIcon_, kButtonId);
    }
    button_->setHoverSound(buttonHoverSound_);
    button_->setIconOffset(15, 6);
  }
  if (widgetManager_) widgetManager_->addWidget(button_);
  if (hasCheckBox()) {
    if (!checkBox_) {
      checkBox_ = new kge::CheckBox(checkBoxListener_, 0, checkBoxOff_, checkBoxOn_, false);
      checkBox_->setPosition(dialogX_ + checkBoxX_, dialogY_ + checkBoxY_);
    }
    if (widgetManager_) widgetManager_->addWidget(checkBox_);
  }
  contentShown_ = true;
}

void MessageDialogSimple::onSimpleButton(int buttonId, int event) {
  if (buttonId != kButtonId || event != SimpleButtonListener::RELEASED) return;
  result_ = 1;
  if (!close()) removeFromScreen();
}

bool MessageDialogSimple::close() {
  if (!animationPlayer_) return false;
  if (closing_) return true;
  closing_ = true;
  ScreenBase* owner = screen();
  animationPlayer_->stop(kOpenAnimationId);
  animationPlayer_->removeAnimation(kOpenAnimationId, owner);
  takeContentOff();
  contentShown_ = false;
  animationPlayer_->play(kCloseAnimationId, 10, dialogX_, dialogY_, owner);
  return true;
}

void MessageDialogSimple::render(Graphics* graphics, ScreenBase* owner) {
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  graphics->fillRect(0, 0, config->getWidth(), config->getHeight(), dimColor_);
  WidgetManager* manager = owner ? owner->getWidgetManager() : widgetManager_;
  if (manager) manager->addOverlayEntry(this, kOverlayOrder);
}

void MessageDialogSimple::renderOverlay(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  if (!messageFont_ || !contentShown_) return;
  const int dx = dialogX_;
  const int dy = dialogY_;
  if (picture_) graphics->drawTexture(dx + 354, dy - 79, picture_, Color(255, 255, 255, 255));
  if (messageRect_.width != -1) {
    Rect area(dx + messageRect_.x, dy + messageRect_.y, messageRect_.width, messageRect_.height);
    area.z = messageRect_.z;
    messageFont_->drawTextInRect(graphics, area, message_, messageColor_, messageAlignment_, 2, wrapWhenDrawing_);
  } else {
    messageFont_->drawText(graphics, dx + 100, dy + 100, message_, messageColor_);
  }
  if (hasCheckBox()) {
    const int w = kge::textureWidth(checkBoxOff_);
    const int h = kge::textureHeight(checkBoxOff_);
    const int x = dx + checkBoxX_ + w + w / 10;
    const int y = dy + checkBoxY_ + (h - messageFont_->getLineHeight()) / 2;
    messageFont_->drawText(graphics, x, y, checkBoxCaption_, messageColor_);
  }
  if (!title_.empty() && titleFont_) {
    titleFont_->drawText(graphics, dx + titleX_, dy + titleY_, StringUtils::toUpper(title_), titleColor_);
  }
}
