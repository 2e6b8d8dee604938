#ifndef KRV_JOURNAL_JOURNAL_PAGE_H
#define KRV_JOURNAL_JOURNAL_PAGE_H

#include <vector>

#include "Journal/JournalPageItem.h"

// One composed page: its items in painting order, owned.
struct JournalPage {
  JournalPage() = default;
  ~JournalPage() {
    for (JournalPageItem* item : items) delete item;
  }
  JournalPage(const JournalPage&) = delete;
  JournalPage& operator=(const JournalPage&) = delete;

  std::vector<JournalPageItem*> items;
};

#endif
