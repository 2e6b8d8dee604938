/*
 * Takes write access to a folder away in the constructor and gives it back in the destructor. The
 * mode change comes first; the thread's effective capabilities are cut only when a probe file can
 * still be created, and a second probe decides the result.
 */
#include "UnwritableFolder.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

namespace {

// The capabilities that let root write, create or change the mode regardless of it.
const unsigned kWriteOverrides =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

bool getCapabilities(__user_cap_data_struct data[2]) {
  __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
  return syscall(SYS_capget, &header, data) == 0;
}

bool setCapabilities(__user_cap_data_struct data[2]) {
  __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
  return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

UnwritableFolder::UnwritableFolder(const std::string& folder) : folder_(folder) {
  struct stat info;
  if (stat(folder_.c_str(), &info) != 0) return;
  mode_ = info.st_mode & 07777;
  // A mode of 0755 becomes 0555.
  modeChanged_ = chmod(folder_.c_str(), mode_ & ~0222u) == 0;
  if (probeWritable()) {
    __user_cap_data_struct data[2];
    if (getCapabilities(data)) {
      std::memcpy(savedCapabilities_, data, sizeof savedCapabilities_);
      // Only the effective set shrinks; the permitted set keeps the bits, which lets the
      // destructor raise them again.
      data[0].effective &= ~kWriteOverrides;
      capabilitiesDropped_ = setCapabilities(data);
    }
  }
  readOnly_ = modeChanged_ && !probeWritable();
}

UnwritableFolder::~UnwritableFolder() {
  // Capabilities return before the chmod, which may need CAP_FOWNER if another user owns the
  // folder.
  if (capabilitiesDropped_) {
    __user_cap_data_struct data[2];
    std::memcpy(data, savedCapabilities_, sizeof savedCapabilities_);
    setCapabilities(data);
  }
  if (modeChanged_) chmod(folder_.c_str(), mode_);
}

bool UnwritableFolder::probeWritable() const {
  const std::string probe = folder_ + "/.write-probe";
  const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  close(fd);
  unlink(probe.c_str());
  return true;
}
