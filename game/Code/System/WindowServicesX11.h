#ifndef KRV_SYSTEM_WINDOW_SERVICES_X11_H
#define KRV_SYSTEM_WINDOW_SERVICES_X11_H

#include <string>

#include "System/KeyboardHookLibrary.h"
#include "System/WindowServices.h"

// Stands in for the Windows window services on X11, through the window SDL 1.2 made:
// the maximise box is the window manager's maximise function (Motif hints), the restore
// command clears the window manager's maximised state, and the main window is SDL's
// managed window while it is mapped. Without a window manager these change properties
// nobody reads. X11 sends no maximise request to an SDL 1.2 program, so the hook is fed
// only through onWindowMessage.
class WindowServicesX11 : public WindowServices {
 public:
  // The keyboard-hook library at libraryPath (the game passes the one beside it).
  explicit WindowServicesX11(const std::string& libraryPath);

  void loadKeyboardHook() override;
  void setEnableKeyboardHook(int enable) override;
  void uninstallKeyboardHook() override;
  void enableMaximizeBox() override;
  void disableMaximizeBox() override;
  bool isMainWindowMinimized() override;
  void restoreMainWindow() override;

  const KeyboardHookLibrary& getKeyboardHook() const { return keyboardHook_; }

 protected:
  bool findMainWindow() override;

 private:
  void setMaximizeBox(bool present);

  KeyboardHookLibrary keyboardHook_;
};

#endif
