#ifndef KGE_GENERIC_ENTRY_H
#define KGE_GENERIC_ENTRY_H

#include "SaveGame.h"
#include "SaveGameEntry.h"

// A plain value stored as its memory bytes: int (4 bytes) or char (a flag, 0 or 1).
template <typename T>
class GenericEntry : public SaveGameEntry {
 public:
  explicit GenericEntry(const T& value = T()) : value_(value) {}

  bool load(SaveGame* saveGame) override {
    saveGame->read(&value_, sizeof(T));
    return true;
  }
  bool save(SaveGame* saveGame) override {
    saveGame->write(&value_, sizeof(T));
    return true;
  }

  const T& getValue() const { return value_; }
  void setValue(const T& value) { value_ = value; }

 private:
  T value_;
};

#endif
