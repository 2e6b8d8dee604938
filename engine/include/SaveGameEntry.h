#ifndef KGE_SAVE_GAME_ENTRY_H
#define KGE_SAVE_GAME_ENTRY_H

class SaveGame;

// One named value of the application save file; it reads and writes itself through the
// save game. Names are never written, only the values.
class SaveGameEntry {
 public:
  virtual ~SaveGameEntry() = default;
  virtual bool load(SaveGame* saveGame) = 0;
  virtual bool save(SaveGame* saveGame) = 0;
};

#endif
