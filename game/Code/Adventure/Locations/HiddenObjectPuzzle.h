#ifndef KRV_ADVENTURE_LOCATIONS_HIDDEN_OBJECT_PUZZLE_H
#define KRV_ADVENTURE_LOCATIONS_HIDDEN_OBJECT_PUZZLE_H

#include <vector>

#include "Adventure/Elements/CollectingItemGoalRendererListener.h"

class ActiveElement;
class CollectingItemGoalRenderer;

// The item list of a hidden-object scene: the elements the find list names and the find
// list itself. The scene fills the list and reacts to the find list's events.
class HiddenObjectPuzzle : public CollectingItemGoalRendererListener {
 public:
  HiddenObjectPuzzle() = default;
  ~HiddenObjectPuzzle() override = default;

  // EVENT_ITEM_COLLECTED drops the element (first occurrence) and calls itemFound;
  // EVENT_LIST_DONE calls puzzleFinished.
  void onGoalRendererEvent(int event, ActiveElement* element) override;
  virtual void itemFound(ActiveElement* element) { (void)element; }
  virtual void puzzleFinished() {}
  virtual void createGoalRenderer() {}
  virtual void attachItemListeners() {}
  virtual void itemGroupsBuilt() {}

  CollectingItemGoalRenderer* getGoalRenderer() const { return goalRenderer_; }
  const std::vector<ActiveElement*>& getListedElements() const { return listedElements_; }

 protected:
  CollectingItemGoalRenderer* goalRenderer_ = nullptr;      // not owned (a widget of the scene)
  const std::vector<ActiveElement*>* locationItems_ = nullptr;  // the location's items
  std::vector<ActiveElement*> listedElements_;              // elements not owned
};

#endif
