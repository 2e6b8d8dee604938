/*
 * Composes journal entries into pairs of pages and paints them into two canvas textures, which are
 * then drawn on the screen. loadJournalFromXML has to run first: it keeps the document and an
 * index of the entries the player has unlocked, and showing or paging composes from that index.
 * Paging turns pairs inside the current entry before it steps to a neighbour in the profile's
 * list, whose order decides the sequence. Canvas contents change only in redrawPages.
 */
#include "Journal/BookScreen.h"

#include <tinyxml.h>

#include "Assert.h"
#include "Color.h"
#include "Font.h"
#include "Graphics.h"
#include "Image.h"
#include "ImageGraphics.h"
#include "Journal/InkImageGraphics.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "TinyXmlReaders.h"
#include "UVRect.h"
#include "XmlUtils.h"

namespace {

const Color kInk(0, 0, 0, 255);

int intAttribute(const TiXmlElement* element, const char* name) {
  int value = 0;
  // The query writes only on success, so a missing or non-numeric attribute gives 0.
  element->QueryIntAttribute(name, &value);
  return value;
}

// Pixels replaced, not blended.
void drawWhole(Image* target, int x, int y, Image* source) {
  // The source rectangle is in pixels, not fractions: a 512 by 256 image gives (0, 0, 512, 256).
  const UVRect whole(0.0f, 0.0f, static_cast<float>(source->getWidth()), static_cast<float>(source->getHeight()));
  target->getGraphics()->drawImage(static_cast<int16_t>(x), static_cast<int16_t>(y), source, whole, false);
}

}  // namespace

BookScreen::BookScreen() : ScreenBase(""), composer_(new JournalEntry()) {}

BookScreen::~BookScreen() {
  delete composer_;
  // The index points at elements owned by the document, so it is emptied before they are deleted.
  entries_.clear();
  delete document_;
}

std::string BookScreen::journalFileName() { return PlayerProfiles::getSingleton()->getRoleFile("Journal"); }

const std::vector<JournalEntryRef*>* BookScreen::journalList() {
  Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  // Null means no player, which callers tell apart from a player with an empty list. The list
  // belongs to the profile.
  return profile ? &profile->getJournalEntries() : nullptr;
}

void BookScreen::loadJournalFromXML(const std::string& fileName) {
  delete document_;
  // These pointers died with the old document. Clearing them before the early returns below means
  // a failed load leaves no entries instead of stale ones.
  entries_.clear();
  document_ = new TiXmlDocument();
  if (!XmlUtils::loadDocument(*document_, fileName)) {
    KGE_ASSERT(false && "BookScreen::loadJournalFromXML - ERROR: BookScreen - Can not load Journal xml document");
    return;
  }
  TiXmlElement* root = document_->FirstChildElement("JournalEntries");
  if (!root) {
    KGE_ASSERT(false && "BookScreen::loadJournalFromXML - ERROR: BookScreen - Invalid journal entries xml file");
    return;
  }
  const char* rootPath = root->Attribute("rootPath");
  rootPath_ = rootPath ? rootPath : "";

  // Without this element the earlier positions stay; with it, a coordinate that is left out
  // becomes 0.
  if (TiXmlElement* positions = root->FirstChildElement("PagePositions")) {
    leftPageX_ = intAttribute(positions, "leftPosX");
    leftPageY_ = intAttribute(positions, "leftPosY");
    rightPageX_ = intAttribute(positions, "rightPosX");
    rightPageY_ = intAttribute(positions, "rightPosY");
  }

  // The left page's size is the fallback, used when the file has no page rectangle or one that
  // does not parse.
  Rect pageRect;
  if (leftPageTexture_) pageRect = Rect(0, 0, leftPageTexture_->getWidth(), leftPageTexture_->getHeight());
  if (TiXmlElement* rectElement = root->FirstChildElement("JournalPageRect")) {
    Rect fromFile;
    if (rectElement->QueryValueAttribute("rect", &fromFile) == TIXML_SUCCESS) pageRect = fromFile;
  }
  composer_->setPageRect(pageRect);

  const std::vector<JournalEntryRef*>* unlocked = journalList();
  if (!unlocked) return;
  for (TiXmlElement* entry = root->FirstChildElement("JournalEntry"); entry;
       entry = entry->NextSiblingElement("JournalEntry")) {
    int id = -1;
    entry->QueryIntAttribute("id", &id);
    // Only entries in the player's list are indexed. If the file repeats an id, the later element
    // replaces the earlier one.
    for (const JournalEntryRef* record : *unlocked) {
      if (record->id == id) {
        entries_[id] = entry;
        break;
      }
    }
  }
}

void BookScreen::showEntry(int entryId) {
  if (entryId == composer_->getCurrentEntryId()) return;
  // The id is stored even if the file lacks the entry. With 3, 4, 5 unlocked and 4 not in the
  // file, going on from the end of 3 keeps its pages up, and the next call moves to 5.
  composer_->setCurrentEntryId(entryId);
  auto found = entries_.find(entryId);
  if (found == entries_.end()) return;
  composer_->composePages(rootPath_, found->second);
  redrawPages(composer_->getPagePair(JournalEntry::MOVE_FIRST));
}

