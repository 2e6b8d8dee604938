#ifndef KGE_WIDGETS_MESSAGE_DIALOG_SIMPLE_LISTENER_H
#define KGE_WIDGETS_MESSAGE_DIALOG_SIMPLE_LISTENER_H

class MessageDialogSimpleListener {
 public:
  virtual ~MessageDialogSimpleListener() = default;
  // After the closing animation; result 1 when the button closed the dialog, -1 when its
  // owner did. The dialog takes itself off the screen right after.
  virtual void onMessageDialogClosed(int dialogId, int result) = 0;
};

#endif
