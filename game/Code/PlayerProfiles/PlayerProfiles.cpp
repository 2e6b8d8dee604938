/*
 * Keeps the list of players and which one is current, and moves both to and from the settings
 * file's buffer. load rebuilds the list from stored names, dropping unusable ones; save writes the
 * same layout back after the current profile has written its own file. The current player is an
 * index into the list, so code that removes or drops names has to shift it. Progress is read when
 * setCurrentProfile selects a player.
 */
#include "PlayerProfiles/PlayerProfiles.h"

#include <cstdio>

#include "Assert.h"
#include "Buffer.h"
#include "ConfigFile.h"
#include "FileSaveGame.h"
#include "Log.h"
#include "PlayerProfiles/Profile.h"
#include "PlayerProfiles/ProfileFiles.h"
#include "PlayerProfiles/ProfileNames.h"
#include "PlayerProfiles/ProfileServices.h"

namespace {

// The smallest stored name: its 16-bit length.
const int kMinNameBytes = 2;

}  // namespace

PlayerProfiles* PlayerProfiles::getSingleton() {
  static PlayerProfiles* instance = new PlayerProfiles();
  return instance;
}

PlayerProfiles::~PlayerProfiles() { clear(); }

bool PlayerProfiles::isValidIndex(int index) const {
  return index >= 0 && index < getProfileCount();
}

bool PlayerProfiles::load(SaveGame* saveGame) {
  clear();
  FileSaveGame* fileSaveGame = dynamic_cast<FileSaveGame*>(saveGame);
  Buffer* buffer = fileSaveGame ? fileSaveGame->getBuffer() : nullptr;
  if (!buffer) {
    KGE_ASSERT(false && "File save game pointer is null.");
    return false;
  }
  int count = buffer->readInt();
  // A damaged count never allocates more names than the bytes left can hold.
  if (count < 0) count = 0;
  // Taken after the count itself was read: with 10 bytes left, a count of 1000 becomes 5.
  if (count > buffer->bytesLeft() / kMinNameBytes) count = buffer->bytesLeft() / kMinNameBytes;

  // Names become file names: one that could reach outside the save folder is dropped,
  // and the stored current index is moved to follow the names that stay.
  std::vector<int> keptIndex;
  for (int i = 0; i < count && !buffer->hasUnderrun(); ++i) {
    std::string name = buffer->readString();
    // A name cut off by the end of the data must not become a profile.
    if (buffer->hasUnderrun()) break;
    if (!ProfileNames::isSafeFileName(name)) {
      // Shown with its control bytes masked, so a stored name cannot forge log lines.
      std::string shown = name;
      for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 32) c = '?';
      }
      Log().warning() << "PlayerProfiles::load: player name dropped, it cannot name a file: \""
                      << shown << "\"";
      keptIndex.push_back(-1);
      continue;
    }
    // Taken before the push, so it is the position the new profile is about to get.
    keptIndex.push_back(getProfileCount());
    profiles_.push_back(new Profile(name));
  }
  int current = buffer->readInt();
  if (current >= 0 && current < static_cast<int>(keptIndex.size())) {
    // With three stored names of which the second was dropped, keptIndex is 0, -1, 1: a stored 2
    // becomes 1, and a stored 1 becomes -1, no current player.
    currentProfileId_ = keptIndex[current];
  } else {
    // -1 is what save writes when nobody is current, so it is no error. After an underrun the
    // value means nothing and is not reported.
    if (current != -1 && !buffer->hasUnderrun()) {
      Log().warning() << "PlayerProfiles::load: stored current profile " << current
                      << " is not in the list of " << keptIndex.size();
    }
    currentProfileId_ = -1;
  }
  return true;
}

bool PlayerProfiles::save(SaveGame* saveGame) {
  FileSaveGame* fileSaveGame = dynamic_cast<FileSaveGame*>(saveGame);
  Buffer* buffer = fileSaveGame ? fileSaveGame->getBuffer() : nullptr;
  if (!buffer) {
    KGE_ASSERT(false && "File save game pointer is null.");
    return false;
  }
  // The settings file also saves every entry while it loads (to undo a short file):
  // only a real current profile may write its file then.
  if (isValidIndex(currentProfileId_)) profiles_[currentProfileId_]->save();

  // load reads in this same order: count, names, current index. A change here needs the same
  // change there.
  buffer->writeInt(getProfileCount());
  for (Profile* profile : profiles_) buffer->writeString(profile->getName());
  buffer->writeInt(currentProfileId_);
  return true;
}

Profile* PlayerProfiles::getCurrentProfile() const {
  if (currentProfileId_ < 0) return nullptr;
  if (currentProfileId_ >= getProfileCount()) {
    KGE_ASSERT(false && "ERROR: currentProfileId_ not within bounds!!!");
    return nullptr;
  }
  return profiles_[currentProfileId_];
}

void PlayerProfiles::setCurrentProfile(int index) {
  if (!isValidIndex(index)) {
    KGE_ASSERT(false && "ERROR: index out of bounds!!!");
    return;
  }
  // Comes before the index moves, or the old player's progress would be lost. Selecting the
  // current player again saves and then reloads the same profile.
  if (isValidIndex(currentProfileId_)) profiles_[currentProfileId_]->save();
  currentProfileId_ = index;
  profiles_[index]->load();
}

void PlayerProfiles::addProfile(const std::string& name) { profiles_.push_back(new Profile(name)); }

void PlayerProfiles::removeProfile(int index) {
  if (!isValidIndex(index)) {
    KGE_ASSERT(false && "ERROR: index out of bounds!!!");
    return;
  }
  Profile* profile = profiles_[index];
  // The file goes while the profile still exists to name it; the pointer then leaves the list
  // before the delete, so the list never holds a dead one.
  profile->deleteFile();
  profiles_.erase(profiles_.begin() + index);
  delete profile;
  // Later profiles move down by one: with 3 current, removing 1 makes it 2, while removing 5
  // changes nothing.
  if (currentProfileId_ == index) {
    currentProfileId_ = -1;
  } else if (currentProfileId_ > index) {
    --currentProfileId_;
  }
}

int PlayerProfiles::findProfileIndex(const std::string& name) const {
  for (int i = 0; i < getProfileCount(); ++i) {
    // The first match wins if addProfile has let the same name in twice.
    if (profiles_[i]->getName() == name) return i;
  }
  return -1;
}

void PlayerProfiles::clear() {
  for (Profile* profile : profiles_) delete profile;
  profiles_.clear();
}

void PlayerProfiles::reset() {
  clear();
  currentProfileId_ = -1;
}

void PlayerProfiles::deleteAllProfileFiles() {
  // Works from the list, so files of names that load dropped stay on disk.
  for (Profile* profile : profiles_) ProfileFiles::remove(profile->getFilePath());
}

Profile* PlayerProfiles::getProfile(int index) const {
  return isValidIndex(index) ? profiles_[index] : nullptr;
}

std::string PlayerProfiles::getSaveDirectory() const {
  if (!services_) {
    KGE_ASSERT(false && "PlayerProfiles - ERROR: no save folder set.");
    return std::string();
  }
  return services_->getSaveDirectory();
}

std::string PlayerProfiles::getRoleFile(const std::string& role) const {
  if (!services_) return std::string();
  // Only a missing role is turned into an empty name; other exceptions go on to the caller.
  try {
    return services_->getConfigValue(role);
  } catch (const ConfigFile::key_not_found&) {
    return std::string();
  }
}
