#ifndef KRV_PLAYER_PROFILES_JOURNAL_ENTRY_REF_H
#define KRV_PLAYER_PROFILES_JOURNAL_ENTRY_REF_H

// One unlocked journal entry of a profile.
struct JournalEntryRef {
  int id = 0;
  bool read = false;  // false until the journal has shown it
};

#endif
