#ifndef KRV_ADVENTURE_LOCATIONS_KRVVELLOWAYS_FAVORITE_SPOT_H
#define KRV_ADVENTURE_LOCATIONS_KRVVELLOWAYS_FAVORITE_SPOT_H

#include <vector>

#include "Adventure/Locations/KRVWorldLoc.h"

// A world scene whose fish start swimming once the scene has been entered.
class KRVVellowaysFavoriteSpot : public KRVWorldLoc {
 public:
  explicit KRVVellowaysFavoriteSpot(int locationId);
  ~KRVVellowaysFavoriteSpot() override = default;

  void onEnterFinished() override;
  void startFish();

  const std::vector<int>& getFishElementIds() const { return fishElementIds_; }

 private:
  std::vector<int> fishElementIds_;
};

#endif
