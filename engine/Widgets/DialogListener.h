#ifndef KGE_WIDGETS_DIALOG_LISTENER_H
#define KGE_WIDGETS_DIALOG_LISTENER_H

namespace kge {

class Dialog;

class DialogListener {
 public:
  enum Event { OPENED = 1, ANIMATION_STARTED = 2, CLOSED = 3 };

  virtual ~DialogListener() = default;
  // ANIMATION_STARTED when the open animation starts (on attach) and when the close
  // animation starts (on a button press); OPENED once the children are shown; CLOSED after
  // the close animation, when getResult holds the pressed button's id. The dialog removes
  // itself from its screen right after CLOSED.
  virtual void onDialog(int dialogId, int event, Dialog* dialog) = 0;
};

}  // namespace kge

#endif
