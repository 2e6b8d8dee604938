#ifndef KGE_MOUSE_EVENT_H
#define KGE_MOUSE_EVENT_H

// One mouse event as the screens receive it (window pixels; widgets get x and y moved
// into their screen's coordinates by the widget manager).
struct MouseEvent {
  enum Type { MOUSE_DOWN = 0, MOUSE_UP = 1, MOUSE_MOVE = 2, WHEEL_UP = 3, WHEEL_DOWN = 4 };
  // Bits of the buttons mask.
  enum Button { BUTTON_LEFT = 1, BUTTON_RIGHT = 2, BUTTON_MIDDLE = 4 };

  int dx = 0;  // relative motion of a motion event
  int dy = 0;
  int x = 0;   // pointer position; 0, 0 in wheel records
  int y = 0;
  int reserved = 0;  // always 0
  int type = MOUSE_MOVE;
  int buttons = 0;   // held buttons of a motion, the changed button of a press or release
  int clicks = 0;    // click count of a press; 1 in a release
};

#endif
