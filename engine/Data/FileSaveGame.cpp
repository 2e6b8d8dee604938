/*
 * Saves and restores a game by handing itself to each entry in entryMap_; write and read then move
 * bytes through buffer_, which is set for the span of a save or load. The file holds an optional
 * header, a 4-byte length and its text, then the entries' bytes in map order without names, so
 * loading needs the same set of entries as saving.
 */
#include "FileSaveGame.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "Data/AtomicFile.h"
#include "Buffer.h"
#include "GameApp.h"
#include "Log.h"
#include "SaveGameEntry.h"

FileSaveGame::FileSaveGame(const std::string& fileName, GameApp* headerProvider)
    : fileName_(fileName), headerProvider_(headerProvider) {}

FileSaveGame::~FileSaveGame() { delete buffer_; }

std::string FileSaveGame::headerText() const {
  return headerProvider_ ? headerProvider_->getSaveGameHeader() : std::string();
}

bool FileSaveGame::save() {
  if (fileName_.empty()) return false;
  if (buffer_) {
    // A save or load was interrupted; never write half a state.
    delete buffer_;
    buffer_ = nullptr;
    return false;
  }
  buffer_ = new Buffer();
  if (headerProvider_) {
    std::string header = headerText();
    int32_t length = static_cast<int32_t>(header.size());
    write(&length, 4);
    for (char c : header) write(&c, 1);
  }
  for (auto& named : entryMap_) named.second->save(this);

  std::unique_ptr<Buffer> content(buffer_);
  buffer_ = nullptr;
  // The target is replaced only after every entry has been collected, and a failed write leaves
  // the previous save in place.
  if (!writeFileAtomically(fileName_, content->getData(), content->getByteSize())) {
    Log().error() << "FileSaveGame::save: cannot write " << fileName_;
    return false;
  }
  return true;
}

bool FileSaveGame::load() {
  if (fileName_.empty()) return false;
  if (buffer_) {
    delete buffer_;
    buffer_ = nullptr;
    return false;
  }
  std::vector<uint8_t> bytes;
  if (!readWholeFile(fileName_, bytes)) return false;

  std::unique_ptr<Buffer> content(new Buffer());
  content->assign(bytes.data(), static_cast<int>(bytes.size()));

  if (headerProvider_) {
    std::string expected = headerText();
    int32_t length = content->readInt();
    // A length that differs from ours, or runs past the file, cannot be our header.
    if (content->hasUnderrun() || length != static_cast<int32_t>(expected.size()) ||
        length > content->bytesLeft()) {
      return false;
    }
    std::string header(static_cast<std::string::size_type>(length), '\0');
    content->readRaw(&header[0], length);
    // No entry has been touched yet, so a foreign header leaves the game as it is.
    if (header != expected) return false;
  }

  // Keep the current values so a file that ends early leaves every entry as it was.
  std::unique_ptr<Buffer> previous(new Buffer());
  buffer_ = previous.get();
  for (auto& named : entryMap_) named.second->save(this);

  buffer_ = content.get();
  for (auto& named : entryMap_) named.second->load(this);
  // One check covers all entries, since the flag stays set; bytes left over at the end are
  // accepted.
  bool complete = !content->hasUnderrun();

  if (!complete) {
    Log().error() << "FileSaveGame::load: " << fileName_ << " ends before its last entry";
    previous->rewind();
    buffer_ = previous.get();
    for (auto& named : entryMap_) named.second->load(this);
  }
  // The buffers belong to local unique_ptrs, so the pointer must be cleared before they free them,
  // or the destructor would delete one twice.
  buffer_ = nullptr;
  return complete;
}

void FileSaveGame::write(const void* data, int count) {
  if (buffer_) buffer_->writeRaw(data, count);
}

void FileSaveGame::read(void* data, int count) {
  if (buffer_) buffer_->readRaw(data, count);
}

// The source is read whole before the destination is written. A name that cannot be converted
// becomes an empty path, which fails in both helpers.
bool copySaveFile(const std::wstring& source, const std::wstring& destination) {
  std::vector<uint8_t> bytes;
  if (!readWholeFile(wideToPath(source), bytes)) {
    std::printf("ERROR: Problem with copying source save game. \n");
    std::fflush(stdout);
    return false;
  }
  if (!writeFileAtomically(wideToPath(destination), bytes.data(), static_cast<int>(bytes.size()))) {
    std::printf("ERROR: Problem with copying source save game. \n");
    std::fflush(stdout);
    return false;
  }
  return true;
}
