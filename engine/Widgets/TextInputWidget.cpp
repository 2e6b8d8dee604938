/*
 * Edits one line of text around a caret index and draws it. onKeyEvent changes text_ and caret_,
 * then the listener gets the new text and the cursor object the new caret rectangle. In mouse mode
 * 0 a press puts the caret down as the fixed end of a selection, and moves with the button held
 * shift the other end, selectionEnd_. Layout is measured from the widget's own corner, so the
 * mouse handlers subtract bounds_.x first.
 */
#include "Widgets/TextInputWidget.h"

#include <algorithm>

#include "Font.h"
#include "Graphics.h"
#include "KeyEvent.h"
#include "MouseEvent.h"
#include "Sound.h"
#include "Widgets/TextInputCursor.h"
#include "Widgets/TextInputListener.h"

// The initial text is neither filtered nor cut to maxLength, and the listener is not told of it;
// its copy is first set by an edit.
TextInputWidget::TextInputWidget(const std::string& text, TextInputListener* listener, int maxLength)
    : caret_(static_cast<int>(text.size())),
      text_(text),
      selectedText_(text),
      maxLength_(maxLength),
      font_(g_defaultFont),
      listener_(listener),
      filter_(&TextInputWidget::defaultFilter) {}

TextInputWidget::~TextInputWidget() { delete cursor_; }

// The parameter is unsigned so that codes above 127 pass: 233 held in a signed char would be -23
// and fail the test.
bool TextInputWidget::defaultFilter(unsigned char character) { return character >= 32; }

void TextInputWidget::setCursor(TextInputCursor* cursor) {
  if (cursor == cursor_) return;
  delete cursor_;
  cursor_ = cursor;
  updateCaretRect();
}

// A 200 pixel widget with an 80 pixel text gives 60. A text wider than the widget gives a negative
// offset and overhangs on both sides. Halves are cut toward zero, as in render, so caret and drawn
// text agree.
int TextInputWidget::centringOffset() const {
  if (alignment_ != 2 || !font_) return 0;
  return (bounds_.width - font_->getTextWidth(text_)) / 2;
}

Rect TextInputWidget::getCaretRect(int index) const {
  Rect rect;
  if (!font_) return rect;
  const int length = static_cast<int>(text_.size());
  rect.y = textOffsetY_;
  rect.height = font_->getLineHeight();
  if (index >= 0 && index < length) {
    rect.x = textOffsetX_ + font_->getTextWidth(text_.substr(0, static_cast<size_t>(index)));
    rect.width = font_->getTextWidth(text_.substr(static_cast<size_t>(index), 1));
  } else {
    // Any index outside the text, negative ones included, gets the position after the last
    // character.
    rect.x = textOffsetX_ + font_->getTextWidth(text_);
    rect.width = font_->getTextWidth("w");
  }
  rect.x += centringOffset();
  return rect;
}

int TextInputWidget::characterIndexAt(int x) const {
  if (!font_ || text_.empty()) return -1;
  const int left = textOffsetX_ + centringOffset();
  for (size_t i = 0; i < text_.size(); ++i) {
    // With characters 10 pixels wide from left edge 0, x = 12 gives index 1 (12 - 10 is 2), while
    // x = 13 gives index 2. In a text of three, x = 23 passes the last left edge by 3 and gives
    // -1.
    if (x - (left + font_->getTextWidth(text_.substr(0, i))) <= 2) return static_cast<int>(i);
  }
  return -1;
}

// The result stays within 0 and the text length, which selectTo relies on for its substr call.
int TextInputWidget::caretIndexAt(int x) const {
  const int index = characterIndexAt(x);
  return index < 0 ? static_cast<int>(text_.size()) : index;
}

// The base cursor stores a copy of the rectangle, so every edit or caret move in this class has to
// end here.
void TextInputWidget::updateCaretRect() {
  if (cursor_) cursor_->setRect(getCaretRect(caret_));
}

void TextInputWidget::notifyChanged() {
  if (!listener_) return;
  listener_->setText(text_);
  // The text passed on comes from the virtual getText, so a listener that overrides it receives
  // its own version.
  listener_->onTextChanged(listener_->getText(), widgetId_);
}

void TextInputWidget::playTypingSound() {
  if (typingSound_) typingSound_->play();
}

// Only the flag is cleared; selectedText_ and selectionEnd_ keep their last values, so check the
// flag before using them.
void TextInputWidget::endSelection() { selectionActive_ = false; }

// The caret may be at either end of the range: in "hello" with caret 4 and selection end 1,
// characters 1 to 3 go, leaving "ho" and the caret at 1.
void TextInputWidget::eraseSelection() {
  const int length = static_cast<int>(text_.size());
  const int from = std::max(0, std::min(caret_, selectionEnd_));
  const int to = std::min(length, std::max(caret_, selectionEnd_));
  // Cleared before the early return, so an empty range ends the selection too, and before the
  // listener is called.
  endSelection();
  if (to <= from) return;
  text_.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
  caret_ = from;
  notifyChanged();
  updateCaretRect();
}

