/*
 * Finishes inside its own start, so the listener is called before start returns.
 */
#include "EmptyTransition.h"

void EmptyTransition::onStart() { finish(); }
