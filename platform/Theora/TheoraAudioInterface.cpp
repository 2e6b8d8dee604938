/*
 * Stores the sound format and the clip for derived receivers; flush does nothing by default.
 */
#include "Theora/TheoraAudioInterface.h"

TheoraAudioInterface::TheoraAudioInterface(TheoraVideoClip* clip, int numChannels, int frequency)
    : frequency_(frequency), numChannels_(numChannels), clip_(clip) {}

TheoraAudioInterface::~TheoraAudioInterface() = default;

void TheoraAudioInterface::flush() {}
