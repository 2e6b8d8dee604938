#ifndef KRV_PLAYER_PROFILES_PROFILE_SERVICES_H
#define KRV_PLAYER_PROFILES_PROFILE_SERVICES_H

#include <string>

// What profiles need from the application: where the save folder is and which file a
// game-parameter role names. The application hands one to PlayerProfiles at start-up;
// tests and the prepared-saves tool hand their own.
class ProfileServices {
 public:
  virtual ~ProfileServices() = default;
  // The per-user save folder, ending in '/'; every profile file lives in it.
  virtual std::string getSaveDirectory() const = 0;
  // The file of a game-parameter role, e.g. "InventoryConfig" for a fresh inventory.
  virtual std::string getConfigValue(const std::string& role) const = 0;
};

#endif
