#ifndef KGE_TESTS_FILE_SIZE_LIMIT_H
#define KGE_TESTS_FILE_SIZE_LIMIT_H

#include <sys/resource.h>

#include <csignal>

// A full disk, as the process sees it: while it lives no file can grow past `bytes`
// (writes beyond fail with EFBIG, the signal that would end the process is ignored).
// The previous limit and signal action come back at the end.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool isActive() const { return active_; }

 private:
  struct rlimit previous_ = {};
  struct sigaction previousAction_ = {};
  bool active_ = false;
};

#endif
