/*
 * Passes cursor work on without keeping state: SDL makes, shows, returns and frees cursors, while
 * cursor pictures are selected through the configuration and removed through the SDL application.
 */
#include "System/SDLCursorBackend.h"

#include <SDL.h>

#include "ApplicationConfig.h"
#include "MyApp.h"
#include "SDLGameApp.h"

SDL_Cursor* SDLCursorBackend::createCursor(const uint8_t* data, const uint8_t* mask, int width, int height,
                                           int hotX, int hotY) {
  // SDL 1.2 takes non-const buffers but only reads them.
  return SDL_CreateCursor(const_cast<Uint8*>(data), const_cast<Uint8*>(mask), width, height, hotX, hotY);
}

void SDLCursorBackend::freeCursor(SDL_Cursor* cursor) { SDL_FreeCursor(cursor); }

void SDLCursorBackend::showCursor(SDL_Cursor* cursor) { SDL_SetCursor(cursor); }

SDL_Cursor* SDLCursorBackend::currentCursor() { return SDL_GetCursor(); }

bool SDLCursorBackend::isCustomMode() { return g_gameApp != nullptr && g_gameApp->isUsingCustomCursor(); }

void SDLCursorBackend::selectCursorPicture(int id) { ApplicationConfig::getSingleton()->setCursor(id); }

void SDLCursorBackend::removeCursorPicture() {
  // Null means no picture; before g_sdlApp is set the call does nothing, just as isCustomMode()
  // answers false without g_gameApp.
  if (g_sdlApp != nullptr) g_sdlApp->setCursor(nullptr);
}
