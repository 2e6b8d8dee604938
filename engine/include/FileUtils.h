#ifndef KGE_FILE_UTILS_H
#define KGE_FILE_UTILS_H

#include <string>

// Paths use '/' as separator.
namespace FileUtils {

// The per-user folder that holds the save folder (never empty, no trailing '/').
std::string getAppDataFolder();
// Creates every folder of the path, level by level; failures are ignored.
void createDirectories(const std::string& path);
// The text after the last '.' when that '.' lies after the last '/'; else empty.
std::string getExtension(const std::string& path);
// The text before the last '.' when that '.' lies after the last '/'; else the path.
std::string removeExtension(const std::string& path);
// True for an existing regular file (folders and missing paths are not files).
bool isRegularFile(const std::string& path);

}  // namespace FileUtils

#endif
