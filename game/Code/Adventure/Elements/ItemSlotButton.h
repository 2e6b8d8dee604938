#ifndef KRV_ADVENTURE_ELEMENTS_ITEM_SLOT_BUTTON_H
#define KRV_ADVENTURE_ELEMENTS_ITEM_SLOT_BUTTON_H

#include <set>
#include <string>

#include "Color.h"
#include "Widgets/Widget.h"

class ActiveElement;
class Font;
class Texture;
class TinyAction;

// One entry of the find list: a group's label, how many of its items are left, and a short
// fade with a flash when the last one is found.
class ItemSlotButton : public Widget {
 public:
  // Ordered by element id, so "the first element" (the one the inventory colour asks
  // about) does not depend on where the elements happen to live in memory.
  struct ById {
    bool operator()(const ActiveElement* a, const ActiveElement* b) const;
  };
  using ElementSet = std::set<ActiveElement*, ById>;

  ItemSlotButton();
  ~ItemSlotButton() override;

  // A visible element is still to find; a hidden one was found on an earlier visit.
  void addItem(ActiveElement* element);
  // Only an element the entry holds changes anything (no second flash for a repeat).
  void removeItem(ActiveElement* element);

  void update(int dt, ScreenBase* owner) override;
  void render(Graphics* graphics, ScreenBase* owner) override;

  // The text drawn: the label, and " x N" while more than one item is left.
  std::string getText() const;
  // The colour the text is drawn in this frame.
  Color getTextColor() const;

  int getAlpha() const { return alpha_; }
  int getFlashAlpha() const { return flashAlpha_; }
  bool isDone() const { return done_; }
  const std::string& getLabel() const { return label_; }
  const ElementSet& getElements() const { return elements_; }
  bool isFading() const;

 private:
  int alpha_ = 0;
  int flashAlpha_ = 0;
  bool done_ = false;
  Font* font_;  // not owned (global list); null draws no text
  std::string label_;
  ElementSet elements_;      // not owned: the scene's elements still to find
  Texture* flashTexture_;    // not owned (screen's hidden-object list)
  TinyAction* fade_ = nullptr;  // owned
};

#endif
