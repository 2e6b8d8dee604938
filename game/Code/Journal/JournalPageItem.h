#ifndef KRV_JOURNAL_JOURNAL_PAGE_ITEM_H
#define KRV_JOURNAL_JOURNAL_PAGE_ITEM_H

#include <string>

#include "Rect.h"
#include "Texture.h"

class Font;

// One thing painted on a journal page: a block of text in a box, or a picture at a point.
struct JournalPageItem {
  enum Kind { KIND_TEXT = 0, KIND_IMAGE = 1 };

  JournalPageItem() = default;
  ~JournalPageItem() { delete texture; }
  JournalPageItem(const JournalPageItem&) = delete;
  JournalPageItem& operator=(const JournalPageItem&) = delete;

  int kind = KIND_TEXT;
  int horizontalAlign = 0;
  int verticalAlign = 0;
  Font* font = nullptr;        // not owned
  Texture* texture = nullptr;  // owned; image items only
  std::string text;            // line feeds already blanks; wrapped again when painted
  Rect rect;                   // image items use only x and y
};

#endif
