#ifndef KGE_INPUT_LISTENER_H
#define KGE_INPUT_LISTENER_H

struct KeyEvent;
struct MouseEvent;

// Receives the input records of the event pump. The records live only for the call.
class InputListener {
 public:
  virtual ~InputListener() = default;
  // Every key press and release while the receiver is active.
  virtual void onKeyEvent(KeyEvent* event) = 0;
  // Every mouse motion, button and wheel record while the receiver is active.
  virtual void onMouseEvent(MouseEvent* event) = 0;
};

#endif
