/*
 * Slides the screen from outside the window to its place.
 */
#include "EnterFromTransition.h"

void EnterFromTransition::onStart() { startSlide(true); }
