#ifndef KGE_WIDGETS_TEXT_INPUT_WIDGET_H
#define KGE_WIDGETS_TEXT_INPUT_WIDGET_H

#include <functional>
#include <string>

#include "Color.h"
#include "Rect.h"
#include "Widgets/Widget.h"

class Font;
class Sound;
class TextInputCursor;
class TextInputListener;

// A one-line text field in the default font. While focused it takes key-down events:
// arrows, Home/End (and Up/Down) move the caret, Backspace and Delete erase the character
// before it, and any other key inserts its character when the filter accepts it and the
// text is shorter than the maximum length. Every change is reported to the listener.
// In mouse mode 0 a drag selects text, which the next key replaces or erases.
class TextInputWidget : public Widget {
 public:
  using CharacterFilter = std::function<bool(unsigned char)>;

  enum Key {
    KEY_BACKSPACE = 8,
    KEY_DELETE = 127,
    KEY_UP = 273,
    KEY_DOWN = 274,
    KEY_RIGHT = 275,
    KEY_LEFT = 276,
    KEY_HOME = 278,
    KEY_END = 279
  };

  // The caret stands after the last character.
  TextInputWidget(const std::string& text, TextInputListener* listener, int maxLength);
  ~TextInputWidget() override;

  // Accepts codes 32 and above.
  static bool defaultFilter(unsigned char character);

  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;
  void onKeyEvent(KeyEvent* event) override;
  void onMouseDown(MouseEvent* event) override;
  void onMouseMove(MouseEvent* event) override;
  void onMouseUp(MouseEvent* event) override;
  void onFocusGained() override;
  void onFocusLost() override;

  // Rectangle (widget coordinates) of the character at index; the end of the text is as
  // wide as a "w".
  Rect getCaretRect(int index) const;
  // The first index whose left edge lies at most 2 pixels left of x (widget coordinates);
  // -1 for an empty text or when none does.
  int characterIndexAt(int x) const;

  const std::string& getText() const { return text_; }
  int getCaret() const { return caret_; }
  bool isSelectionActive() const { return selectionActive_; }
  const std::string& getSelectedText() const { return selectedText_; }
  int getSelectionEnd() const { return selectionEnd_; }
  int getMaxLength() const { return maxLength_; }
  bool isFocused() const { return focused_; }
  void setFocused(bool focused) { focused_ = focused; }

  // Owned from now on (the previous one is deleted); it gets the caret rectangle at once.
  void setCursor(TextInputCursor* cursor);
  TextInputCursor* getCursor() const { return cursor_; }
  void setFilter(const CharacterFilter& filter) { filter_ = filter; }
  void setWidgetId(int id) { widgetId_ = id; }
  void setTypingSound(Sound* sound) { typingSound_ = sound; }
  void setTextOffset(int x, int y) {
    textOffsetX_ = x;
    textOffsetY_ = y;
  }
  void setAlignment(int alignment) { alignment_ = alignment; }
  void setFocusFollows(bool follows) { focusFollows_ = follows; }
  void setMouseMode(int mode) { mouseMode_ = mode; }
  void setColors(const Color& background, const Color& text) {
    backgroundColor_ = background;
    textColor_ = text;
  }
  void setSelectionColors(const Color& fill, const Color& text) {
    selectionFillColor_ = fill;
    selectedTextColor_ = text;
  }

 private:
  // Left edge of the text: (widget width - text width) / 2 when centred, else 0.
  int centringOffset() const;
  void updateCaretRect();
  void notifyChanged();
  void playTypingSound();
  void eraseSelection();
  void endSelection();
  void selectTo(int end);
  // characterIndexAt, with a point right of the text taken as its end.
  int caretIndexAt(int x) const;

  int caret_;
  Color backgroundColor_{255, 255, 255, 255};
  Color textColor_{0, 0, 0, 255};
  std::string text_;
  std::string selectedText_;
  int maxLength_;
  Font* font_;                   // g_defaultFont
  TextInputListener* listener_;  // not owned
  int widgetId_ = 0;
  TextInputCursor* cursor_ = nullptr;  // owned
  CharacterFilter filter_;
  bool focused_ = false;
  int textOffsetX_ = 0;
  int textOffsetY_ = 0;
  Sound* typingSound_ = nullptr;  // shared
  int alignment_ = 0;             // 2 centres the text
  bool focusFollows_ = false;
  int mouseMode_ = 1;  // 0 places the caret and selects with the mouse
  bool selectionActive_ = false;
  bool buttonHeld_ = false;
  Color selectionFillColor_{255, 255, 255, 255};
  Color selectedTextColor_{0, 0, 0, 255};
  int selectionEnd_ = 0;
};

#endif
