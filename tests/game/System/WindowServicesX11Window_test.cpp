#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "AssertCapture.h"
#include "GLTestWindow.h"
#include "System/WindowServicesListener.h"
#include "System/WindowServicesX11.h"

namespace {

// The Motif functions word the window carries; -1 when it has no such property.
long motifFunctions() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWMInfo(&info) <= 0) return -2;
  Display* display = info.info.x11.display;
  info.info.x11.lock_func();
  Atom hints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long functions = -1;
  if (XGetWindowProperty(display, info.info.x11.wmwindow, hints, 0, 5, False, AnyPropertyType, &type,
                         &format, &count, &after, &data) == Success &&
      data && count >= 2) {
    const long* words = reinterpret_cast<const long*>(data);
    functions = (words[0] & 1) ? words[1] : -1;
  }
  if (data) XFree(data);
  info.info.x11.unlock_func();
  return functions;
}

class Listener : public WindowServicesListener {
 public:
  void onMaximizeRequested() override { ++requests; }
  int requests = 0;
};

TEST(WindowServicesX11Window, theMaximiseBoxFollowsTheMode) {
  ASSERT_TRUE(GLTestWindow::open()) << "needs an X display (xvfb-run)";
  WindowServicesX11 services("/nonexistent/libkrvinput.so");
  AssertCapture reports;
  services.disableMaximizeBox();
  EXPECT_EQ(motifFunctions(), 1 | 16) << "every function but maximise";
  services.enableMaximizeBox();
  EXPECT_EQ(motifFunctions(), -1) << "no hints: the window manager's defaults, maximise included";
  services.disableMaximizeBox();
  services.disableMaximizeBox();
  EXPECT_EQ(motifFunctions(), 1 | 16);
  EXPECT_EQ(reports.count(), 0);

  EXPECT_FALSE(services.isMainWindowMinimized());
  services.restoreMainWindow();
  Listener listener;
  services.installWindowHook(&listener);
  services.onWindowMessage(0, WindowServices::kSysCommand, WindowServices::kMaximizeCommand);
  EXPECT_EQ(listener.requests, 1);
  EXPECT_EQ(reports.count(), 0);
}

}  // namespace
