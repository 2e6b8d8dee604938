/*
 * Shows a help panel whose content is picked from an XML file by the flags saved for the current
 * player. initHelpFromXml() has to come first, as it keeps the parsed document and the path that
 * later choices read. loadCurrentHelpFromXml() then fills message_, messageRect_ and icon_, and
 * fade() drives scale_ between 0 and 1. While fading_ is set the mouse handlers do nothing;
 * actionFinished() clears it and, after a close, hides the panel.
 */
#include "Widgets/HelpWidget.h"

#include <tinyxml.h>

#include <vector>

#include "Actions/TinyRelIncrementator.h"
#include "ApplicationConfig.h"
#include "Assert.h"
#include "Color.h"
#include "DataContainer.h"
#include "Font.h"
#include "GLTexture.h"
#include "GameApp.h"
#include "Graphics.h"
#include "LabelManager.h"
#include "MouseEvent.h"
#include "MyApp.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "ResourceManager.h"
#include "StringUtils.h"
#include "System/CursorChanger.h"
#include "XmlUtils.h"
#include "System/ResourceHandles.h"
#include "Texture.h"
#include "TinyXmlReaders.h"

namespace {

const Color kWhite(255, 255, 255, 255);

Profile* currentProfile() { return PlayerProfiles::getSingleton()->getCurrentProfile(); }

int screenWidth() { return ApplicationConfig::getSingleton()->getWidth(); }
int screenHeight() { return ApplicationConfig::getSingleton()->getHeight(); }

}  // namespace

HelpWidget::HelpWidget() : font_(g_FONT_CENT_SCHOOL_24) { setRect(0, 0, 0, 0); }

HelpWidget::~HelpWidget() {
  delete fadeAction_;
  delete document_;
}

void HelpWidget::initHelpFromXml(const std::string& fileName, ResourceManager* resources) {
  if (fileName.empty()) {
    KGE_ASSERT(false && "ERROR - HelpWidget::initHelpFromXml: Filename is empty.");
    return;
  }
  delete document_;
  document_ = new TiXmlDocument(fileName);
  if (!XmlUtils::loadDocument(*document_, fileName, TIXML_ENCODING_LEGACY)) {
    KGE_ASSERT(false && "ERROR - HelpWidget::initHelpFromXml: Cann't load help xml file!");
    return;
  }
  const TiXmlElement* root = document_->FirstChildElement("Help");
  if (!root) {
    KGE_ASSERT(false && "ERROR - HelpWidget::initHelpFromXml: xml element \"Help\" not defined!");
    return;
  }
  // Kept for later as well: takeEntry() puts the same path before the icon files.
  path_ = XmlUtils::stringAttribute(root, "path");
  const std::string background = XmlUtils::stringAttribute(root, "background");
  if (background.empty()) {
    KGE_ASSERT(false && "ERROR - HelpWidget::initHelpFromXml: xml element \"Help\" atribute \"background\" not defined!");
    return;
  }
  background_ = new GLTexture((path_ + background).c_str(), nullptr);
  if (resources) {
    resources->appendTexture(background_);
  } else {
    KGE_ASSERT(false && "HelpWidget::initHelpFromXml: no resource manager for the background.");
  }
}

// The value is split at underscores: "BOOL_true" gives "BOOL" and "true", and the entry holds if
// the player's variable named by the key is true. A variable that is not set, or a missing
// profile, counts as false, so an entry that wants false holds then. Other type words make the
// entry fail.
bool HelpWidget::entryHolds(const std::string& key, const std::string& value) {
  std::vector<std::string> pieces;
  StringUtils::split(value, pieces, '_');
  if (pieces.empty() || pieces[0] != "BOOL") return false;
  // "BOOL" alone compares with false, as any text that is not a true word does.
  const bool wanted = pieces.size() > 1 && StringUtils::toBool(pieces[1]);
  Profile* profile = currentProfile();
  const BaseDataContainer* variables = profile ? profile->getDataContainer() : nullptr;
  const bool flag = variables ? variables->getBool(key, false) : false;
  return flag == wanted;
}

