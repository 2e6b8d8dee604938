#ifndef KRV_WIDGETS_JOURNAL_BUTTON_H
#define KRV_WIDGETS_JOURNAL_BUTTON_H

#include <string>

#include "Widgets/Button.h"

class Font;
class Texture;
class TinyAction;

// The journal button of the in-game interface (button id 2). While the journal holds unread
// entries its highlight blinks; a new entry also fades a short message in above it.
class JournalButton : public kge::Button {
 public:
  enum PulseMode { PULSE_ENTRY_ADDED = 456, PULSE_UNREAD = 457 };
  static const int kButtonId = 2;

  // Starts blinking at once when the current player has unread entries.
  JournalButton(kge::ButtonListener* listener, std::string message);
  ~JournalButton() override;

  // A running pulse is replaced. PULSE_ENTRY_ADDED also shows the message band.
  void startPulse(int mode);
  // Stops and forgets the pulse without a report, so no new pulse follows.
  void stopPulse();
  // PULSE_UNREAD when any journal record of the current player is unread.
  void checkUnreadEntries();

  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  void actionFinished(int actionId) override;

  bool isHighlightOn() const { return highlightOn_; }
  bool isMessageOn() const { return messageOn_; }
  int getHighlightAlpha() const { return highlightAlpha_; }
  int getMessageAlpha() const { return messageAlpha_; }
  bool isPulsing() const;
  const std::string& getMessage() const { return message_; }

 private:
  Texture* highlight_;  // not owned (screen's interface list)
  Font* font_;          // not owned (global list); null draws no message
  std::string message_;
  bool highlightOn_ = false;
  int highlightAlpha_ = 0;
  bool messageOn_ = false;
  int messageAlpha_ = 0;
  TinyAction* pulse_ = nullptr;  // owned
};

#endif
