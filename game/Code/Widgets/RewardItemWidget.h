#ifndef KRV_WIDGETS_REWARD_ITEM_WIDGET_H
#define KRV_WIDGETS_REWARD_ITEM_WIDGET_H

#include <string>

#include "Actions/ActionListener.h"
#include "Widgets/ButtonListener.h"
#include "Widgets/Widget.h"

class Font;
class ResourceManager;
class RewardItemWidgetLisener;
class Texture;
class TinyAction;

namespace kge {
class Button;
}

// The panel that hands the player a reward item: the item's picture, a message and an OK
// button zoom open over the world location; OK fades the item out, shrinks the panel and
// takes the widget off its screen. Its layout file is the "RewardItemWidget" role.
class RewardItemWidget : public Widget, public kge::ButtonListener, public kge::ActionListener {
 public:
  enum AnimationId { ANIMATION_OPEN = 0, ANIMATION_CLOSE = 1 };
  static const int kZoomMs = 300;
  static const int kItemFadeMs = 500;
  static const int kOkButtonId = 0;

  // The layout of the "RewardItemWidget" role of the game parameters.
  RewardItemWidget(int itemId, RewardItemWidgetLisener* listener, const std::string& itemTextureFile,
                   ResourceManager* resources);
  // The layout of layoutFile.
  RewardItemWidget(int itemId, RewardItemWidgetLisener* listener, const std::string& itemTextureFile,
                   ResourceManager* resources, const std::string& layoutFile);
  ~RewardItemWidget() override;

  void onAttached() override;
  void onDetached() override;
  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  void onMouseMove(MouseEvent* event) override;
  // Only a panel without a button closes on a click: nothing else could close it.
  void onMouseUp(MouseEvent* event) override;
  void onButton(int buttonId, int event) override;
  void actionFinished(int actionId) override;

  int getItemId() const { return itemId_; }
  bool isBusy() const { return busy_; }
  float getScale() const { return scale_; }
  int getItemAlpha() const { return itemAlpha_; }
  const std::string& getMessage() const { return message_; }
  int getMessageX() const { return messageX_; }
  int getMessageY() const { return messageY_; }
  int getItemX() const { return itemX_; }
  int getItemY() const { return itemY_; }
  int getPanelX() const { return panelX_; }
  int getPanelY() const { return panelY_; }
  int getPanelWidth() const { return panelWidth_; }
  int getPanelHeight() const { return panelHeight_; }
  kge::Button* getOkButton() const { return okButton_; }
  Texture* getBackground() const { return background_; }
  Texture* getItemTexture() const { return itemTexture_; }

 private:
  void initFromXml(const std::string& layoutFile, ResourceManager* resources);
  void startAnimation(int mode);
  void changeCursor(int id) const;
  bool insidePanel(int x, int y) const;

  int itemId_;
  int panelX_ = -1;
  int panelY_ = -1;
  int panelWidth_ = -1;
  int panelHeight_ = -1;
  int itemX_ = -1;
  int itemY_ = -1;
  int messageX_ = -1;
  int messageY_ = -1;
  int itemAlpha_ = 255;
  bool busy_ = false;
  bool hovered_ = false;
  float scale_ = 0.0f;
  std::string message_;
  kge::Button* okButton_ = nullptr;      // owned; joins the screen's manager once open
  RewardItemWidgetLisener* listener_;    // not owned
  TinyAction* action_ = nullptr;         // owned
  Texture* background_ = nullptr;        // not owned (appended to the screen's resources)
  Texture* itemTexture_ = nullptr;       // not owned (appended to the screen's resources)
  Font* font_;                           // not owned (global list); null draws no text
};

#endif
