/*
 * Loads one line of dialogue from XML and shows it by moving two alphas, one for the black dimming
 * and one shared by pictures and text. start() builds the fades, update() advances them, and
 * actionFinished() receives the mode as id. The busy flag and the rectangle control clicks: a
 * click counts only between the end of the fade-in and the start of the fade-out. MODE_SHOW must
 * come before MODE_HIDE, because both change the alphas by fixed amounts.
 */
#include "Widgets/DialogWidget.h"

#include <tinyxml.h>

#include "Actions/TinyParalelAction.h"
#include "Actions/TinyRelDecrementator.h"
#include "Actions/TinyRelIncrementator.h"
#include "ApplicationConfig.h"
#include "Assert.h"
#include "Color.h"
#include "Font.h"
#include "GLTexture.h"
#include "GameApp.h"
#include "Graphics.h"
#include "LabelManager.h"
#include "System/ResourceHandles.h"
#include "TinyXmlReaders.h"
#include "Widgets/DialogWidgetListener.h"
#include "XmlUtils.h"

namespace {

std::string label(const char* key) {
  if (!key) return std::string();
  // Without an application the key itself serves as the text.
  return g_app ? g_app->getGameMessages()->getLabel(key) : key;
}

// A picture element: its shared texture and position (-1 when absent).
Texture* readPicture(const TiXmlElement* element, ResourceManager* resources, int& x, int& y) {
  const char* file = element->Attribute("textureFilename");
  // TinyXML leaves the variable untouched when the attribute is missing, so the caller's -1
  // survives.
  element->QueryIntAttribute("x", &x);
  element->QueryIntAttribute("y", &y);
  return file ? GLTexture::getShared(file, resources) : nullptr;
}

Color withAlpha(int r, int g, int b, int alpha) {
  return Color(static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b),
               static_cast<unsigned char>(alpha & 0xFF));
}

}  // namespace

DialogWidget::DialogWidget(const int& dialogId, DialogWidgetListener* listener, const std::string& fileName,
                           ResourceManager* resources)
    : dialogId_(dialogId), font_(g_FONT_CENT_SCHOOL_24), listener_(listener) {
  // The rectangle stays empty until MODE_SHOW, so that no click can start a fade-out early.
  setRect(0, 0, 0, 0);
  initFromXml(fileName, resources);
}

DialogWidget::~DialogWidget() { delete action_; }

void DialogWidget::initFromXml(const std::string& fileName, ResourceManager* resources) {
  if (fileName.empty()) {
    KGE_ASSERT(false && "DialogWidget::initFromXml - ERROR: empty config file name.");
    return;
  }
  TiXmlDocument document;
  // A failed load leaves the pictures null and the texts empty; render() then draws just the
  // dimming.
  if (!XmlUtils::loadDocument(document, fileName, TIXML_ENCODING_LEGACY)) {
    KGE_ASSERT(false && "DialogWidget::initFromXml - ERROR: config file not loaded.");
    return;
  }
  const TiXmlElement* root = document.FirstChildElement("DialogWidget");
  if (!root) {
    KGE_ASSERT(false && "DialogWidget::initFromXml - ERROR: xml node DialogWidget not defined.");
    return;
  }
  if (const TiXmlElement* atlas = root->FirstChildElement("AtlasTexture")) {
    atlasTexture_ = readPicture(atlas, resources, atlasX_, atlasY_);
  }
  if (const TiXmlElement* bar = root->FirstChildElement("BarTexture")) {
    barTexture_ = readPicture(bar, resources, barX_, barY_);
  }
  if (const TiXmlElement* message = root->FirstChildElement("Message")) {
    // The text attribute is a label key, not the text itself; a missing one gives an empty
    // message.
    message_ = label(message->Attribute("text"));
    message->QueryValueAttribute("rect", &messageRect_);
    endMessage_ = label(message->Attribute("endMsgLabel"));
  }
}

void DialogWidget::start(int mode) {
  if (action_) {
    action_->stop();
    delete action_;
    action_ = nullptr;
  }
  // Set before the fade begins, so a click during it is ignored.
  busy_ = true;
  TinyParalelAction* group = new TinyParalelAction();
  const TinyDuration fade(kFadeMs);
  if (mode == MODE_SHOW) {
    const ApplicationConfig* config = ApplicationConfig::getSingleton();
    setRect(0, 0, config->getWidth(), config->getHeight());
    // Relative to the current values: from 0 they reach 255 and 130 together in 500 ms. A second
    // show without a hide would carry alpha_ to 510, beyond the 255 that withAlpha can hold.
    group->addAction(new TinyRelIncrementator<int>(fade, &alpha_, 255, linearEasing, 1.0f));
    group->addAction(new TinyRelIncrementator<int>(fade, &dimAlpha_, kDimAlpha, linearEasing, 1.0f));
  } else if (mode == MODE_HIDE) {
    // A decrementer subtracts its delta: positive amounts fade down to nothing.
    group->addAction(new TinyRelDecrementator<int>(fade, &alpha_, 255, linearEasing, 1.0f));
    group->addAction(new TinyRelDecrementator<int>(fade, &dimAlpha_, kDimAlpha, linearEasing, 1.0f));
  }
  action_ = group;
  action_->start(this, mode);
}

void DialogWidget::actionFinished(int actionId) {
  if (actionId == MODE_SHOW) {
    busy_ = false;
  } else if (actionId == MODE_HIDE) {
    // busy_ stays set: the line is over and the widget takes no further click.
    setRect(0, 0, 0, 0);
    if (listener_) listener_->onDialogFinished(dialogId_, endMessage_);
  }
}

void DialogWidget::onMouseUp(MouseEvent* event) {
  (void)event;
  // start() sets busy_, so a second click can't restart the fade-out.
  if (!busy_) start(MODE_HIDE);
}

void DialogWidget::update(int dt, ScreenBase* owner) {
  (void)owner;
  if (action_ && action_->isRunning()) action_->update(dt);
}

void DialogWidget::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  const ApplicationConfig* config = ApplicationConfig::getSingleton();
  // Drawn first, so that the dimming lies behind pictures and text.
  graphics->fillRect(0, 0, config->getWidth(), config->getHeight(), withAlpha(0, 0, 0, dimAlpha_));
  const Color picture = withAlpha(255, 255, 255, alpha_);
  if (atlasTexture_) graphics->drawTexture(atlasX_, atlasY_, atlasTexture_, picture);
  if (barTexture_) graphics->drawTexture(barX_, barY_, barTexture_, picture);
  if (font_ && !message_.empty()) font_->drawTextInRect(graphics, messageRect_, message_, picture, 2, 2, false);
}
