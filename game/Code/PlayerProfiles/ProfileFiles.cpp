/*
 * Performs the disk work for profile files, turning each path into its system form before the file
 * system sees it. Writing goes through a temporary file that takes the real name only once it is
 * complete, so an interrupted write leaves the old file whole. Failures come back as results, and
 * the caller decides whether to report them.
 */
#include "PlayerProfiles/ProfileFiles.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "Data/AtomicFile.h"
#include "StringUtils.h"

std::wstring ProfileFiles::toWide(const std::string& path) { return StringUtils::toWideString(path); }

std::string ProfileFiles::toSystemPath(const std::string& path) { return wideToPath(toWide(path)); }

bool ProfileFiles::exists(const std::string& path) {
  const std::string systemPath = toSystemPath(path);
  struct stat info;
  // lstat looks at the entry itself, so a symbolic link whose target is gone still counts as an
  // existing name.
  return !systemPath.empty() && lstat(systemPath.c_str(), &info) == 0;
}

ProfileFiles::WriteResult ProfileFiles::writeChecked(const std::string& path, const uint8_t* data,
                                                     int count, long* fileSize) {
  *fileSize = -1;
  const std::string systemPath = toSystemPath(path);
  if (systemPath.empty() || count < 0) return kOpenFailed;
  // Being in the same folder keeps the temporary file on the same file system, which rename needs.
  const std::string temporary = systemPath + ".tmp";
  FILE* file = std::fopen(temporary.c_str(), "w+b");
  if (!file) return kOpenFailed;
  bool written = count == 0 || std::fwrite(data, 1, static_cast<size_t>(count), file) ==
                                   static_cast<size_t>(count);
  // The call stands before "&& written" here and below so that it runs even after an earlier
  // failure; fclose above all must run to release the handle.
  written = std::fflush(file) == 0 && written;
  // The bytes are forced to disk before the rename, so the new name does not get ahead of its
  // content.
  written = fsync(fileno(file)) == 0 && written;
  written = std::fclose(file) == 0 && written;

  // The check reads the file back from the disk, not from what was handed to fwrite.
  WriteResult result = kWritten;
  struct stat info;
  if (stat(temporary.c_str(), &info) != 0) {
    result = kOpenFailed;
  } else {
    *fileSize = static_cast<long>(info.st_size);
    if (!written || info.st_size != static_cast<off_t>(count)) result = kSizeMismatch;
  }
  if (result == kWritten && std::rename(temporary.c_str(), systemPath.c_str()) != 0) {
    result = kOpenFailed;
  }
  // Failed attempts leave no temporary file behind.
  if (result != kWritten) std::remove(temporary.c_str());
  return result;
}

bool ProfileFiles::readAll(const std::string& path, std::vector<uint8_t>& out) {
  const std::string systemPath = toSystemPath(path);
  if (systemPath.empty()) {
    // The caller's vector is emptied so that old bytes cannot pass for the file's content.
    out.clear();
    return false;
  }
  return readWholeFile(systemPath, out);
}

bool ProfileFiles::remove(const std::string& path) {
  const std::string systemPath = toSystemPath(path);
  return !systemPath.empty() && std::remove(systemPath.c_str()) == 0;
}

bool ProfileFiles::renameNoReplace(const std::string& source, const std::string& target) {
  const std::string from = toSystemPath(source);
  const std::string to = toSystemPath(target);
  if (from.empty() || to.empty()) return false;
  // link refuses an existing target atomically, where a test-then-rename would race.
  if (link(from.c_str(), to.c_str()) != 0) return false;
  // If the old name cannot be removed, the new one is taken back, so the file does not stay under
  // two names.
  if (unlink(from.c_str()) != 0) {
    unlink(to.c_str());
    return false;
  }
  return true;
}