void TextInputWidget::onKeyEvent(KeyEvent* event) {
  if (!focused_ || !event || event->type != KeyEvent::KEY_DOWN) return;
  // Any key press erases an active selection first, a key that types nothing (Shift, an
  // arrow) included; then the key does its own work.
  const bool selectionErased = selectionActive_;
  if (selectionErased) eraseSelection();
  // Taken after the selection is erased, because Right and End are limited by the text that
  // remains.
  const int length = static_cast<int>(text_.size());
  switch (event->key) {
    case KEY_LEFT:
    case KEY_RIGHT:
    case KEY_HOME:
    case KEY_UP:
    case KEY_END:
    case KEY_DOWN:
      if (event->key == KEY_LEFT && caret_ > 0) --caret_;
      if (event->key == KEY_RIGHT && caret_ < length) ++caret_;
      if (event->key == KEY_HOME || event->key == KEY_UP) caret_ = 0;
      if (event->key == KEY_END || event->key == KEY_DOWN) caret_ = length;
      updateCaretRect();
      return;
    case KEY_BACKSPACE:
    case KEY_DELETE:
      // Both erase the character before the caret; after erasing a selection they erase
      // nothing more, so no character the player did not select is lost.
      if (!selectionErased && caret_ > 0) {
        --caret_;
        text_.erase(static_cast<size_t>(caret_), 1);
        notifyChanged();
        updateCaretRect();
      }
      playTypingSound();
      return;
    default:
      break;
  }
  const unsigned char character = event->character;
  // An empty std::function would throw when called, so setting an empty filter brings back the
  // default one.
  const bool accepted = filter_ ? filter_(character) : defaultFilter(character);
  if (accepted && static_cast<int>(text_.size()) < maxLength_) {
    // std::string::insert throws for a position past the end, so the caret is brought into range
    // first.
    caret_ = std::max(0, std::min(caret_, static_cast<int>(text_.size())));
    text_.insert(static_cast<size_t>(caret_), 1, static_cast<char>(character));
    ++caret_;
    // When a key replaces a selection this is the second report; eraseSelection has already sent
    // the shortened text.
    notifyChanged();
  }
  updateCaretRect();
  playTypingSound();
}

// The caret stays put while the other end moves; dragging back onto the caret drops the selection.
void TextInputWidget::selectTo(int end) {
  selectionEnd_ = end;
  if (selectionEnd_ == caret_) {
    endSelection();
    return;
  }
  const int from = std::min(caret_, selectionEnd_);
  const int to = std::max(caret_, selectionEnd_);
  selectionActive_ = true;
  selectedText_ = text_.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
}

void TextInputWidget::onMouseDown(MouseEvent* event) {
  if (mouseMode_ == 0) {
    endSelection();
    // A press right of the last character puts the caret at the end.
    caret_ = caretIndexAt(event->x - bounds_.x);
    selectionEnd_ = caret_;
    updateCaretRect();
    buttonHeld_ = true;
    return;
  }
  // In the other modes a press anywhere on the widget focuses it and moves the caret to the end.
  // Mode 0 leaves focused_ alone.
  caret_ = static_cast<int>(text_.size());
  updateCaretRect();
  focused_ = true;
  buttonHeld_ = true;
}

void TextInputWidget::onMouseMove(MouseEvent* event) {
  if (mouseMode_ != 0 || !buttonHeld_) return;
  selectTo(caretIndexAt(event->x - bounds_.x));
}

void TextInputWidget::onMouseUp(MouseEvent* event) {
  (void)event;
  buttonHeld_ = false;
  if (mouseMode_ == 0) updateCaretRect();
}

void TextInputWidget::onFocusGained() {
  // Without focusFollows_, the manager's focus changes leave focused_ as it is.
  if (focusFollows_) focused_ = true;
}

void TextInputWidget::onFocusLost() {
  if (focusFollows_) focused_ = false;
}

void TextInputWidget::update(int dt, ScreenBase* owner) {
  (void)owner;
  if (focused_ && cursor_) cursor_->update(dt);
}

void TextInputWidget::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  graphics->fillRect(0, 0, bounds_.width, bounds_.height, backgroundColor_);
  if (font_) {
    const int x0 = alignment_ == 2 ? static_cast<int>((bounds_.width - font_->getTextWidth(text_)) * 0.5) : 0;
    font_->drawText(graphics, textOffsetX_ + x0, textOffsetY_, text_, textColor_);
    if (selectionActive_) {
      // Measured from the text before the selection, so a repeated word is highlighted
      // where it was selected.
      const int from = std::max(0, std::min(std::min(caret_, selectionEnd_), static_cast<int>(text_.size())));
      const int x = textOffsetX_ + x0 + font_->getTextWidth(text_.substr(0, static_cast<size_t>(from)));
      // The fill covers the part of the text already drawn, so the selected text has to be drawn
      // again on top of it.
      graphics->fillRect(x, textOffsetY_, font_->getTextWidth(selectedText_), font_->getLineHeight(),
                         selectionFillColor_);
      font_->drawText(graphics, x, textOffsetY_, selectedText_, selectedTextColor_);
    }
  }
  if (focused_ && cursor_) cursor_->render(graphics);
}
