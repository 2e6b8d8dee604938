#ifndef KRV_WIDGETS_DIALOG_WIDGET_H
#define KRV_WIDGETS_DIALOG_WIDGET_H

#include <string>

#include "Actions/ActionListener.h"
#include "Rect.h"
#include "Widgets/Widget.h"

class DialogWidgetListener;
class Font;
class ResourceManager;
class Texture;
class TinyAction;

// One scripted line of dialogue over a world location: the screen darkens, a picture and
// a text bar fade in, and a click anywhere fades them out again; the listener then hears
// the dialogue's id with its closing message. The widget stays on its screen afterwards,
// transparent and letting every click through.
class DialogWidget : public Widget, public kge::ActionListener {
 public:
  enum Mode { MODE_SHOW = 456, MODE_HIDE = 457 };
  static const int kFadeMs = 500;
  static const int kDimAlpha = 130;

  DialogWidget(const int& dialogId, DialogWidgetListener* listener, const std::string& fileName,
               ResourceManager* resources);
  ~DialogWidget() override;

  // MODE_SHOW right after the widget joined its screen; MODE_HIDE on the player's click.
  virtual void start(int mode);

  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  void onMouseUp(MouseEvent* event) override;
  void actionFinished(int actionId) override;

  int getDialogId() const { return dialogId_; }
  int getAlpha() const { return alpha_; }
  int getDimAlpha() const { return dimAlpha_; }
  bool isBusy() const { return busy_; }
  const std::string& getMessage() const { return message_; }
  const std::string& getEndMessage() const { return endMessage_; }
  const Rect& getMessageRect() const { return messageRect_; }
  Texture* getAtlasTexture() const { return atlasTexture_; }
  Texture* getBarTexture() const { return barTexture_; }
  int getAtlasX() const { return atlasX_; }
  int getAtlasY() const { return atlasY_; }
  int getBarX() const { return barX_; }
  int getBarY() const { return barY_; }

 private:
  void initFromXml(const std::string& fileName, ResourceManager* resources);

  int dialogId_;
  int barX_ = -1;
  int barY_ = -1;
  int atlasX_ = -1;
  int atlasY_ = -1;
  int dimAlpha_ = 0;
  int alpha_ = 0;
  bool busy_ = false;
  Texture* atlasTexture_ = nullptr;  // not owned (the screen's resources)
  Texture* barTexture_ = nullptr;    // not owned
  Font* font_;                       // not owned (global list); null draws no text
  std::string message_;
  std::string endMessage_;
  Rect messageRect_;
  TinyAction* action_ = nullptr;         // owned
  DialogWidgetListener* listener_;       // not owned
};

#endif
