#ifndef KRV_ADVENTURE_LOCATIONS_KRVSHIP_WRECK_H
#define KRV_ADVENTURE_LOCATIONS_KRVSHIP_WRECK_H

#include <vector>

#include "Adventure/Locations/KRVWorldLoc.h"

// A world scene whose fish start swimming once the scene has been entered.
class KRVShipWreck : public KRVWorldLoc {
 public:
  explicit KRVShipWreck(int locationId);
  ~KRVShipWreck() override = default;

  void onEnterFinished() override;
  void startFish();

  const std::vector<int>& getFishElementIds() const { return fishElementIds_; }

 private:
  std::vector<int> fishElementIds_;
};

#endif
