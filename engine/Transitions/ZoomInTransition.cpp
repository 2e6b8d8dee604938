/*
 * Grows the screen from nothing at its centre to full size.
 */
#include "ZoomInTransition.h"

void ZoomInTransition::onStart() { startZoom(0.0f, 1.0f); }
