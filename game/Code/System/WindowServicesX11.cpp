/*
 * Changes the main window's maximise function and maximised state through X11, working on the
 * window that SDL created. Each such change looks the window up anew, takes SDL's display lock,
 * issues its X requests, flushes them and unlocks. No window handle is kept between calls, and
 * without a mapped window nothing is changed. Keyboard-hook calls go straight to the hook library
 * object.
 */
#include "System/WindowServicesX11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "Assert.h"

namespace {

// The main window as SDL knows it; display null when there is none.
struct MainWindow {
  Display* display = nullptr;
  Window window = 0;
  void (*lock)() = nullptr;
  void (*unlock)() = nullptr;
};

// SDL's managed window, when video runs on X11 and the window is mapped.
bool lookUpMainWindow(MainWindow& out) {
  // Cleared first, so every early return leaves display null and no values from an earlier lookup.
  out = MainWindow();
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  SDL_SysWMinfo info;
  // SDL_GetWMInfo checks this version, so it must be filled in before the call.
  SDL_VERSION(&info.version);
  if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11) return false;
  if (!info.info.x11.display || !info.info.x11.wmwindow) return false;
  out.display = info.info.x11.display;
  out.window = info.info.x11.wmwindow;
  out.lock = info.info.x11.lock_func;
  out.unlock = info.info.x11.unlock_func;
  XWindowAttributes attributes;
  // SDL's event thread may share this display, so Xlib calls belong between lock and unlock.
  if (out.lock) out.lock();
  const bool viewable = XGetWindowAttributes(out.display, out.window, &attributes) != 0 &&
                        attributes.map_state == IsViewable;
  if (out.unlock) out.unlock();
  if (!viewable) out = MainWindow();
  return viewable;
}

// The Motif window-manager hints: with the "all" bit set, the listed functions are the
// ones taken away.
struct MotifHints {
  // Xlib reads 32-bit property data as an array of long, even where long has 64 bits, so the
  // fields must keep their types and order.
  unsigned long flags;
  unsigned long functions;
  unsigned long decorations;
  long inputMode;
  unsigned long status;
};
const unsigned long kMotifHintsFunctions = 1;
const unsigned long kMotifFunctionAll = 1;
const unsigned long kMotifFunctionMaximize = 16;

}  // namespace

WindowServicesX11::WindowServicesX11(const std::string& libraryPath) : keyboardHook_(libraryPath) {}

void WindowServicesX11::loadKeyboardHook() { keyboardHook_.load(); }

void WindowServicesX11::setEnableKeyboardHook(int enable) { keyboardHook_.setEnable(enable); }

void WindowServicesX11::uninstallKeyboardHook() { keyboardHook_.uninstall(); }

bool WindowServicesX11::findMainWindow() {
  MainWindow window;
  return lookUpMainWindow(window);
}

void WindowServicesX11::enableMaximizeBox() { setMaximizeBox(true); }

void WindowServicesX11::disableMaximizeBox() { setMaximizeBox(false); }

void WindowServicesX11::setMaximizeBox(bool present) {
  MainWindow main;
  if (!lookUpMainWindow(main)) {
    KGE_ASSERT(false && "ERROR: Can't get main window's handle!! Is windows created and visible?");
    return;
  }
  if (main.lock) main.lock();
  Atom hintsAtom = XInternAtom(main.display, "_MOTIF_WM_HINTS", False);
  if (present) {
    // Without the property the window manager falls back to its defaults, which brings the
    // maximise function back.
    XDeleteProperty(main.display, main.window, hintsAtom);
  } else {
    // All (1) plus maximise (16) gives 17: every function stays allowed except maximise. The flag
    // limits the hints to functions, so the zero decorations are ignored.
    MotifHints hints = {kMotifHintsFunctions, kMotifFunctionAll | kMotifFunctionMaximize, 0, 0, 0};
    XChangeProperty(main.display, main.window, hintsAtom, hintsAtom, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&hints), 5);
  }
  XFlush(main.display);
  if (main.unlock) main.unlock();
}

bool WindowServicesX11::isMainWindowMinimized() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  return (SDL_GetAppState() & SDL_APPACTIVE) == 0;
}

void WindowServicesX11::restoreMainWindow() {
  MainWindow main;
  if (!lookUpMainWindow(main)) return;
  if (main.lock) main.lock();
  // The window manager's own protocol: remove both maximised states.
  XEvent event = XEvent();
  event.xclient.type = ClientMessage;
  event.xclient.window = main.window;
  event.xclient.message_type = XInternAtom(main.display, "_NET_WM_STATE", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = 0;  // remove
  event.xclient.data.l[1] = static_cast<long>(XInternAtom(main.display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
  event.xclient.data.l[2] = static_cast<long>(XInternAtom(main.display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
  event.xclient.data.l[3] = 1;  // from an application
  // A mapped window's state belongs to the window manager, so the request goes to the root window
  // with the masks it listens for, instead of changing the property directly.
  XSendEvent(main.display, DefaultRootWindow(main.display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(main.display);
  if (main.unlock) main.unlock();
}
