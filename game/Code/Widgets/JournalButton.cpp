/*
 * Draws a button whose highlight blinks while the current profile has an unread journal entry, and
 * can fade a message band in above it. startPulse builds one tree of timed actions that write
 * highlightAlpha_ and messageAlpha_; update advances it, render reads both alphas, and
 * actionFinished ends the round and looks for unread entries again. Blinking therefore goes on in
 * rounds until a check finds nothing unread or stopPulse is called.
 */
#include "Widgets/JournalButton.h"

#include <algorithm>

#include "Actions/TinyActionDelay.h"
#include "Actions/TinyActionSequence.h"
#include "Actions/TinyLoopAction.h"
#include "Actions/TinyParalelAction.h"
#include "Actions/TinyRelIncrementator.h"
#include "Actions/TinySetter.h"
#include "Font.h"
#include "Graphics.h"
#include "PlayerProfiles/PlayerProfiles.h"
#include "PlayerProfiles/Profile.h"
#include "System/ResourceHandles.h"

namespace {

// The change is relative, so a rise needs a matching fall: from 0, +255 and then -255 lands on 0
// again for the next round.
TinyAction* fade(int* alpha, int delta, int ms) {
  return new TinyRelIncrementator<int>(TinyDuration(ms), alpha, delta, linearEasing, 1.0f);
}

}  // namespace

JournalButton::JournalButton(kge::ButtonListener* listener, std::string message)
    : kge::Button(listener, kButtonId, g_GAME_GUI_BTN_JOURNAL_N, g_GAME_GUI_BTN_JOURNAL_O, "",
                  g_FONT_CENT_SCHOOL, Color(255, 255, 255, 255)),
      highlight_(g_GAME_GUI_BTN_JOURNAL_H),
      font_(g_FONT_CENT_SCHOOL),
      message_(std::move(message)) {
  checkUnreadEntries();
}

JournalButton::~JournalButton() { delete pulse_; }

void JournalButton::startPulse(int mode) {
  stopPulse();
  highlightOn_ = true;

  TinyParalelAction* pulse = new TinyParalelAction();
  // Five one-second blinks of the highlight.
  TinyActionSequence* blinks = new TinyActionSequence(false);
  // The fades add to the present value, and a stopped pulse leaves its alpha where it was, so the
  // setter has to bring it to 0 first.
  blinks->addAction(new TinySetter<int>(&highlightAlpha_, 0));
  TinyActionSequence* round = new TinyActionSequence(false);
  round->addAction(fade(&highlightAlpha_, 255, 500));
  round->addAction(fade(&highlightAlpha_, -255, 500));
  blinks->addAction(new TinyLoopAction(round, 5));
  pulse->addAction(blinks);

  if (mode == PULSE_ENTRY_ADDED && !message_.empty() && font_) {
    messageOn_ = true;
    // The band uses three of the pulse's five seconds: one fading in, one held, one fading out.
    TinyActionSequence* band = new TinyActionSequence(false);
    band->addAction(new TinySetter<int>(&messageAlpha_, 0));
    band->addAction(fade(&messageAlpha_, 255, 1000));
    band->addAction(new TinyActionDelay(TinyDuration(1000)));
    band->addAction(fade(&messageAlpha_, -255, 1000));
    pulse->addAction(band);
  }
  pulse_ = pulse;
  pulse_->start(this, mode);
}

void JournalButton::stopPulse() {
  if (!pulse_) return;
  if (pulse_->isRunning()) pulse_->stop();
  // No report follows a stop, so the flags that actionFinished would clear are cleared here.
  highlightOn_ = false;
  messageOn_ = false;
  delete pulse_;
  pulse_ = nullptr;
}

void JournalButton::checkUnreadEntries() {
  const Profile* profile = PlayerProfiles::getSingleton()->getCurrentProfile();
  if (!profile) return;
  for (const JournalEntryRef* entry : profile->getJournalEntries()) {
    // One unread entry is enough; the pulse does not depend on how many there are.
    if (entry && !entry->read) {
      startPulse(PULSE_UNREAD);
      return;
    }
  }
}

void JournalButton::update(int dt, ScreenBase* owner) {
  kge::Button::update(dt, owner);
  if (pulse_ && pulse_->isRunning()) pulse_->update(dt);
}

void JournalButton::render(Graphics* graphics, ScreenBase* owner) {
  kge::Button::render(graphics, owner);
  if (!highlightOn_) return;
  graphics->drawTexture(0, 0, highlight_, Color(255, 255, 255, static_cast<unsigned char>(highlightAlpha_ & 0xFF)));
  if (messageOn_ && !message_.empty() && font_) {
    const int h = font_->getLineHeight();
    // The band stops at 200 while the text goes on to 255, so the band stays translucent: at
    // messageAlpha_ 230 they are drawn with 200 and 230.
    const int bandAlpha = std::min(messageAlpha_, 200);
    graphics->fillRect(-2, -h, font_->getTextWidth(message_) + 4, h,
                       Color(37, 23, 23, static_cast<unsigned char>(bandAlpha & 0xFF)));
    font_->drawText(graphics, 0, -h, message_, Color(255, 255, 255, static_cast<unsigned char>(messageAlpha_ & 0xFF)));
  }
}

void JournalButton::actionFinished(int actionId) {
  if (actionId == PULSE_ENTRY_ADDED || actionId == PULSE_UNREAD) {
    highlightOn_ = false;
    if (actionId == PULSE_ENTRY_ADDED) messageOn_ = false;
    checkUnreadEntries();
  }
  kge::Button::actionFinished(actionId);
}

bool JournalButton::isPulsing() const { return pulse_ && pulse_->isRunning(); }
