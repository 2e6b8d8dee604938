/*
 * Loads timed lines from XML and turns them into one sequence of delays whose events switch the
 * text on and off. update steps the sequence, actionEvent advances currentLine_ and showing_, and
 * getShownText reads those two when the overlay is drawn. The file gives start times, while the
 * sequence needs the gaps between lines, so each wait is computed from the end of the line before
 * it. Lines play in file order.
 */
#include "Widgets/SubtitlesWidget.h"

#include <tinyxml.h>

#include "Actions/ActionDelay.h"
#include "Actions/ActionSequence.h"
#include "Actions/Duration.h"
#include "Assert.h"
#include "Font.h"
#include "GameApp.h"
#include "LabelManager.h"
#include "ScreenBase.h"
#include "Widgets/WidgetManager.h"
#include "Rect.h"
#include "XmlUtils.h"

SubtitlesWidget::SubtitlesWidget(const std::string& fileName, const Rect& displayArea, Color textColor, Font* font,
                                 int overlayOrder)
    : font_(font), textColor_(textColor), displayArea_(displayArea), overlayOrder_(overlayOrder) {
  load(fileName);
  // The sequence is built from lines_, so load has to run first.
  startTiming();
}

SubtitlesWidget::~SubtitlesWidget() { delete timing_; }

void SubtitlesWidget::load(const std::string& fileName) {
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, fileName, TIXML_ENCODING_LEGACY)) {
    KGE_ASSERT(false && "ERROR: Game config file not loaded.");
    return;
  }
  TiXmlElement* root = document.FirstChildElement("SubTitles");
  if (!root) {
    KGE_ASSERT(false && "ERROR: xml element \"SubTitles\" not defined.");
    return;
  }
  for (TiXmlElement* element = root->FirstChildElement("SubtitleLine"); element;
       element = element->NextSiblingElement("SubtitleLine")) {
    Line line;
    element->QueryIntAttribute("timeStampStart", &line.start);
    element->QueryIntAttribute("tempo", &line.duration);
    std::string key;
    element->QueryStringAttribute("text", &key);
    if (!key.empty() && g_app) line.text = g_app->getGameMessages()->getLabel(key);
    // A line without a text key is added too: it shows nothing but still takes up its time and its
    // two events.
    lines_.push_back(line);
  }
}

void SubtitlesWidget::startTiming() {
  // After a failed load or an empty file timing_ stays null, which update checks for.
  if (lines_.empty()) return;
  timing_ = new kge::ActionSequence(false);
  int previousEnd = 0;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    // Lines at 1000 for 2000 ms and at 4000 for 1500 ms give delays of 1000, 2000, 1000 and 1500
    // with events 0 to 3.
    const int event = static_cast<int>(2 * i);
    // A line that starts before the previous one ended waits a negative time: it ends on
    // its first step.
    timing_->addAction(new kge::ActionDelay(kge::Duration(clampToInt32(int64_t{line.start} - previousEnd))), event);
    timing_->addAction(new kge::ActionDelay(kge::Duration(line.duration)), event + 1);
    previousEnd = addClamped(line.start, line.duration);
  }
  timing_->start(this, kTimingId);
}

void SubtitlesWidget::actionEvent(int actionId, int eventId) {
  (void)actionId;
  // -1 % 2 is -1 in C++, so without this test a negative odd id would hide the current line.
  if (eventId < 0) return;
  if (eventId % 2 == 0) {
    ++currentLine_;
    showing_ = true;
  } else {
    showing_ = false;
  }
}

std::string SubtitlesWidget::getShownText() const {
  if (!showing_ || currentLine_ < 0 || currentLine_ >= static_cast<int>(lines_.size())) return std::string();
  return lines_[static_cast<size_t>(currentLine_)].text;
}

void SubtitlesWidget::update(int dt, ScreenBase* owner) {
  (void)dt;
  (void)owner;
  if (timing_ && timing_->isRunning()) timing_->step();
}

void SubtitlesWidget::render(Graphics* graphics, ScreenBase* owner) {
  (void)graphics;
  WidgetManager* manager = owner ? owner->getWidgetManager() : widgetManager_;
  if (manager) manager->addOverlayEntry(this, overlayOrder_);
}

void SubtitlesWidget::renderOverlay(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  const std::string text = getShownText();
  if (font_ && !text.empty()) font_->drawTextInRect(graphics, displayArea_, text, textColor_, 2, 2, false);
}
