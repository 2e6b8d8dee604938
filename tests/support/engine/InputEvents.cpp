/*
 * Fills in mouse and key records and returns them by value, ready to be sent to a screen. A
 * release is built from mouseDown(), so it keeps the position, the button and the click count of
 * 1.
 */
#include "InputEvents.h"

MouseEvent mouseDown(int x, int y, int button) {
  MouseEvent event;
  event.x = x;
  event.y = y;
  event.type = MouseEvent::MOUSE_DOWN;
  event.buttons = button;
  event.clicks = 1;
  return event;
}

MouseEvent mouseUp(int x, int y, int button) {
  MouseEvent event = mouseDown(x, y, button);
  event.type = MouseEvent::MOUSE_UP;
  return event;
}

MouseEvent mouseMove(int x, int y, int held) {
  MouseEvent event;
  event.x = x;
  event.y = y;
  event.type = MouseEvent::MOUSE_MOVE;
  event.buttons = held;
  return event;
}

KeyEvent keyDown(int key, unsigned char character) {
  KeyEvent event;
  event.key = key;
  event.type = KeyEvent::KEY_DOWN;
  event.unicode = character;
  event.character = character;
  return event;
}
