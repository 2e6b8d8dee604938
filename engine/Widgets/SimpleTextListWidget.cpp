/*
 * Shows a window of visibleRows_ rows starting at firstVisible_, and maps a press back to a row
 * with the same pitch that render uses. Scrolling happens in setSelected, which moves
 * firstVisible_ just far enough to show the chosen row. Row indexes are positions in rows_, so
 * they shift when an earlier row is removed.
 */
#include "Widgets/SimpleTextListWidget.h"

#include <algorithm>

#include "Assert.h"
#include "Font.h"
#include "Graphics.h"
#include "MouseEvent.h"
#include "Widgets/SimpleTextListListener.h"

SimpleTextListWidget::SimpleTextListWidget(SimpleTextListListener* owner, int width, int height)
    : listener_(owner), font_(g_defaultFont) {
  Font* font = font_;
  KGE_ASSERT(owner && "ERROR: Owner can't be NULL!!!");
  KGE_ASSERT(font && "ERROR: Font can't be NULL!!!");
  // Integer division drops a partial row: height 200 with line height 20 gives a pitch of 36, so 5
  // rows and a final height of 180.
  visibleRows_ = height / rowPitch();
  // Every visible row must be clickable, not only its text line.
  setSize(width, visibleRows_ * rowPitch());
}

int SimpleTextListWidget::rowPitch() const { return (font_ ? font_->getLineHeight() : 0) + rowSpacing_; }

void SimpleTextListWidget::render(Graphics* graphics, ScreenBase* owner) {
  (void)owner;
  if (!font_) return;
  const int lineHeight = font_->getLineHeight();
  const int last = std::min(firstVisible_ + visibleRows_, static_cast<int>(rows_.size()));
  int y = 0;
  for (int row = firstVisible_; row < last; ++row, y += rowPitch()) {
    const std::string& text = rows_[static_cast<size_t>(row)];
    const int textWidth = font_->getTextWidth(text);
    int x = 0;
    if (alignment_ == 2) {
      x = static_cast<int>((bounds_.width - textWidth) * 0.5);
    } else if (alignment_ == 1) {
      x = bounds_.width - textWidth;
    }
    // The highlight or row texture is drawn first so that the text lies on top of it.
    if (row == selected_) {
      if (selectedRowTexture_) {
        graphics->drawTexture(highlightOffsetX_, highlightOffsetY_ + y, selectedRowTexture_, Color(255, 255, 255, 255));
      } else {
        graphics->fillRect(highlightOffsetX_, highlightOffsetY_ + y, bounds_.width, lineHeight, highlightColor_);
      }
    } else if (rowTexture_) {
      graphics->drawTexture(highlightOffsetX_, highlightOffsetY_ + y, rowTexture_, Color(255, 255, 255, 255));
    }
    font_->drawText(graphics, x, y, text, Color(255, 255, 255, 255));
  }
}

void SimpleTextListWidget::onMouseDown(MouseEvent* event) {
  const int offset = event->y - bounds_.y;
  if (offset < 0) return;
  // With pitch 36 and firstVisible_ 3, a press 80 pixels down gives 2 + 3 = row 5. The check below
  // keeps a press on the empty space under a short list from clearing the selection, which
  // setSelected would do.
  const int row = offset / rowPitch() + firstVisible_;
  if (isValid(row)) setSelected(row);
}

void SimpleTextListWidget::setSelected(int index) {
  if (!isValid(index)) {
    selected_ = -1;
    return;
  }
  selected_ = index;
  if (index < firstVisible_) firstVisible_ = index;
  // With 5 visible rows starting at 0, selecting row 7 makes 3 the first row, so rows 3 to 7 show.
  if (index > firstVisible_ + visibleRows_ - 1) firstVisible_ = index - visibleRows_ + 1;
  if (listener_) listener_->onSelectionChanged(listId_, index);
}

void SimpleTextListWidget::removeItem(int index) {
  if (!isValid(index)) {
    KGE_ASSERT(false && "WARNING: Trying to remove nonexistant position.");
    return;
  }
  // Rows before the selection move up by one; a removed selected row passes the selection
  // to the row before it (none when it was the first).
  if (selected_ >= index) --selected_;
  rows_.erase(rows_.begin() + index);
  // Reported after the erase, so the listener finds the shortened list.
  if (listener_) listener_->onSelectionChanged(listId_, selected_);
}

std::string SimpleTextListWidget::getItem(int index) const {
  if (!isValid(index)) {
    KGE_ASSERT(false && "ERROR: Index out of range! Trying to access nonexistent item.");
    return std::string();
  }
  return rows_[static_cast<size_t>(index)];
}

void SimpleTextListWidget::setItem(int index, const std::string& text) {
  if (!isValid(index)) {
    KGE_ASSERT(false && "ERROR: Index out of range! Trying to set nonexistent item.");
    return;
  }
  rows_[static_cast<size_t>(index)] = text;
}
