#include "System/WindowServices.h"

#include "System/WindowServicesListener.h"

bool WindowServices::isMaximizeRequest(int code, unsigned int message, uintptr_t wParam) {
  if (code < 0 || message < 0x100) return false;
  if (message == kSysCommand) return (wParam & ~static_cast<uintptr_t>(0xF)) == kMaximizeCommand;
  return message == kMenuItemReleased && wParam == kMenuItemMaximize;
}

void WindowServices::onWindowMessage(int code, unsigned int message, uintptr_t wParam) {
  // Messages reach the hook only once it is installed.
  if (!listener_ || !isMaximizeRequest(code, message, wParam)) return;
  // A request found without a window still counts.
  findMainWindow();
  listener_->onMaximizeRequested();
}
