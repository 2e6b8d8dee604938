/*
 * Turns an entry's XML element into a list of pages holding positioned text and picture items, and
 * steps through that list two pages at a time. composePages passes one Cursor per page element
 * through the place methods, which add items to its page, move it down and call newPage when
 * something does not fit. Paragraphs are cut into page-sized chunks by takeFittingText. The pages
 * belong to the entry, so pointers from getPagePair die with the next composePages or clearPages.
 */
#include "Journal/JournalEntry.h"

#include <tinyxml.h>

#include <algorithm>

#include "Assert.h"
#include "Font.h"
#include "GLTexture.h"
#include "GameApp.h"
#include "LabelManager.h"
#include "Log.h"
#include "ResourceManager.h"

const char* const JournalEntry::kTitleFont = "FONT_TIMES_16";
const char* const JournalEntry::kParagraphFont = "FONT_TIMES_14";

namespace {

Font* appFont(const std::string& name) {
  if (!g_app || !g_app->getResourceManager() || name.empty()) return nullptr;
  return g_app->getResourceManager()->getFont(name);
}

std::string label(const std::string& key) {
  LabelManager* labels = g_app ? g_app->getGameMessages() : nullptr;
  return labels ? labels->getLabel(key) : key;
}

int intAttribute(const TiXmlElement* element, const char* name, int fallback) {
  int value = fallback;
  element->QueryIntAttribute(name, &value);
  return value;
}

std::string stringAttribute(const TiXmlElement* element, const char* name) {
  const char* value = element->Attribute(name);
  return value ? value : "";
}

void feedsToBlanks(std::string& text) { std::replace(text.begin(), text.end(), '\n', ' '); }

// The element's font, else the default; a font without a line height cannot lay text out.
Font* usableFont(const TiXmlElement* element, Font* defaultFont) {
  // A named font that cannot be found falls back to the default, but one found without a line
  // height does not. takeFittingText divides by that height, so the element is skipped instead.
  Font* font = appFont(stringAttribute(element, "font"));
  if (!font) font = defaultFont;
  if (!font || font->getLineHeight() <= 0) {
    KGE_ASSERT(false && "JournalEntry::composePages - ERROR: journal text without a usable font");
    return nullptr;
  }
  return font;
}

int wrappedHeight(const Font* font, const std::string& text, int width) {
  std::string wrapped;
  font->wrapText(text, wrapped, width);
  return JournalEntry::countLines(wrapped) * font->getLineHeight();
}

}  // namespace

// Where the next item goes. While pictures and titles are placed, y plus remaining stays at the
// bottom edge of the page area. The page in hand is not in pages_ yet; newPage or composePages
// puts it there.
struct JournalEntry::Cursor {
  JournalPage* page = nullptr;
  int x = 0;
  int y = 0;
  int width = 0;
  int remaining = 0;
};

JournalEntry::JournalEntry()
    : loadTexture_([](const std::string& path) -> Texture* { return new GLTexture(path.c_str(), nullptr); }) {}

JournalEntry::~JournalEntry() { clearPages(); }

void JournalEntry::clearPages() {
  for (JournalPage* page : pages_) delete page;
  pages_.clear();
}

void JournalEntry::newPage(Cursor& cursor) {
  if (cursor.page) pages_.push_back(cursor.page);
  cursor.page = new JournalPage();
  cursor.x = pageRect_.x;
  cursor.y = pageRect_.y;
  cursor.width = pageRect_.width;
  cursor.remaining = pageRect_.height;
}

