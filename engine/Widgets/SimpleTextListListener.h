#ifndef KGE_WIDGETS_SIMPLE_TEXT_LIST_LISTENER_H
#define KGE_WIDGETS_SIMPLE_TEXT_LIST_LISTENER_H

class SimpleTextListListener {
 public:
  virtual ~SimpleTextListListener() = default;
  // After every setSelected with a valid row (also an unchanged one) and after a removal;
  // selectedIndex -1 means no selection.
  virtual void onSelectionChanged(int listId, int selectedIndex) = 0;
};

#endif
