#ifndef KRV_SYSTEM_KEYBOARD_HOOK_LIBRARY_H
#define KRV_SYSTEM_KEYBOARD_HOOK_LIBRARY_H

#include <string>

// Stands in for loading the Windows keyboard-hook DLL: the project's own shared library
// (game/KeyboardHook) is opened with dlopen and its three entry points are looked up by
// name. It is not linked to the game: without it the game runs, only unhooked.
class KeyboardHookLibrary {
 public:
  // The library's file name; it lies beside the game's executable.
  static const char* const kFileName;
  // kFileName in the folder of the running executable.
  static std::string besideExecutable();

  explicit KeyboardHookLibrary(const std::string& path);
  // The library stays loaded for the whole run; this only forgets it.
  ~KeyboardHookLibrary() = default;
  KeyboardHookLibrary(const KeyboardHookLibrary&) = delete;
  KeyboardHookLibrary& operator=(const KeyboardHookLibrary&) = delete;

  // Opens the library, looks up the entries and installs the hook. A missing library
  // or entry is reported, one report each, and every later call through it is skipped.
  void load();
  void setEnable(int enable);
  void uninstall();

  bool isLoaded() const { return handle_ != nullptr; }
  bool hasEnableEntry() const { return enableProc_ != nullptr; }

 private:
  using VoidProc = void (*)();
  using EnableProc = void (*)(int);

  std::string path_;
  void* handle_ = nullptr;  // from dlopen; never closed
  VoidProc installProc_ = nullptr;
  VoidProc uninstallProc_ = nullptr;
  EnableProc enableProc_ = nullptr;
};

#endif
