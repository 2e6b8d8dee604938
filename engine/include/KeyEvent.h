#ifndef KGE_KEY_EVENT_H
#define KGE_KEY_EVENT_H

// One key press or release as the screens receive it. The record is handed to every
// active screen in turn; nobody keeps the pointer.
struct KeyEvent {
  enum Type { KEY_DOWN = 0, KEY_UP = 1 };

  int key = 0;                  // the SDL key symbol
  int modifiers = 0;            // the SDL modifier mask
  int type = KEY_DOWN;
  int unicode = 0;              // 16-bit character SDL translated, 0 when none
  unsigned char character = 0;  // unicode below 256, otherwise 0 (GameApp::translateKeyChar)
};

#endif
