#ifndef KGE_TESTS_INPUT_EVENTS_H
#define KGE_TESTS_INPUT_EVENTS_H

#include "KeyEvent.h"
#include "MouseEvent.h"

// Input records as the event pump makes them, in window pixels.
MouseEvent mouseDown(int x, int y, int button = MouseEvent::BUTTON_LEFT);
MouseEvent mouseUp(int x, int y, int button = MouseEvent::BUTTON_LEFT);
MouseEvent mouseMove(int x, int y, int held = 0);
KeyEvent keyDown(int key, unsigned char character = 0);

#endif
