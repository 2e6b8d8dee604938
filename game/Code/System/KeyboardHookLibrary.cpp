/*
 * Opens the hook library at run time and forwards calls to the entry points found in it. An entry
 * that was not found stays null, and the null checks turn calls to it into no-ops, so load must
 * come before setEnable or uninstall has any effect.
 */
#include "System/KeyboardHookLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include "Assert.h"
#include "Log.h"

const char* const KeyboardHookLibrary::kFileName = "libkrvinput.so";

std::string KeyboardHookLibrary::besideExecutable() {
  char buffer[4096];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (length <= 0) return kFileName;
  // readlink writes no terminating zero, so the string is built from the returned length.
  std::string executable(buffer, static_cast<size_t>(length));
  const std::string::size_type slash = executable.rfind('/');
  if (slash == std::string::npos) return kFileName;
  // Keeps the slash: "/opt/game/run" gives "/opt/game/libkrvinput.so".
  return executable.substr(0, slash + 1) + kFileName;
}

KeyboardHookLibrary::KeyboardHookLibrary(const std::string& path) : path_(path) {}

void KeyboardHookLibrary::load() {
  // A path with a '/' is opened as it is; dlopen never searches the library path for it.
  handle_ = path_.empty() ? nullptr : dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    // With an empty path dlopen was not called, so there may be no error text to print.
    const char* reason = dlerror();
    Log().warning() << "KeyboardHookLibrary: " << path_ << ": " << (reason ? reason : "not loaded");
    KGE_ASSERT(false && "ERROR: Can't load KeyboardHook.dll");
  } else {
    installProc_ = reinterpret_cast<VoidProc>(dlsym(handle_, "installKeyboardHook"));
    uninstallProc_ = reinterpret_cast<VoidProc>(dlsym(handle_, "uninstallKeyboardHook"));
    enableProc_ = reinterpret_cast<EnableProc>(dlsym(handle_, "setEnableKeyboardHook"));
  }
  if (!installProc_) KGE_ASSERT(false && "ERROR: Can't get InstallKbdProc!");
  if (!uninstallProc_) KGE_ASSERT(false && "ERROR: Can't get UninstallKbdProc!");
  if (!enableProc_) KGE_ASSERT(false && "ERROR: Can't get EnableKbdProc!");
  if (installProc_) installProc_();
}

void KeyboardHookLibrary::setEnable(int enable) {
  if (enableProc_) enableProc_(enable);
}

void KeyboardHookLibrary::uninstall() {
  if (uninstallProc_) uninstallProc_();
}
