#ifndef KGE_WIDGETS_TEXT_INPUT_LISTENER_H
#define KGE_WIDGETS_TEXT_INPUT_LISTENER_H

#include <string>

// The owner of a TextInputWidget; keeps its own copy of the field's text, which the widget
// brings up to date right before every onTextChanged.
class TextInputListener {
 public:
  virtual ~TextInputListener() = default;
  // After every insertion or erasure, with the copy already updated.
  virtual void onTextChanged(const std::string& text, int widgetId) { (void)text; (void)widgetId; }
  virtual std::string getText() const { return text_; }

  // By the widget only.
  void setText(const std::string& text) { text_ = text; }

 protected:
  std::string text_;
};

#endif
