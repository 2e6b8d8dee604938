#ifndef KGE_WIDGETS_SIMPLE_TEXT_LIST_WIDGET_H
#define KGE_WIDGETS_SIMPLE_TEXT_LIST_WIDGET_H

#include <string>
#include <vector>

#include "Color.h"
#include "Widgets/Widget.h"

class Font;
class SimpleTextListListener;
class Texture;

// A column of selectable text rows in the default font, line height + 16 pixels apart,
// showing as many rows as fit the height given to the constructor and scrolling to keep
// the selection visible. A press selects the row under the pointer.
class SimpleTextListWidget : public Widget {
 public:
  // Row spacing added to the font's line height.
  static constexpr int kRowSpacing = 16;

  // The listener and g_defaultFont are required.
  SimpleTextListWidget(SimpleTextListListener* owner, int width, int height);

  void render(Graphics* graphics, ScreenBase* owner) override;
  void onMouseDown(MouseEvent* event) override;

  // The row's text; an empty text (and a report) for another index.
  std::string getItem(int index) const;
  void setItem(int index, const std::string& text);
  void removeItem(int index);
  // A valid row becomes the selection (scrolling it into view) and is reported, also when
  // unchanged; any other index clears the selection without a report.
  void setSelected(int index);
  int getSelected() const { return selected_; }

  // The owner appends rows directly.
  std::vector<std::string>& rows() { return rows_; }
  const std::vector<std::string>& rows() const { return rows_; }
  void addItem(const std::string& text) { rows_.push_back(text); }
  int getItemCount() const { return static_cast<int>(rows_.size()); }

  int getVisibleRows() const { return visibleRows_; }
  int getFirstVisible() const { return firstVisible_; }
  void setAlignment(int alignment) { alignment_ = alignment; }
  void setListId(int id) { listId_ = id; }
  int getListId() const { return listId_; }
  void setHighlightOffset(int x, int y) {
    highlightOffsetX_ = x;
    highlightOffsetY_ = y;
  }
  void setHighlightColor(const Color& color) { highlightColor_ = color; }
  void setRowTexture(Texture* texture) { rowTexture_ = texture; }
  void setSelectedRowTexture(Texture* texture) { selectedRowTexture_ = texture; }

 private:
  int rowPitch() const;
  bool isValid(int index) const { return index >= 0 && index < static_cast<int>(rows_.size()); }

  SimpleTextListListener* listener_;  // not owned
  Font* font_;                        // g_defaultFont
  int alignment_ = 2;                 // 2 centre, 1 right, else left
  int listId_ = 0;
  int rowSpacing_ = kRowSpacing;
  int visibleRows_ = 0;
  int highlightOffsetX_ = 0;
  int highlightOffsetY_ = 0;
  std::vector<std::string> rows_;
  int selected_ = -1;
  int firstVisible_ = 0;
  Color highlightColor_{127, 100, 100, 127};
  Texture* rowTexture_ = nullptr;          // shared
  Texture* selectedRowTexture_ = nullptr;  // shared
};

#endif
