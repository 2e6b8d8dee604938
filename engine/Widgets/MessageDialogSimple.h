#ifndef KGE_WIDGETS_MESSAGE_DIALOG_SIMPLE_H
#define KGE_WIDGETS_MESSAGE_DIALOG_SIMPLE_H

#include <string>

#include "Animation/AnimationPlayerListener.h"
#include "Color.h"
#include "Widgets/SimpleButtonListener.h"
#include "Widgets/Widget.h"

class AnimationPlayer;
class Font;
class MessageDialogSimpleListener;
class SimpleImageButton;
class Sound;
class Texture;

namespace kge {
class CheckBox;
class CheckBoxListener;
}  // namespace kge

// The engine's animated message box: dims the whole screen, plays its open animation, then
// shows a title, a message, an optional picture, an optional check box with a caption and
// one button. The button's release plays the close animation, after which the listener is
// told and the dialog takes itself off its screen.
class MessageDialogSimple : public Widget, public AnimationPlayerListener, public SimpleButtonListener {
 public:
  // What the dialog shows; filled by the owner before construction. Positions of the parts
  // are offsets from the dialog position unless said otherwise.
  struct Description {
    std::string openAnimation;
    std::string closeAnimation;
    std::string message;  // drawn unchanged apart from the wrapping
    std::string title;    // drawn in capitals
    std::string buttonCaption;
    std::string checkBoxCaption;
    int messageAlignment = 0;  // 1 right, 2 centre, else left
    Font* messageFont = nullptr;  // also the check box caption's; nothing is drawn without it
    Font* titleFont = nullptr;    // null: the message font
    int messageRectX = -1;
    int messageRectY = -1;
    int messageRectLayer = 0;
    int messageRectWidth = -1;  // -1: no rectangle, the message goes to (100, 100)
    int messageRectHeight = -1;
    int dialogX = -1;  // screen position of the frame
    int dialogY = -1;
    int buttonX = -1;  // screen position; -1 in either: computed
    int buttonY = -1;
    int titleX = 150;
    int titleY = 37;
    int dialogWidth = -1;  // for the owner's own layout
    int dialogHeight = -1;
    int checkBoxX = 0;
    int checkBoxY = 0;
    Texture* picture = nullptr;  // at dialog position + (354, -79)
    Sound* buttonHoverSound = nullptr;
    Texture* buttonIcon = nullptr;
    Texture* buttonNormal = nullptr;  // required
    Texture* buttonOver = nullptr;
    Texture* checkBoxOff = nullptr;  // both set: the dialog has a check box
    Texture* checkBoxOn = nullptr;
    Font* buttonFont = nullptr;  // set: the button shows its caption
    Color messageColor{255, 255, 255, 255};
    Color titleColor{255, 255, 255, 255};
    Color buttonCaptionColor{255, 255, 255, 255};
    Color buttonHoverColor{255, 255, 255, 255};
    Color dimColor{0, 0, 0, 128};
    bool wrapMessage = true;  // wrapped once, at construction, to the rectangle width
  };

  static constexpr int kOpenAnimationId = 790790;
  static constexpr int kCloseAnimationId = 790791;
  static constexpr int kButtonId = -10000;
  static constexpr int kOverlayOrder = 100;
  // The dialog's widget rectangle: the whole logical screen, so a press beside the button
  // reaches the dialog, which ignores it.
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 768;
  static constexpr int kOpenAnimationLayer = 100;
  static constexpr int kCloseAnimationLayer = 10;
  static constexpr int kButtonIconOffsetX = 15;
  static constexpr int kButtonIconOffsetY = 6;
  // The picture's place relative to the dialog position.
  static constexpr int kPictureOffsetX = 354;
  static constexpr int kPictureOffsetY = -79;
  // Where the message goes without a message rectangle, relative to the dialog position.
  static constexpr int kPlainMessageOffsetX = 100;
  static constexpr int kPlainMessageOffsetY = 100;

  MessageDialogSimple(const Description& description, MessageDialogSimpleListener* listener, int dialogId);
  ~MessageDialogSimple() override;

  // Starts closing (result stays -1 unless the button closed it); false without an
  // animation player.
  virtual bool close();
  // Builds and adds the button and the check box; when the open animation ends.
  virtual void showContent();

  void onAttached() override;
  void onDetached() override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  void renderOverlay(Graphics* graphics, ScreenBase* owner) override;
  void onAnimationFinished(int animationId) override;
  void onSimpleButton(int buttonId, int event) override;

  // The listener of the check box; set before the content is shown.
  void setCheckBoxListener(kge::CheckBoxListener* listener) { checkBoxListener_ = listener; }
  int getResult() const { return result_; }
  int getDialogId() const { return dialogId_; }
  bool isContentShown() const { return contentShown_; }
  const std::string& getMessage() const { return message_; }
  bool isWrappedWhenDrawing() const { return wrapWhenDrawing_; }
  SimpleImageButton* getButton() const { return button_; }
  kge::CheckBox* getCheckBox() const { return checkBox_; }
  AnimationPlayer* getAnimationPlayer() const { return animationPlayer_; }
  bool hasCheckBox() const { return description_.checkBoxOff && description_.checkBoxOn; }

 private:
  ScreenBase* screen() const;
  void takeContentOff();
  void removeFromScreen();

  Description description_;  // as given, apart from a null title font made the message font
  std::string message_;       // the message, wrapped once when the description asks for it
  bool wrapWhenDrawing_;

  AnimationPlayer* animationPlayer_;    // owned
  SimpleImageButton* button_ = nullptr;  // owned; in the widget manager while shown
  kge::CheckBox* checkBox_ = nullptr;    // owned; in the widget manager while shown
  kge::CheckBoxListener* checkBoxListener_ = nullptr;  // not owned
  bool contentShown_ = false;
  bool closing_ = false;
  int result_ = -1;
  MessageDialogSimpleListener* listener_;  // not owned
  int dialogId_;
};

#endif
