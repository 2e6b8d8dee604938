#include "Data/AtomicFile.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "StringUtils.h"

bool readWholeFile(const std::string& path, std::vector<uint8_t>& out, long maxBytes) {
  out.clear();
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  // Only a regular file has a size to trust (a folder opens too, and reports a bogus
  // one); and a Buffer counts its contents in bits within an int.
  struct stat info;
  bool ok = fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
  ok = ok && std::fseek(file, 0, SEEK_END) == 0;
  long size = ok ? std::ftell(file) : -1;
  ok = ok && size >= 0 && size <= maxBytes && size <= kMaxWholeFileBytes && std::fseek(file, 0, SEEK_SET) == 0;
  if (ok && size > 0) {
    out.resize(static_cast<std::size_t>(size));
    ok = std::fread(out.data(), 1, out.size(), file) == out.size();
  }
  std::fclose(file);
  if (!ok) out.clear();
  return ok;
}

bool writeFileAtomically(const std::string& path, const void* data, int count) {
  if (path.empty() || count < 0) return false;
  std::string temporary = path + ".tmp";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  bool ok = count == 0 || std::fwrite(data, 1, static_cast<std::size_t>(count), file) ==
                              static_cast<std::size_t>(count);
  ok = std::fflush(file) == 0 && ok;
  ok = fsync(fileno(file)) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temporary.c_str());
  return ok;
}

std::string wideToPath(const std::wstring& name) {
  try {
    return StringUtils::toUtf8(name);
  } catch (...) {
    // An unpaired surrogate cannot name a file; the caller's open then fails cleanly.
    return std::string();
  }
}
