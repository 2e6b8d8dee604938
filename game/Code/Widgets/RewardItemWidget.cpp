/*
 * Shows a reward panel from an XML layout and runs it through opening, waiting and closing.
 * Attaching the widget reports the item as taken and starts the opening zoom; its end brings in
 * the OK button, and a release of that button starts the closing, whose end takes the widget off
 * its screen. Both animations live in action_, are advanced by update and report back through
 * actionFinished. While busy_ is set, render draws the panel scaled and mouse input is ignored;
 * otherwise it draws at the fixed layout position.
 */
#include "Widgets/RewardItemWidget.h"

#include <tinyxml.h>

#include "Actions/TinyActionSequence.h"
#include "Actions/TinyRelIncrementator.h"
#include "Actions/TinySetter.h"
#include "ApplicationConfig.h"
#include "Assert.h"
#include "Color.h"
#include "Font.h"
#include "GLTexture.h"
#include "GameApp.h"
#include "Graphics.h"
#include "LabelManager.h"
#include "MouseEvent.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "ResourceManager.h"
#include "ScreenBase.h"
#include "System/CursorChanger.h"
#include "System/ResourceHandles.h"
#include "XmlUtils.h"
#include "Widgets/Button.h"
#include "Widgets/RewardItemWidgetLisener.h"
#include "Widgets/WidgetManager.h"

namespace {

const Color kWhite(255, 255, 255, 255);

std::string layoutOfTheRole() { return PlayerProfiles::getSingleton()->getRoleFile("RewardItemWidget"); }

}  // namespace

RewardItemWidget::RewardItemWidget(int itemId, RewardItemWidgetLisener* listener, const std::string& itemTextureFile,
                                   ResourceManager* resources)
    : RewardItemWidget(itemId, listener, itemTextureFile, resources, layoutOfTheRole()) {}

// font_ is set in the initialiser list because initFromXml already needs it, for the button's
// caption and for measuring the message.
RewardItemWidget::RewardItemWidget(int itemId, RewardItemWidgetLisener* listener, const std::string& itemTextureFile,
                                   ResourceManager* resources, const std::string& layoutFile)
    : itemId_(itemId), listener_(listener), font_(g_FONT_CENT_SCHOOL) {
  initFromXml(layoutFile, resources);
  itemTexture_ = GLTexture::getShared(itemTextureFile, resources);
  KGE_ASSERT(itemTexture_ && "ERROR: CollectedKeyItemWidget - item texture can not be null!");
}

RewardItemWidget::~RewardItemWidget() {
  delete okButton_;
  delete action_;
}

