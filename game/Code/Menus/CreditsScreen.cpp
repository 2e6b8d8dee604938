/*
 * Scrolls the lines of a credits XML file over a background, pass after pass, until a click makes
 * the screen leave. loadFile fills lines_, the timing and the textures, and startScroll must
 * follow it because the distance comes from the number of lines. From then on onUpdate drives the
 * scroll action, which writes scrollPosition_, and renderOverWidgets reads it to place each line.
 * Once leaving has finished the screen is popped, and the main menu follows if the constructor was
 * told so.
 */
#include "Menus/CreditsScreen.h"

#include <tinyxml.h>

#include <cstdlib>

#include "Actions/ActionSequence.h"
#include "Actions/LoopAction.h"
#include "Actions/RelDecrementator.h"
#include "Actions/Setter.h"
#include "ApplicationConfig.h"
#include "Assert.h"
#include "FadeInTransition.h"
#include "FadeOutTransition.h"
#include "Font.h"
#include "GameApp.h"
#include "Graphics.h"
#include "LazySFXManager.h"
#include "Menus/MainMenu.h"
#include "Menus/ScreenTexture.h"
#include "ResourceManager.h"
#include "System/MusicContainer.h"
#include "XmlUtils.h"

namespace {

// An integer attribute read with atoi; the fallback when the attribute is absent or empty.
int number(const TiXmlElement* element, const char* name, int fallback) {
  const char* value = element->Attribute(name);
  // atoi turns a value that is not a number into 0, not into the fallback; for the timing,
  // loadFile catches that with its check for zero or less.
  return value && *value ? std::atoi(value) : fallback;
}

std::string text(const TiXmlElement* element, const char* name) {
  const char* value = element->Attribute(name);
  return value ? value : "";
}

}  // namespace

CreditsScreen::CreditsScreen(bool mainMenuAfter) : ScreenBase(""), mainMenuAfter_(mainMenuAfter ? 1 : 0) {}

CreditsScreen::~CreditsScreen() {
  LazySFXManager::getSingleton()->release(this);
  delete scrollAction_;
}

void CreditsScreen::init() {
  setEnterTransition(new FadeInTransition(kFadeMs, Color(0, 0, 0, 255)));
  setLeaveTransition(new FadeOutTransition(kFadeMs, Color(0, 0, 0, 255)));
  // The transitions are set before this, so a screen whose file fails to load still has them; it
  // gets no scroll and no music.
  if (!loadFile(ApplicationConfig::getSingleton()->getCreditsFileName())) return;
  startScroll();
  MusicContainer::getSingleton()->playForPlace(kMusicPlaceId);
}

bool CreditsScreen::loadFile(const std::string& fileName) {
  TiXmlDocument document;
  if (fileName.empty() || !XmlUtils::loadDocument(document, fileName, TIXML_ENCODING_LEGACY)) {
    KGE_ASSERT(false && "MESSAGES NOT LOADED !!!");
    return false;
  }
  const TiXmlElement* credits = document.FirstChildElement("Credits");
  if (!credits) {
    // Nothing to scroll: the screen shows its fill and leaves on a click.
    KGE_ASSERT(false && "CreditsScreen: Missing 'Credits' node in xml file.");
    return false;
  }
  // Missing attributes keep the defaults: a zero pass time would make the scroll jump.
  globalTiming_ = number(credits, "GlobalTiming", kDefaultTimingMs);
  if (globalTiming_ <= 0) globalTiming_ = kDefaultTimingMs;
  startX_ = number(credits, "StartX", kDefaultStartX);
  background_ = loadScreenTexture(resourceManager_, text(credits, "background"));
  if (const TiXmlElement* mask = credits->FirstChildElement("Mask")) {
    mask_ = loadScreenTexture(resourceManager_, text(mask, "textureFilename"));
    maskX_ = number(mask, "x", -1);
    maskY_ = number(mask, "y", -1);
  }
  Font* font = g_app ? g_app->getResourceManager()->getFont("FONT_CENT_SCHOOL") : nullptr;
  for (const TiXmlElement* line = credits->FirstChildElement("TextLine"); line;
       line = line->NextSiblingElement("TextLine")) {
    Line record;
    // The text is copied because the document and the strings in it end with this method.
    record.text = text(line, "string");
    // Only the low byte of each channel counts: 300 becomes 44 and -1 becomes 255.
    record.color = Color(static_cast<uint8_t>(number(line, "colorR", 255) & 0xFF),
                         static_cast<uint8_t>(number(line, "colorG", 255) & 0xFF),
                         static_cast<uint8_t>(number(line, "colorB", 255) & 0xFF),
                         static_cast<uint8_t>(number(line, "colorA", 255) & 0xFF));
    // With a null font the line stays in the list and still counts for the scroll distance, but
    // renderOverWidgets skips it.
    record.font = font;
    lines_.push_back(record);
  }
  return true;
}

void CreditsScreen::startScroll() {
  const float distance = static_cast<float>(lines_.size()) * kScrollPerLine;
  // A pass lasts globalTiming_ whatever the number of lines, so twice as many lines scroll twice
  // as fast. The Setter puts the position back to kScrollStart; without it a repeated pass would
  // go on from where the last one ended.
  kge::Action* pass = new kge::ActionSequence(false);
  pass->then(new kge::Setter<float>(&scrollPosition_, kScrollStart));
  pass->then(new kge::RelDecrementator<float>(kge::Duration(globalTiming_), &scrollPosition_, distance, 0.0f));
  delete scrollAction_;
  scrollAction_ = new kge::LoopAction(pass, -1);
  scrollAction_->start(nullptr, 0);
}

void CreditsScreen::onUpdate(int dt) {
  if (scrollAction_) scrollAction_->update(dt);
}

void CreditsScreen::renderUnderWidgets(Graphics* graphics) {
  if (background_) {
    graphics->drawTexture(0, 0, background_, Color(255, 255, 255, 255));
  } else {
    const ApplicationConfig* config = ApplicationConfig::getSingleton();
    graphics->fillRect(0, 0, config->getWidth(), config->getHeight(), Color(255, 255, 0, 255));
  }
}

void CreditsScreen::renderOverWidgets(Graphics* graphics) {
  const int x = ApplicationConfig::getSingleton()->getOffsetX() + startX_;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (!line.font) continue;
    const int y = static_cast<int>(static_cast<float>(i) * kLineSpacing + scrollPosition_);
    // A black copy one pixel higher goes first, so the coloured text lies on top of its shadow.
    line.font->drawTextInRect(graphics, Rect(x, y - 1, 0, 0), line.text, Color(0, 0, 0, 255), 2, 3, false);
    line.font->drawTextInRect(graphics, Rect(x, y, 0, 0), line.text, line.color, 2, 3, false);
  }
  // Drawn after the lines so that it covers them where they pass beneath it.
  if (mask_) graphics->drawTexture(maskX_, maskY_, mask_, Color(255, 255, 255, 255));
}

void CreditsScreen::onMouseUp(MouseEvent* event) {
  (void)event;
  // Further clicks while the screen is leaving must not start the leave again.
  if (phase_ == PHASE_LEAVING) return;
  leave(-1, true);
}

void CreditsScreen::onLeaveFinished(int exitCode) {
  (void)exitCode;
  GameApp* app = g_app;
  if (!app) return;
  // The pop comes first; after the push it would take off the menu instead of the credits.
  app->popScreen();
  if (mainMenuAfter_ == 1) app->pushScreen(new MainMenu(false));
}
