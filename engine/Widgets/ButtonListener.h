#ifndef KGE_WIDGETS_BUTTON_LISTENER_H
#define KGE_WIDGETS_BUTTON_LISTENER_H

namespace kge {

// Told by a kge::Button about the mouse, with the button's id.
class ButtonListener {
 public:
  enum Event { PRESSED = 0, RELEASED = 1, ENTERED = 2, LEFT = 3 };

  virtual ~ButtonListener() = default;
  // From the button's mouse hooks: PRESSED on mouse down, RELEASED on the release that
  // follows a press on it (wherever the pointer is), ENTERED and LEFT as the pointer moves.
  virtual void onButton(int buttonId, int event) = 0;
};

}  // namespace kge

#endif
