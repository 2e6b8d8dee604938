/*
 * Keeps save entries by name and owns them until destruction, except for one handed out by
 * takeEntry, which the caller must then delete.
 */
#include "SaveGame.h"

#include "Assert.h"
#include "SaveGameEntry.h"

SaveGame::~SaveGame() {
  for (auto& named : entryMap_) delete named.second;
}

// A name in use trips the assertion, then the new entry replaces the old, which is deleted.
void SaveGame::addEntry(const std::string& name, SaveGameEntry* entry) {
  auto found = entryMap_.find(name);
  if (found != entryMap_.end()) {
    KGE_ASSERT(false);
    if (found->second == entry) return;
    delete found->second;
    found->second = entry;
    return;
  }
  entryMap_[name] = entry;
}

SaveGameEntry* SaveGame::getEntry(const std::string& name) const {
  auto sgIter = entryMap_.find(name);
  if (!KGE_VERIFY(sgIter != entryMap_.end())) return nullptr;
  return sgIter->second;
}

SaveGameEntry* SaveGame::takeEntry(const std::string& name) {
  auto found = entryMap_.find(name);
  if (found == entryMap_.end()) return nullptr;
  SaveGameEntry* entry = found->second;
  entryMap_.erase(found);
  return entry;
}
