#ifndef KRV_PLAYER_PROFILES_PLAYER_PROFILES_H
#define KRV_PLAYER_PROFILES_PLAYER_PROFILES_H

#include <string>
#include <vector>

#include "SaveGameEntry.h"
#include "SingletonContainer.h"

class Profile;
class ProfileServices;

// The players of this installation and the current one: the PLAYER_PROFILES entry of the
// settings file (count, names, current index). Each player's progress is a Profile with
// a file of its own. Game code reaches the current player only through here.
class PlayerProfiles : public SaveGameEntry, public SingletonContainer<PlayerProfiles> {
 public:
  // Made on first use (no profiles, no current one), never destroyed.
  static PlayerProfiles* getSingleton();

  ~PlayerProfiles() override;

  // Both need a FileSaveGame: they work on its buffer while it reads or writes.
  bool load(SaveGame* saveGame) override;
  // Writes the current profile's file first (when there is a current profile).
  bool save(SaveGame* saveGame) override;

  // Null when there is none; an index past the list is reported and gives null.
  Profile* getCurrentProfile() const;
  // Saves the current profile, then loads the new one.
  void setCurrentProfile(int index);
  // Appends a new profile; no file is written, duplicates are not refused here.
  void addProfile(const std::string& name);
  // Deletes the profile and its file.
  void removeProfile(int index);
  // Exact, case-sensitive; -1 when none.
  int findProfileIndex(const std::string& name) const;
  // Deletes every profile; the current index keeps its value.
  void clear();
  // clear, and no current profile (tests and tools start over with it).
  void reset();
  // Removes every listed profile's file; the list stays.
  void deleteAllProfileFiles();

  int getProfileCount() const { return static_cast<int>(profiles_.size()); }
  // Null for an index outside the list.
  Profile* getProfile(int index) const;
  int getCurrentProfileId() const { return currentProfileId_; }

  // Not owned. Set by the application before any profile is loaded or saved.
  void setServices(ProfileServices* services) { services_ = services; }
  ProfileServices* getServices() const { return services_; }
  // The save folder of the services ("" without them, reported).
  std::string getSaveDirectory() const;
  // The file a game-parameter role names, through the services; "" without services or
  // for a role the parameters lack (the reader of that file then reports the empty name).
  std::string getRoleFile(const std::string& role) const;

 private:
  PlayerProfiles() = default;
  bool isValidIndex(int index) const;

  int currentProfileId_ = -1;
  std::vector<Profile*> profiles_;  // owned, in the order added or read
  ProfileServices* services_ = nullptr;
};

#endif
