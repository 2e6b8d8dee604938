#ifndef KRV_ADVENTURE_ELEMENTS_SIMPLE_GOAL_RENDERER_H
#define KRV_ADVENTURE_ELEMENTS_SIMPLE_GOAL_RENDERER_H

#include <unordered_map>
#include <vector>

#include "Adventure/Elements/CollectingItemGoalRenderer.h"
#include "Widgets/Widget.h"

class ActiveElement;
class AdventureLocation;
class CollectingItemGoalRendererListener;
class ItemSlotButton;

// The find list at the bottom of a hidden-object scene: an invisible widget that puts one
// entry per item group on the same screen, counts the collected-item effects still running
// and tells the puzzle when an item has been collected and when the whole list is done.
class SimpleGoalRenderer : public Widget, public CollectingItemGoalRenderer {
 public:
  static const int kColumns = 4;
  static const int kRowHeight = 24;
  static const int kTopMargin = 20;

  SimpleGoalRenderer(AdventureLocation* location, CollectingItemGoalRendererListener* listener);
  ~SimpleGoalRenderer() override;

  // After the rectangle was set and the list added to its screen: one entry per label,
  // in label order, four to a row.
  void init(const std::vector<ActiveElement*>& elements);

  void onEffectStarted(const int& itemId) override;
  void onEffectFinished(const int& itemId) override;
  // The entries go with the list.
  void onDetached() override;

  int getRunningEffects() const { return runningEffects_; }
  int getEntryCount() const { return static_cast<int>(entries_.size()); }
  // Null for an index without an entry.
  ItemSlotButton* getEntry(int index) const;
  // The entry of an item id, or null.
  ItemSlotButton* getEntryOfItem(int itemId) const;
  bool allEntriesDone() const;

 private:
  void itemCollected(int itemId);
  void deleteEntries();

  CollectingItemGoalRendererListener* listener_;  // not owned
  int runningEffects_ = 0;
  AdventureLocation* location_;  // not owned
  std::unordered_map<int, int> groupOfItem_;
  std::unordered_map<int, ItemSlotButton*> entries_;  // owned; widgets of the same manager
};

#endif