// The last key and its count live in the player's profile, not in this widget. For one key asked
// for again and again the results are _1, _2, _3; the third step leaves the count at 2, so _3
// repeats until another key comes in and starts again at _1.
std::string HelpWidget::rotatedSuffix(const std::string& key) {
  Profile* profile = currentProfile();
  if (!profile) return "_1";
  if (key != profile->getLastHelpKey()) {
    profile->setLastHelpKey(key);
    profile->setHelpRepeatCount(1);
    return "_1";
  }
  switch (profile->getHelpRepeatCount()) {
    case 1:
      profile->setHelpRepeatCount(2);
      return "_2";
    case 2:
      return "_3";
    default:
      profile->setHelpRepeatCount(1);
      return "_1";
  }
}

// The suffix is glued to the label name, so "Door" with "_2" looks up "Door_2"; without g_app the
// label name itself becomes the text. An entry without a Message or an IconImage element leaves
// that part as it was.
void HelpWidget::takeEntry(const TiXmlElement* entry, const std::string& suffix, ResourceManager* resources) {
  if (const TiXmlElement* message = entry->FirstChildElement("Message")) {
    const std::string label = XmlUtils::stringAttribute(message, "messageLabel") + suffix;
    message_ = g_app ? g_app->getGameMessages()->getLabel(label) : label;
    // Cleared first, so that an entry without a messageRect attribute does not inherit the
    // rectangle of the previous one.
    messageRect_ = Rect();
    message->QueryValueAttribute("messageRect", &messageRect_);
  }
  if (const TiXmlElement* iconImage = entry->FirstChildElement("IconImage")) {
    const std::string file = path_ + XmlUtils::stringAttribute(iconImage, "texture");
    icon_ = GLTexture::getShared(file, resources);
    iconImage->QueryIntAttribute("x", &iconX_);
    iconImage->QueryIntAttribute("y", &iconY_);
  }
}

bool HelpWidget::loadCurrentHelpFromXml(ResourceManager* resources, bool rotate) {
  // A file that did not load offers no entry: nothing is shown, nothing waits for a click.
  const TiXmlElement* root = document_ ? document_->FirstChildElement("Help") : nullptr;
  if (!root) return false;
  for (const TiXmlElement* entry = root->FirstChildElement("HelpWidget"); entry;
       entry = entry->NextSiblingElement("HelpWidget")) {
    const std::string key = XmlUtils::stringAttribute(entry, "key");
    if (key.empty()) {
      KGE_ASSERT(false && "ERROR - HelpWidget::loadCurrentHelpFromXml: xml element \"HelpWidget\" atribute \"key\" not defined!");
      return false;
    }
    const std::string value = XmlUtils::stringAttribute(entry, "value");
    if (value.empty()) {
      KGE_ASSERT(false && "ERROR - HelpWidget::loadCurrentHelpFromXml: xml element \"HelpWidget\" atribute \"value\" not defined!");
      return false;
    }
    // File order decides between several matching entries. The checks above run only for entries
    // up to the match, and a missing key or value there ends the search with false.
    if (!entryHolds(key, value)) continue;
    // The suffix is worked out only for the entry that is taken, so entries passed over do not
    // disturb the player's repeat count.
    takeEntry(entry, rotate ? rotatedSuffix(key) : "_1", resources);
    return true;
  }
  return false;
}

// This takes the entry just as a display would, so message_, messageRect_ and icon_ change with
// it; only the repeat count is spared.
std::string HelpWidget::getCurrentHelpText(ResourceManager* resources) {
  return loadCurrentHelpFromXml(resources, false) ? message_ : std::string();
}

void HelpWidget::fade(int mode) {
  if (fadeAction_) {
    fadeAction_->stop();
    delete fadeAction_;
    fadeAction_ = nullptr;
  }
  fading_ = true;
  // Set for closing too: render() has to keep drawing the shrinking panel until actionFinished()
  // clears it.
  shown_ = true;
  // The change is measured from the present scale, so a zoom can turn round halfway: at 0.4,
  // opening adds 0.6 and closing takes away 0.4. Either way it lasts the full kZoomMs. The mode is
  // passed on as the action id, by which actionFinished() tells the two apart.
  float change = 0.0f;
  if (mode == MODE_OPEN) {
    setRect(0, 0, screenWidth(), screenHeight());
    change = 1.0f - scale_;
  } else if (mode == MODE_CLOSE) {
    change = -scale_;
  }
  fadeAction_ = new TinyRelIncrementator<float>(TinyDuration(kZoomMs), &scale_, change, linearEasing, 1.0f);
  fadeAction_->start(this, mode);
}

