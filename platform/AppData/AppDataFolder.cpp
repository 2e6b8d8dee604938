/*
 * Finds the per-user data directory from the environment, then the passwd database, and makes
 * single folders on request; a variable set to an empty string counts as unset.
 */
#include "AppData/AppDataFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace platform {
namespace {

std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string appDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return withoutTrailingSlash(xdg);
  const char* home = std::getenv("HOME");
  if (home && *home) return withoutTrailingSlash(std::string(home) + "/.local/share");
  if (const passwd* entry = getpwuid(getuid())) {
    if (entry->pw_dir && *entry->pw_dir) {
      return withoutTrailingSlash(std::string(entry->pw_dir) + "/.local/share");
    }
  }
  return ".";
}

bool makeFolder(const std::string& path) {
  if (path.empty()) return false;
  // mkdir makes only the last part of the path, so its parent must exist already.
  return mkdir(path.c_str(), 0755) == 0;
}

}  // namespace platform
