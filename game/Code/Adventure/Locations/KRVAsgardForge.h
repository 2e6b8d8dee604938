#ifndef KRV_ADVENTURE_LOCATIONS_KRV_ASGARD_FORGE_H
#define KRV_ADVENTURE_LOCATIONS_KRV_ASGARD_FORGE_H

#include "Adventure/Locations/KRVWorldLoc.h"

// The forge: two inventory items given to its locked area light it, which opens area 4301.
class KRVAsgardForge : public KRVWorldLoc {
 public:
  static const int kFirstItemId = 9015;
  static const int kSecondItemId = 9016;
  static const int kOpenedAreaId = 4301;

  explicit KRVAsgardForge(int locationId);
  ~KRVAsgardForge() override = default;

  void extendedAreaClicked(int areaId, int subType, ActionArea* area) override;
  // The world-location layout, then the three forge flags.
  void save(Buffer& buffer) override;
  void load(Buffer& buffer) override;
  void onMouseDown(MouseEvent* event) override;

  void checkForgeItems();
  void activateForgeWhenReady(ActionArea* area);

  int getPendingForgeItemId() const { return pendingForgeItemId_; }
  bool isForgeDone() const { return forgeDone_; }
  bool isItem9015Placed() const { return forgeItem9015Placed_; }
  bool isItem9016Placed() const { return forgeItem9016Placed_; }

 private:
  // The item leaves the bar and counts as given.
  void placeItem(int itemId, bool& placed);

  int pendingForgeItemId_ = -1;
  bool forgeDone_ = false;
  bool forgeItem9015Placed_ = false;
  bool forgeItem9016Placed_ = false;
};

#endif
