/*
 * Shrinks the screen from full size to nothing at its centre.
 */
#include "ZoomOutTransition.h"

void ZoomOutTransition::onStart() { startZoom(1.0f, -1.0f); }
