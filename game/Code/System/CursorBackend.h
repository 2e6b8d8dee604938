#ifndef KRV_SYSTEM_CURSOR_BACKEND_H
#define KRV_SYSTEM_CURSOR_BACKEND_H

#include <cstdint>

struct SDL_Cursor;

// What the cursor changer drives: the platform's (SDL) cursors, the engine's cursor
// texture and the player's custom-cursor setting. Tests put a recording fake in its place.
class CursorBackend {
 public:
  virtual ~CursorBackend() = default;

  // SDL_CreateCursor: data and mask of (width / 8) * height bytes each.
  virtual SDL_Cursor* createCursor(const uint8_t* data, const uint8_t* mask, int width, int height, int hotX,
                                   int hotY) = 0;
  // SDL_FreeCursor; never called with the platform's own default cursor.
  virtual void freeCursor(SDL_Cursor* cursor) = 0;
  // SDL_SetCursor / SDL_GetCursor.
  virtual void showCursor(SDL_Cursor* cursor) = 0;
  virtual SDL_Cursor* currentCursor() = 0;
  // Whether the player chose the custom (texture) cursor.
  virtual bool isCustomMode() = 0;
  // Custom mode: the configured cursor picture of that number is drawn at the pointer.
  virtual void selectCursorPicture(int id) = 0;
  // Platform mode: the engine draws no cursor picture.
  virtual void removeCursorPicture() = 0;
};

#endif
