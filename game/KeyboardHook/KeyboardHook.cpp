// Stands in for the Windows keyboard-hook library that keeps the system keys from
// leaving a full-screen game. Under X11 a full-screen SDL window already holds the
// keyboard, so this library only keeps the switch the game sets; it changes no key.
// The game needs exactly these three entry points, found by name.

#define KRV_INPUT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

bool g_installed = false;
int g_enabled = 0;

}  // namespace

// Once, when the game starts.
KRV_INPUT_EXPORT void installKeyboardHook() {
  g_installed = true;
  g_enabled = 0;
}

// 1 while the game is full screen and focused, 0 otherwise.
KRV_INPUT_EXPORT void setEnableKeyboardHook(int enable) {
  if (g_installed) g_enabled = enable ? 1 : 0;
}

// When the game's application object is destroyed.
KRV_INPUT_EXPORT void uninstallKeyboardHook() {
  g_installed = false;
  g_enabled = 0;
}
