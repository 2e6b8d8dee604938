#ifndef KRV_PLAYER_PROFILES_PROFILE_NAMES_H
#define KRV_PLAYER_PROFILES_PROFILE_NAMES_H

#include <string>

// A player's name is also the name of the player's file in the save folder. Names read
// from the settings file are outside input: one that could name another folder or no
// file at all is refused before any file operation sees it.
class ProfileNames {
 public:
  // False for "", ".", "..", and names holding '/', '\\', ':' or a byte below 32.
  static bool isSafeFileName(const std::string& name);
};

#endif
