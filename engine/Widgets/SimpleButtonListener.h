#ifndef KGE_WIDGETS_SIMPLE_BUTTON_LISTENER_H
#define KGE_WIDGETS_SIMPLE_BUTTON_LISTENER_H

// Told by SimpleTextButton and SimpleImageButton, with the button's id.
class SimpleButtonListener {
 public:
  enum Event { PRESSED = 0, RELEASED = 1, ENTERED = 2, LEFT = 3 };

  virtual ~SimpleButtonListener() = default;
  // PRESSED / RELEASED for the left button only (the release reaches the pressed button
  // wherever the pointer is); ENTERED / LEFT as the pointer moves.
  virtual void onSimpleButton(int buttonId, int event) = 0;
};

#endif
