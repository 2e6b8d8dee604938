#ifndef KRV_PLAYER_PROFILES_PROFILE_FILES_H
#define KRV_PLAYER_PROFILES_PROFILE_FILES_H

#include <cstdint>
#include <string>
#include <vector>

// File operations on profile files. Paths are narrow text in the platform's code page;
// they are widened and handed to the file system as UTF-8. An empty path names no file:
// every operation on it fails.
class ProfileFiles {
 public:
  enum WriteResult { kWritten, kOpenFailed, kSizeMismatch };

  // The path the file system takes for a code-page path.
  static std::string toSystemPath(const std::string& path);
  static std::wstring toWide(const std::string& path);
  static bool exists(const std::string& path);
  // Writes the bytes to a temporary file beside the path, checks its size by reading it
  // back, and only then renames it over the path; the old file is kept on any failure.
  // fileSize gets the size found on disk (-1 when none).
  static WriteResult writeChecked(const std::string& path, const uint8_t* data, int count,
                                  long* fileSize);
  // False when the file cannot be opened, is no regular file or is too large.
  static bool readAll(const std::string& path, std::vector<uint8_t>& out);
  // False when nothing was removed.
  static bool remove(const std::string& path);
  // Never replaces an existing file: false when target exists or the move failed.
  static bool renameNoReplace(const std::string& source, const std::string& target);
};

#endif
