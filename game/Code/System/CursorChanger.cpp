/*
 * Keeps a table of platform cursors by id and switches the pointer between them or, in custom
 * mode, between pictures drawn by the engine. The constructor fills the table from the file
 * through buildBitmap and the backend. changeCursor and setHoverCursor then choose an id, remember
 * it and show it in the current mode. Both do nothing while locked_ is set, so whoever sets the
 * lock also decides when the pointer may change again.
 */
#include "System/CursorChanger.h"

#include <tinyxml.h>

#include "Assert.h"
#include "BaseClases/ActiveElement.h"
#include "LocationElements/ActionArea.h"
#include "MyApp.h"
#include "StringUtils.h"
#include "System/SDLCursorBackend.h"
#include "XmlUtils.h"

const char* const CursorChanger::kCursorFile = "Content/Config/HardwareCursors.xml";

namespace {

int intAttribute(const TiXmlElement* element, const char* name, int fallback) {
  int value = fallback;
  // An attribute that is absent or not a number gives the fallback.
  if (element->QueryIntAttribute(name, &value) != TIXML_SUCCESS) return fallback;
  return value;
}

}  // namespace

CursorChanger::CursorChanger() : CursorChanger(new SDLCursorBackend(), kCursorFile) {}

CursorChanger::CursorChanger(CursorBackend* backend, const std::string& cursorFile) : backend_(backend) {
  loadFromXml(cursorFile);
}

CursorChanger::~CursorChanger() {
  // The table mixes cursors made here with the platform's default, which must not be freed, and
  // may hold null where creation failed. The backend is deleted last because freeing goes through
  // it.
  for (auto& entry : cursors_) {
    if (entry.second != nullptr && entry.second != platformDefault_) backend_->freeCursor(entry.second);
  }
  cursors_.clear();
  delete backend_;
}

CursorBitmap CursorChanger::buildBitmap(const std::vector<std::string>& rows) {
  CursorBitmap bitmap;
  const size_t rowCount = rows.size() < CursorBitmap::kSize ? rows.size() : CursorBitmap::kSize;
  for (size_t y = 0; y < rowCount; ++y) {
    const std::string& row = rows[y];
    const size_t width = row.size() < CursorBitmap::kSize ? row.size() : CursorBitmap::kSize;
    for (size_t x = 0; x < width; ++x) {
      // Each row takes 4 bytes. For x = 10 and y = 2 the index is 2 * 4 + 1 = 9 and the bit is 1
      // << (7 - 2) = 32.
      const size_t index = y * 4 + x / 8;
      const uint8_t bit = static_cast<uint8_t>(1u << (7 - x % 8));
      // SDL reads data 1 with mask 1 as black, data 0 with mask 1 as white, and both 0 as
      // transparent, so other characters need no branch.
      if (row[x] == 'X') {
        bitmap.data[index] |= bit;
        bitmap.mask[index] |= bit;
      } else if (row[x] == '.') {
        bitmap.mask[index] |= bit;
      }
    }
  }
  return bitmap;
}

SDL_Cursor* CursorChanger::createCursor(const std::vector<std::string>& rows, int hotX, int hotY) {
  const CursorBitmap bitmap = buildBitmap(rows);
  return backend_->createCursor(bitmap.data, bitmap.mask, CursorBitmap::kSize, CursorBitmap::kSize, hotX, hotY);
}

void CursorChanger::releaseCursor(int id) {
  auto found = cursors_.find(id);
  if (found == cursors_.end()) return;
  if (found->second != nullptr && found->second != platformDefault_) backend_->freeCursor(found->second);
  cursors_.erase(found);
}

void CursorChanger::loadFromXml(const std::string& path) {
  TiXmlDocument document;
  if (!XmlUtils::loadDocument(document, path)) {
    KGE_ASSERT(false && "ERROR: Hardware coursors config file not loaded!");
    return;
  }
  // A zero mask makes the pixel transparent; custom mode shows this cursor to hide the platform's
  // pointer.
  const uint8_t blank = 0;
  releaseCursor(-1);
  cursors_[-1] = backend_->createCursor(&blank, &blank, 1, 1, 0, 0);
  releaseCursor(0);
  // Taken before the file's entries are read, so that id 0 exists even when the file does not
  // define it.
  platformDefault_ = backend_->currentCursor();
  cursors_[0] = platformDefault_;

  const TiXmlElement* root = document.FirstChildElement("HardwareCursors");
  if (root == nullptr) {
    KGE_ASSERT(false && "ERROR: XML element \"HardwareCursors\" not defined!");
    return;
  }
  for (const TiXmlElement* cursor = root->FirstChildElement("Cursor"); cursor != nullptr;
       cursor = cursor->NextSiblingElement("Cursor")) {
    const char* text = cursor->Attribute("cursorString");
    std::vector<std::string> rows;
    StringUtils::split(text != nullptr ? text : "", rows, ',');
    // Exactly 32 comma-separated rows are needed. A wrong count ends the loading, but the cursors
    // already stored stay usable.
    if (rows.size() != CursorBitmap::kSize) {
      KGE_ASSERT(false && "ERROR: Incorrect hardwercursor string.");
      return;
    }
    const int hot = intAttribute(cursor, "hot_x", 0);
    SDL_Cursor* made = createCursor(rows, hot, hot);
    const int id = intAttribute(cursor, "id", -1);
    if (id == -1) {
      KGE_ASSERT(false && "ERROR: Cursor id cann't be -1!");
      // Not in the table yet, so the destructor would not find it.
      if (made != nullptr) backend_->freeCursor(made);
      return;
    }
    // A replaced cursor is freed; the platform default (id 0 at first) is only forgotten.
    releaseCursor(id);
    cursors_[id] = made;
  }
}

void CursorChanger::setCursor(int id) {
  auto found = cursors_.find(id);
  if (found == cursors_.end()) found = cursors_.find(0);
  if (found == cursors_.end()) return;
  backend_->showCursor(found->second);
}

void CursorChanger::changeCursor(int id) {
  if (locked_) return;
  // Stored as asked for, even when setCursor falls back to id 0 because the table lacks this one.
  currentCursorId_ = id;
  if (backend_->isCustomMode()) {
    // The platform's pointer is blanked first, or it would be seen together with the picture.
    setCursor(-1);
    backend_->selectCursorPicture(id);
  } else {
    backend_->removeCursorPicture();
    setCursor(id);
  }
}

void CursorChanger::setHoverCursor(ActiveElement* element) {
  if (locked_) return;
  int id = 0;
  // Just an action area of category 0 brings its own cursor; other elements and null leave id 0.
  if (element != nullptr && element->getCategory() == 0) {
    if (ActionArea* area = dynamic_cast<ActionArea*>(element)) id = area->getCursorId();
  }
  currentCursorId_ = id;
  // Changes the picture or the platform cursor alone. Hiding the other kind is left to
  // changeCursor, so this relies on that having run for the current mode.
  if (backend_->isCustomMode()) {
    backend_->selectCursorPicture(id);
  } else {
    setCursor(id);
  }
}

CursorChanger* CursorChanger::ofGame() { return g_gameApp ? g_gameApp->getCursorChanger() : nullptr; }

void CursorChanger::changeGameCursor(int id) {
  if (CursorChanger* cursor = ofGame()) cursor->changeCursor(id);
}