void JournalEntry::composePages(const std::string& rootPath, TiXmlElement* entry) {
  clearPages();
  // Zero means no spread has been taken yet, so MOVE_NEXT yields pages 0 and 1 just as MOVE_FIRST
  // does.
  pairIndex_ = 0;
  if (!entry) return;
  Font* titleFont = appFont(kTitleFont);
  Font* paragraphFont = appFont(kParagraphFont);
  const std::string indent = stringAttribute(entry, "indent");

  for (TiXmlElement* page = entry->FirstChildElement("JournalPage"); page; page = page->NextSiblingElement()) {
    Cursor cursor;
    newPage(cursor);
    for (TiXmlElement* child = page->FirstChildElement(); child; child = child->NextSiblingElement()) {
      const std::string name = child->ValueStr();
      if (name == "Image") {
        placeImage(rootPath, child, cursor);
      } else if (name == "Title") {
        placeTitle(child, titleFont, cursor);
      } else if (name == "Paragraph") {
        placeParagraph(child, indent, paragraphFont, cursor);
      }
    }
    pages_.push_back(cursor.page);
  }
  // getPagePair hands out pages in twos and MOVE_FINAL takes the last two, so an odd count gets a
  // blank page: 3 become 4.
  if (pages_.size() % 2 != 0) pages_.push_back(new JournalPage());
}

void JournalEntry::placeImage(const std::string& rootPath, TiXmlElement* element, Cursor& cursor) {
  const std::string file = stringAttribute(element, "file");
  if (file.empty()) return;
  Texture* texture = loadTexture_(rootPath + file);
  if (!texture) return;
  int x = intAttribute(element, "x", -1);
  if (x == -1) x = static_cast<int>((pageRect_.width - texture->getWidth()) * 0.5f);
  int y = intAttribute(element, "y", -1);
  if (y == -1) y = pageRect_.y;
  // A picture taller than the whole page area starts at the top of a fresh page, whatever its y
  // says. remaining then drops below zero, which sends a following title or paragraph to another
  // page.
  if (texture->getHeight() > pageRect_.height) {
    newPage(cursor);
    y = pageRect_.y;
  }
  JournalPageItem* item = new JournalPageItem();
  item->kind = JournalPageItem::KIND_IMAGE;
  item->texture = texture;
  item->rect = Rect(x, y, texture->getWidth(), texture->getHeight());
  cursor.page->items.push_back(item);
  const int newY = y + texture->getHeight() + kSpacing;
  // A gap above the picture counts too: with the cursor at 100, 300 remaining and a picture 80
  // high at 120, newY is 215 and 185 remain.
  cursor.remaining -= newY - cursor.y;
  cursor.y = newY;
}

void JournalEntry::placeTitle(TiXmlElement* element, Font* defaultFont, Cursor& cursor) {
  const std::string key = stringAttribute(element, "text");
  if (key.empty()) return;
  Font* font = usableFont(element, defaultFont);
  if (!font) return;
  std::string text = label(key);
  const int height = wrappedHeight(font, text, cursor.width);
  // A title is not split: if it does not fit, it moves whole to a new page and is placed there
  // even when taller than that page.
  if (height > cursor.remaining) newPage(cursor);
  const int y = std::max(intAttribute(element, "y", -1), cursor.y);
  JournalPageItem* item = new JournalPageItem();
  item->kind = JournalPageItem::KIND_TEXT;
  item->font = font;
  item->horizontalAlign = 2;
  item->verticalAlign = 2;
  item->text = text;
  item->rect = Rect(cursor.x, cursor.y, cursor.width, height);
  cursor.page->items.push_back(item);
  const int newY = y + height + kSpacing;
  cursor.remaining -= newY - cursor.y;
  cursor.y = newY;
}

void JournalEntry::placeParagraph(TiXmlElement* element, const std::string& indent, Font* defaultFont,
                                  Cursor& cursor) {
  const std::string key = stringAttribute(element, "text");
  if (key.empty()) return;
  Font* font = usableFont(element, defaultFont);
  if (!font) return;
  std::string text = indent + label(key);
  const int align = intAttribute(element, "align", 0);
  const int yOffset = intAttribute(element, "y", 0);
  Rect box(cursor.x, cursor.y + yOffset, cursor.width, cursor.remaining - yOffset);
  // True while a page just started holds nothing of this text yet; a second empty chunk in a row
  // then ends the loop instead of adding pages forever.
  bool onFreshPage = false;
  while (!text.empty()) {
    const std::string chunk = takeFittingText(font, text, box);
    if (chunk.empty()) {
      if (onFreshPage) {
        // Not even an empty page holds a line of it: more pages would never help.
        Log().warning() << "JournalEntry: a paragraph of \"" << key << "\" does not fit a page; dropped";
        break;
      }
      newPage(cursor);
      box = Rect(pageRect_.x, pageRect_.y + yOffset, pageRect_.width, pageRect_.height - yOffset);
      onFreshPage = true;
      continue;
    }
    onFreshPage = false;
    const int h = wrappedHeight(font, chunk, box.width);
    JournalPageItem* item = new JournalPageItem();
    item->kind = JournalPageItem::KIND_TEXT;
    item->font = font;
    item->horizontalAlign = align;
    item->verticalAlign = 3;
    item->text = chunk;
    item->rect = Rect(box.x, box.y, box.width, h);
    cursor.page->items.push_back(item);
    cursor.y += h;
    cursor.remaining -= h;
    box.y += h;
    box.height -= h;
  }
  cursor.y = box.y + box.height + kSpacing;
  cursor.remaining = cursor.remaining - box.height - kSpacing;
}

