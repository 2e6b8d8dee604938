#ifndef KRV_SYSTEM_WINDOW_SERVICES_H
#define KRV_SYSTEM_WINDOW_SERVICES_H

#include <cstdint>

class WindowServicesListener;

// The game's platform glue for its window: the keyboard-hook library switched on in full
// screen, the maximise box that exists only in a window, and the window hook that turns
// a maximise request into full screen. The application calls these; none draws or reads
// game data. WindowServicesX11 is the Linux implementation; tests use their own.
class WindowServices {
 public:
  // Window message numbers of a maximise request (the Windows values the hook tests).
  static const unsigned int kSysCommand = 0x112;
  static const uintptr_t kMaximizeCommand = 0xF030;
  static const unsigned int kMenuItemReleased = 0x1EF;
  static const uintptr_t kMenuItemMaximize = 4;

  virtual ~WindowServices() = default;

  // Construction: loads the keyboard-hook library and installs its hook.
  virtual void loadKeyboardHook() = 0;
  // After every mode change (the full-screen state) and on focus changes (1 on return to
  // a full-screen game, 0 when focus loss leaves full screen). Skipped without the entry.
  virtual void setEnableKeyboardHook(int enable) = 0;
  // By the application's destructor; skipped without the entry.
  virtual void uninstallKeyboardHook() = 0;
  // Mode changes: a window has the box, full screen has none. Without a visible main
  // window they report it and change nothing.
  virtual void enableMaximizeBox() = 0;
  virtual void disableMaximizeBox() = 0;
  // True while the main window is minimised (then no restore command is sent).
  virtual bool isMainWindowMinimized() = 0;
  // The restore command, sent after leaving full screen and before a maximise request
  // becomes full screen.
  virtual void restoreMainWindow() = 0;

  // init: from now on maximise requests reach the listener (not owned). Never removed.
  void installWindowHook(WindowServicesListener* listener) { listener_ = listener; }
  // The window hook: every window message of the main thread passes here. A maximise
  // request tells the listener; no message is swallowed. X11 under SDL 1.2 delivers no
  // such message, so this is also the entry tests call to ask for a maximise.
  void onWindowMessage(int code, unsigned int message, uintptr_t wParam);
  // A system command whose command (low four bits cleared) is maximise, or the release
  // of item 4 (maximise) of the window menu. Negative codes and messages below 0x100 are
  // passed on untested.
  static bool isMaximizeRequest(int code, unsigned int message, uintptr_t wParam);

 protected:
  // Looks the main window up again before a request is passed on; false when none.
  virtual bool findMainWindow() = 0;

 private:
  WindowServicesListener* listener_ = nullptr;
};

#endif
