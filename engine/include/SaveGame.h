#ifndef KGE_SAVE_GAME_H
#define KGE_SAVE_GAME_H

#include <map>
#include <string>

class SaveGameEntry;

// A set of named entries that save and load their own values, in ascending name order.
class SaveGame {
 public:
  SaveGame() = default;
  virtual ~SaveGame();
  SaveGame(const SaveGame&) = delete;
  SaveGame& operator=(const SaveGame&) = delete;

  virtual bool save() = 0;
  virtual bool load() = 0;
  // Appends raw bytes to the data being saved.
  virtual void write(const void* data, int count) = 0;
  // Takes raw bytes from the data being loaded.
  virtual void read(void* data, int count) = 0;

  // Takes ownership; a name already present is reported and replaced.
  void addEntry(const std::string& name, SaveGameEntry* entry);
  // Null (and a report) for an unknown name.
  SaveGameEntry* getEntry(const std::string& name) const;
  // Takes the entry out without deleting it (an entry that outlives the save game, such
  // as a singleton); null when there is none.
  SaveGameEntry* takeEntry(const std::string& name);

 protected:
  std::map<std::string, SaveGameEntry*> entryMap_;  // owned entries
};

#endif