int BookScreen::neighbourEntryId(int step) const {
  const int current = composer_->getCurrentEntryId();
  const std::vector<JournalEntryRef*>* list = journalList();
  if (!list) return current;
  const int count = static_cast<int>(list->size());
  for (int i = 0; i < count; ++i) {
    if ((*list)[i]->id != current) continue;
    const int next = i + step;
    // At either end the current id is returned. In the list 3, 7, 9 a step of 1 from 7 gives 9,
    // and from 9 gives 9 again, which showEntry ignores as already current.
    return next >= 0 && next < count ? (*list)[next]->id : current;
  }
  return current;
}

void BookScreen::showNextEntry() {
  const int pages = static_cast<int>(composer_->getPages().size());
  // With 5 pages, pair index 2 turns inside the entry (3 < 5), while index 4 moves to the next
  // entry (5 < 5 fails).
  if (composer_->getPairIndex() + 1 < pages) {
    redrawPages(composer_->getPagePair(JournalEntry::MOVE_NEXT));
    return;
  }
  showEntry(neighbourEntryId(1));
}

void BookScreen::showPreviousEntry() {
  // Pair index 3 still turns back inside the entry (1 > 0); index 2 does not (0 > 0 fails) and
  // goes to the previous entry.
  if (composer_->getPairIndex() - 2 > 0) {
    redrawPages(composer_->getPagePair(JournalEntry::MOVE_PREVIOUS));
    return;
  }
  const int id = neighbourEntryId(-1);
  composer_->setCurrentEntryId(id);
  auto found = entries_.find(id);
  if (found == entries_.end()) return;
  composer_->composePages(rootPath_, found->second);
  // showEntry would open the entry at its first pair; paging backwards has to land on its final
  // one.
  redrawPages(composer_->getPagePair(JournalEntry::MOVE_FINAL));
}

bool BookScreen::hasNextEntry() const {
  const std::vector<JournalEntryRef*>* list = journalList();
  if (!list || list->empty()) return false;
  // Before the last unlocked entry there is always another to go to, so pages are counted only on
  // the last one, with the same test as showNextEntry.
  if (composer_->getCurrentEntryId() != list->back()->id) return true;
  return composer_->getPairIndex() + 1 < static_cast<int>(composer_->getPages().size());
}

bool BookScreen::hasPreviousEntry() const {
  const std::vector<JournalEntryRef*>* list = journalList();
  if (!list || list->empty()) return false;
  if (composer_->getCurrentEntryId() != list->front()->id) return true;
  // The same limit as in showPreviousEntry, so both must change together.
  return composer_->getPairIndex() - 2 > 0;
}

void BookScreen::redrawPages(const JournalEntry::PagePair& pair) {
  // Canvases are unloaded before their images are painted and reloaded once both are finished, so
  // the new pixels reach the textures that get drawn.
  if (leftCanvas_) leftCanvas_->unload();
  if (rightCanvas_) rightCanvas_->unload();
  // Painting the empty page over the whole canvas wipes the previous content. A side whose half of
  // the pair is null then keeps just this background.
  if (leftCanvas_ && leftPageTexture_ && leftCanvas_->hasImage() && leftPageTexture_->hasImage()) {
    drawWhole(leftCanvas_->getImage(), 0, 0, leftPageTexture_->getImage());
  }
  if (rightCanvas_ && rightPageTexture_ && rightCanvas_->hasImage() && rightPageTexture_->hasImage()) {
    drawWhole(rightCanvas_->getImage(), 0, 0, rightPageTexture_->getImage());
  }
  // A side without a canvas shows nothing.
  if (leftCanvas_ && pair.first) flushContentToPage(leftCanvas_, *pair.first);
  if (rightCanvas_ && pair.second) flushContentToPage(rightCanvas_, *pair.second);
  if (leftCanvas_) leftCanvas_->reload();
  if (rightCanvas_) rightCanvas_->reload();
  // The page backgrounds are read again only at the next page turn.
  if (leftPageTexture_) leftPageTexture_->letImageGo();
  if (rightPageTexture_) rightPageTexture_->letImageGo();
}

void BookScreen::flushContentToPage(Texture* canvas, const JournalPage& page) {
  if (!canvas || !canvas->hasImage()) {
    KGE_ASSERT(false && "BookScreen::flushContentToPage - ERROR: Page texture description is null");
    return;
  }
  // Items are painted in list order, so a later one covers an earlier one where they overlap.
  for (const JournalPageItem* item : page.items) {
    if (item->kind == JournalPageItem::KIND_IMAGE) {
      if (item->texture && item->texture->hasImage()) {
        drawWhole(canvas->getImage(), item->rect.x, item->rect.y, item->texture->getImage());
        // The pixels are already copied into the canvas, so the item's own image is no longer
        // needed for this page.
        item->texture->letImageGo();
      }
    } else if (item->font) {
      // The font draws through a graphics object; this one directs its output into the canvas
      // image instead of the screen.
      InkImageGraphics ink(canvas->getImage(), kInk);
      item->font->renderTextInRect(&ink, item->rect, item->text, kInk, item->horizontalAlign, item->verticalAlign,
                                   true, true);
    }
  }
}

void BookScreen::renderOverWidgets(Graphics* graphics) {
  const Color white(255, 255, 255, 255);
  if (leftCanvas_) graphics->drawTexture(leftPageX_, leftPageY_, leftCanvas_, white);
  if (rightCanvas_) graphics->drawTexture(rightPageX_, rightPageY_, rightCanvas_, white);
}
