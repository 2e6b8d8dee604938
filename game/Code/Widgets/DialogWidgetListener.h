#ifndef KRV_WIDGETS_DIALOG_WIDGET_LISTENER_H
#define KRV_WIDGETS_DIALOG_WIDGET_LISTENER_H

#include <string>

// Told by a DialogWidget when its line of dialogue has faded out.
class DialogWidgetListener {
 public:
  virtual ~DialogWidgetListener() = default;
  // Never called by the widget; kept for listeners that track dialogue events.
  virtual void onDialogEvent(int eventId) { (void)eventId; }
  // Once, when the fade-out after the player's click has ended.
  virtual void onDialogFinished(const int& dialogId, const std::string& endMessage) = 0;
};

#endif
