#ifndef KRV_WIDGETS_MESSAGE_WINDOW_H
#define KRV_WIDGETS_MESSAGE_WINDOW_H

#include <deque>
#include <string>

#include "Actions/ActionListener.h"
#include "Rect.h"
#include "Widgets/Widget.h"

class Font;
class Texture;
class TinyAction;

// The text box of a world location: queued messages are shown one after another, each
// held for seven seconds with its text fading in and out; the window fades away when the
// queue runs dry.
class MessageWindow : public Widget, public kge::ActionListener {
 public:
  enum ActionId { WINDOW_FADE_IN = 0, WINDOW_FADE_OUT = 1, TEXT_FADE_IN = 2, TEXT_FADE_OUT = 3, HOLD = 4 };
  static const int kHoldMs = 7000;

  MessageWindow(int x, int y);
  ~MessageWindow() override;

  // A text already on display, or equal to the last one waiting, is dropped. Otherwise it
  // is queued and the message on display (if any) makes way for it.
  void showMessage(const std::string& text);

  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  // Only the visible picture of a fully shown message takes clicks.
  bool contains(int x, int y) const override;
  void actionFinished(int actionId) override;

  const std::string& getMessage() const { return message_; }
  const std::deque<std::string>& getPendingMessages() const { return pendingMessages_; }
  int getWindowAlpha() const { return windowAlpha_; }
  int getTextAlpha() const { return textAlpha_; }
  bool isBusy() const { return busy_; }
  bool isHolding() const;
  const Rect& getTextRect() const { return textRect_; }

 private:
  void fadeInWindow();
  void fadeOutWindow();
  void showNextMessage();
  void fadeOutText();
  void startHold();
  void stopHold();
  // Replaces *slot by a started sequence that ends with the fade of target by distance.
  void startFade(TinyAction*& slot, TinyAction* prefix1, TinyAction* prefix2, int* target, int distance,
                 int fullMs, int id);

  int windowAlpha_ = 0;
  int textAlpha_ = 0;
  bool busy_ = false;
  Font* font_;           // not owned (global list); null draws no text
  Texture* background_;  // not owned (world location list)
  std::string message_;  // empty: nothing on display
  std::deque<std::string> pendingMessages_;
  TinyAction* textAction_ = nullptr;    // owned
  TinyAction* windowAction_ = nullptr;  // owned
  TinyAction* holdAction_ = nullptr;    // owned
  Rect textRect_;
};

#endif