// Reads the layout from top to bottom and returns at the first required part that is absent, so
// everything after that point keeps its default. Without a Button element, for example, okButton_
// stays null, the item position stays at -1 and the message stays empty.
void RewardItemWidget::initFromXml(const std::string& layoutFile, ResourceManager* resources) {
  TiXmlDocument document;
  if (layoutFile.empty() || !XmlUtils::loadDocument(document, layoutFile, TIXML_ENCODING_LEGACY)) {
    KGE_ASSERT(false && "ERROR: RewardItemWidget config file not loaded.");
    return;
  }
  const TiXmlElement* root = document.FirstChildElement("RewardItemWidget");
  if (!root) {
    KGE_ASSERT(false && "ERROR: xml element \"RewardItemWidget\" not defined.");
    return;
  }
  const char* pathText = root->Attribute("path");
  const std::string path = pathText ? pathText : "";
  if (path.empty()) {
    KGE_ASSERT(false && "ERROR: xml element \"RewardItemWidget\" - attribute \"path\" can not be empty string.");
    return;
  }
  const char* bgImage = root->Attribute("bgImage");
  background_ = GLTexture::getShared(path + (bgImage ? bgImage : ""), resources);
  // QueryIntAttribute leaves its target alone when the attribute is absent, so the -1 defaults
  // double as the "not given" mark that the width and height checks below look for.
  root->QueryIntAttribute("widgetPosX", &panelX_);
  root->QueryIntAttribute("widgetPosY", &panelY_);
  root->QueryIntAttribute("widgetWidth", &panelWidth_);
  if (panelWidth_ == -1) {
    KGE_ASSERT(false && "ERROR: xml element \"RewardItemWidget\" - attribute \"widgetWidth\" can not be -1!");
    return;
  }
  root->QueryIntAttribute("widgetHeight", &panelHeight_);
  if (panelHeight_ == -1) {
    KGE_ASSERT(false && "ERROR: xml element \"RewardItemWidget\" - attribute \"widgetHeight\" can not be -1!");
    return;
  }
  setRect(panelX_, panelY_, panelWidth_, panelHeight_);

  const TiXmlElement* button = root->FirstChildElement("Button");
  if (!button) {
    KGE_ASSERT(false && "ERROR: xml element \"Button\" not defined.");
    return;
  }
  const char* normalName = button->Attribute("normalTexture");
  const char* overName = button->Attribute("overTexture");
  Texture* normal = GLTexture::getShared(path + (normalName ? normalName : ""), resources);
  Texture* over = GLTexture::getShared(path + (overName ? overName : ""), resources);
  int buttonId = -1, buttonX = -1, buttonY = -1;
  button->QueryIntAttribute("id", &buttonId);
  button->QueryIntAttribute("posX", &buttonX);
  button->QueryIntAttribute("posY", &buttonY);
  // The OK button shows its label, so the word follows the language.
  const char* caption = button->Attribute("label");
  // An absent or empty label, or no running app to look it up in, gives a button without a
  // caption.
  const std::string captionText =
      caption && *caption && g_app ? g_app->getGameMessages()->getLabel(caption) : std::string();
  okButton_ = new kge::Button(this, buttonId, normal, over, captionText, font_, kWhite);
  // The layout gives the button's place relative to the panel. The button joins the widget manager
  // on its own, outside the panel's drawing, so the panel's corner is added here.
  okButton_->setPosition(panelX_ + buttonX, panelY_ + buttonY);

  const TiXmlElement* itemPosition = root->FirstChildElement("ItemTexPosition");
  if (!itemPosition) {
    KGE_ASSERT(false && "ERROR: xml element \"ItemTexPosition\" not defined.");
    return;
  }
  itemPosition->QueryIntAttribute("itemPosX", &itemX_);
  itemPosition->QueryIntAttribute("itemPosY", &itemY_);

  const TiXmlElement* message = root->FirstChildElement("Message");
  if (!message) {
    KGE_ASSERT(false && "ERROR: xml element \"Message\" not defined.");
    return;
  }
  const char* label = message->Attribute("label");
  if (label && *label && g_app) message_ = g_app->getGameMessages()->getLabel(label);
  message->QueryIntAttribute("msgPosY", &messageY_);
  // Centres the message within the panel, so the text has to be looked up first. A panel 400 wide
  // and a text 120 wide give 200 - 60 = 140, counted from the panel's left edge; render adds
  // panelX_ or its translation.
  const int textWidth = font_ ? font_->getTextWidth(message_) : 0;
  messageX_ = static_cast<int>(panelWidth_ * 0.5) - static_cast<int>(textWidth * 0.5);
}

// Replaces whatever animation is under way. The scale change is relative to the present scale, so
// opening from 0 adds 1 and closing from 1 subtracts 1.
void RewardItemWidget::startAnimation(int mode) {
  if (action_) {
    action_->stop();
    delete action_;
    action_ = nullptr;
  }
  busy_ = true;
  TinyActionSequence* sequence = new TinyActionSequence(false);
  float change = 0.0f;
  if (mode == ANIMATION_OPEN) {
    const ApplicationConfig* config = ApplicationConfig::getSingleton();
    // The widget's own rect becomes the whole configured screen, not just the panel, which is why
    // hovering is tested against insidePanel instead.
    setRect(0, 0, config->getWidth(), config->getHeight());
    change = 1.0f - scale_;
  } else if (mode == ANIMATION_CLOSE) {
    change = -scale_;
    TinyActionSequence* itemFade = new TinyActionSequence(false);
    // Sets the alpha to 255 first so that the relative step of -255 ends exactly at 0. The fade
    // comes before the zoom in the sequence, so a full close takes 500 + 300 = 800 ms.
    itemFade->addAction(new TinySetter<int>(&itemAlpha_, 255));
    itemFade->addAction(
        new TinyRelIncrementator<int>(TinyDuration(kItemFadeMs), &itemAlpha_, -255, linearEasing, 1.0f));
    sequence->addAction(itemFade);
  }
  sequence->addAction(new TinyRelIncrementator<float>(TinyDuration(kZoomMs), &scale_, change, linearEasing, 1.0f));
  action_ = sequence;
  action_->start(this, mode);
}

void RewardItemWidget::onAttached() {
  if (listener_) listener_->onRewardItemTaken(itemId_);
  startAnimation(ANIMATION_OPEN);
}

// The button was added to the manager separately, so it has to be taken out separately too;
// otherwise the manager would still list a button that the destructor deletes.
void RewardItemWidget::onDetached() {
  if (okButton_ && getWidgetManager()) getWidgetManager()->removeWidget(okButton_);
}

