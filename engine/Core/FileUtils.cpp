/*
 * Creates folders through the platform layer, takes paths apart as plain text and checks for
 * regular files.
 */
#include "FileUtils.h"

#include "AppData/AppDataFolder.h"

#include <sys/stat.h>

namespace FileUtils {

std::string getAppDataFolder() { return platform::appDataFolder(); }

void createDirectories(const std::string& path) {
  // Parents come first: "a/b/c" makes "a", then "a/b", and the full path after the loop.
  for (std::string::size_type i = 0; i < path.size(); ++i) {
    if (path[i] == '/') platform::makeFolder(path.substr(0, i));
  }
  platform::makeFolder(path);
}

std::string getExtension(const std::string& path) {
  std::string::size_type dot = path.rfind('.');
  std::string::size_type slash = path.rfind('/');
  // A dot before the last slash belongs to a folder name: "v1.2/readme" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return path.substr(dot + 1);
}

std::string removeExtension(const std::string& path) {
  std::string::size_type dot = path.rfind('.');
  std::string::size_type slash = path.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

bool isRegularFile(const std::string& path) {
  struct stat info;
  return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace FileUtils
