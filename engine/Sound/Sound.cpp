#include "Sound.h"

// Deferred loading is never switched on, so no sound is ever marked: each kind loads its
// sample itself (MixSound when made, kge::LazySound on first use).
void Sound::loadDeferred() { clearDeferred(); }
