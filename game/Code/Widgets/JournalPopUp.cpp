/*
 * Shows a journal entry's picture over a dimmed screen and turns a click beside it into one of
 * three endings. The constructor reads the entry from the journal file, onAttached starts the
 * opening zoom, and zoom_ reports to actionFinished, which lets clicks count again or completes
 * the closing. animating_ shuts out the mouse during both zooms. The widget's rectangle is empty
 * before opening and after closing, and covers the whole screen in between. owner_ comes from
 * update, and without it the pop-up cannot take itself off the screen.
 */
#include "Widgets/JournalPopUp.h"

#include <tinyxml.h>

#include "Adventure/Locations/KRVWorldLoc.h"
#include "ApplicationConfig.h"
#include "Assert.h"
#include "Color.h"
#include "GLTexture.h"
#include "GameApp.h"
#include "Graphics.h"
#include "Journal/BookScreen.h"
#include "LabelManager.h"
#include "LazySFXManager.h"
#include "MouseEvent.h"
#include "MyApp.h"
#include "ResourceManager.h"
#include "ScreenBase.h"
#include "System/CursorChanger.h"
#include "Widgets/JournalPopUpListener.h"
#include "XmlUtils.h"

namespace {

const Color kWhite(255, 255, 255, 255);

int screenWidth() { return ApplicationConfig::getSingleton()->getWidth(); }
int screenHeight() { return ApplicationConfig::getSingleton()->getHeight(); }

}  // namespace

JournalPopUp::JournalPopUp(JournalPopUpListener* listener, int entryId, bool launchJournal,
                           ResourceManager* resources)
    : listener_(listener), entryId_(entryId), launchJournal_(launchJournal) {
  setRect(0, 0, 0, 0);
  // A listener that is not a KRVWorldLoc gives a null scene; the entry is then read as usual but
  // its message is not shown.
  initFromXml(resources, dynamic_cast<KRVWorldLoc*>(listener));
}

JournalPopUp::~JournalPopUp() { delete entry_; }

// The early returns leave picture, entry and ids at their defaults; a pop-up attached in that
// state shows the red rectangle and has no sounds.
void JournalPopUp::initFromXml(ResourceManager* resources, KRVWorldLoc* scene) {
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, BookScreen::journalFileName())) {
    KGE_ASSERT(false && "ERROR: JournalPopUp - config file not loaded.");
    return;
  }
  TiXmlElement* root = document.FirstChildElement("JournalEntries");
  if (!root) {
    KGE_ASSERT(false && "ERROR: JournalPopUp - Invalid journal entries xml file");
    return;
  }
  TiXmlElement* found = nullptr;
  for (TiXmlElement* entry = root->FirstChildElement("JournalEntry"); entry && !found;
       entry = entry->NextSiblingElement("JournalEntry")) {
    // A missing attribute leaves its variable at -1, so an entry without an id is passed over even
    // when its popUpId matches.
    int popUpId = -1, id = -1;
    entry->QueryIntAttribute("popUpId", &popUpId);
    entry->QueryIntAttribute("id", &id);
    if (popUpId == entryId_ && id != -1) found = entry;
  }
  if (!found) return;
  TiXmlElement* popUp = found->FirstChildElement("JournalPopUP");
  if (!popUp) return;

  // Stays at -1 when there is no videoId, which onMouseUp takes as no video.
  popUp->QueryIntAttribute("videoId", &videoId_);
  const std::string file = XmlUtils::stringAttribute(popUp->FirstChildElement("Image"), "file");
  if (!file.empty()) {
    // Kept by the resources under its file name: every pop-up of a visit uses one copy.
    image_ = GLTexture::getShared(XmlUtils::stringAttribute(root, "popUpPath") + file, resources);
  }
  found->QueryIntAttribute("id", &journalId_);
  entry_ = new JournalEntry(entryId_, journalId_);

  const std::string message = XmlUtils::stringAttribute(popUp->FirstChildElement("Message"), "label");
  if (!message.empty() && scene && g_app) scene->showMessageText(g_app->getGameMessages()->getLabel(message));
  if (TiXmlElement* sfx = popUp->FirstChildElement("SFX")) entry_->setSfx(XmlUtils::stringAttribute(sfx, "sfxOpen"), XmlUtils::stringAttribute(sfx, "sfxClose"));

  zoom_.makeWall();
}

void JournalPopUp::onAttached() { fade(FADE_OPEN); }

void JournalPopUp::fade(int mode) {
  animating_ = true;
  // Opening covers the screen: the pop-up takes every click until it has gone.
  if (mode == FADE_OPEN) setRect(0, 0, screenWidth(), screenHeight());
  zoom_.start(mode, this);
}

