/*
 * Runs the enter conditions first and then starts five fish by element id, 30098 and 30122 with
 * direction 1.
 */
#include "Adventure/Locations/KRVVellowaysFavoriteSpot.h"

KRVVellowaysFavoriteSpot::KRVVellowaysFavoriteSpot(int locationId)
    : KRVWorldLoc(locationId), fishElementIds_{30097, 30098, 30100, 30121, 30122} {}

void KRVVellowaysFavoriteSpot::onEnterFinished() {
  runEnterConditions();
  startFish();
}

void KRVVellowaysFavoriteSpot::startFish() { KRVWorldLoc::startFish(fishElementIds_, {30098, 30122}); }
