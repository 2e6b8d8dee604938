#include "Adventure/Locations/KRVShipWreck.h"

KRVShipWreck::KRVShipWreck(int locationId) : KRVWorldLoc(locationId), fishElementIds_{30102, 30120, 30123} {}

// The fish already swim when the enter conditions run.
void KRVShipWreck::onEnterFinished() {
  startFish();
  runEnterConditions();
}

void KRVShipWreck::startFish() { KRVWorldLoc::startFish(fishElementIds_, {30102, 30123}); }