void RewardItemWidget::actionFinished(int actionId) {
  busy_ = false;
  switch (actionId) {
    case ANIMATION_OPEN:
      // The button waits until the zoom is over because render does not draw it and its position
      // is fixed: it would stand at full size beside a panel that is still growing.
      if (okButton_ && getWidgetManager()) {
        getWidgetManager()->addWidget(okButton_);
        okButton_->setEnabled(true);
        okButton_->setVisible(true);
      }
      break;
    case ANIMATION_CLOSE: {
      // The rect goes back to empty and the listener is told while the widget is still on its
      // screen; removal comes last.
      setRect(0, 0, 0, 0);
      if (listener_) listener_->onRewardWidgetClosed(itemId_);
      changeCursor(0);
      // Deleted by the screen in its next update, so this call may still return here.
      WidgetManager* manager = getWidgetManager();
      ScreenBase* screen = manager ? manager->getOwner() : nullptr;
      if (screen) screen->removeWidget(this);
      break;
    }
    default:
      KGE_ASSERT(false && "ERROR: CollectedKeyItemWidget - Unknown action id!");
      break;
  }
}

void RewardItemWidget::onButton(int buttonId, int event) {
  if (event != kge::ButtonListener::RELEASED) return;
  if (buttonId != kOkButtonId) {
    KGE_ASSERT(false && "ERROR: CollectedKeyItemWidget - Unknown button id!");
    return;
  }
  // Disabling the button keeps a second click from restarting the close, and hiding it keeps it
  // from standing there while the panel shrinks.
  if (okButton_) {
    okButton_->setEnabled(false);
    okButton_->setVisible(false);
  }
  startAnimation(ANIMATION_CLOSE);
}

void RewardItemWidget::onMouseUp(MouseEvent* event) {
  (void)event;
  // Without the busy_ test, a click during the close would start it again and put the item back to
  // full alpha.
  if (!busy_ && !okButton_) startAnimation(ANIMATION_CLOSE);
}

// The right and bottom edges are outside: a panel at x 100 with width 50 covers 100 to 149.
bool RewardItemWidget::insidePanel(int x, int y) const {
  return x >= panelX_ && y >= panelY_ && x < panelX_ + panelWidth_ && y < panelY_ + panelHeight_;
}

void RewardItemWidget::changeCursor(int id) const {
  CursorChanger::changeGameCursor(id);
}

// The cursor changes only when the pointer crosses the panel's edge. hovered_ starts as false, so
// a first move outside the panel leaves the cursor as it is.
void RewardItemWidget::onMouseMove(MouseEvent* event) {
  if (busy_) return;
  const bool inside = insidePanel(event->x, event->y);
  if (inside == hovered_) return;
  hovered_ = inside;
  changeCursor(inside ? 0 : 2);
}

void RewardItemWidget::update(int dt, ScreenBase* owner) {
  (void)owner;
  if (action_ && action_->isRunning()) action_->update(dt);
}

void RewardItemWidget::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  const Color item(255, 255, 255, static_cast<unsigned char>(itemAlpha_ & 0xFF));
  if (busy_) {
    // Half of the missing size goes on each side, which keeps the panel centred as it zooms. At
    // scale 0.25 a panel 400 wide is drawn 100 wide and moved right by 0.75 * 400 * 0.5 = 150,
    // leaving 150 on the other side.
    const float k = 1.0f - scale_;
    graphics->translate(panelX_ + k * panelWidth_ * 0.5f, panelY_ + k * panelHeight_ * 0.5f);
    graphics->pushMatrix();
    graphics->scale(scale_, scale_);
    if (background_) graphics->drawTexture(0, 0, background_, kWhite);
    if (itemTexture_) {
      graphics->pushMatrix();
      // The offset is applied inside the scaled matrix, so the item closes in on the corner with
      // the panel: an itemX_ of 40 lies 20 px from it at scale 0.5.
      graphics->translate(static_cast<float>(itemX_), static_cast<float>(itemY_));
      graphics->drawTexture(0, 0, itemTexture_, item);
      graphics->popMatrix();
    }
    if (font_) {
      graphics->pushMatrix();
      graphics->translate(static_cast<float>(messageX_), static_cast<float>(messageY_));
      font_->drawText(graphics, 0, 0, message_, kWhite);
      graphics->popMatrix();
    }
    graphics->popMatrix();
    return;
  }
  if (background_) {
    graphics->drawTexture(panelX_, panelY_, background_, kWhite);
  } else {
    graphics->fillRect(panelX_, panelY_, panelWidth_, panelHeight_, Color(255, 0, 0, 255));
  }
  if (itemTexture_) graphics->drawTexture(panelX_ + itemX_, panelY_ + itemY_, itemTexture_, item);
  if (font_) font_->drawText(graphics, panelX_ + messageX_, panelY_ + messageY_, message_, kWhite);
}
