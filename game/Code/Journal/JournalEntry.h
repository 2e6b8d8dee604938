#ifndef KRV_JOURNAL_JOURNAL_ENTRY_H
#define KRV_JOURNAL_JOURNAL_ENTRY_H

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Journal/JournalPage.h"
#include "Rect.h"

class Font;
class Texture;
class TiXmlElement;

// Lays one journal entry out as a sequence of pages, two to a spread: pictures, titles and
// paragraphs that spill onto the next page when they do not fit.
class JournalEntry {
 public:
  enum PairMove { MOVE_NEXT = 0, MOVE_PREVIOUS = 1, MOVE_FIRST = 2, MOVE_FINAL = 3 };
  using PagePair = std::pair<const JournalPage*, const JournalPage*>;
  // Makes the texture of an entry picture; GL textures unless a test hands its own.
  using TextureLoader = std::function<Texture*(const std::string& path)>;

  static const char* const kTitleFont;
  static const char* const kParagraphFont;
  // Space left below every picture, title and paragraph.
  static constexpr int kSpacing = 15;

  JournalEntry();
  virtual ~JournalEntry();
  JournalEntry(const JournalEntry&) = delete;
  JournalEntry& operator=(const JournalEntry&) = delete;

  // Replaces every page by the layout of the entry element.
  void composePages(const std::string& rootPath, TiXmlElement* entry);
  // Pages of the pair the move leads to; two empty pages when there is none.
  PagePair getPagePair(int move);
  void clearPages();

  // 1 + the line feeds that some printable character follows.
  static int countLines(const std::string& text);
  // The head of the text up to its n-th line feed; text keeps the rest (feed included).
  static std::string splitAtLine(std::string& text, int n);
  // As many wrapped lines of text as fit into the box; text keeps the rest.
  static std::string takeFittingText(const Font* font, std::string& text, const Rect& box);

  void setPageRect(const Rect& rect) { pageRect_ = rect; }
  const Rect& getPageRect() const { return pageRect_; }
  void setTextureLoader(TextureLoader loader) { loadTexture_ = std::move(loader); }
  int getCurrentEntryId() const { return currentEntryId_; }
  void setCurrentEntryId(int id) { currentEntryId_ = id; }
  int getPairIndex() const { return pairIndex_; }
  const std::vector<JournalPage*>& getPages() const { return pages_; }

 private:
  struct Cursor;
  void newPage(Cursor& cursor);
  void placeImage(const std::string& rootPath, TiXmlElement* element, Cursor& cursor);
  void placeTitle(TiXmlElement* element, Font* defaultFont, Cursor& cursor);
  void placeParagraph(TiXmlElement* element, const std::string& indent, Font* defaultFont, Cursor& cursor);

  int currentEntryId_ = -1;
  int pairIndex_ = -1;
  Rect pageRect_;
  std::vector<JournalPage*> pages_;  // owned
  JournalPage emptyPage_;            // what a missing pair shows
  TextureLoader loadTexture_;
};

#endif
