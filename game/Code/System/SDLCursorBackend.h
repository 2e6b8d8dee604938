#ifndef KRV_SYSTEM_SDL_CURSOR_BACKEND_H
#define KRV_SYSTEM_SDL_CURSOR_BACKEND_H

#include "System/CursorBackend.h"

// The real backend: SDL's cursor calls, ApplicationConfig::setCursor for the pictures and
// SDLGameApp::setCursor(null) to remove one.
class SDLCursorBackend : public CursorBackend {
 public:
  SDL_Cursor* createCursor(const uint8_t* data, const uint8_t* mask, int width, int height, int hotX,
                           int hotY) override;
  void freeCursor(SDL_Cursor* cursor) override;
  void showCursor(SDL_Cursor* cursor) override;
  SDL_Cursor* currentCursor() override;
  bool isCustomMode() override;
  void selectCursorPicture(int id) override;
  void removeCursorPicture() override;
};

#endif
