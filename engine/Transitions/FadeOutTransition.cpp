/*
 * Runs the base fade in reverse, from clear to fully covered.
 */
#include "FadeOutTransition.h"

FadeOutTransition::FadeOutTransition(int durationMs, const Color& colour)
    : FadeInTransition(durationMs, colour) {}

void FadeOutTransition::onStart() { startFade(0, 255); }
