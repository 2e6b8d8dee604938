#ifndef KGE_ADVENTURE_ACTION_AREA_LISTENER_H
#define KGE_ADVENTURE_ACTION_AREA_LISTENER_H

#include <string>

class ActionArea;

// Told by an action area, on a click, what the click did. Exactly one call per click; every
// call carries the area's id first. Implemented by the locations.
class ActionAreaListener {
 public:
  virtual ~ActionAreaListener() = default;
  // The area needs no item (or no longer does).
  virtual void areaClicked(int areaId) = 0;
  // The needed item (type 1) or the last unlock item (type 3) was used on the area.
  virtual void areaOpenedWithItem(int areaId, int itemId) = 0;
  // Clicked without the item it opens with (types 1 and 3).
  virtual void itemRequiredToOpen(int areaId, int itemId) = 0;
  // The needed item (type 2) or the last unlock item (type 4) was used on the area.
  virtual void areaUnlockedWithItem(int areaId, int itemId) = 0;
  // Clicked without the item it unlocks with (types 2 and 4).
  virtual void itemRequiredToUnlock(int areaId, int itemId) = 0;
  // One of several unlock items was used up and others are still missing.
  virtual void unlockItemAccepted(int areaId, int itemId, const std::string& unlockMessage) = 0;
  // A held item that no unlock entry names (types 3 and 4); the item goes back.
  virtual void wrongItemUsed(int areaId, int heldItemId) = 0;
  // A scripted area was clicked: subType 2 condition, 3 steps, 4 steps chosen by item.
  virtual void extendedAreaClicked(int areaId, int subType, ActionArea* area) = 0;
};

#endif