void JournalPopUp::update(int dt, ScreenBase* owner) {
  // Stored before the zoom moves on: a finish reported from that update may play a sound and
  // remove the pop-up, and both use owner_.
  owner_ = owner;
  zoom_.update(dt, owner);
}

int JournalPopUp::imageX() const {
  const int width = image_ ? image_->getWidth() : kMissingWidth;
  // On a screen 1024 pixels wide a missing picture gets (1024 - 640) * 0.5 = 192; a picture wider
  // than the screen gives a negative x.
  return static_cast<int>((screenWidth() - width) * 0.5f);
}

int JournalPopUp::imageY() const {
  const int height = image_ ? image_->getHeight() : kMissingHeight;
  return static_cast<int>((screenHeight() - height) * 0.5f);
}

bool JournalPopUp::isInsideImage(int x, int y) const {
  // Without a picture nothing holds the pop-up open: any click closes it.
  if (!image_) return false;
  return Rect(imageX(), imageY(), image_->getWidth(), image_->getHeight()).contains(x, y);
}

void JournalPopUp::render(Graphics* graphics, ScreenBase* owner) {
  zoom_.renderWall(graphics, owner);
  const int x0 = imageX(), y0 = imageY();
  const int width = image_ ? image_->getWidth() : kMissingWidth;
  const int height = image_ ? image_->getHeight() : kMissingHeight;
  graphics->pushMatrix();
  if (animating_) {
    // Grows from and shrinks to the picture's centre.
    const float scale = zoom_.getScale();
    // At scale 0.5 a picture 640 pixels wide is shifted by 0.5 * 640 * 0.5 = 160 and drawn 320
    // wide, which leaves 160 free on either side. At scale 1 the shift is 0, as in the other
    // branch.
    graphics->translate(x0 + 0.5f * width * (1.0f - scale), y0 + 0.5f * height * (1.0f - scale));
    graphics->scale(scale, scale);
  } else {
    graphics->translate(static_cast<float>(x0), static_cast<float>(y0));
  }
  if (image_) {
    graphics->drawTexture(0, 0, image_, kWhite);
  } else {
    graphics->fillRect(0, 0, kMissingWidth, kMissingHeight, Color(255, 0, 0, 255));
  }
  graphics->popMatrix();
}

void JournalPopUp::onMouseMove(MouseEvent* event) {
  if (animating_) return;
  const bool inside = isInsideImage(event->x, event->y);
  // Only a change of side goes further, so the cursor is not set again on each move.
  if (inside == hovering_) return;
  hovering_ = inside;
  CursorChanger::changeGameCursor(inside ? 0 : 2);
}

void JournalPopUp::onMouseUp(MouseEvent* event) {
  if (animating_ || isInsideImage(event->x, event->y)) return;
  playSfx(entry_ ? entry_->getSfxClose() : std::string());
  // A video wins over launchJournal_. This ending calls onJournalPopUpVideo in place of
  // onJournalPopUpClosed, so the listener gets one report, not two.
  if (videoId_ != -1) {
    setRect(0, 0, 0, 0);
    CursorChanger::changeGameCursor(0);
    if (listener_) listener_->onJournalPopUpVideo(videoId_);
    removeFromScreen();
  } else if (launchJournal_) {
    closeAtOnce();
  } else {
    fade(FADE_CLOSE);
  }
}

// The listener is told while the pop-up is still on the screen; the removal comes last and no
// member is used here after it.
void JournalPopUp::closeAtOnce() {
  setRect(0, 0, 0, 0);
  CursorChanger::changeGameCursor(0);
  if (listener_) listener_->onJournalPopUpClosed(entryId_);
  removeFromScreen();
}

// The ids are the modes that fade handed to zoom_.start. animating_ is cleared first, so once the
// picture has opened a click beside it counts.
void JournalPopUp::actionFinished(int id) {
  animating_ = false;
  if (id == FADE_OPEN) {
    if (listener_) listener_->onJournalPopUpOpened(entryId_, journalId_);
    playSfx(entry_ ? entry_->getSfxOpen() : std::string());
  } else if (id == FADE_CLOSE) {
    playSfx(entry_ ? entry_->getSfxClose() : std::string());
    closeAtOnce();
  }
}

void JournalPopUp::playSfx(const std::string& name) {
  // An entry without an SFX element has empty names and stays silent.
  if (name.empty()) return;
  LazySFXManager::getSingleton()->play(owner_, name);
}

void JournalPopUp::removeFromScreen() {
  if (owner_) owner_->removeWidget(this);
}
