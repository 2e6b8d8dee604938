/*
 * Shows queued texts one at a time in a window that fades in for the first and out after the last.
 * showMessage only queues a text and starts a fade; from there each finished action picks the next
 * step in actionFinished: window in, text in, hold, text out, then the next text or window out.
 * The three action slots advance in update and write the alphas and message_ that render draws.
 * busy_ is true during the fades and keeps contains from taking clicks.
 */
#include "Widgets/MessageWindow.h"

#include <algorithm>
#include <cmath>

#include "Actions/TinyActionDelay.h"
#include "Actions/TinyActionSequence.h"
#include "Actions/TinyRelIncrementator.h"
#include "Actions/TinySetter.h"
#include "Color.h"
#include "Font.h"
#include "GameApp.h"
#include "Graphics.h"
#include "Image.h"
#include "System/ResourceHandles.h"
#include "Texture.h"

namespace {

// Takes the slot by reference so that the member itself becomes null, and neither update nor the
// destructor meets the deleted action.
void discard(TinyAction*& action) {
  if (!action) return;
  action->stop();
  delete action;
  action = nullptr;
}

int widthOf(const Texture* texture) { return texture ? texture->getWidth() : 0; }
int heightOf(const Texture* texture) { return texture ? texture->getHeight() : 0; }

}  // namespace

MessageWindow::MessageWindow(int x, int y)
    : font_(g_FONT_CENT_SCHOOL_24 ? g_FONT_CENT_SCHOOL_24 : g_FONT_CENT_SCHOOL), background_(g_WORLD_BG_MESSAGE_WINDOW) {
  const int windowWidth = g_app ? g_app->getWidth() : widthOf(background_);
  // The text area is in the window's own coordinates and no wider than the game window, even when
  // the picture is.
  textRect_ = Rect(0, 0, std::min(widthOf(background_), windowWidth), heightOf(background_));
  setRect(x, y, widthOf(background_), heightOf(background_));
  // Its pixels tell a click on the window from one on the scene.
  if (background_) background_->keepImage();
}

MessageWindow::~MessageWindow() {
  delete textAction_;
  delete windowAction_;
  delete holdAction_;
}

void MessageWindow::showMessage(const std::string& text) {
  // With nothing on display message_ is empty, so an empty text is dropped here as well.
  if (text == message_) return;
  if (!pendingMessages_.empty() && text == pendingMessages_.back()) return;
  pendingMessages_.push_back(text);
  // message_ is also empty while the window fades in or out. The fade-in then starts afresh from
  // the present alpha, and a text that arrives during it waits in the queue behind the earlier
  // one.
  if (message_.empty()) {
    fadeInWindow();
  } else {
    // The pre-empted message's hold must not run on into its successor, or that one
    // would be faded out the moment it has appeared.
    stopHold();
    fadeOutText();
  }
}

void MessageWindow::startFade(TinyAction*& slot, TinyAction* prefix1, TinyAction* prefix2, int* target,
                              int distance, int fullMs, int id) {
  discard(slot);
  busy_ = true;
  TinyActionSequence* sequence = new TinyActionSequence(false);
  sequence->addAction(prefix1);
  sequence->addAction(prefix2);
  // The speed is the same from whatever alpha the fade starts: a window at 102 has 153 to go,
  // which takes 153 * 200 / 255 = 120 ms instead of 200.
  const int ms = static_cast<int>(std::abs(distance) * fullMs / 255.0);
  sequence->addAction(new TinyRelIncrementator<int>(TinyDuration(ms), target, distance, linearEasing, 1.0f));
  slot = sequence;
  slot->start(this, id);
}

void MessageWindow::fadeInWindow() {
  startFade(windowAction_, nullptr, nullptr, &windowAlpha_, 255 - windowAlpha_, 200, WINDOW_FADE_IN);
}

void MessageWindow::fadeOutWindow() {
  startFade(windowAction_, nullptr, nullptr, &windowAlpha_, -windowAlpha_, 200, WINDOW_FADE_OUT);
}

void MessageWindow::showNextMessage() {
  if (pendingMessages_.empty()) return;
  // A copy, because pop_front destroys the queue's own string.
  const std::string next = pendingMessages_.front();
  pendingMessages_.pop_front();
  // The distance is taken before the setter clears the alpha.
  startFade(textAction_, new TinySetter<std::string>(&message_, next), new TinySetter<int>(&textAlpha_, 0),
            &textAlpha_, 255 - textAlpha_, 300, TEXT_FADE_IN);
}

void MessageWindow::fadeOutText() {
  startFade(textAction_, nullptr, nullptr, &textAlpha_, -textAlpha_, 300, TEXT_FADE_OUT);
}

void MessageWindow::startHold() {
  discard(holdAction_);
  holdAction_ = new TinyActionDelay(TinyDuration(kHoldMs));
  holdAction_->start(this, HOLD);
}

void MessageWindow::stopHold() { discard(holdAction_); }

bool MessageWindow::isHolding() const { return holdAction_ && holdAction_->isRunning(); }

void MessageWindow::actionFinished(int actionId) {
  switch (actionId) {
    case WINDOW_FADE_IN:
      // Cleared before showNextMessage, whose fade sets it again; the other way round the window
      // would take clicks while its text is still fading in.
      busy_ = false;
      showNextMessage();
      break;
    case WINDOW_FADE_OUT:
      busy_ = false;
      break;
    case TEXT_FADE_IN:
      busy_ = false;
      startHold();
      break;
    case TEXT_FADE_OUT:
      message_.clear();
      busy_ = false;
      if (pendingMessages_.empty()) {
        fadeOutWindow();
      } else {
        showNextMessage();
      }
      break;
    case HOLD:
      fadeOutText();
      break;
    default:
      break;
  }
}

void MessageWindow::update(int dt, ScreenBase* owner) {
  (void)owner;
  // Each pointer is read again: a callback of one action may replace another.
  if (textAction_ && textAction_->isRunning()) textAction_->update(dt);
  if (windowAction_ && windowAction_->isRunning()) windowAction_->update(dt);
  // Comes after the text action: a hold started from that action's update gets the same dt at
  // once, so it can end up to one frame early.
  if (holdAction_ && holdAction_->isRunning()) holdAction_->update(dt);
}

void MessageWindow::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  graphics->drawTexture(0, 0, background_, Color(255, 255, 255, static_cast<unsigned char>(windowAlpha_ & 0xFF)));
  if (font_) {
    font_->drawTextInRect(graphics, textRect_, message_,
                          Color(255, 255, 255, static_cast<unsigned char>(textAlpha_ & 0xFF)), 2, 2, true);
  }
}

bool MessageWindow::contains(int x, int y) const {
  if (message_.empty() || busy_ || !background_ || !background_->hasImage()) return false;
  // The picture is read relative to the window's corner: with the bounds at (100, 500), a click at
  // (130, 520) tests pixel (30, 20).
  const int dx = x - bounds_.x;
  const int dy = y - bounds_.y;
  if (dx < 0 || dy < 0 || dx >= bounds_.width || dy >= bounds_.height) return false;
  return background_->getImage()->getPixel(dx, dy).a != 0;
}
