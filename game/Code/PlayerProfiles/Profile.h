#ifndef KRV_PLAYER_PROFILES_PROFILE_H
#define KRV_PLAYER_PROFILES_PROFILE_H

#include <string>
#include <vector>

#include "PlayerProfiles/JournalEntryRef.h"

class BaseDataContainer;
class Buffer;
class Inventory;
class RestorePoint;

// One player's whole game state, kept in a file of its own in the save folder named
// exactly like the player. The file is one buffer without header: name, started flag,
// location id, help key and count, inventory, restore point, the variables in key order
// and the journal records.
class Profile {
 public:
  // Where a brand-new game starts.
  static const int kStartLocationId = 20012;
  static const char* const kVariablesFile;
  static const char* const kSourceSaveFile;
  // The inventory of a fresh game made by resetToSourceSave (not the role).
  static const char* const kFreshInventoryFile;

  explicit Profile(const std::string& name);
  ~Profile();
  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;

  // Writes the profile file; nothing while the restore point holds no location (a
  // profile not loaded in this run keeps its file). The old file is replaced only by a
  // complete new one.
  void save();
  // Reads the profile file; a missing one is first made from the source save, or, without
  // that, built as a fresh game from the journey. A damaged file is reported and left as
  // it is, the profile unchanged.
  void load();
  // Chapters 6 to 9 copy their prepared save over the profile file and read it back; any
  // other chapter copies nothing and reads the file again.
  void loadChapterSave(const int& chapter);
  // Back to the start of the game (the file is copied from the source save).
  void resetToSourceSave();
  void deleteFile();
  // The file takes the new name; false (name kept) when a file of that name exists or
  // the file cannot be moved.
  bool rename(const std::string& newName);
  // True when the entry was new (appended unread).
  bool addJournalEntry(int id);
  void initBaseDataContainer(const std::string& file);

  // The fresh game: every journey location built from its file, the inventory from
  // inventoryFile, the journey's restore point this profile's, then saved.
  void startFreshGame(const std::string& inventoryFile);

  // The prepared save of a main-menu chapter (6 to 9), empty for any other value.
  static std::string chapterSaveFile(int chapter);

  // The file content, and reading it back. read answers false for a record that ends
  // early, with the members left partly read: load checks a copy first.
  void writeTo(Buffer& buffer) const;
  bool readFrom(Buffer& buffer);

  // The profile file: save folder + name.
  std::string getFilePath() const;

  int getCurrentLocationId() const { return currentLocationId_; }
  void setCurrentLocationId(int locationId) { currentLocationId_ = locationId; }
  bool isStarted() const { return started_; }
  void setStarted(bool started) { started_ = started; }
  const std::string& getName() const { return name_; }
  Inventory* getInventory() const { return inventory_; }
  RestorePoint* getRestorePoint() const { return restorePoint_; }
  BaseDataContainer* getDataContainer() const { return dataContainer_; }
  const std::string& getLastHelpKey() const { return lastHelpKey_; }
  void setLastHelpKey(const std::string& key) { lastHelpKey_ = key; }
  int getHelpRepeatCount() const { return helpRepeatCount_; }
  void setHelpRepeatCount(int count) { helpRepeatCount_ = count; }
  std::vector<JournalEntryRef*>& getJournalEntries() { return journalEntries_; }
  const std::vector<JournalEntryRef*>& getJournalEntries() const { return journalEntries_; }

 private:
  // Reads the profile file into the members; false when it cannot be opened or is
  // damaged (then nothing changed).
  bool readFile();
  // readFile, the profile's own name kept, then save.
  void readBackKeepingName();
  // Copies a prepared save over the profile file; false when it failed.
  bool copyFrom(const std::string& source);
  void clearJournal();

  int currentLocationId_;
  bool started_;
  std::string name_;
  Inventory* inventory_;                         // owned
  RestorePoint* restorePoint_;                   // owned; the journey's while current
  BaseDataContainer* dataContainer_;             // owned
  std::string lastHelpKey_;
  int helpRepeatCount_;
  std::vector<JournalEntryRef*> journalEntries_;  // owned, in unlock order
};

#endif
