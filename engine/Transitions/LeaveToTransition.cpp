/*
 * Slides the screen from its place to outside the window.
 */
#include "LeaveToTransition.h"

void LeaveToTransition::onStart() { startSlide(false); }
