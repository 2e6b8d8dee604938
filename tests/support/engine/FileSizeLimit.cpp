/*
 * Lowers only the soft limit, since a process may raise that again up to the hard one without
 * privileges; active_ tells whether it took hold.
 */
#include "FileSizeLimit.h"

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  if (sigaction(SIGXFSZ, &ignore, &previousAction_) != 0) return;
  if (getrlimit(RLIMIT_FSIZE, &previous_) != 0) return;
  struct rlimit limited = previous_;
  limited.rlim_cur = bytes;
  active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
}

FileSizeLimit::~FileSizeLimit() {
  if (active_) setrlimit(RLIMIT_FSIZE, &previous_);
  sigaction(SIGXFSZ, &previousAction_, nullptr);
}