std::string JournalEntry::takeFittingText(const Font* font, std::string& text, const Rect& box) {
  // A box lower than one line, or negative after a large y offset, allows no lines and so gives an
  // empty head.
  const int maxLines = box.height / font->getLineHeight();
  std::string wrapped;
  font->wrapText(text, wrapped, box.width);
  std::string head = splitAtLine(wrapped, maxLines);
  text = wrapped;
  // With its feeds turned into blanks, the rest can be wrapped afresh for the next box. The feed
  // left at the cut becomes a leading blank.
  feedsToBlanks(text);
  feedsToBlanks(head);
  return head;
}

// With n = 2, the three lines a, b and c give a head of a and b, and text keeps the feed and c. If
// there are fewer than n feeds, the head is the whole text; a feed at the very start with n = 1
// gives an empty head and removes nothing.
std::string JournalEntry::splitAtLine(std::string& text, int n) {
  if (n <= 0) return std::string();
  size_t cut = 0;
  size_t from = 0;
  int found = 0;
  while (found < n) {
    const size_t feed = text.find('\n', from);
    if (feed == std::string::npos) {
      cut = text.size();
      break;
    }
    cut = feed;
    from = feed + 1;
    ++found;
  }
  if (cut == 0) return std::string();
  std::string head = text.substr(0, cut);
  text.erase(0, cut);
  return head;
}

int JournalEntry::countLines(const std::string& text) {
  int lines = 1;
  size_t printable = text.find_last_not_of(" \n\r\t");
  if (printable == std::string::npos) return 1;
  for (size_t i = 0; i < printable; ++i) {
    if (text[i] == '\n') ++lines;
  }
  return lines;
}

JournalEntry::PagePair JournalEntry::getPagePair(int move) {
  // pairIndex_ stands just past the spread last handed out. With four pages, MOVE_FIRST sets 2,
  // MOVE_NEXT sets 4 and returns pages 2 and 3, and MOVE_PREVIOUS goes back to 2 and returns pages
  // 0 and 1. A move that leads nowhere leaves the index alone, so the opposite move still works.
  const int n = static_cast<int>(pages_.size());
  auto has = [n](int i) { return i >= 0 && i < n; };
  switch (move) {
    case MOVE_NEXT:
      if (has(pairIndex_) && has(pairIndex_ + 1)) {
        pairIndex_ += 2;
        return PagePair(pages_[pairIndex_ - 2], pages_[pairIndex_ - 1]);
      }
      break;
    case MOVE_PREVIOUS:
      if (has(pairIndex_ - 4) && has(pairIndex_ - 3)) {
        pairIndex_ -= 2;
        return PagePair(pages_[pairIndex_ - 2], pages_[pairIndex_ - 1]);
      }
      break;
    case MOVE_FIRST:
      if (n >= 2) {
        pairIndex_ = 2;
        return PagePair(pages_[0], pages_[1]);
      }
      break;
    case MOVE_FINAL:
      if (n >= 2) {
        pairIndex_ = n;
        return PagePair(pages_[n - 2], pages_[n - 1]);
      }
      break;
    default:
      break;
  }
  return PagePair(&emptyPage_, &emptyPage_);
}
