#include "Music.h"

// Deferred loading is never switched on, so no piece is ever marked: MixMusic loads when
// it is made.
void Music::loadDeferred() { clearDeferred(); }