// Worked out anew on each call from the screen and picture sizes: a picture 500 wide on a screen
// 800 wide starts at x = 150. Drawing and hit tests share it, so they agree on where the panel is.
Rect HelpWidget::getPanelRect() const {
  if (!background_) return Rect(screenWidth() / 2, screenHeight() / 2, 0, 0);
  const int width = background_->getWidth();
  const int height = background_->getHeight();
  return Rect(static_cast<int>((screenWidth() - width) * 0.5), static_cast<int>(0.5 * (screenHeight() - height)),
              width, height);
}

void HelpWidget::update(int dt, ScreenBase* owner) {
  (void)owner;
  if (fadeAction_ && fadeAction_->isRunning()) fadeAction_->update(dt);
}

void HelpWidget::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  if (!shown_) return;
  const Rect panel = getPanelRect();
  if (fading_) {
    // Shifts the drawing by half of what the scale takes away, which keeps the panel's centre
    // still: at scale 0.25 a panel 400 wide is drawn 100 wide, moved right by 0.75 * 400 * 0.5 =
    // 150. Icon and text positions are relative to the panel's corner and shrink with it.
    const float k = 1.0f - scale_;
    graphics->translate(panel.x + k * panel.width * 0.5f, panel.y + k * panel.height * 0.5f);
    graphics->pushMatrix();
    graphics->scale(scale_, scale_);
    if (background_) graphics->drawTexture(0, 0, background_, kWhite);
    if (icon_) {
      graphics->pushMatrix();
      graphics->translate(static_cast<float>(iconX_), static_cast<float>(iconY_));
      graphics->drawTexture(0, 0, icon_, kWhite);
      graphics->popMatrix();
    }
    if (font_ && !message_.empty()) {
      graphics->pushMatrix();
      graphics->translate(static_cast<float>(messageRect_.x), static_cast<float>(messageRect_.y));
      font_->drawTextInRect(graphics, Rect(0, 0, messageRect_.width, messageRect_.height), message_, kWhite, 2, 2,
                            true);
      graphics->popMatrix();
    }
    graphics->popMatrix();
    return;
  }
  if (background_) graphics->drawTexture(panel.x, panel.y, background_, kWhite);
  if (icon_) graphics->drawTexture(panel.x + iconX_, panel.y + iconY_, icon_, kWhite);
  if (font_ && !message_.empty()) {
    font_->drawTextInRect(graphics,
                          Rect(panel.x + messageRect_.x, panel.y + messageRect_.y, messageRect_.width,
                               messageRect_.height),
                          message_, kWhite, 2, 2, true);
  }
}

void HelpWidget::changeCursor(int id) const {
  CursorChanger::changeGameCursor(id);
}

void HelpWidget::onMouseMove(MouseEvent* event) {
  if (fading_) return;
  const bool inside = getPanelRect().contains(event->x, event->y);
  // The cursor is changed only when the pointer crosses the panel's edge, not on each move.
  if (inside == hovered_) return;
  hovered_ = inside;
  changeCursor(inside ? 0 : 2);
}

void HelpWidget::onMouseUp(MouseEvent* event) {
  if (fading_) return;
  // A click on the panel itself is swallowed here and leaves it open.
  if (getPanelRect().contains(event->x, event->y)) return;
  fade(MODE_CLOSE);
  // Clicks reach the scene again while the panel shrinks.
  setRect(0, 0, 0, 0);
  changeCursor(0);
}

void HelpWidget::actionFinished(int actionId) {
  fading_ = false;
  // After an opening zoom only fading_ changes, which lets the mouse handlers work from now on.
  if (actionId != MODE_CLOSE) return;
  setRect(0, 0, 0, 0);
  shown_ = false;
  changeCursor(0);
}
