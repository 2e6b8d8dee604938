#ifndef KGE_FILE_SAVE_GAME_H
#define KGE_FILE_SAVE_GAME_H

#include <string>

#include "SaveGame.h"

class Buffer;
class GameApp;

// The save game as one binary file: a 32-bit header length and the header text from the
// application, then every entry's value in name order.
class FileSaveGame : public SaveGame {
 public:
  // The header provider may be null: then the file has no header at all.
  FileSaveGame(const std::string& fileName, GameApp* headerProvider);
  ~FileSaveGame() override;

  // Builds the whole file in memory and replaces the old file only once the new one is
  // written completely; false (and an ERROR) when it could not be written.
  bool save() override;
  // False, with every entry unchanged, for a missing file, a header that does not match
  // and a file that ends before every entry has been read.
  bool load() override;
  void write(const void* data, int count) override;
  void read(void* data, int count) override;

  // The buffer of the save or load that is running, null otherwise. Entries that keep
  // structured data write to it directly.
  Buffer* getBuffer() const { return buffer_; }
  const std::string& getFileName() const { return fileName_; }

 private:
  std::string headerText() const;

  std::string fileName_;
  Buffer* buffer_ = nullptr;  // owned, only while save or load runs
  GameApp* headerProvider_;   // not owned
};

// Copies a prepared save over a player's file; false (and the message on standard output)
// when the source cannot be read or the copy could not be written.
bool copySaveFile(const std::wstring& source, const std::wstring& destination);

#endif
