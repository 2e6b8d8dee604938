/*
 * Turns find-list events into the itemFound and puzzleFinished hooks; a collected element leaves
 * listedElements_ first, so itemFound already sees the shorter list.
 */
#include "Adventure/Locations/HiddenObjectPuzzle.h"

#include <algorithm>

void HiddenObjectPuzzle::onGoalRendererEvent(int event, ActiveElement* element) {
  if (event == EVENT_ITEM_COLLECTED) {
    auto listed = std::find(listedElements_.begin(), listedElements_.end(), element);
    if (listed != listedElements_.end()) listedElements_.erase(listed);
    itemFound(element);
  } else if (event == EVENT_LIST_DONE) {
    puzzleFinished();
  }
}
