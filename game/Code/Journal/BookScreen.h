#ifndef KRV_JOURNAL_BOOK_SCREEN_H
#define KRV_JOURNAL_BOOK_SCREEN_H

#include <map>
#include <string>
#include <vector>

#include "Journal/JournalEntry.h"
#include "ScreenBase.h"

class Texture;
class TiXmlDocument;
class TiXmlElement;
struct JournalEntryRef;

// An open book of the current player's unlocked journal entries, shown a spread (two
// pages) at a time. Pages are painted in software into two canvases, and only when the
// spread changes; the subclass supplies the page pictures, the canvases and the buttons.
class BookScreen : public ScreenBase {
 public:
  BookScreen();
  ~BookScreen() override;

  // The file of the "Journal" game parameter; empty when the parameters lack it.
  static std::string journalFileName();

  virtual void loadJournalFromXML(const std::string& fileName);

  void showEntry(int entryId);
  void showNextEntry();
  void showPreviousEntry();
  bool hasNextEntry() const;
  bool hasPreviousEntry() const;
  void redrawPages(const JournalEntry::PagePair& pair);
  void flushContentToPage(Texture* canvas, const JournalPage& page);

  void renderOverWidgets(Graphics* graphics) override;

  JournalEntry* getComposer() const { return composer_; }
  const std::string& getRootPath() const { return rootPath_; }
  const std::map<int, TiXmlElement*>& getEntries() const { return entries_; }
  Texture* getLeftCanvas() const { return leftCanvas_; }
  Texture* getRightCanvas() const { return rightCanvas_; }
  int getLeftPageX() const { return leftPageX_; }
  int getLeftPageY() const { return leftPageY_; }
  int getRightPageX() const { return rightPageX_; }
  int getRightPageY() const { return rightPageY_; }

 protected:
  // The current player's journal records, in unlock order (none without a player).
  static const std::vector<JournalEntryRef*>* journalList();

  std::string rootPath_;
  Texture* leftPageTexture_ = nullptr;   // not owned
  Texture* rightPageTexture_ = nullptr;  // not owned
  Texture* leftCanvas_ = nullptr;        // in the screen's own resource manager
  Texture* rightCanvas_ = nullptr;
  int leftPageX_ = 0;
  int leftPageY_ = 0;
  int rightPageX_ = 0;
  int rightPageY_ = 0;

 private:
  // The id of the list record after (step 1) or before (step -1) the current entry; the
  // current id itself at either end or when the list does not hold it.
  int neighbourEntryId(int step) const;

  JournalEntry* composer_ = nullptr;        // owned
  std::map<int, TiXmlElement*> entries_;    // into document_
  TiXmlDocument* document_ = nullptr;       // owned
};

#endif
